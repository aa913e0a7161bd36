#pragma once

#include "Engine/Animation/AnimationEvent.h"
#include "Game/Audio/AudioPlayer.h"

class Shield;

namespace Game
{
class BaseEnemy;
class ProjectileBehaviour;
class RollingEnemyBehaviour;
} // namespace Game

namespace Implementations::Audio
{

/// An enemy's attacks, wounds and death.
class EnemyAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<EnemyAudioPlayer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Game::BaseEnemy> _enemy;

private:
    AudioKey _enemyAttackHandler;
    AudioKey _enemyDeathHandler;
    AudioKey _enemyHitHandler;
};

class ProjectileAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<ProjectileAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Game::ProjectileBehaviour> _projectile;
    AudioKey _launchSound;
    AudioKey _hitSound;
};

class ShieldAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<ShieldAudioPlayer>& type);

private:
    void Awake() override;

    Ref<Shield> _shield;
};

class MultipleShieldsAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<MultipleShieldsAudioPlayer>& type);

private:
    void Awake() override;

    std::vector<Ref<Shield>> _shield;
};

/// Rumbles for as long as the enemy is a wheel.
class RollingEnemyAudio final : public RapidAudioPlayer
{
public:
    static void Describe(Type<RollingEnemyAudio>& type);

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Stop(); }
    void HandleBecomingHuman();

    Ref<Game::RollingEnemyBehaviour> _rolling;
    bool _play = false;
};

/// Plays the sound that an animation event names by its text.
class FootestepAudioPlayer final : public Component
{
public:
    struct EventSound
    {
        static void Describe(Type<EventSound>& type);

        const std::string& Key() const { return _key; }
        AudioPlayer& Player() const { return *_player; }

    private:
        std::string _key;
        Ref<AudioPlayer> _player;
    };

    static void Describe(Type<FootestepAudioPlayer>& type);

    /// Silent for a clip at half weight or less, so that a blend of two gaits is heard once.
    void TriggerFootstep(const AnimationEvent& animEvent) const;

private:
    const EventSound* Find(const std::string& key) const;
    static bool HasDistinctKeys(const FootestepAudioPlayer& player);

    std::vector<EventSound> _sounds;
};

} // namespace Implementations::Audio

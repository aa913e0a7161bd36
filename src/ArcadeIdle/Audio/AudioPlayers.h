/*
 * Declares the components that give units, the player, footsteps and world objects their sounds.
 * All build on SimpleAudioPlayer and differ in the source they listen to and the moment they
 * subscribe. The source is a reference set in content, and the sounds are separate keys beside it.
 */
#pragma once

#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"
#include "Game/Audio/AudioPlayer.h"
#include "Game/Audio/DeathCry.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"

namespace Implementations::Arcade::Audio
{

using Implementations::Audio::AudioKey;
using Implementations::Audio::DeathCry;
using Implementations::Audio::SimpleAudioPlayer;

// Works through BaseUnitBehaviour alone, so it serves any kind of unit; sounds for a special kind
// belong in a derived class.
class UnitAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<UnitAudioPlayer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Protected because the enemy variant casts it to reach an event that the base type lacks.
    Ref<BaseUnitBehaviour> _unit;

private:
    AudioKey _hitSound;
    AudioKey _deathSound;
};

class CommonEnemyAudioPlayer : public UnitAudioPlayer
{
public:
    static void Describe(Type<CommonEnemyAudioPlayer>& type);

private:
    // Overrides of this pair have to call the base versions, or the hit and death sounds are never
    // subscribed or removed.
    void OnEnable() override;
    void OnDisable() override;

    AudioKey _agroSound;
};

// Stands apart from UnitAudioPlayer because it also needs events of PlayerBehaviour and its stats,
// and takes a replacement death sound from DeathCry.
class PlayerAudioPlayer : public SimpleAudioPlayer, public DeathCry
{
public:
    static void Describe(Type<PlayerAudioPlayer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleDeath() const;

    Ref<PlayerBehaviour> _player;
    AudioKey _hitSound;
    AudioKey _deathSound;
    AudioKey _dashSound;
    AudioKey _upgradeSound;
};

/// In a blend, only the clip that leads steps.
class FootstepAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<FootstepAudioPlayer>& type);

private:
    void Awake() override { _listener->OnEvent.Subscribe(this, &FootstepAudioPlayer::HandleEvent); }

    void HandleEvent(const AnimationEvent& event) const;

    Ref<AnimatorEventsListener> _listener;
    AudioKey _stepSound;
};

class DestroyableAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<DestroyableAudioPlayer>& type);

private:
    void Awake() override;

    Ref<DestroyableObject> _destroyable;
    AudioKey _destroySound;
};

/// Silent for the discoveries that are restored at the start.
class DiscoverableAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<DiscoverableAudioPlayer>& type);
    // Has to run before the first discovery is reported, since the handler asks the level manager
    // without a null test.
    void Construct(LevelManager& levelManager) { _levelManager = levelManager; }

private:
    void Awake() override { _discoverable->OnDiscovered.Subscribe(this, &DiscoverableAudioPlayer::HandleDiscovery); }

    void HandleDiscovery() const;

    Ref<IDiscoverable> _discoverable;
    AudioKey _discoverSound;
    Ref<LevelManager> _levelManager;
};

// Sounds while a purchase is being paid for, as the provider's amount changes, and not at the
// discovery itself.
class PurchasableDiscoverAudioPlayer : public SimpleAudioPlayer
{
public:
    static void Describe(Type<PurchasableDiscoverAudioPlayer>& type);

private:
    void Awake() override;

    Ref<PurchasableDiscoverProvider> _provider;
    AudioKey _dropSound;
};

} // namespace Implementations::Arcade::Audio

/*
 * Declares the hero as the meeting point of controller, movement, weapon, ragdoll and enemy
 * detector, and as a health that reads one or zero. Start passes the player data on to the
 * controller and the movement. Harm comes in through ChangeHealth or a trigger contact, _isAlive
 * and _isImmortal decide whether it takes effect, and OnDeath announces the result.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Collision.h"
#include "Game/Units/Health/IHealth.h"

class EnemyDetector;
class HumanoidRagdoll;
class PlayerController;
class PlayerData;
class PlayerMovement;

namespace Game::Levels
{
class LevelManager;
}

namespace Implementations
{
class PlayerWeaponChanger;
}

/// The level-mode hero, who has one hit point and cannot be healed.
class Player : public Component, public IHealth, public IContactListener
{
public:
    static void Describe(Type<Player>& type);
    void Construct(Game::Levels::LevelManager& levelManager);

    const PlayerData& Data() const { return *_data; }
    PlayerController& Controller() const { return *_controller; }
    // The detector is the one described field not marked Required, so callers need a player on
    // which it has been set.
    EnemyDetector& GetEnemyDetector() const { return *_enemyDetector; }
    PlayerMovement& GetPlayerMovement() const { return *_movement; }
    Implementations::PlayerWeaponChanger& WeaponChanger() const { return *_weaponChanger; }
    Transform& PlayerCenterTransform() const { return *_playerCenterTransform; }
    bool IsAlive() const { return _isAlive; }

    float MaxHealth() const override { return 1; }
    float CurrentHealth() const override { return _isAlive ? 1 : 0; }
    bool IsImmortal() const override { return _isImmortal; }
    void ChangeHealth(int amount, Ref<GameObject> source) override;
    // Shares its flag with a won level, so passing false afterwards makes the hero mortal again.
    void ToggleImmortal(bool isActive) override { _isImmortal = isActive; }

    void OnTriggerEnter(Collider& other) override;

    Event<> OnDeath;

private:
    void Awake() override;
    void Start() override { Setup(); }

    void Setup() const;
    void HandleLevelFinishing(bool won);
    void TakeFatalHit(const AttackInfo& attack);
    void HandleDeath();

    const PlayerData* _data = nullptr;
    Ref<HumanoidRagdoll> _ragdoll;
    Ref<PlayerController> _controller;
    Ref<PlayerMovement> _movement;
    Ref<EnemyDetector> _enemyDetector;
    Ref<Implementations::PlayerWeaponChanger> _weaponChanger;
    Ref<Transform> _playerCenterTransform;

    Ref<Collider> _collider;
    // Kept for the direction in which death knocks the ragdoll.
    AttackInfo _lastAttack;
    bool _isAlive = true;
    bool _isImmortal = false;
};

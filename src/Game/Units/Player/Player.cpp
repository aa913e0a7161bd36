/*
 * Gives the hero a single life that damage or a deadly contact ends. ChangeHealth and
 * OnTriggerEnter both lead to TakeFatalHit, which stops at a dead or immortal hero, records the
 * attack and runs the death sequence. Winning the level makes the hero immortal.
 */
#include "Game/Units/Player/Player.h"

#include "Game/Levels/LevelManager.h"
#include "Game/Units/Enemies/Legacy/EnemyDetector.h"
#include "Game/Units/Health/DeathDealer.h"
#include "Game/Units/Health/HumanoidRagdoll.h"
#include "Game/Units/Player/PlayerController.h"
#include "Game/Units/Player/PlayerMovement.h"
#include "Game/Weapons/PlayerWeaponChanger.h"

void Player::Describe(Type<Player>& type)
{
    type.Field("_data", &Player::_data, Required)
        .Field("_ragdoll", &Player::_ragdoll, Required)
        .Field("_controller", &Player::_controller, Required)
        .Field("_movement", &Player::_movement, Required)
        .Field("_enemyDetector", &Player::_enemyDetector)
        .Field("_weaponChanger", &Player::_weaponChanger, Required)
        .Field("_playerCenterTransform", &Player::_playerCenterTransform, Required);
}

void Player::Construct(Game::Levels::LevelManager& levelManager)
{
    levelManager.OnLevelFinished.Subscribe(this, &Player::HandleLevelFinishing);
}

void Player::Awake()
{
    _collider = &RequireComponent<BoxCollider>();
}

void Player::Setup() const
{
    _controller->Setup(*_data);
    _movement->Setup(*_data);
}

void Player::HandleLevelFinishing(bool won)
{
    if (won)
        _isImmortal = true;
}

void Player::ChangeHealth(int amount, Ref<GameObject> source)
{
    // The size of the hit does not matter: -1 and -50 kill alike, while zero and healing are
    // ignored.
    if (amount < 0)
        TakeFatalHit({source, amount});
}

void Player::OnTriggerEnter(Collider& other)
{
    // The dealer may sit on a child of the object touched.
    const auto* dealer = other.GetGameObject().GetComponentInChildren<DeathDealer>();
    if (dealer != nullptr && dealer->Damageable)
        TakeFatalHit({other.GetGameObject(), 1});
}

void Player::TakeFatalHit(const AttackInfo& attack)
{
    if (!_isAlive || _isImmortal)
        return;
    _lastAttack = attack;
    HandleDeath();
}

void Player::HandleDeath()
{
    // The vector from the attacker to the hero throws the body away from the blow.
    _ragdoll->Kill(_lastAttack.DirectionTo(GetTransform().Position()));
    _ragdoll->SetDeathRagdollSettings();
    _collider->SetEnabled(false);
    _controller->GetGameObject().SetActive(false);
    // Cleared before OnDeath, so that its handlers already see a dead hero and a further hit from
    // them is ignored.
    _isAlive = false;
    OnDeath.Invoke();
    SetEnabled(false);
}

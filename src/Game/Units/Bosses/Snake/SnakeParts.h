#pragma once

#include "Engine/Physics/Collision.h"
#include "Game/Audio/Enemies/EnemyAudioPlayers.h"
#include "Game/Effects/ParticlesController.h"
#include "Game/Units/Bosses/Snake/SnakeBehaviour.h"

// The small components that listen to the snake.
namespace Implementations
{

/// On a solid part of the body, with its collider: while the snake slides, it kills what it meets on its left.
class SnakeDeathDealer final : public Component, public IContactListener
{
public:
    static void Describe(Type<SnakeDeathDealer>& type);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Ref<SnakeBehaviour> _snake;
    LayerMask _killMask;
};

/// Sees the hero when both are at the same spot.
class PlayerSnakeDetector final : public PlayerDetector
{
public:
    struct Spot
    {
        static void Describe(Type<Spot>& type);

        Ref<Transform> point;
        float radius = 0;
    };

    static void Describe(Type<PlayerSnakeDetector>& type);

    bool IsSeePlayer() override { return IsPlayerInChasingRange(0); }
    /// The snake may be `range` outside the spot.
    bool IsPlayerInChasingRange(float range) const;

private:
    std::vector<Spot> _spots;
};

/// Throws the head off.
class SnakeDeathHandler final : public Component
{
public:
    static void Describe(Type<SnakeDeathHandler>& type);

    ActionList<> OnDeath;

private:
    void Awake() override { _snake->OnDeath.Subscribe(this, &SnakeDeathHandler::HandleDeath); }
    void HandleDeath();

    Ref<SnakeBehaviour> _snake;
    Ref<ParticleSystem> _particle;
    Ref<Rigidbody> _head;
    float _force = 0;
    float _torqueForce = 0;
};

namespace Effects
{

class SnakeEffects final : public ::Game::Effects::ParticlesController
{
public:
    static void Describe(Type<SnakeEffects>& type);

private:
    void Awake() override;

    Ref<SnakeBehaviour> _snake;
    std::vector<Ref<ParticleSystem>> _rageFX;
};

} // namespace Effects

namespace UI
{

class UISnakeProgressBar final : public ::Game::UI::ChargeBar
{
};

} // namespace UI

namespace Audio
{

class SnakeAudioPlayer final : public EnemyAudioPlayer
{
};

} // namespace Audio

} // namespace Implementations

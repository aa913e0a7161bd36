/*
 * Gives the frog its three states and its explosion. It patrols its points until the player comes
 * into range, then hops after him within the horizontal bounds of those same points. Once close
 * enough it attacks: an animation event sets off the blast, which hurts what it reaches and uses
 * up the frog. If the player stays out of range for a while, it goes back to patrolling. The frog
 * owns the states, and they reach one another through its accessors.
 */
#include "Game/Units/Enemies/Frog/FrogBegaviour.h"

#include "Game/Environment/Props/Blast.h"
#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/Names.h"
#include "Game/Units/Enemies/EnemyStates.h"

namespace Implementations::AI
{

/// The clips say when in a hop the frog advances.
constexpr const char* VelocityMultiplier = "VelocityMultiplier";

class FrogPatrolingState final : public Game::AI::BaseEnemyPatrolState
{
public:
    using BaseEnemyPatrolState::BaseEnemyPatrolState;

    void FixedUpdate() override
    {
        Move();
        if (Frog().PlayerInChasingRadius())
            GetStateMachine().ChangeState(Frog().ChasingState());
    }

private:
    float Speed() const override { return _enemy->Speed() * _enemy->GetAnimator().GetFloat(VelocityMultiplier); }
    // The cast holds because InitializeStateMachine builds this state with a FrogBegaviour.
    FrogBegaviour& Frog() const { return static_cast<FrogBegaviour&>(*_enemy); }
};

class FrogChasingState final : public BaseState
{
public:
    FrogChasingState(FrogBegaviour& frog, const std::vector<Ref<Transform>>& patrolPoints, float chasingSpeed,
                     float rotationSpeed, float attackRadius)
        : _frog(frog), _movementBehaviour(frog.GetTransform()), _chasingSpeed(chasingSpeed),
          _rotationSpeed(rotationSpeed), _attackRadius(attackRadius)
    {
        std::tie(_xMin, _xMax) = GetHorizontalBounds(patrolPoints);
    }

    void Enter() override { _chasingWatch.Reset(); }

    void FixedUpdate() override
    {
        const Vector3 player = _frog->GetPlayerDetector().GetPlayerTransform().Position();
        // With bounds of 2 and 8, a player at x 11 gives a target at x 8, so the frog stops at the
        // edge of its patrol. Only x is limited; z follows the player freely.
        const Vector3 target(std::clamp(player.x, _xMin, _xMax), _frog->GetTransform().Position().y, player.z);
        HopTowards(target);
        KeepInterest();
        // Measured to the player himself, not to the clamped target, so the frog can attack
        // someone just outside its bounds.
        if (glm::distance(player, _frog->CenterTransform().Position()) <= _attackRadius)
            GetStateMachine().ChangeState(_frog->AttackState());
        else
            TransformExtensions::LookTargetSmooth(_frog->GetTransform(), target, _rotationSpeed * Time::Delta());
    }

private:
    static std::pair<float, float> GetHorizontalBounds(const std::vector<Ref<Transform>>& points)
    {
        // There must be at least one point, since minmax has no result for an empty range. A
        // single point makes both bounds equal.
        const auto [least, greatest] =
            std::ranges::minmax(points, {}, [](const Ref<Transform>& point) { return point->Position().x; });
        return {least->Position().x, greatest->Position().x};
    }

    void HopTowards(Vector3 target)
    {
        constexpr float DampTime = 0.1f;
        Animator& animator = _frog->GetAnimator();
        const Vector3 offset = target - _frog->CenterTransform().Position();
        // Height is left out because the offset starts at the frog's centre while the target lies
        // level with its transform. Straight ahead, a target 0.4 away gives a pace of 0.4 and one
        // 3 away gives 1; one behind gives 0, so the frog turns before it hops.
        const float pace = Clamp01(glm::dot(Vector3(offset.x, 0, offset.z), _frog->GetTransform().Forward()));
        _movementBehaviour.MoveToPoint(target,
                                       pace * _chasingSpeed * animator.GetFloat(VelocityMultiplier) * Time::Delta());
        animator.SetFloat(AnimationParametersNames::MovementVelocity, pace * std::min(std::abs(offset.x), 1.0f),
                          DampTime, Time::Delta());
    }

    void KeepInterest()
    {
        constexpr float Patience = 1.5f;
        _chasingWatch.Tick(Time::Delta());
        // Each sighting restarts the wait, so only an unbroken absence of more than 1.5 seconds
        // ends the chase.
        if (_frog->PlayerInChasingRadius())
            _chasingWatch.Reset();
        else if (_chasingWatch.Time > Patience)
            GetStateMachine().ChangeState(_frog->PatrollingState());
    }

    Ref<FrogBegaviour> _frog;
    TransformMovement _movementBehaviour;
    float _chasingSpeed;
    float _rotationSpeed;
    float _attackRadius;
    float _xMin = 0;
    float _xMax = 0;
    StopWatch _chasingWatch{0, true};
};

class FrogAttackState final : public BaseState
{
public:
    FrogAttackState(FrogBegaviour& frog, AnimatorEventsListener& eventsListener)
        : _frog(frog), _eventsListener(eventsListener)
    {
    }

    void Enter() override
    {
        _frog->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
        _frog->TriggerPreparing();
        _eventsListener->OnEventReceived.Subscribe(this, &FrogAttackState::HandleEvent);
    }

    // Leaves no handler behind, so clip events outside the attack cannot set off the blast.
    void Exit() override { _eventsListener->OnEventReceived.Unsubscribe(this); }

private:
    void HandleEvent(const std::string& message) const
    {
        // The clip may run on after the frog is killed in mid-attack; it is then sent to idle and
        // does not explode.
        if (_frog->IsDead())
            _frog->GetAnimator().SetTrigger("ToIdle");
        else if (message == "Attack")
            _frog->Explode();
    }

    Ref<FrogBegaviour> _frog;
    Ref<AnimatorEventsListener> _eventsListener;
};

} // namespace Implementations::AI

namespace Implementations
{

void FrogBegaviour::Describe(Type<FrogBegaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_eventsListener", &FrogBegaviour::_eventsListener, Required)
        .Field("_patrolPoints", &FrogBegaviour::_patrolPoints, Required)
        .Field("_rotationSpeed", &FrogBegaviour::_rotationSpeed)
        .Field("_sightHeight", &FrogBegaviour::_sightHeight)
        .Field("_chasingSpeed", &FrogBegaviour::_chasingSpeed)
        .Field("_chasingRadius", &FrogBegaviour::_chasingRadius)
        .Field("_attackRadius", &FrogBegaviour::_attackRadius)
        .Field("_explodeRadius", &FrogBegaviour::_explodeRadius)
        .Field("_explodeForce", &FrogBegaviour::_explodeForce)
        .Field("_explodeTargets", &FrogBegaviour::_explodeTargets);
}

void FrogBegaviour::Setup()
{
    BaseEnemy::Setup();
    // Must follow the base Setup, which gives the detector the ViewRadius of the data; the chasing
    // radius replaces it.
    _playerDetector->Setup(_chasingRadius);
}

void FrogBegaviour::InitializeStateMachine()
{
    _patrollingState = std::make_unique<AI::FrogPatrolingState>(*this, _patrolPoints, _rotationSpeed);
    _chasingState =
        std::make_unique<AI::FrogChasingState>(*this, _patrolPoints, _chasingSpeed, _rotationSpeed, _attackRadius);
    _attackState = std::make_unique<AI::FrogAttackState>(*this, *_eventsListener);
    _stateMachine.ChangeState(PatrollingState());
}

bool FrogBegaviour::PlayerInChasingRadius() const
{
    const float rise = _playerDetector->GetPlayerTransform().Position().y - CenterTransform().Position().y;
    // Height is checked apart from the detector: with a _sightHeight of 4, the player may be up to
    // 2 above or below the frog's centre.
    return _playerDetector->IsSeePlayer() && std::abs(rise) <= _sightHeight / 2;
}

void FrogBegaviour::Explode()
{
    const Blast blast{CenterTransform().Position(), _explodeRadius, _explodeForce};
    for (const Collider* collider : blast.Reach(_explodeTargets))
    {
        auto* health = collider->GetComponent<IHealth>();
        // Colliders without health are neither hurt nor pushed.
        if (health == nullptr)
            continue;
        health->ChangeHealth(-1, GetGameObject());
        if (Rigidbody* body = collider->AttachedRigidbody())
            blast.Push(*body);
    }
    // The loss equals the maximum, so it covers whatever health the frog has left.
    _health->ChangeHealth(-RoundToInt(_health->MaxHealth()), GetGameObject());
    TriggerAttack();
    // Comes last, so that the health change and OnAttack are raised before the explosion switches
    // the object off.
    GetGameObject().SetActive(false);
}

} // namespace Implementations

/*
 * Runs a boss through three states in a ring: he moves to a point, conjures spheres, and throws
 * them at the player. The spheres pass from the second state to the third through the boss's
 * _projectiles, which the preparing state empties and fills and the attack state copies. Animator
 * events set the pace of the conjuring, and a coroutine that of the throwing. The state objects
 * are made once, so their counters run on from round to round.
 */
#include "Game/Units/Bosses/Zarvok/ZarvokBehaviour.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/MovementBehaviours/MovementBehaviours.h"
#include "Game/Tools/Names.h"
#include "Game/Tools/Timers.h"

namespace Game::AI
{

// Takes the boss to the next point of his list, then hands over to the preparing state. He turns
// only partly towards his course, as _rotationStrength allows.
class ZarvokMovementState final : public BaseState
{
public:
    explicit ZarvokMovementState(ZarvokBehaviour& boss) : _boss(boss), _movementBehaviour(boss.GetRigidbody()) {}

    void Enter() override { NextPoint(); }
    void Exit() override { _boss->GetAnimator().SetFloat(AnimationParametersNames::MovementVelocity, 0); }

    void FixedUpdate() override
    {
        constexpr float DampTime = 0.1f;
        constexpr float ArrivalDistance = 0.5f;

        Transform& transform = _boss->GetTransform();
        const Vector3 target = _targetPoint->Position();
        _movementBehaviour.MoveToPoint(target, _boss->_movementSpeed * Time::Delta());
        // Damped, so the walk blends in over several steps; Exit sets the parameter to 0 at once.
        _boss->GetAnimator().SetFloat(AnimationParametersNames::MovementVelocity, 1, DampTime, Time::Delta());
        // At a strength of 0 he keeps facing against Forward, at 1 he looks along his course, and
        // values between mix the two.
        const Vector3 look = Lerp(-Axis3::Forward, Normalized(target - transform.Position()), _boss->_rotationStrength);
        TransformExtensions::LookInDirectionSmooth(transform, look, _boss->_rotationSpeed * Time::Delta());
        // Measured in all three dimensions, so a point must also lie at a height that he can
        // reach.
        if (glm::distance(target, transform.Position()) < ArrivalDistance)
            GetStateMachine().ChangeState(_boss->PreparingState());
    }

private:
    // The list must not be empty, since the remainder would divide by zero. Three points are taken
    // as 0, 1, 2, 0 and so on.
    void NextPoint() { _targetPoint = _boss->_movementPoints[_pointsTaken++ % _boss->_movementPoints.size()]; }

    Ref<ZarvokBehaviour> _boss;
    RigidbodyMovement _movementBehaviour;
    Ref<Transform> _targetPoint;
    size_t _pointsTaken = 0;
};

/// Conjures a sphere at each event "Create", until the event "Finish".
class ZarvokPreparingState final : public BaseState
{
public:
    explicit ZarvokPreparingState(ZarvokBehaviour& boss) : _boss(boss) {}

    void Enter() override
    {
        _attackWatch.Reset();
        // Only drops the references to the last volley. Those spheres have been thrown by now and
        // look after themselves.
        _boss->_projectiles.clear();
        _boss->TriggerPreparingStart();
        _boss->GetAnimator().SetTrigger("Prepare");
        _boss->OnDeath.Subscribe(this, &ZarvokPreparingState::HandleDeath);
        _boss->_eventListener->OnEventReceived.Subscribe(this, &ZarvokPreparingState::HandleAnimatorEvents);
    }

    void Update() override
    {
        _attackWatch.Tick(Time::Delta());
        // The bar follows _attackTime, but the state ends at the event "Finish", so the two match
        // only if the animation lasts that long.
        _boss->SetAttackProgress(InverseLerp(0, _boss->_attackTime, _attackWatch.Time));
        TransformExtensions::LookInDirectionSmooth(_boss->GetTransform(), -Axis3::Forward,
                                                   _boss->_rotationSpeed * Time::Delta());
    }

    void Exit() override
    {
        _boss->TriggerPreparingFinish();
        // Once this state is left, the boss's death no longer destroys the spheres; they belong to
        // the volley.
        _boss->OnDeath.Unsubscribe(this);
        _boss->_eventListener->OnEventReceived.Unsubscribe(this);
    }

private:
    void HandleAnimatorEvents(const std::string& message)
    {
        if (_boss->IsDead())
            return;
        // The count is not reset between rounds: with three spawn points and four spheres a round,
        // the second round starts at index 1.
        if (message == "Create")
            Conjure(_boss->_spawnPoints[_spheresMade++ % _boss->_spawnPoints.size()]);
        else if (message == "Finish")
            GetStateMachine().ChangeState(_boss->AttackState());
    }

    // The point is taken by value, so the coroutine still holds it after the wait for the asset.
    Task<> Conjure(Ref<Transform> point)
    {
        const Ref<ZarvokSphereBehaviour> sphere = co_await _boss->_assetsManager->GetAsset(_boss->_projectilePrefab);
        // The boss may have died or moved on during the wait. A sphere that comes too late is
        // given back, since neither HandleDeath nor the volley would find it in the list.
        if (_boss->IsDead() || GetStateMachine().CurrentState() != this)
        {
            sphere->Release();
            co_return;
        }
        sphere->GetTransform().SetPosition(point->Position());
        _boss->_projectiles.push_back(sphere);
    }

    void HandleDeath()
    {
        // Covers the spheres already in the list; one still being fetched is caught by the check
        // in Conjure.
        for (const Ref<ZarvokSphereBehaviour>& sphere : _boss->_projectiles)
            sphere->Destroy();
    }

    Ref<ZarvokBehaviour> _boss;
    StopWatch _attackWatch{0, true};
    size_t _spheresMade = 0;
};

/// A volley that has begun is thrown to its end, even after the boss's death.
class ZarvokAttackState final : public BaseState
{
public:
    explicit ZarvokAttackState(ZarvokBehaviour& boss) : _boss(boss) {}

    void Enter() override
    {
        _boss->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
        Throw(_boss->_projectiles);
    }

private:
    // By value, so that the loop runs over its own list across the waits, whatever happens to
    // _projectiles meanwhile.
    Task<> Throw(std::vector<Ref<ZarvokSphereBehaviour>> volley)
    {
        Vector3 attackPoint = _boss->PlayerPosition();
        _boss->TriggerAttack();
        for (const Ref<ZarvokSphereBehaviour>& sphere : volley)
        {
            // The first sphere goes straight at the player, as the aim starts there. Later the aim
            // follows him by at most _attackRadius a throw: with a radius of 2, if he has run 5
            // since, it moves 2 and falls 3 short.
            attackPoint = MoveTowards(attackPoint, _boss->PlayerPosition(), _boss->_attackRadius);
            // Each course starts from the sphere's own place, so the spheres converge on the aim.
            sphere->Launch(attackPoint - sphere->GetTransform().Position());
            // Converts seconds to whole milliseconds, 0.25 to 250. The wait also follows the last
            // throw, before the boss moves on.
            co_await Delay(static_cast<int>(_boss->_attackDelay * 1000));
        }
        GetStateMachine().ChangeState(_boss->MovementState());
    }

    Ref<ZarvokBehaviour> _boss;
};

} // namespace Game::AI

namespace Game
{

void ZarvokBehaviour::Describe(Type<ZarvokBehaviour>& type)
{
    type.Base<ChargingBoss>()
        .Field("_movementPoints", &ZarvokBehaviour::_movementPoints, Required)
        .Field("_movementSpeed", &ZarvokBehaviour::_movementSpeed)
        .Field("_rotationSpeed", &ZarvokBehaviour::_rotationSpeed)
        .Field("_rotationStrength", &ZarvokBehaviour::_rotationStrength)
        .Field("_projectilePrefab", &ZarvokBehaviour::_projectilePrefab, Required)
        .Field("_eventListener", &ZarvokBehaviour::_eventListener, Required)
        .Field("_spawnPoints", &ZarvokBehaviour::_spawnPoints, Required)
        .Field("_attackTime", &ZarvokBehaviour::_attackTime)
        .Field("_attackDelay", &ZarvokBehaviour::_attackDelay)
        .Field("_attackRadius", &ZarvokBehaviour::_attackRadius);
}

void ZarvokBehaviour::InitializeStateMachine()
{
    _movementState = std::make_unique<AI::ZarvokMovementState>(*this);
    _preparingState = std::make_unique<AI::ZarvokPreparingState>(*this);
    _attackState = std::make_unique<AI::ZarvokAttackState>(*this);
    // Comes last, because the first state is entered here and must already exist.
    _stateMachine.ChangeState(MovementState());
}

void ZarvokBehaviour::OnDisable()
{
    BaseEnemy::OnDisable();
    _assetsManager->RevokeAsset(_projectilePrefab);
}

} // namespace Game

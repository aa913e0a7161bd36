/*
 * Runs an enemy that attacks by turning into a wheel and rolling along a list of surface points.
 * The aggro state waits out its duration, then hands over to the attack state, which starts an
 * animation and stays put until the animator sends "Transform". From then on each fixed step moves
 * the wheel towards the current point, and arrival at the last one returns control to the aggro
 * state. TransformToWheel and TransformToHuman swap visuals, immortality and gravity together, so
 * the two shapes never mix.
 */
#include "Game/Units/Enemies/Sentinels/RollingEnemyBehaviour.h"

#include "Game/Extensions/TransformExtensions.h"
#include "Game/Tools/Names.h"

namespace Game::AI
{

class RollingEnemyAggroState final : public BaseEnemyAgroState
{
public:
    explicit RollingEnemyAggroState(RollingEnemyBehaviour& enemy) : BaseEnemyAgroState(enemy) {}

    void Enter() override
    {
        BaseEnemyAgroState::Enter();
        _enemy->GetAnimator().SetTrigger("Trigger");
    }

    // Sight of the hero is not asked for here, so once roused the enemy rolls again whenever its
    // duration has elapsed.
    void Update() override
    {
        _watch.Tick(Time::Delta());
        if (TakeElapsedDuration())
            GetStateMachine().ChangeState(RollingEnemy().AttackState());
    }

private:
    RollingEnemyBehaviour& RollingEnemy() const { return static_cast<RollingEnemyBehaviour&>(*_enemy); }
};

class RollingEnemyAttackState final : public BaseState
{
public:
    RollingEnemyAttackState(RollingEnemyBehaviour& enemy, AnimatorEventsListener& eventsListener,
                            const std::vector<Ref<Transform>>& path, MovementType movementType, float movementSpeed,
                            float rotationSpeed)
        : _enemy(enemy), _eventsListener(eventsListener), _points(path), _movement(enemy.GetRigidbody()),
          _movementSpeed(movementSpeed), _rotationSpeed(rotationSpeed)
    {
        // Points A, B, C become A, B, C, C, B, A for a ping-pong path and A, B, C, A for a circle,
        // so both end where they began. The wheel is already close to the second C when it reaches
        // the first, so it passes on to B almost at once.
        if (movementType == MovementType::PingPong)
            _points.insert(_points.end(), path.rbegin(), path.rend());
        else
            _points.push_back(path.front());
    }

    void Enter() override
    {
        _currentPoint = 0;
        _canMove = false;
        const bool toTheRight = _points[1]->Position().x >= _enemy->GetTransform().Position().x;
        _enemy->GetAnimator().SetFloat(AnimationParametersNames::MovementVelocity, toTheRight ? 1 : -1);
        _enemy->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
        _eventsListener->OnEventReceived.Subscribe(this, &RollingEnemyAttackState::HandleEvent);
    }

    void FixedUpdate() override
    {
        constexpr float ArrivalDistance = 0.5f;
        if (!_canMove)
            return;

        Transform& transform = _enemy->GetTransform();
        const Transform& point = *_points[_currentPoint];
        // The target lies off the surface along the point's up axis: a floor point at (3, 0, 0)
        // with up (0, 1, 0) gives (3, 2, 0).
        const Vector3 target = point.Position() + point.Up() * Clearance;
        const Vector3 direction = target - transform.Position();
        _movement.MoveToPoint(target, _movementSpeed * Time::Delta());
        TransformExtensions::LookInDirectionSmooth(transform, direction, point.Up(), _rotationSpeed * Time::Delta());
        if (glm::distance(transform.Position(), target) <= ArrivalDistance)
            NextPoint();
    }

    // Rolling has tilted the enemy to the surfaces, so its rotation is reset. The unsubscribe
    // pairs with Enter, so that animator events outside the attack do not start a roll.
    void Exit() override
    {
        _enemy->Rotate(Euler(Rotations::DefaultRotation));
        _enemy->TransformToHuman();
        _eventsListener->OnEventReceived.Unsubscribe(this);
    }

private:
    /// How far off the surface the enemy's origin travels.
    static constexpr float Clearance = 2;

    void HandleEvent(const std::string& message)
    {
        // Other animator events are ignored, and an enemy killed during the wind-up must not turn
        // into a wheel, which would also make it immortal.
        if (message != "Transform" || _enemy->IsDead())
            return;
        _canMove = true;
        _enemy->TransformToWheel();

        Transform& transform = _enemy->GetTransform();
        const Transform& start = *_points[_currentPoint];
        transform.LookAt(_points[1]->Position() + start.Up() * Clearance, start.Up());
        transform.SetPosition(start.Position() + transform.Up() * Clearance);
    }

    void NextPoint()
    {
        if (_currentPoint + 1 < _points.size())
        {
            ++_currentPoint;
            return;
        }
        // The enemy is set down on the surface itself, without the clearance, before the state
        // changes.
        _enemy->GetTransform().SetPosition(_points[_currentPoint]->Position());
        GetStateMachine().ChangeState(_enemy->AgroState());
        _enemy->GetTransform().SkipInterpolation();
    }

    Ref<RollingEnemyBehaviour> _enemy;
    Ref<AnimatorEventsListener> _eventsListener;
    /// One whole roll, from the first point back to it.
    std::vector<Ref<Transform>> _points;
    RigidbodyMovement _movement;
    size_t _currentPoint = 0;
    bool _canMove = false;
    float _movementSpeed;
    float _rotationSpeed;
};

} // namespace Game::AI

namespace Game
{

void RollingEnemyBehaviour::Describe(Type<RollingEnemyBehaviour>& type)
{
    // The path check serves the attack state, which may take path.front() when it is built and
    // reads _points[1] on entry.
    type.Base<BaseEnemy>()
        .Field("_eventListener", &RollingEnemyBehaviour::_eventListener, Required)
        .Field("_wheelObjects", &RollingEnemyBehaviour::_wheelObjects)
        .Field("_humanObjects", &RollingEnemyBehaviour::_humanObjects)
        .Field("_path", &RollingEnemyBehaviour::_path)
        .Field("_movementType", &RollingEnemyBehaviour::_movementType)
        .Field("_movementSpeed", &RollingEnemyBehaviour::_movementSpeed)
        .Field("_rotationSpeed", &RollingEnemyBehaviour::_rotationSpeed)
        .Check([](const RollingEnemyBehaviour& enemy) { return enemy._path.size() >= 2; },
               "'_path' needs at least two points");
}

void RollingEnemyBehaviour::InitializeStateMachine()
{
    _idleState = std::make_unique<AI::RollingEnemyIdleState>(*this);
    _agroState = std::make_unique<AI::RollingEnemyAggroState>(*this);
    _attackState = std::make_unique<AI::RollingEnemyAttackState>(*this, *_eventListener, _path, _movementType,
                                                                 _movementSpeed, _rotationSpeed);
    _stateMachine.ChangeState(IdleState());
}

void RollingEnemyBehaviour::TransformToWheel()
{
    SetWheel(true);
    OnBeacmeWheel.Invoke();
}

void RollingEnemyBehaviour::TransformToHuman()
{
    SetWheel(false);
    OnBeacmeHuman.Invoke();
}

// Gravity is off for the wheel so that it can follow walls and ceilings, and immortality lasts as
// long as the wheel shape.
void RollingEnemyBehaviour::SetWheel(bool isWheel)
{
    ToggleImmortal(isWheel);
    for (const Ref<GameObject>& object : _wheelObjects)
        object->SetActive(isWheel);
    for (const Ref<GameObject>& object : _humanObjects)
        object->SetActive(!isWheel);
    _rigidbody->SetUseGravity(!isWheel);
}

} // namespace Game

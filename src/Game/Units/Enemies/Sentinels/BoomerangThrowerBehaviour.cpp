/*
 * Builds the thrower's states and keeps track of the boomerang in flight. Aggro gives way to
 * attack when no boomerang is out, the pause has elapsed and the hero is seen. The attack waits
 * for an animation event, obtains a boomerang from the asset manager, launches it round a closed
 * loop and returns to aggro. Each throw registers its boomerang with the behaviour, and CanThrow
 * stays false until that boomerang reports a hit or a return.
 */
#include "Game/Units/Enemies/Sentinels/BoomerangThrowerBehaviour.h"

#include "Game/Tools/Names.h"

namespace Game::AI
{

class BoomerangThrowerAggroState final : public BaseEnemyAgroState
{
public:
    explicit BoomerangThrowerAggroState(BoomerangThrowerBehaviour& enemy) : BaseEnemyAgroState(enemy) {}

    void Update() override
    {
        _watch.Tick(Time::Delta());
        // Tested from left to right: TakeElapsedDuration is not called while a boomerang is out,
        // and the sight test comes last.
        if (Thrower().CanThrow() && TakeElapsedDuration() && _enemy->GetPlayerDetector().IsSeePlayer())
            GetStateMachine().ChangeState(Thrower().AttackState());
    }

private:
    // The constructor accepts only this type of enemy, so the downcast holds.
    BoomerangThrowerBehaviour& Thrower() const { return static_cast<BoomerangThrowerBehaviour&>(*_enemy); }
};

/// Ends at the animation's next event, with a throw if that is "Attack".
class BoomerangThrowerAttackState final : public BaseState
{
public:
    BoomerangThrowerAttackState(BoomerangThrowerBehaviour& enemy,
                                BoomerangThrowerBehaviour::AssetsManager& assetManager,
                                const BoomerangThrowerBehaviour::Contract& projectilePrefab,
                                AnimatorEventsListener& eventsListener, Transform& throwPoint,
                                std::vector<Ref<Transform>> points)
        : _enemy(enemy), _eventsListener(eventsListener), _assetManager(&assetManager),
          _projectilePrefab(&projectilePrefab), _throwPoint(throwPoint), _points(std::move(points))
    {
    }

    void Enter() override
    {
        _enemy->GetAnimator().SetTrigger(AnimationParametersNames::Attack);
        // Subscribed only while the state is current, so events from other animations do not reach
        // it.
        _eventsListener->OnEventReceived.Subscribe(this, &BoomerangThrowerAttackState::HandleEvent);
    }

    void Exit() override { _eventsListener->OnEventReceived.Unsubscribe(this); }

private:
    // The message is taken by value, so the coroutine owns it even while it is suspended.
    Task<> HandleEvent(std::string message)
    {
        if (message == "Attack" && !_enemy->IsDead())
        {
            const Ref<BoomerangBehaviour> boomerang = co_await _assetManager->GetAsset(*_projectilePrefab);
            // Asked again because the enemy may have died while the asset was loading; the
            // boomerang then vanishes instead of flying.
            if (_enemy->IsDead())
                boomerang->Vanish();
            else
                Throw(*boomerang);
        }
        GetStateMachine().ChangeState(_enemy->AgroState());
    }

    void Throw(BoomerangBehaviour& boomerang) const
    {
        _enemy->TriggerAttack();
        // Registered before the launch, so that no end of the flight can go unheard.
        _enemy->HandleProjectaileCreation(boomerang);

        const Vector3 hand = _throwPoint->Position();
        // Positions are read at the moment of the throw. With points A and B the loop is hand, A,
        // B, hand; moving the points later does not bend a flight already begun.
        std::vector<Vector3> loop{hand};
        for (const Ref<Transform>& point : _points)
            loop.push_back(point->Position());
        loop.push_back(hand);
        boomerang.GetTransform().SetPosition(hand);
        boomerang.Launch(loop);
    }

    Ref<BoomerangThrowerBehaviour> _enemy;
    Ref<AnimatorEventsListener> _eventsListener;
    BoomerangThrowerBehaviour::AssetsManager* _assetManager;
    // Points at a field of the behaviour that owns this state, so it is valid as long as the state
    // is.
    const BoomerangThrowerBehaviour::Contract* _projectilePrefab;
    Ref<Transform> _throwPoint;
    std::vector<Ref<Transform>> _points;
};

} // namespace Game::AI

namespace Game
{

void BoomerangThrowerBehaviour::Describe(Type<BoomerangThrowerBehaviour>& type)
{
    type.Base<BaseEnemy>()
        .Field("_projectilePrefab", &BoomerangThrowerBehaviour::_projectilePrefab, Required)
        .Field("_eventListener", &BoomerangThrowerBehaviour::_eventListener, Required)
        .Field("_throwPoint", &BoomerangThrowerBehaviour::_throwPoint, Required)
        .Field("_path", &BoomerangThrowerBehaviour::_path, Required);
}

void BoomerangThrowerBehaviour::Construct(AssetsManager& assetManager, Levels::LevelManager& levelManager)
{
    _assetManager = &assetManager;
    _levelManager = levelManager;
}

void BoomerangThrowerBehaviour::InitializeStateMachine()
{
    _idleState = std::make_unique<AI::BoomerangThrowerIdleState>(*this);
    _agroState = std::make_unique<AI::BoomerangThrowerAggroState>(*this);
    // Construct must have run by now, because the asset manager is dereferenced here.
    _attackState = std::make_unique<AI::BoomerangThrowerAttackState>(*this, *_assetManager, _projectilePrefab,
                                                                     *_eventListener, *_throwPoint, _path);
    _stateMachine.ChangeState(IdleState());
}

void BoomerangThrowerBehaviour::Update()
{
    // Idle is entered by InitializeStateMachine whether or not the level has started; only the
    // updates are held back.
    if (_levelManager->LevelStarted())
        BaseEnemy::Update();
}

void BoomerangThrowerBehaviour::FixedUpdate()
{
    if (_levelManager->LevelStarted())
        BaseEnemy::FixedUpdate();
}

void BoomerangThrowerBehaviour::HandleProjectaileCreation(BoomerangBehaviour& projectile)
{
    _currentProjectile = projectile;
    projectile.OnHitted.Subscribe(this, &BoomerangThrowerBehaviour::HandleProjectileDisappearance);
    projectile.OnReturned.Subscribe(this, &BoomerangThrowerBehaviour::HandleProjectileDisappearance);
}

// The first of the two events drops both subscriptions, so the same boomerang cannot call this
// again when `_currentProjectile` is already null. Clearing the reference is what lets CanThrow
// answer true once more.
void BoomerangThrowerBehaviour::HandleProjectileDisappearance()
{
    _currentProjectile->OnHitted.Unsubscribe(this);
    _currentProjectile->OnReturned.Unsubscribe(this);
    _currentProjectile = nullptr;
}

} // namespace Game

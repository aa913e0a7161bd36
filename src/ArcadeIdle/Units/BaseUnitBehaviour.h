#pragma once

#include "ArcadeIdle/Units/ICombatTarget.h"
#include "ArcadeIdle/Units/UnitData.h"
#include "Game/StateMachine/StateMachine.h"
#include "Game/Tools/Timers.h"
#include "Game/Units/Health/Health.h"

class AnimatorEventsListener;

namespace Engine
{
class Animator;
class NavMeshAgent;
} // namespace Engine

namespace Implementations::Arcade
{

class TargetDetector;

/// What the island's hero and its enemies have in common: a body on the navigation mesh, states, and one target.
class BaseUnitBehaviour : public Component, public ICombatTarget
{
public:
    static void Describe(Type<BaseUnitBehaviour>& type);

    Health& GetHealth() const final { return *_health; }
    GameObject& Body() const override { return GetGameObject(); }
    Transform& Head() const final { return *_head; }
    int Priority() const final { return _priority; }
    float BodyRadius() const final;

    const UnitData& Data() const { return *_data; }
    Animator& GetAnimator() const { return *_animator; }
    NavMeshAgent& Agent() const { return *_agent; }
    AnimatorEventsListener& EventsListener() const { return *_eventsListener; }
    const IState* CurrentState() const { return _stateMachine.CurrentState(); }

    bool TargetExtist() const { return _target && _target->CanBeFought(); }
    /// Null unless `TargetExtist`.
    ICombatTarget* Target() const { return TargetExtist() ? _target.Get() : nullptr; }
    /// Null and the unit itself are ignored.
    void SetTarget(ICombatTarget* target);
    void ResetTarget();

    /// One frame's turn toward a direction, without tilting.
    void TurnAlong(Vector3 direction) const;
    void TurnToward(Vector3 point) const { TurnAlong(point - BodyPosition()); }
    /// One frame's easing of the gait: 0 stands and 1 runs.
    void BlendGaitToward(float velocity) const;

    Event<> OnTargetAppeared;
    Event<> OnTargetDisappeared;
    Event<BaseUnitBehaviour&> OnDamageTaken;
    Event<BaseUnitBehaviour&> OnDied;

protected:
    static constexpr float ScanTargetTime = 0.5f;

    BaseUnitBehaviour() = default;

    /// Full health, at the stat's present level.
    void SetupHealth() const;
    /// Counts this frame toward the next scan for targets.
    bool TickScan();

    Ref<TargetDetector> _targetDetector;
    float _movementSpeed = 0;
    float _rotationSpeed = 0;
    float _attackRadius = 0;
    StateMachine _stateMachine;

private:
    void DropDeadTarget();

    const UnitData* _data = nullptr;
    int _priority = 0;
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _animator;
    Ref<AnimatorEventsListener> _eventsListener;
    Ref<Health> _health;
    Ref<Transform> _head;

    Ref<ICombatTarget> _target;
    StopWatch _scanTargetWatch{0, true};
};

} // namespace Implementations::Arcade

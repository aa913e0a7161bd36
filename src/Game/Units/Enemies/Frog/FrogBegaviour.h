#pragma once

#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Enemies/BaseEnemy.h"

namespace Implementations
{

/// Hops between its points, chases a hero who is near and level with it, and blows itself up beside him.
class FrogBegaviour final : public Game::BaseEnemy
{
public:
    static void Describe(Type<FrogBegaviour>& type);

    IState* PatrollingState() const { return _patrollingState.get(); }
    IState* ChasingState() const { return _chasingState.get(); }
    IState* AttackState() const { return _attackState.get(); }

    bool PlayerInChasingRadius() const;
    void TriggerPreparing() const { OnPrepare.Invoke(); }
    /// Nothing is left of the frog.
    void Explode();

    Event<> OnPrepare;

private:
    void Setup() override;
    void InitializeStateMachine() override;

    std::unique_ptr<IState> _patrollingState;
    std::unique_ptr<IState> _chasingState;
    std::unique_ptr<IState> _attackState;
    Ref<AnimatorEventsListener> _eventsListener;
    std::vector<Ref<Transform>> _patrolPoints; // they bound the chase too
    float _rotationSpeed = 0;
    float _sightHeight = 0; // of a band centred on the frog
    float _chasingSpeed = 0;
    float _chasingRadius = 0;
    float _attackRadius = 0;
    float _explodeRadius = 0;
    float _explodeForce = 0;
    LayerMask _explodeTargets;
};

} // namespace Implementations

#pragma once

#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Units/Bosses/ChargingBoss.h"
#include "Game/Units/Bosses/Zarvok/ZarvokSphere.h"

namespace Game
{

namespace AI
{
class ZarvokAttackState;
class ZarvokMovementState;
class ZarvokPreparingState;
} // namespace AI

/// A boss who floats from point to point, conjures a volley of spheres, and throws them one by one.
class ZarvokBehaviour final : public ChargingBoss
{
public:
    static void Describe(Type<ZarvokBehaviour>& type);

    IState* MovementState() const { return _movementState.get(); }
    IState* PreparingState() const { return _preparingState.get(); }
    IState* AttackState() const { return _attackState.get(); }

private:
    friend AI::ZarvokAttackState;
    friend AI::ZarvokMovementState;
    friend AI::ZarvokPreparingState;

    void InitializeStateMachine() override;
    void OnDisable() override;

    std::vector<Ref<Transform>> _movementPoints;
    float _movementSpeed = 0;
    float _rotationSpeed = 0;
    float _rotationStrength = 0; // in flight: 0 faces the viewer, 1 the way he goes
    Implementations::Assets::AddressableInstantiateContract<ZarvokSphereBehaviour> _projectilePrefab;
    Ref<AnimatorEventsListener> _eventListener;
    std::vector<Ref<Transform>> _spawnPoints;
    float _attackTime = 0;   // seconds in which the bar fills
    float _attackDelay = 0;  // seconds after each throw
    float _attackRadius = 0; // how far the aim follows the hero from one throw to the next

    std::vector<Ref<ZarvokSphereBehaviour>> _projectiles;
    std::unique_ptr<IState> _movementState;
    std::unique_ptr<IState> _preparingState;
    std::unique_ptr<IState> _attackState;
};

namespace UI
{
class UIZarvokAttackProgressBar final : public ChargeBar
{
};
} // namespace UI

} // namespace Game

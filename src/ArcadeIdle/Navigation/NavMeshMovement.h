#pragma once

#include "Engine/Engine.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Game/MovementBehaviours/IMovementBehaviour.h"
#include "Game/Tools/Timers.h"

namespace Implementations::Arcade
{

class NavMeshMovement final : public IMovementBehaviour
{
public:
    NavMeshMovement(NavMeshAgent& agent, float rotationSpeed) : _agent(agent), _rotationSpeed(rotationSpeed) {}

    /// Sets the agent on a path; here `speed` is in units a second. A running agent takes a new point only now and
    /// then.
    void MoveToPoint(Vector3 point, float speed) override;
    /// One step of length `speed`, without a path.
    void MoveInDirection(Vector3 direction, float speed) override { _agent->Move(Normalized(direction) * speed); }
    void StopMovement() const;

    static bool IsOnNavMesh(Vector3 point, float range);

private:
    Ref<NavMeshAgent> _agent;
    float _rotationSpeed;
    PassiveStopWatch _pathWatch;
};

} // namespace Implementations::Arcade

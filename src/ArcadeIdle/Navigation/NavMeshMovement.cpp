/*
 * Drives the agent and limits how often it gets a new path.
 */
#include "ArcadeIdle/Navigation/NavMeshMovement.h"

#include "Engine/Navigation/NavMesh.h"

namespace Implementations::Arcade
{

void NavMeshMovement::MoveToPoint(Vector3 point, float speed)
{
    constexpr float PathRefreshSeconds = 0.35f;
    // A stopped agent starts at once; a running one waits 0.35 s, about 21 frames at 60 a second.
    if (!_pathWatch.CheckTime(PathRefreshSeconds) && !_agent->IsStopped())
        return;
    _agent->SetStopped(false);
    _agent->SetSpeed(speed);
    _agent->SetAngularSpeed(_rotationSpeed);
    _agent->SetDestination(point);
    _pathWatch.ResetTime();
}

void NavMeshMovement::StopMovement() const
{
    if (!_agent->IsOnNavMesh())
        return;
    _agent->SetStopped(true);
    // Without this the agent could coast on.
    _agent->SetVelocity({});
}

bool NavMeshMovement::IsOnNavMesh(Vector3 point, float range)
{
    return NavMesh::SamplePosition(point, range).has_value();
}

} // namespace Implementations::Arcade

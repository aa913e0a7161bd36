/*
 * Lets a component walk as one member of Detour's crowd. While `_index` is not negative the agent
 * has a walker there; calls that steer or shift it go through IsOnNavMesh first, which joins or
 * rejoins as required. In each step NavigationWorld makes that call too, updates the crowd, and
 * then has FollowCrowd copy the walker's place and heading to the transform. The destination and
 * the stopped flag live in the component, so they outlast a rejoin, and Steer passes them on
 * again.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Navigation/Private/NavigationWorld.h"

#include <DetourCommon.h>
#include <glm/gtc/type_ptr.hpp>

namespace Engine
{

namespace
{

constexpr unsigned char FreeSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS;

/// Each way tried is tested against each neighbour, and the more there are the less room is left to choose. So a
/// walker in a throng tries fewer ways, and one that is hemmed in goes with the press.
void FitSteering(dtCrowdAgent& walker)
{
    constexpr int Throng = 3;
    constexpr int HemmedIn = 5;
    dtCrowdAgentParams& params = walker.params;
    params.obstacleAvoidanceType = walker.nneis >= Throng ? NavigationWorld::InAThrong : NavigationWorld::InTheOpen;
    // Zero marks a walker that Steer has made stand, and must stay zero. Otherwise four neighbours
    // still leave avoidance on, while five leave only the smoothing of turns.
    if (params.updateFlags != 0)
        params.updateFlags = walker.nneis >= HemmedIn ? DT_CROWD_ANTICIPATE_TURNS : FreeSteering;
}

} // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type)
{
    type.Field("radius", &NavMeshAgent::_radius)
        .Field("height", &NavMeshAgent::_height)
        .Field("speed", &NavMeshAgent::_speed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Check([](const NavMeshAgent& agent) { return agent._radius > 0 && agent._height > 0; },
               "radius and height must be above 0");
}

void NavMeshAgent::SetSpeed(float unitsPerSecond)
{
    if (!std::isfinite(unitsPerSecond))
        return;
    _speed = std::max(unitsPerSecond, 0.0f);
    if (dtCrowdAgent* walker = CrowdAgent())
        walker->params.maxSpeed = _speed;
}

void NavMeshAgent::SetAngularSpeed(float degreesPerSecond)
{
    if (std::isfinite(degreesPerSecond))
        _angularSpeed = degreesPerSecond;
}

bool NavMeshAgent::IsOnNavMesh()
{
    if (!IsActiveAndEnabled())
        return false;
    const dtCrowdAgent* walker = CrowdAgent();
    // A transform found more than 0.01 units (0.0001 when squared) from where Place last put it
    // was moved from outside, and the agent joins again from there.
    const bool wasMoved = SqrLength(GetTransform().Position() - _placedAt) > 0.0001f;
    if (walker == nullptr || wasMoved || walker->state == DT_CROWDAGENT_STATE_INVALID)
    {
        LeaveCrowd();
        JoinCrowd();
    }
    return _index >= 0;
}

bool NavMeshAgent::SetDestination(Vector3 point)
{
    if (!IsOnNavMesh() || !_world->Nearest(point, NavigationWorld::DestinationReach))
        return false;
    // The point is kept as given, not as snapped, so Steer can look it up afresh on a rebuilt
    // mesh.
    _destination = point;
    Steer();
    return true;
}

void NavMeshAgent::SetStopped(bool stopped)
{
    if (std::exchange(_stopped, stopped) != stopped && IsOnNavMesh())
        Steer();
}

Vector3 NavMeshAgent::Velocity() const
{
    const dtCrowdAgent* walker = CrowdAgent();
    return walker != nullptr ? glm::make_vec3(walker->vel) : Vector3();
}

void NavMeshAgent::SetVelocity(Vector3 velocity)
{
    if (IsFinite(velocity) && IsOnNavMesh())
        dtVcopy(CrowdAgent()->vel, &velocity.x);
}

void NavMeshAgent::Move(Vector3 offset)
{
    if (!IsFinite(offset) || offset == Vector3() || !IsOnNavMesh())
        return;
    dtCrowdAgent& walker = *CrowdAgent();
    const Vector3 goal = _placedAt + offset;
    walker.corridor.movePosition(&goal.x, &_world->Query(), &_world->Filter());
    // The corridor may stop short at an edge, so the walker takes its position from there;
    // otherwise the next crowd update would start from the old place.
    dtVcopy(walker.npos, walker.corridor.getPos());
    Place(Footing(walker));
}

void NavMeshAgent::OnEnable()
{
    _world = GetSystem<NavigationWorld>();
    _world->agents.Add(*this, _entry);
}

void NavMeshAgent::OnDisable()
{
    LeaveCrowd();
    _entry.Leave();
    _destination.reset();
}

dtCrowdAgent* NavMeshAgent::CrowdAgent() const
{
    // An index implies a mesh, as NavigationWorld makes its agents leave before it drops one.
    return _index >= 0 ? _world->Crowd().getEditableAgent(_index) : nullptr;
}

void NavMeshAgent::JoinCrowd()
{
    const auto ground = _world->Nearest(GetTransform().Position(), NavigationWorld::StandingReach);
    if (!ground)
        return;
    dtCrowdAgentParams params{};
    params.radius = _radius;
    params.height = _height;
    params.maxAcceleration = _acceleration;
    params.maxSpeed = _speed;
    params.collisionQueryRange = _radius * 2 + 0.3f;
    params.pathOptimizationRange = 12;
    // Gives -1 when the crowd is full; the agent then stays out and tries again at the next call
    // of IsOnNavMesh.
    _index = _world->Crowd().addAgent(&ground->position.x, &params);
    if (_index < 0)
        return;
    Place(ground->position);
    Steer();
}

void NavMeshAgent::LeaveCrowd()
{
    if (_index >= 0 && _world)
        _world->Crowd().removeAgent(_index);
    _index = -1;
}

// Needs a walker, so callers make sure of `_index` first.
void NavMeshAgent::Steer()
{
    const auto goal =
        _destination && !_stopped ? _world->Nearest(*_destination, NavigationWorld::DestinationReach) : std::nullopt;
    // One who stands does not step aside, and costs little.
    CrowdAgent()->params.updateFlags = goal ? FreeSteering : 0;
    if (goal)
        _world->Crowd().requestMoveTarget(_index, goal->polygon, &goal->position.x);
    else
        _world->Crowd().resetMoveTarget(_index);
}

void NavMeshAgent::FollowCrowd(float seconds)
{
    dtCrowdAgent* walker = CrowdAgent();
    if (walker == nullptr)
        return;
    const Vector3 position = glm::make_vec3(walker->npos);
    // A position that is not finite must not reach the transform, from which the agent joins again
    // in the next step.
    if (!IsFinite(position))
    {
        LeaveCrowd();
        return;
    }
    if (position.x != _placedAt.x || position.z != _placedAt.z)
        Place(Footing(*walker));
    if (!_destination || _stopped)
        return;

    FitSteering(*walker);

    const Vector3 heading(walker->vel[0], 0, walker->vel[2]);
    // Below 0.2 units a second (0.04 when squared) the heading causes no turn. At 360 degrees a
    // second, a frame of 0.05 s turns it by up to 18.
    if (_angularSpeed > 0 && SqrLength(heading) > 0.04f)
        GetTransform().SetRotation(
            RotateTowards(GetTransform().Rotation(), LookRotation(heading), _angularSpeed * seconds));

    constexpr float ArrivalDistance = 0.05f;
    if (dtVdist2D(walker->npos, walker->targetPos) < ArrivalDistance)
    {
        _destination.reset();
        dtVset(walker->vel, 0, 0, 0);
        Steer();
    }
}

// The crowd finds no height for a point on the very edge of the mesh and keeps the last one, so one who slides along
// the edge of a slope would walk on air, or into the ground.
Vector3 NavMeshAgent::Footing(const dtCrowdAgent& walker) const
{
    // Starts as the walker's own position, so its height stands if the query fails.
    Vector3 nearest = glm::make_vec3(walker.npos);
    _world->Query().closestPointOnPoly(walker.corridor.getFirstPoly(), walker.npos, &nearest.x, nullptr);
    return {walker.npos[0], nearest.y, walker.npos[2]};
}

void NavMeshAgent::Place(Vector3 position)
{
    GetTransform().SetPosition(position);
    _placedAt = position;
}

} // namespace Engine

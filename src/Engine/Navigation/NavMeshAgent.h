#pragma once

#include "Engine/Scene/Transform.h"

#include <optional>

struct dtCrowdAgent;

namespace Engine
{

class NavigationWorld;

/// Walks its object over the navigation mesh, round other agents. It steps onto the mesh as soon as there is one
/// under it, and does nothing until then. Moving its transform puts it down at the new place.
class NavMeshAgent final : public Component
{
public:
    static void Describe(Type<NavMeshAgent>& type);

    float Radius() const { return _radius; }
    void SetSpeed(float unitsPerSecond);
    /// How fast it turns to face its way; at 0 it leaves the rotation alone.
    void SetAngularSpeed(float degreesPerSecond);

    bool IsOnNavMesh();
    /// False when the agent is off the mesh or the point is far from it.
    bool SetDestination(Vector3 point);
    /// A stopped agent keeps its destination, and goes on when set running.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Moves at once, sliding along the mesh's edges.
    void Move(Vector3 offset);

private:
    friend NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;

    dtCrowdAgent* CrowdAgent() const;
    void JoinCrowd();
    void LeaveCrowd();
    void Steer();
    void FollowCrowd(float seconds);
    Vector3 Footing(const dtCrowdAgent& walker) const;
    void Place(Vector3 position);

    float _radius = 0.5f;
    float _height = 2;
    float _speed = 3.5f;
    float _acceleration = 30;
    float _angularSpeed = 360;

    Ref<NavigationWorld> _world;
    int _index = -1; // In the crowd.
    bool _stopped = false;
    std::optional<Vector3> _destination;
    Vector3 _placedAt;
    ActiveList<NavMeshAgent>::Entry _entry;
};

} // namespace Engine

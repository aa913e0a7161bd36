#pragma once

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/CharacterController.h"
#include "Game/MovementBehaviours/IMovementBehaviour.h"
#include "Game/Tools/Timers.h"

/// Walks a character controller over the navigation mesh. Without a path it heads straight for the point.
class CCNavigationMovement final : public IMovementBehaviour
{
public:
    explicit CCNavigationMovement(CharacterController& controller) : _controller(controller) {}

    void MoveToPoint(Vector3 point, float speed) override;
    void MoveInDirection(Vector3 direction, float speed) override;

    /// Makes the next `MoveToPoint` look for a path without waiting for its turn.
    bool requirePathUpdate = false;

private:
    Vector3 Position() const { return _controller->GetTransform().Position(); }
    void UpdatePath(Vector3 point);
    bool IsOnNavMesh(Vector3 point, float range, Vector3& nearestPoint) const;

    Ref<CharacterController> _controller;
    PassiveStopWatch _pathWatch;
    NavMeshPath _path;
    std::vector<Vector3> _currentPath;
};

#pragma once

#include "Engine/Engine.h"

namespace Game
{

/// Whatever enemies, traps and bosses fling at the hero.
class ProjectileBehaviour : public Component
{
public:
    virtual Vector3 MovementDirection() const { return _movementDirection; }
    virtual void SetMovementDirection(Vector3 direction) { _movementDirection = direction; }
    /// The base only keeps the direction.
    virtual void Launch(Vector3 direction) { SetMovementDirection(direction); }

    Event<> OnHitted;
    Event<> OnLaunched;

protected:
    ProjectileBehaviour() = default;

private:
    Vector3 _movementDirection;
};

} // namespace Game

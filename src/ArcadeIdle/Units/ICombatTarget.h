#pragma once

#include "Engine/Engine.h"
#include "Game/Units/Health/IHealth.h"

namespace Implementations::Arcade
{

/// Something with health that can be aimed at.
class ICombatTarget
{
public:
    virtual ~ICombatTarget() = default;

    virtual IHealth& GetHealth() const = 0;
    /// Its position counts as the target's, and its activity as the target's presence.
    virtual GameObject& Body() const = 0;
    /// Where markers go.
    virtual Transform& Head() const = 0;
    /// Detectors prefer the higher.
    virtual int Priority() const = 0;
    virtual float BodyRadius() const = 0;

    Vector3 BodyPosition() const { return Body().GetTransform().Position(); }
    bool CanBeFought() const { return GetHealth().CurrentHealth() > 0 && Body().IsActiveInHierarchy(); }
    bool IsInReach(Vector3 from, float reach) const
    {
        return glm::distance(from, BodyPosition()) - BodyRadius() <= reach;
    }

    /// Health is whole, so the damage is truncated.
    void TakeHit(float damage, GameObject& source) const
    {
        GetHealth().ChangeHealth(-static_cast<int>(damage), source);
    }
};

} // namespace Implementations::Arcade

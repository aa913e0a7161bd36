#pragma once

#include "ArcadeIdle/Units/ICombatTarget.h"

namespace Engine
{
class Collider;
}

namespace Implementations::Arcade
{

class TargetDetector : public Component
{
public:
    static void Describe(Type<TargetDetector>& type);

    float DetectionRadius() const { return _detectionRadius; }
    /// Measured to the target's position, without its radius.
    bool IsInRange(const ICombatTarget& target) const;
    /// The closest of the living targets of highest priority, or null.
    ICombatTarget* GetTarget();

private:
    float SqrDistanceTo(const ICombatTarget& target) const;
    bool Prefers(const ICombatTarget& candidate, const ICombatTarget& other) const;

    float _detectionRadius = 0;
    LayerMask _detectionMask;
    std::vector<Collider*> _overlaps;
};

} // namespace Implementations::Arcade

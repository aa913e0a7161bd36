/*
 * Picks the best target around a unit. GetTarget collects the colliders in a sphere, filters them,
 * and lets Prefers rank the rest by priority and then by squared distance, which orders them as
 * the true distance would.
 */
#include "ArcadeIdle/Units/TargetDetector.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"

namespace Implementations::Arcade
{

void TargetDetector::Describe(Type<TargetDetector>& type)
{
    type.Field("_detectionRadius", &TargetDetector::_detectionRadius)
        .Field("_detectionMask", &TargetDetector::_detectionMask);
}

bool TargetDetector::IsInRange(const ICombatTarget& target) const
{
    return SqrDistanceTo(target) <= _detectionRadius * _detectionRadius;
}

ICombatTarget* TargetDetector::GetTarget()
{
    Physics::OverlapSphere(GetTransform().Position(), _detectionRadius, _detectionMask, _overlaps);
    ICombatTarget* best = nullptr;
    for (const Collider* collider : _overlaps)
    {
        if (&collider->GetGameObject() == &GetGameObject())
            continue;
        auto* candidate = collider->GetComponent<ICombatTarget>();
        // A wide collider can touch the sphere while its position lies outside the radius. Without
        // the range test, such a target would be picked here and dropped again by
        // PlayerBehaviour::Update.
        if (candidate == nullptr || !IsInRange(*candidate) || !candidate->CanBeFought())
            continue;
        if (best == nullptr || Prefers(*candidate, *best))
            best = candidate;
    }
    return best;
}

float TargetDetector::SqrDistanceTo(const ICombatTarget& target) const
{
    return SqrLength(target.BodyPosition() - GetTransform().Position());
}

bool TargetDetector::Prefers(const ICombatTarget& candidate, const ICombatTarget& other) const
{
    // Priority outweighs distance: a 2 at 8 units beats a 1 at 2 units. With both equal, the one
    // found first stays.
    if (candidate.Priority() != other.Priority())
        return candidate.Priority() > other.Priority();
    return SqrDistanceTo(candidate) < SqrDistanceTo(other);
}

} // namespace Implementations::Arcade

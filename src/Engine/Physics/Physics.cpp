/*
 * Answers ray and overlap queries in two stages: the refreshed physics world offers the shapes
 * near the query, then each is filtered by layer and trigger role and tested exactly against its
 * convex. The two overlap queries differ only in the geometry they hand to a shared helper, while
 * a ray keeps its own nearest hit.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Core/Application.h"
#include "Engine/Physics/Private/PhysicsWorld.h"

namespace Engine::Physics
{

namespace
{

constexpr float LongestRay = 10000;

bool IsSought(const PhysicsShape& shape, LayerMask mask, Triggers triggers)
{
    return mask.Contains(shape.role.layer) && (triggers == Triggers::Hit || !shape.role.isTrigger);
}

void Overlap(const ColliderGeometry& geometry, LayerMask mask, std::vector<Collider*>& found, Triggers triggers)
{
    // Cleared before the check, so that unusable geometry leaves an empty result and not that of
    // an earlier query.
    found.clear();
    if (!Convex::IsUsable(geometry))
        return;
    const Convex probe(geometry);
    for (const PhysicsShape* shape :
         GetSystem<PhysicsWorld>().Refresh().Near(probe, 0, {mask, triggers == Triggers::Hit}))
    {
        if (IsSought(*shape, mask, triggers) && probe.Overlaps(shape->convex))
            found.push_back(&shape->collider);
    }
}

} // namespace

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                  Triggers triggers)
{
    direction = Normalized(direction);
    if (!IsFinite(origin) || !IsFinite(direction) || direction == Vector3() || std::isnan(maxDistance) ||
        maxDistance <= 0)
        return std::nullopt;

    // Without the cap, direction (0, 0, 1) with an infinite distance would give an end point whose
    // x is 0 * infinity, which is NaN.
    float reach = std::min(maxDistance, LongestRay);
    std::optional<RaycastHit> nearest;
    for (const PhysicsShape* shape : GetSystem<PhysicsWorld>().Refresh().Along(origin, origin + direction * reach,
                                                                               {mask, triggers == Triggers::Hit}))
    {
        auto hit = IsSought(*shape, mask, triggers) ? shape->convex.Raycast(origin, direction) : std::nullopt;
        // The reach shrinks with each hit: after one at 4, a hit at 6 is dropped.
        if (!hit || hit->distance > reach)
            continue;
        hit->collider = &shape->collider;
        reach = hit->distance;
        nearest = hit;
    }
    return nearest;
}

void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& found, Triggers triggers)
{
    Overlap({.center = center, .radius = radius}, mask, found, triggers);
}

void OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask, std::vector<Collider*>& found,
                Triggers triggers)
{
    // Half extents of (-1, 2, 1) ask for the same box as (1, 2, 1).
    Overlap({center, rotation, glm::abs(halfExtents)}, mask, found, triggers);
}

} // namespace Engine::Physics

/*
 * Keeps a box, capsule or sphere as a Bullet shape with a pose. Overlap and separation go through
 * Bullet's GJK and EPA solver, while rays are worked out directly in the shape's own space. For
 * rays a radius of zero means a box; otherwise the y half extent is half the length of a capsule's
 * core, and zero there gives a sphere.
 */
#include "Engine/Physics/Private/Convex.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine
{

namespace
{

constexpr float ThinnestBox = 0.001f;
constexpr float FarthestCollider = 1e6f;

std::optional<RaycastHit> RayAgainstBox(Vector3 origin, Vector3 direction, Vector3 halfExtents)
{
    // Each axis gives a distance where the ray enters and one where it leaves; the latest entry is
    // the hit unless an exit comes sooner. From (-5, 0, 0) along +x, a unit half extent gives 4
    // and 6, so the hit is at 4. From inside, the entries are negative and nothing is hit.
    RaycastHit hit{.distance = -1};
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        // A ray parallel to these faces never crosses them, and dividing by zero is avoided.
        if (direction[axis] == 0)
        {
            if (std::abs(origin[axis]) > halfExtents[axis])
                return std::nullopt;
            continue;
        }
        const float facing = direction[axis] > 0 ? -1.0f : 1.0f;
        const float enters = (facing * halfExtents[axis] - origin[axis]) / direction[axis];
        leaves = std::min(leaves, (-facing * halfExtents[axis] - origin[axis]) / direction[axis]);
        if (enters > hit.distance)
        {
            hit = {.distance = enters};
            hit.normal[axis] = facing;
        }
    }
    return hit.distance >= 0 && hit.distance <= leaves ? std::optional(hit) : std::nullopt;
}

/// How many lengths of `direction` take a point to within `radius` of zero; negative when none do.
float StepsToRadius(Vector3 origin, Vector3 direction, float radius)
{
    const float pace = SqrLength(direction);
    if (pace == 0)
        return -1;
    // The direction need not be a unit vector: from (-5, 0, 0) along (0.6, 0, 0) with radius 1,
    // the nearest approach is at 8.33 steps and the surface 1.67 before it, at 6.67.
    const float nearest = -glm::dot(origin, direction) / pace;
    const float inside = radius * radius - SqrLength(origin + direction * nearest);
    return inside >= 0 ? nearest - std::sqrt(inside / pace) : -1;
}

std::optional<RaycastHit> RayAgainstCapsule(Vector3 origin, Vector3 direction, float halfLength, float radius)
{
    const auto fromCore = [&](Vector3 point)
    { return point - Axis3::Up * std::clamp(point.y, -halfLength, halfLength); };
    if (SqrLength(fromCore(origin)) < radius * radius)
        return std::nullopt;

    const Vector3 across(1, 0, 1);
    // The side is met as an endless cylinder by dropping y, and a hit beyond the core's ends is
    // discarded. The caps can be tested as whole spheres because they lie within the capsule, so
    // their inner halves are never reached first.
    float distance = StepsToRadius(origin * across, direction * across, radius);
    if (std::abs(origin.y + direction.y * distance) > halfLength)
        distance = -1;
    for (const float end : {-halfLength, halfLength})
    {
        const float toCap = StepsToRadius(origin - Axis3::Up * end, direction, radius);
        if (toCap >= 0 && (distance < 0 || toCap < distance))
            distance = toCap;
    }
    if (distance < 0)
        return std::nullopt;
    return RaycastHit{.normal = Normalized(fromCore(origin + direction * distance)), .distance = distance};
}

} // namespace

bool Convex::IsUsable(const ColliderGeometry& geometry)
{
    const float size = glm::length(geometry.halfExtents) + geometry.radius;
    // NaN makes these comparisons false and infinity fails the upper limit, so only the rotation
    // needs a check of its own.
    return IsFinite(geometry.rotation) && size > 0 && size + glm::length(geometry.center) < FarthestCollider;
}

void Convex::Set(const ColliderGeometry& geometry)
{
    pose = ToBullet(geometry.center, geometry.rotation);
    // A flat box is given some thickness: (1, 0, 1) becomes (1, 0.001, 1).
    const Vector3 halfExtents = geometry.IsBox() ? glm::max(geometry.halfExtents, ThinnestBox) : geometry.halfExtents;
    if (halfExtents == _halfExtents && geometry.radius == _radius)
        return;
    _halfExtents = halfExtents;
    _radius = geometry.radius;
    // Bullet's capsule takes the length between its cap centres, so a y half extent of 1.5 with
    // radius 0.5 passes 3 and measures 4 from end to end.
    if (geometry.IsBox())
        _shape.emplace<btBoxShape>(ToBullet(_halfExtents));
    else if (_halfExtents.y > 0)
        _shape.emplace<btCapsuleShape>(_radius, 2 * _halfExtents.y);
    else
        _shape.emplace<btSphereShape>(_radius);
}

const btConvexShape& Convex::Shape() const
{
    return std::visit([](const btConvexShape& shape) -> const btConvexShape& { return shape; }, _shape);
}

bool Convex::Overlaps(const Convex& other) const
{
    // Bullet measures between the cores of two shapes; each has its margin around that.
    btGjkEpaSolver2::sResults cores{};
    if (!btGjkEpaSolver2::Distance(&Shape(), pose, &other.Shape(), other.pose, {1, 0, 0}, cores))
        return cores.status == btGjkEpaSolver2::sResults::Penetrating;
    // A sphere's core is its centre and its margin is its radius, so radii 1 and 0.5 overlap up to
    // 1.5 apart.
    return cores.distance <= Shape().getMargin() + other.Shape().getMargin();
}

std::optional<Separation> Convex::SeparationFrom(const Convex& other) const
{
    btGjkEpaSolver2::sResults result{};
    const bool coresApart = btGjkEpaSolver2::Distance(&Shape(), pose, &other.Shape(), other.pose, {1, 0, 0}, result);
    if (!coresApart && !btGjkEpaSolver2::Penetration(&Shape(), pose, &other.Shape(), other.pose, {1, 0, 0}, result))
        return std::nullopt;

    const Vector3 point = FromBullet(result.witnesses[1]);
    const Vector3 gap = FromBullet(result.witnesses[0]) - point;
    // Penetration already includes the margins, so none are subtracted, and its gap points into
    // the other shape, hence the reversed normal.
    if (!coresApart)
        return Separation{-glm::length(gap), -Normalized(gap), point};
    const float margin = other.Shape().getMargin();
    // Cores 0.8 apart with margins of 0.5 each give -0.2, so the distance can be negative here
    // too.
    return Separation{result.distance - margin - Shape().getMargin(), Normalized(gap),
                      point + Normalized(gap) * margin};
}

std::optional<RaycastHit> Convex::Raycast(Vector3 origin, Vector3 direction) const
{
    const Vector3 start = FromBullet(pose.invXform(ToBullet(origin)));
    // Multiplying by the basis from the right applies its transpose, which undoes the rotation.
    // Lengths are kept, so the distance found also holds in the world.
    const Vector3 along = FromBullet(ToBullet(direction) * pose.getBasis());
    auto hit = _radius == 0 ? RayAgainstBox(start, along, _halfExtents)
                            : RayAgainstCapsule(start, along, _halfExtents.y, _radius);
    if (hit)
    {
        hit->point = origin + direction * hit->distance;
        hit->normal = FromBullet(pose.getBasis() * ToBullet(hit->normal));
    }
    return hit;
}

} // namespace Engine

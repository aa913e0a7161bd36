#pragma once

#include "Engine/Physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <variant>

namespace Engine
{

inline btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation)
{
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

struct Separation
{
    float distance = 0; ///< Negative when the two overlap.
    Vector3 normal;     ///< Away from the other.
    Vector3 point;      ///< On the other.
};

/// A box, sphere or capsule somewhere in the world.
class Convex
{
public:
    Convex() = default;
    explicit Convex(const ColliderGeometry& geometry) { Set(geometry); }

    /// False for geometry that has no size or is not finite.
    static bool IsUsable(const ColliderGeometry& geometry);
    void Set(const ColliderGeometry& geometry);

    const btConvexShape& Shape() const;
    size_t Kind() const { return _shape.index(); }
    /// Half the size along each of its own axes.
    Vector3 Reach() const { return _halfExtents + _radius; }
    /// How far its farthest point is from its centre.
    float Radius() const { return glm::length(_halfExtents) + _radius; }
    void GetBounds(btVector3& min, btVector3& max) const { Shape().getAabb(pose, min, max); }

    bool Overlaps(const Convex& other) const;
    std::optional<Separation> SeparationFrom(const Convex& other) const;
    /// `direction` is a unit vector. The hit has no collider.
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction) const;

    btTransform pose = btTransform::getIdentity();

private:
    std::variant<btSphereShape, btCapsuleShape, btBoxShape> _shape{std::in_place_type<btSphereShape>, 0.0f};
    Vector3 _halfExtents;
    float _radius = 0;
};

} // namespace Engine

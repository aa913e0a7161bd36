#pragma once

#include "Engine/Physics/PhysicMaterial.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/LayerMask.h"

namespace Engine
{

class Rigidbody;
struct PhysicsShape;

/// A box along the world's axes.
struct ColliderBounds
{
    Vector3 center;
    Vector3 extents; ///< Half the size.

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
};

/// A collider in world space, scale applied: every point within `radius` of an oriented box.
/// A box has no radius, a sphere no extents, and a capsule extents along y alone.
struct ColliderGeometry
{
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    float radius = 0;

    bool IsBox() const { return radius == 0; }
    ColliderBounds Bounds() const;
};

/// Belongs to the nearest `Rigidbody` on its object or above; without one it is static, though it may be moved.
class Collider : public Component
{
public:
    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    virtual ColliderGeometry Geometry() const = 0;
    ColliderBounds Bounds() const { return Geometry().Bounds(); }
    Rigidbody* AttachedRigidbody() const;

    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    /// Null for the default material.
    const PhysicMaterial* Material() const { return _material; }
    void SetMaterial(const PhysicMaterial* material) { _material = material; }
    /// Layers that pass through this collider, whatever the layer matrix says.
    LayerMask IgnoredLayers() const { return _ignoredLayers; }

protected:
    /// To be called when `Geometry` has changed other than through the transform.
    void Changed();

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    /// True for a collider that enters static triggers though it has no body.
    virtual bool MovesItself() const { return false; }

    Vector3 _center;
    bool _isTrigger = false;
    const PhysicMaterial* _material = nullptr;
    LayerMask _ignoredLayers;
    std::unique_ptr<PhysicsShape> _shape;
};

class BoxCollider final : public Collider
{
public:
    static void Describe(Type<BoxCollider>& type);
    ColliderGeometry Geometry() const override;

    void SetSize(Vector3 size);

private:
    Vector3 _size{1, 1, 1};
};

class SphereCollider final : public Collider
{
public:
    static void Describe(Type<SphereCollider>& type);
    ColliderGeometry Geometry() const override;

    void SetRadius(float radius);

private:
    float _radius = 0.5f;
};

class CapsuleCollider : public Collider
{
public:
    enum class Direction
    {
        X,
        Y,
        Z
    };

    static void Describe(Type<CapsuleCollider>& type);
    ColliderGeometry Geometry() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From end to end, caps included.
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    float _radius = 0.5f;
    float _height = 2;
    Direction _direction = Direction::Y;
};

} // namespace Engine

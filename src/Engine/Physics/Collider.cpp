/*
 * Turns the settings of boxes, spheres and capsules into one world-space form, an oriented box
 * grown by a radius, and keeps the physics world informed. Enabling a collider adds it to that
 * world and disabling removes it. In between, the setters here go through Changed, which marks the
 * collider's shape as stale. Geometry is worked out from the current transform at each call, so it
 * needs no notice to be up to date.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Private/PhysicsWorld.h"

namespace Engine
{

ColliderBounds ColliderGeometry::Bounds() const
{
    // Each turned axis adds its absolute reach along the world's axes. Half extents (2, 1, 0)
    // turned by 45 degrees about z reach 2 * 0.707 + 1 * 0.707, about 2.12, along both x and y.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vector3 extents(radius);
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(axes[axis]) * halfExtents[axis];
    return {center, extents};
}

void Collider::Describe(Type<Collider>& type)
{
    type.Field("center", &Collider::_center)
        .Field("isTrigger", &Collider::_isTrigger)
        .Field("material", &Collider::_material)
        .Field("ignoredLayers", &Collider::_ignoredLayers);
}

// Defined here because the header only declares PhysicsShape, and the unique_ptr needs the whole
// type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

Rigidbody* Collider::AttachedRigidbody() const
{
    // Once in the world, a collider goes by the flag on its shape and not by the components now on
    // its object. Without the flag the search starts at the parent.
    const GameObject* first = _shape && !_shape->hasOwnBody ? GetGameObject().Parent() : &GetGameObject();
    auto* body = first != nullptr ? first->GetComponentInParent<Rigidbody>() : nullptr;
    // A collider in the world can only belong to a body that is in it too.
    return body != nullptr && (body->IsActiveAndEnabled() || !_shape) ? body : nullptr;
}

void Collider::SetCenter(Vector3 center)
{
    _center = center;
    Changed();
}

void Collider::SetTrigger(bool isTrigger)
{
    _isTrigger = isTrigger;
    Changed();
}

void Collider::Changed()
{
    if (!_shape)
        return;
    // AttachedRigidbody relies on this flag, so it is renewed along with the shape.
    _shape->hasOwnBody = GetComponent<Rigidbody>() != nullptr;
    GetSystem<PhysicsWorld>().MarkStale(*_shape);
}

void Collider::OnEnable()
{
    GetSystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    GetSystem<PhysicsWorld>().Remove(*this);
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Base<Collider>().Field("size", &BoxCollider::_size);
}

ColliderGeometry BoxCollider::Geometry() const
{
    const Transform& transform = GetTransform();
    // Taking the absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half
    // extent of 3.
    return {transform.TransformPoint(Center()), transform.Rotation(), glm::abs(_size * transform.WorldScale()) / 2.0f};
}

void BoxCollider::SetSize(Vector3 size)
{
    _size = size;
    Changed();
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Base<Collider>().Field("radius", &SphereCollider::_radius);
}

ColliderGeometry SphereCollider::Geometry() const
{
    const Transform& transform = GetTransform();
    const Vector3 radii = glm::abs(_radius * transform.WorldScale());
    // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, -4)
    // becomes 2.
    return {transform.TransformPoint(Center()), transform.Rotation(), {}, std::max({radii.x, radii.y, radii.z})};
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    Changed();
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type)
{
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

ColliderGeometry CapsuleCollider::Geometry() const
{
    const Transform& transform = GetTransform();
    const Vector3 scale = glm::abs(transform.WorldScale());
    const int axis = static_cast<int>(_direction);
    // The remainder picks the two axes across the capsule: for y, which is 1, they are 2 and 0.
    const float radius = std::abs(_radius) * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Height includes the caps, so height 2 and radius 0.5 leave a half length of 0.5. A height
    // below twice the radius leaves 0, which is a sphere.
    const float halfLength = std::max(0.0f, _height * scale[axis] / 2 - radius);

    Quaternion rotation = transform.Rotation();
    // The core always lies along local y, so the other directions are reached by a quarter turn
    // about z or x.
    if (_direction != Direction::Y)
        rotation *= AngleAxis(90, _direction == Direction::X ? Axis3::Forward : Axis3::Right);
    return {transform.TransformPoint(Center()), rotation, Axis3::Up * halfLength, radius};
}

void CapsuleCollider::SetRadius(float radius)
{
    _radius = radius;
    Changed();
}

void CapsuleCollider::SetHeight(float height)
{
    _height = height;
    Changed();
}

} // namespace Engine

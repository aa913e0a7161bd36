/*
 * Moves a capsule by hand through the solid shapes of the physics world. Move hands the motion to
 * a CapsuleWalk, which takes it in strides and after each one pushes its own copy of the capsule
 * out of what it overlaps, while it notes hits and ground. The distance walked is then applied to
 * the transform and the grounded state stored. Events come last, so handlers see the finished
 * move.
 */
#include "Engine/Physics/CharacterController.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Private/PhysicsWorld.h"

namespace Engine
{

namespace
{

constexpr float TouchingGap = 0.01f;
constexpr float ToleratedDepth = 0.0001f;
constexpr float MostStrides = 64;
constexpr int MostPushes = 4;

// Climbs from the object through its parents, so a child of `whole` counts as part of it. Running
// out of parents means no.
bool IsPartOf(const GameObject* object, const GameObject& whole)
{
    return object != nullptr && (object == &whole || IsPartOf(object->Parent(), whole));
}

/// One move of a capsule: short strides, after each of which it is pushed out of what it has entered.
class CapsuleWalk
{
public:
    struct Hit
    {
        Ref<Collider> collider;
        Separation separation;
    };

    // The slope limit becomes the least upward part of a ground normal: 45 degrees gives about
    // 0.707.
    CapsuleWalk(const PhysicsShape& shape, float slopeLimit)
        : _shape(shape), _capsule(shape.collider.Geometry()), _flatEnough(std::cos(glm::radians(slopeLimit)))
    {
    }

    /// How far the capsule got.
    Vector3 Walk(Simulation& simulation, Vector3 motion)
    {
        const btVector3 start = _capsule.pose.getOrigin();
        // A stride is at most half the capsule's sideways reach, so that thin shapes are not
        // stepped over. With a reach of 0.5, a motion of 2 takes 2 / 0.25 = 8 strides. Past 64 the
        // strides grow longer instead.
        const float strides = std::clamp(std::ceil(glm::length(motion) / (_capsule.Reach().x / 2)), 1.0f, MostStrides);
        for (int stride = 0; stride < static_cast<int>(strides); ++stride)
        {
            _capsule.pose.getOrigin() += ToBullet(motion / strides);
            // The condition does the work. A push out of one shape can lead into another, so it
            // repeats until nothing moves, or four times at most.
            for (int push = 0; push < MostPushes && PushOut(simulation); ++push)
            {
            }
        }
        return FromBullet(_capsule.pose.getOrigin() - start);
    }

    bool IsGrounded() const { return _isGrounded; }
    std::span<const Hit> Hits() const { return std::span(_hits).first(_hitCount); }

private:
    bool PushOut(Simulation& simulation)
    {
        bool pushed = false;
        // Cleared on each pass, so that the result tells of the last place checked and not of
        // ground left behind.
        _isGrounded = false;
        for (const PhysicsShape* other : simulation.Near(_capsule, TouchingGap, {.triggers = false}))
        {
            if (other->role.isTrigger || _shape.Ignores(*other) ||
                IsPartOf(&other->collider.GetGameObject(), _shape.collider.GetGameObject()))
                continue;
            const auto separation = _capsule.SeparationFrom(other->convex);
            if (!separation || separation->distance > TouchingGap)
                continue;
            // Tested before the depth check, since a capsule that rests on ground without entering
            // it must still count as grounded.
            _isGrounded = _isGrounded || separation->normal.y >= _flatEnough;
            if (separation->distance > -ToleratedDepth)
                continue;
            _capsule.pose.getOrigin() += ToBullet(WayOut(separation->normal) * -separation->distance);
            Remember(other->collider, *separation);
            pushed = true;
        }
        return pushed;
    }

    /// Straight up from ground, so as not to slide down it; straight out from a steep face, so as not to climb it.
    Vector3 WayOut(Vector3 normal) const
    {
        if (normal.y <= 0)
            return normal;
        const Vector3 way = normal.y >= _flatEnough ? Axis3::Up : Vector3(normal.x, 0, normal.z);
        // Dividing makes the step clear the full depth along the normal. For normal (0.6, 0.8, 0)
        // and depth 0.1, the lift is 0.1 / 0.8 = 0.125.
        return way / glm::dot(way, normal);
    }

    void Remember(Collider& collider, const Separation& separation)
    {
        // The first contact with a collider is kept, so it is reported once per move. Colliders
        // beyond the eighth are pushed against but not reported.
        const bool isKnown = std::ranges::any_of(Hits(), [&](const Hit& hit) { return hit.collider == &collider; });
        if (!isKnown && _hitCount < _hits.size())
            _hits.at(_hitCount++) = {collider, separation};
    }

    const PhysicsShape& _shape;
    Convex _capsule;
    float _flatEnough;
    bool _isGrounded = false;
    std::array<Hit, 8> _hits;
    size_t _hitCount = 0;
};

} // namespace

void CharacterController::Describe(Type<CharacterController>& type)
{
    type.Base<CapsuleCollider>().Field("slopeLimit", &CharacterController::_slopeLimit);
}

void CharacterController::Move(Vector3 motion)
{
    if (!IsActiveAndEnabled() || !std::isfinite(SqrLength(motion)) || motion == Vector3() ||
        !Convex::IsUsable(Geometry()))
        return;
    Simulation& simulation = GetSystem<PhysicsWorld>().Refresh();
    CapsuleWalk walk(PhysicsWorld::ShapeOf(*this), _slopeLimit);
    // The distance walked is added, and not the capsule's place copied, since its center may be
    // offset from the object's origin.
    GetTransform().SetPosition(GetTransform().Position() + walk.Walk(simulation, motion));
    _isGrounded = walk.IsGrounded();

    // A handler may destroy this controller or a collider still to be reported, so both are tested
    // before each event.
    const Ref<CharacterController> self = this;
    for (const auto& [collider, separation] : walk.Hits())
    {
        if (self && collider)
            OnControllerColliderHit.Invoke({*collider, separation.point, separation.normal});
    }
}

} // namespace Engine

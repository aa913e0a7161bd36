/*
 * Does the arithmetic behind single shapes, bodies and joints: which shapes may meet, how mass and
 * inertia follow from the solid shapes, and how poses cross between a Transform and Bullet. Bullet
 * places a body by its centre of mass while a Transform sits at the object's origin, so the centre
 * found by RefreshMass is added when a pose is read and taken off when it is written. RefreshMass
 * therefore has to run before ReadTransform whenever the shapes have changed.
 */
#include "Engine/Physics/Private/PhysicsParts.h"

namespace Engine
{

namespace
{

// A shape that sinks past the middle of a wall is pushed out at the back, and the thinnest walls are 0.2.
constexpr float LongestSubStepMove = 0.15f;
// Just short of the middle of the thinnest wall, which lies 0.1 deep.
constexpr float SafeDepthInWall = 0.09f;
// Per unit of mass, for a body without solid volume. Bullet takes an inertia of zero to mean that
// the body cannot be turned at all.
constexpr float ShapelessInertia = 0.1f;

/// 1 for each axis that is free, of the three whose flags begin at `firstFlag`.
btVector3 FreeAxes(RigidbodyConstraints constraints, int firstFlag)
{
    // Relies on the flags for X, Y and Z being neighbouring bits in that order.
    const auto free = [&](int axis) { return (constraints.flags & (firstFlag << axis)) == 0 ? 1.0f : 0.0f; };
    return {free(0), free(1), free(2)};
}

btVector3 NoLongerThan(const btVector3& vector, float limit)
{
    // One value that is not finite would spread to whatever the body touches, and would also slip
    // through the comparison below.
    if (!IsFinite(FromBullet(vector)))
        return {0, 0, 0};
    // Keeps the direction: (3, 0, 4) with a limit of 2.5 is halved to (1.5, 0, 2). A zero vector
    // is never longer than the limit, so it is not divided by its length.
    return vector.length2() > limit * limit ? vector * (limit / vector.length()) : vector;
}

float SolidVolume(const PhysicsShape& shape)
{
    // Only the ratios between these volumes are used, so a constant factor does not matter.
    // Triggers weigh nothing.
    const Vector3 reach = shape.convex.Reach();
    return shape.role.isTrigger ? 0 : reach.x * reach.y * reach.z;
}

} // namespace

btRigidBody& PhysicsShape::Rigid() const
{
    // A simulated role must have a body. Any other shape stands in for itself with a rigid body of
    // no mass, even when it belongs to a kinematic Rigidbody.
    return role.isSimulated ? role.body->rigid : immovable;
}

void PhysicsShape::SetShove(Vector3 velocity)
{
    immovable.setLinearVelocity(ToBullet(velocity));
    // Bullet's solver heeds the velocity of a massless object only while it is flagged as
    // kinematic. Without a velocity the shape goes back to being static.
    immovable.setCollisionFlags(velocity == Vector3() ? btCollisionObject::CF_STATIC_OBJECT
                                                      : btCollisionObject::CF_KINEMATIC_OBJECT);
}

bool PhysicsShape::Ignores(const PhysicsShape& other) const
{
    // Either side may refuse, so the answer is the same both ways round. Two shapes with empty
    // roles share the null family and ignore each other.
    return role.family == other.role.family || ignoredLayers.Contains(other.role.layer) ||
           other.ignoredLayers.Contains(role.layer);
}

bool PhysicsShape::CanMeet(const PhysicsShape& other) const
{
    if (Ignores(other))
        return false;
    // Triggers are settled before solids, since they need no simulated side: a kinematic body's
    // shape meets a fixed trigger, but not a fixed wall.
    if (role.isTrigger || other.role.isTrigger)
        return role.entersTriggers || other.role.entersTriggers;
    return role.isSimulated || other.role.isSimulated;
}

bool PhysicsShape::MeetsAlike(const PhysicsShape& other) const
{
    // Compares all that CanMeet reads. `body` and `kind` are left out because they have no say in
    // it; a new condition in CanMeet has to be added here too.
    return role.family == other.role.family && role.layer == other.role.layer &&
           role.isTrigger == other.role.isTrigger && role.isSimulated == other.role.isSimulated &&
           role.entersTriggers == other.role.entersTriggers && ignoredLayers.bits == other.ignoredLayers.bits;
}

bool LimbGroup::CanMeet(const PhysicsShape& other) const
{
    // The faces stand for all ways of meeting among the limbs, which saves asking each shape. They
    // hold only while the group is laid out; otherwise every shape is asked.
    if (isLaidOut)
        return std::ranges::any_of(faces, [&](const PhysicsShape* face) { return face->CanMeet(other); });
    return std::ranges::any_of(bodies,
                               [&](const PhysicsBody* body)
                               {
                                   return std::ranges::any_of(body->shapes, [&](const PhysicsShape* shape)
                                                              { return shape->CanMeet(other); });
                               });
}

bool LimbGroup::CanMeet(const LimbGroup& other) const
{
    if (isLaidOut)
        return std::ranges::any_of(faces, [&](const PhysicsShape* face) { return other.CanMeet(*face); });
    return std::ranges::any_of(bodies,
                               [&](const PhysicsBody* body)
                               {
                                   return std::ranges::any_of(body->shapes, [&](const PhysicsShape* shape)
                                                              { return other.CanMeet(*shape); });
                               });
}

PhysicsBody::PhysicsBody(Rigidbody& rigidbody) : owner(rigidbody)
{
    rigid.setFlags(0); // no gyroscopic forces: they make thin, fast-spinning bodies wobble
}

void PhysicsBody::RefreshMass()
{
    // Takes two passes, because the inertia is measured about a centre of mass that is known only
    // after the first.
    float volume = 0;
    centerOfMass.setZero();
    longestSafeMove = shapes.empty() ? 0 : LongestSubStepMove;
    for (const PhysicsShape* shape : shapes)
    {
        volume += SolidVolume(*shape);
        centerOfMass += shape->inBody.getOrigin() * SolidVolume(*shape);
        const Vector3 reach = shape->convex.Reach();
        // A shape touching a wall has its centre its own reach away from the surface, so this move
        // leaves the centre at most 0.09 deep. A thinnest reach of 0.02 allows 0.11; from 0.06
        // upwards the limit of 0.15 holds.
        longestSafeMove = std::min(longestSafeMove, SafeDepthInWall + std::min({reach.x, reach.y, reach.z}));
    }

    // Stays in force when there are no solid shapes, with the centre of mass at the object's
    // origin. A mass of 10 gives 1 about each axis.
    btVector3 inertia = btVector3(1, 1, 1) * ShapelessInertia * owner._mass;
    if (volume > 0)
    {
        centerOfMass /= volume;
        inertia.setZero();
        for (const PhysicsShape* shape : shapes)
        {
            // Mass is shared out by volume: with a mass of 10, volumes of 1 and 3 get 2.5 and 7.5.
            const float mass = owner._mass * SolidVolume(*shape) / volume;
            btVector3 own;
            shape->convex.Shape().calculateLocalInertia(mass, own);
            const btMatrix3x3& turn = shape->inBody.getBasis();
            const btVector3 arm = shape->inBody.getOrigin() - centerOfMass;
            // The squared row of the rotation carries the shape's own inertia over to the body's
            // axis, and the parallel axis theorem adds its distance from that axis. A mass of 2 at
            // (3, 0, 0) adds nothing about X and 18 about Y and Z. Only the diagonal is kept, as
            // Bullet takes three values.
            for (int axis = 0; axis < 3; ++axis)
                inertia[axis] += own.dot(turn[axis] * turn[axis]) + mass * (arm.length2() - arm[axis] * arm[axis]);
        }
    }
    rigid.setMassProps(owner._isKinematic ? 0 : owner._mass, owner._isKinematic ? btVector3(0, 0, 0) : inertia);
    rigid.updateInertiaTensor();
    // Bullet multiplies the velocity by (1 - damping) to the power of the seconds passed, which
    // makes this exp(-drag * seconds) however the step is divided.
    rigid.setDamping(1 - std::exp(-owner._drag), 1 - std::exp(-owner._angularDrag));
    rigid.setSleepingThresholds(owner._sleepSpeed, 3 * owner._sleepSpeed);
}

btTransform PhysicsBody::Origin() const
{
    const btTransform& center = rigid.getWorldTransform();
    // With the centre of mass at (0, 1, 0), an unturned body whose centre is at (5, 3, 0) has its
    // origin at (5, 2, 0).
    return btTransform(center.getBasis(), center * -centerOfMass);
}

void PhysicsBody::ReadTransform()
{
    const Transform& transform = owner.GetTransform();
    btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    pose.setOrigin(pose * centerOfMass);
    rigid.setCenterOfMassTransform(pose);
}

void PhysicsBody::WriteTransform()
{
    const btTransform origin = Origin();
    Transform& transform = owner.GetTransform();
    // With all three axes frozen the rotation is not written, so the way through Bullet's matrix
    // cannot alter it by rounding.
    if ((owner._constraints.flags & RigidbodyConstraints::FreezeRotation) != RigidbodyConstraints::FreezeRotation)
        transform.SetPositionAndRotation(FromBullet(origin.getOrigin()), FromBullet(origin.getRotation()));
    else
        transform.SetPosition(FromBullet(origin.getOrigin()));
    hasMoved = false;

    // A transform reports its next move only once it has been read.
    transform.PoseVersion();
    for (const PhysicsShape* shape : shapes)
        shape->collider.GetTransform().PoseVersion();
}

void PhysicsBody::LimitVelocities()
{
    rigid.setLinearFactor(FreeAxes(owner._constraints, RigidbodyConstraints::FreezePositionX));
    rigid.setAngularFactor(FreeAxes(owner._constraints, RigidbodyConstraints::FreezeRotationX));
    // The factors set above also strike out speed along frozen axes, before the length is limited.
    rigid.setLinearVelocity(NoLongerThan(rigid.getLinearVelocity() * rigid.getLinearFactor(), owner._maxSpeed));
    rigid.setAngularVelocity(
        NoLongerThan(rigid.getAngularVelocity() * rigid.getAngularFactor(), owner._maxAngularSpeed));
}

void PhysicsBody::BeginStep()
{
    const Vector3 weight = owner._useGravity ? Physics::Gravity * owner._mass : Vector3();
    rigid.clearForces();
    // Weight grows with mass, so bodies fall alike. The gathered force is emptied here and so acts
    // through one step only.
    rigid.applyCentralForce(ToBullet(std::exchange(force, {}) + weight));
    rigid.applyTorque(ToBullet(std::exchange(torque, {})));
}

btGeneric6DofSpring2Constraint& PhysicsLink::Tie(const btTransform& onOwn, const btTransform& onOther)
{
    // Both bodies must be set and in their current pose, as the frames are stored relative to
    // their centres of mass.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *own, *other, own->getWorldTransform().inverseTimes(onOwn), other->getWorldTransform().inverseTimes(onOther));
    return *constraint;
}

} // namespace Engine

/*
 * Ties bodies together with Bullet constraints. Enabling a joint adds it to the physics world, and
 * each kind fills in its own constraint in Build, where it passes Tie one world-space frame for
 * its own body and one for the other side, then sets limits, springs or motors. Setters do not
 * edit a live constraint: they store the value and have the old one untied, so that the next Build
 * reads it.
 */
#include "Engine/Physics/Joint.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Private/PhysicsWorld.h"

namespace Engine
{

namespace
{

// Bullet numbers a joint's three directions of travel first, then its three of turning.
constexpr int FirstTurn = 3;

} // namespace

void Joint::Describe(Type<Joint>& type)
{
    type.Field("connectedBody", &Joint::_connectedBody);
}

// Defined where PhysicsLink is a whole type, as the unique_ptr to it requires.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::SetConnectedBody(Rigidbody* body)
{
    _connectedBody = body;
    Rebuild();
}

void Joint::Rebuild()
{
    // Without a link nothing has been built from the old values, so there is nothing to undo.
    if (_link)
        GetSystem<PhysicsWorld>().Untie(*this);
}

void Joint::OnEnable()
{
    GetSystem<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable()
{
    GetSystem<PhysicsWorld>().Remove(*this);
}

void FixedJoint::Build(PhysicsLink& link)
{
    // Both sides get the same frame, so their difference starts at zero and the zero limits on
    // turning hold it there.
    const btTransform frame = link.own->getWorldTransform();
    auto& constraint = link.Tie(frame, frame);
    constraint.setAngularLowerLimit({0, 0, 0});
    constraint.setAngularUpperLimit({0, 0, 0});
}

void SpringJoint::Describe(Type<SpringJoint>& type)
{
    type.Base<Joint>()
        .Field("connectedAnchor", &SpringJoint::_connectedAnchor)
        .Field("spring", &SpringJoint::_spring)
        .Field("damper", &SpringJoint::_damper);
}

Vector3 SpringJoint::ConnectedAnchor() const
{
    const Vector3 here = GetTransform().Position();
    const Rigidbody* other = ConnectedBody();
    // Without a set anchor, the body's present position is used, expressed in the other body's
    // space if there is one.
    return _connectedAnchor.value_or(other != nullptr ? other->GetTransform().InverseTransformPoint(here) : here);
}

void SpringJoint::SetConnectedAnchor(Vector3 anchor)
{
    if (!IsFinite(anchor))
        return;
    _connectedAnchor = anchor;
    Rebuild();
}

void SpringJoint::Build(PhysicsLink& link)
{
    // Storing the anchor fixes it at the first build. Otherwise a later rebuild would take the
    // body's new position and the spring would lose its pull.
    const Vector3 anchor = _connectedAnchor.emplace(ConnectedAnchor());
    const Rigidbody* other = ConnectedBody();
    auto& constraint = link.Tie(ToBullet(GetTransform().Position(), {}),
                                ToBullet(other != nullptr ? other->GetTransform().TransformPoint(anchor) : anchor, {}));
    // Only the three directions of travel are sprung; the turning axes are left as Tie made them.
    for (int axis = 0; axis < FirstTurn; ++axis)
    {
        constraint.setLimit(axis, 1, -1); // a lower limit above the upper one is none
        constraint.enableSpring(axis, true);
        constraint.setStiffness(axis, _spring);
        constraint.setDamping(axis, _damper);
    }
}

void LimbJoint::Describe(Type<LimbJoint>& type)
{
    type.Base<Joint>().Field("min", &LimbJoint::_min).Field("max", &LimbJoint::_max);
}

void LimbJoint::SetFriction(float torque)
{
    // Rebuilding replaces the whole constraint, so setting the same friction again does nothing.
    if (std::exchange(_friction, torque) != torque)
        Rebuild();
}

void LimbJoint::Build(PhysicsLink& link)
{
    const Vector3 pivot = GetTransform().Position();
    const Rigidbody* other = ConnectedBody();
    auto& constraint = link.Tie(ToBullet(pivot, GetTransform().Rotation()),
                                ToBullet(pivot, other != nullptr ? other->GetTransform().Rotation() : Quaternion()));
    for (int axis = 0; axis < 3; ++axis)
    {
        // An animation may have gone past the limits, and the limb must not snap back from there.
        const float angle = constraint.getAngle(axis);
        // With limits of -30 and 30 and a present angle of 50, the range becomes -30 to 50.
        constraint.setLimit(FirstTurn + axis, std::min(glm::radians(_min[axis]), angle),
                            std::max(glm::radians(_max[axis]), angle));
        // The motor gets a greatest torque but no target speed here, so it acts as a brake. An
        // axis whose limits leave no room to turn needs none.
        constraint.enableMotor(FirstTurn + axis, _friction > 0 && _min[axis] < _max[axis]);
        constraint.setMaxMotorForce(FirstTurn + axis, _friction);
    }
}

} // namespace Engine

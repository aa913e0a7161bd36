/*
 * Connects the component to its PhysicsBody, which holds the Bullet body and the forces gathered
 * for it. Instant pushes change the velocity at once, while lasting ones add up in the body's
 * force and torque. The explosion and the push at a point are both reduced to AddForce and
 * AddTorque. Changes that concern the world are passed to PhysicsWorld only while the component is
 * enabled, apart from moves of limbs.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Application.h"
#include "Engine/Physics/Private/PhysicsWorld.h"

namespace Engine
{

namespace
{

// Also turns away finite vectors so long that their squared length overflows.
bool IsPush(Vector3 vector)
{
    return std::isfinite(SqrLength(vector)) && vector != Vector3();
}

bool IsInstant(ForceMode mode)
{
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

} // namespace

void RigidbodyConstraints::Read(const ContentNode& node, Reader& /*reader*/)
{
    flags = 0;
    for (const ContentNode& entry : node.Entries())
    {
        if (entry.Key() != "position" && entry.Key() != "rotation")
            entry.Fail("unknown constraint '{}'", entry.Key());
        for (const char axis : entry.AsText())
        {
            if (axis < 'x' || axis > 'z')
                entry.Fail("unknown axis '{}'", axis);
            // The flags of each kind lie one bit apart in axis order: position y is 2 << 1 = 4,
            // and rotation z is 16 << 2 = 64.
            flags |= (entry.Key() == "position" ? FreezePositionX : FreezeRotationX) << (axis - 'x');
        }
    }
}

// The check on mass matters because AddForce divides by it.
void Rigidbody::Describe(Type<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::_mass)
        .Field("drag", &Rigidbody::_drag)
        .Field("angularDrag", &Rigidbody::_angularDrag)
        .Field("maxSpeed", &Rigidbody::_maxSpeed)
        .Field("maxAngularSpeed", &Rigidbody::_maxAngularSpeed)
        .Field("sleepSpeed", &Rigidbody::_sleepSpeed)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("constraints", &Rigidbody::_constraints)
        .Check([](const Rigidbody& body) { return body._mass > 0; }, "mass must be above 0");
}

Rigidbody::Rigidbody() = default;
// Defined here because the header only declares PhysicsBody, and unique_ptr needs the whole type
// to delete it.
Rigidbody::~Rigidbody() = default;

// Made on first use, even from a const getter, so velocities and forces can be set before the
// component is ever enabled.
PhysicsBody& Rigidbody::Body() const
{
    if (!_body)
        _body = std::make_unique<PhysicsBody>(const_cast<Rigidbody&>(*this));
    return *_body;
}

void Rigidbody::OnEnable()
{
    GetSystem<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable()
{
    GetSystem<PhysicsWorld>().Remove(*this);
}

void Rigidbody::Changed()
{
    if (IsActiveAndEnabled())
        GetSystem<PhysicsWorld>().MarkStale(Body());
}

// Torque and lever arms depend on the pose and inertia that Bullet holds. An enabled body gets
// them from a refresh of the world; a disabled one is out of the world and reads its transform
// itself.
bool Rigidbody::PrepareForPush()
{
    if (_isKinematic)
        return false;
    if (IsActiveAndEnabled())
        GetSystem<PhysicsWorld>().Refresh();
    else
        Body().ReadTransform();
    WakeUp();
    return true;
}

void Rigidbody::MovePosition(Vector3 position)
{
    // The shove comes before the move, since its length is the distance still to go and would be
    // zero afterwards.
    if (_isKinematic && IsActiveAndEnabled() && IsPush(position - Position()))
        GetSystem<PhysicsWorld>().Shove(Body(), position - Position());
    SetPosition(position);
}

Vector3 Rigidbody::Velocity() const
{
    return FromBullet(Body().rigid.getLinearVelocity());
}

// Setting the velocity that the body already has returns early and so does not wake it.
void Rigidbody::SetVelocity(Vector3 velocity)
{
    if (_isKinematic || !IsFinite(velocity) || velocity == Velocity())
        return;
    Body().rigid.setLinearVelocity(ToBullet(velocity));
    Body().LimitVelocities();
    WakeUp();
}

Vector3 Rigidbody::AngularVelocity() const
{
    return FromBullet(Body().rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 velocity)
{
    if (_isKinematic || !IsFinite(velocity) || velocity == AngularVelocity())
        return;
    Body().rigid.setAngularVelocity(ToBullet(velocity));
    Body().LimitVelocities();
    WakeUp();
}

// With mass 2 and a push of 10, Impulse adds 5 to the velocity and VelocityChange adds 10, while
// Force gathers 10 and Acceleration 20.
void Rigidbody::AddForce(Vector3 force, ForceMode mode)
{
    if (_isKinematic || !IsPush(force))
        return;
    if (IsInstant(mode))
        SetVelocity(Velocity() + (IgnoresMass(mode) ? force : force / _mass));
    else
        Body().force += IgnoresMass(mode) ? force * _mass : force;
    WakeUp();
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode)
{
    if (!IsPush(torque) || !PrepareForPush())
        return;
    const btRigidBody& rigid = Body().rigid;
    if (IsInstant(mode))
    {
        const Vector3 turned = FromBullet(rigid.getInvInertiaTensorWorld() * ToBullet(torque));
        SetAngularVelocity(AngularVelocity() + (IgnoresMass(mode) ? torque : turned));
        return;
    }
    // Inertia is known along the body's own axes, so the wanted acceleration is turned into them,
    // scaled, and turned back to give a world torque.
    const btMatrix3x3& axes = rigid.getWorldTransform().getBasis();
    Body().torque +=
        IgnoresMass(mode) ? FromBullet(axes * (rigid.getLocalInertia() * (ToBullet(torque) * axes))) : torque;
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode)
{
    if (!IsPush(force) || !IsFinite(position) || !PrepareForPush())
        return;
    AddForce(force, mode);
    const Vector3 arm = position - FromBullet(Body().rigid.getCenterOfMassPosition());
    // The modes that ignore mass are turned into true forces first, so that the inertia still
    // decides the spin. Passing the mode on would take the cross product for an angular speed.
    AddTorque(glm::cross(arm, IgnoresMass(mode) ? force * _mass : force),
              IsInstant(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode)
{
    if (!PrepareForPush())
        return;
    // It strikes the body's nearest side, so that a large body at the edge of the blast is moved too.
    const Vector3 middle = FromBullet(Body().rigid.getCenterOfMassPosition());
    float distance = glm::distance(center, middle);
    for (const PhysicsShape* shape : Body().shapes)
    {
        const ColliderBounds bounds = shape->collider.Bounds();
        // Clamping the centre into the box gives the box's nearest point, so a blast inside it has
        // distance 0.
        distance = std::min(distance, glm::distance(center, glm::clamp(center, bounds.Min(), bounds.Max())));
    }
    // At distance 4 of radius 10 the strength is 0.6, and from 10 on it is 0, which AddForce
    // ignores. A radius of 0 or less means full strength everywhere.
    const float strength = radius > 0 ? Clamp01(1 - distance / radius) : 1;
    AddForce(Normalized(middle - center + Axis3::Up * upwardsModifier) * force * strength, mode);
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    if (_isKinematic == isKinematic)
        return;
    // Must come before the flag changes, because a kinematic body ignores both setters and would
    // keep its old speed.
    SetVelocity({});
    SetAngularVelocity({});
    Body().force = Body().torque = {};
    Body().followsTransform = true;
    _isKinematic = isKinematic;
    Changed();
}

// Wakes the body only on a real change, since Bullet does not move a sleeping one.
void Rigidbody::SetUseGravity(bool useGravity)
{
    if (std::exchange(_useGravity, useGravity) != useGravity)
        WakeUp();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints)
{
    _constraints = constraints;
    Body().LimitVelocities();
    WakeUp();
}

// A kinematic body never counts as sleeping, whatever state Bullet has it in.
bool Rigidbody::IsSleeping() const
{
    return !_isKinematic && !Body().rigid.isActive();
}

void Rigidbody::WakeUp()
{
    Body().rigid.activate();
}

// Keeps a pointer to the character, not a copy.
void Rigidbody::SetLimbOf(const GameObject& character)
{
    Body().limbOf = &character;
    Changed();
}

void Rigidbody::LimbsMoved()
{
    // Reads the field rather than calling Body(), so as not to make a body just for this.
    if (_body)
        GetSystem<PhysicsWorld>().MoveLimbs(*_body);
}

} // namespace Engine

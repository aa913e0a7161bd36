#pragma once

#include "Engine/Physics/Rigidbody.h"

namespace Engine
{

struct PhysicsLink;

/// Ties the body on its object to another, or to the world when there is none. The two do not collide.
class Joint : public Component
{
public:
    static void Describe(Type<Joint>& type);
    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);

protected:
    /// Has the joint made anew, from the poses at the next physics step.
    void Rebuild();

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;
    virtual void Build(PhysicsLink& link) = 0;

    Ref<Rigidbody> _connectedBody;
    std::unique_ptr<PhysicsLink> _link;
};

/// Holds the two as they stood when they were connected.
class FixedJoint final : public Joint
{
    void Build(PhysicsLink& link) override;
};

/// Pulls the body's origin toward an anchor.
class SpringJoint final : public Joint
{
public:
    static void Describe(Type<SpringJoint>& type);

    /// In the connected body's space, or the world's. Unless authored, it is where the body began.
    Vector3 ConnectedAnchor() const;
    void SetConnectedAnchor(Vector3 anchor);

private:
    void Build(PhysicsLink& link) override;

    std::optional<Vector3> _connectedAnchor;
    float _spring = 10;
    float _damper = 0.2f;
};

/// Lets a limb turn about its origin, within limits, while it is simulated.
class LimbJoint final : public Joint
{
public:
    static void Describe(Type<LimbJoint>& type);

    Vector3 Min() const { return _min; }
    Vector3 Max() const { return _max; }
    /// The torque with which the joint resists being turned.
    void SetFriction(float torque);

private:
    void Build(PhysicsLink& link) override;

    // Degrees about the axes of the connected body; y, the twist, stays within 80 either way.
    Vector3 _min{-30, -30, -30};
    Vector3 _max{30, 30, 30};
    float _friction = 0;
};

} // namespace Engine

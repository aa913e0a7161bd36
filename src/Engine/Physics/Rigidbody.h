#pragma once

#include "Engine/Scene/GameObject.h"

namespace Engine
{

class ContentNode;
class Reader;
struct PhysicsBody;

enum class ForceMode
{
    Force,         ///< Acts through the next physics step.
    Acceleration,  ///< The same, whatever the mass.
    Impulse,       ///< Changes the velocity at once.
    VelocityChange ///< The same, whatever the mass.
};

/// The world axes along or about which a body may not move. Authored as `{position: z, rotation: xy}`.
struct RigidbodyConstraints
{
    enum : int
    {
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ
    };

    int flags = 0;

    bool operator==(const RigidbodyConstraints&) const = default;
    void Read(const ContentNode& node, Reader& reader);
};

/// Moves its object, with the colliders on it and below it. Moving the transform moves the body.
/// A kinematic body has no velocity and ignores forces. Values that are not finite are ignored.
class Rigidbody final : public Component
{
public:
    static void Describe(Type<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    Vector3 Position() const { return GetTransform().Position(); }
    void SetPosition(Vector3 position) { GetTransform().SetPosition(position); }
    /// Like `SetPosition`, but a kinematic body shoves and carries what it touches.
    void MovePosition(Vector3 position);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// Radians a second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    /// Fades to nothing at `radius`. The push comes from `upwardsModifier` below the centre, and so lifts.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    float Mass() const { return _mass; }
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetUseGravity(bool useGravity);
    void SetConstraints(RigidbodyConstraints constraints);
    bool IsSleeping() const;
    void WakeUp();

    /// Makes this a limb of a character: it touches neither that object's body nor its other limbs and, while it is
    /// simulated, is not carried along by its parent.
    void SetLimbOf(const GameObject& character);
    /// Tells that the puppet has moved the limbs of this one's character, which need not hear of it one by one.
    void LimbsMoved();

private:
    friend class PhysicsWorld;
    friend PhysicsBody;

    void OnEnable() override;
    void OnDisable() override;
    PhysicsBody& Body() const;
    void Changed();
    /// Brings the mass and the pose that Bullet has up to date. False when the body takes no forces.
    bool PrepareForPush();

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxSpeed = 200;
    float _maxAngularSpeed = 20; // radians a second
    float _sleepSpeed = 0.1f;    // a body that stays slower than this falls asleep
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyConstraints _constraints;
    mutable std::unique_ptr<PhysicsBody> _body;
};

} // namespace Engine

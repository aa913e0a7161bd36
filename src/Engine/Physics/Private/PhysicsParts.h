#pragma once

#include "Engine/Physics/Joint.h"
#include "Engine/Physics/Private/Convex.h"

#include <btBulletDynamicsCommon.h>

// What the physics world keeps for each collider, body and joint.
namespace Engine
{

struct LimbGroup;

/// Each collider has a place of its own in the broad phase, which is what lets the colliders of one body differ in
/// layer, material and trigger flag.
struct PhysicsShape
{
    /// All that decides which shapes this one is paired with, and how.
    struct Role
    {
        PhysicsBody* body = nullptr;
        const GameObject* family = nullptr; ///< Shapes of one family never meet.
        int layer = 0;
        size_t kind = 0;
        bool isTrigger = false;
        bool isSimulated = false;
        bool entersTriggers = false;

        bool operator==(const Role&) const = default;
    };

    explicit PhysicsShape(Collider& owner) : collider(owner) {}

    bool IsAwake() const { return role.isSimulated && Rigid().isActive(); }
    /// What the solver pushes, or pushes against.
    btRigidBody& Rigid() const;
    /// The speed with which a shape that is not simulated meets others.
    void SetShove(Vector3 velocity);
    bool Ignores(const PhysicsShape& other) const;
    /// Whether the broad phase would pair the two.
    bool CanMeet(const PhysicsShape& other) const;
    /// Whether it meets just what the other meets.
    bool MeetsAlike(const PhysicsShape& other) const;

    Collider& collider;
    Convex convex;
    Role role;
    LayerMask ignoredLayers;
    bool hasOwnBody = false; ///< On the collider's own object, which is then not searched again at each move.
    btTransform inBody = btTransform::getIdentity(); ///< From the origin of the body's object.
    mutable btRigidBody immovable{0, nullptr, nullptr};
    btBroadphaseProxy* proxy = nullptr;
    uint64_t id = 0;       ///< Rises with each collider that is enabled.
    uint64_t movedFor = 0; ///< The last contact search that it moved ahead of.
    /// A limb that nothing could meet is left out of the broad phase, and not kept up with its transform.
    bool isLazy = false;
    bool isQuiet = false; ///< Lazy and deaf to its transform, whose moves its group hears of instead.
    float reach = 0;      ///< From its transform's origin to its farthest point, when it was last placed.
    ActiveList<PhysicsShape>::Entry staleEntry;
};

struct PhysicsBody
{
    explicit PhysicsBody(Rigidbody& rigidbody);

    /// Derives the centre of mass and the inertia from the solid shapes.
    void RefreshMass();
    void ReadTransform();
    void WriteTransform();
    btTransform Origin() const;
    /// Holds the velocities to the constraints and the speed limits.
    void LimitVelocities();
    /// Turns the forces gathered since the last step into those that act through this one.
    void BeginStep();

    Rigidbody& owner;
    btRigidBody rigid{0, nullptr, nullptr};
    std::vector<PhysicsShape*> shapes;
    btVector3 centerOfMass{0, 0, 0};
    float longestSafeMove = 0;   ///< In one sub-step; 0 for a body that can hit nothing.
    btVector3 nextMove{0, 0, 0}; ///< Over the rest of the step, as it goes now.
    Vector3 force;
    Vector3 torque;
    Vector3 kinematicMove;
    const GameObject* limbOf = nullptr;
    LimbGroup* group = nullptr; ///< The limbs of one character.
    bool isLazy = false;        ///< All its shapes are.
    bool isQuiet = false;       ///< Lazy and deaf to its transform, whose moves its group hears of instead.
    const PhysicsBody* jointedTo = nullptr;
    bool followsTransform = true; ///< False for a limb, once it is simulated.
    bool hasMoved = false;        ///< Since its transform was written.
    ActiveList<PhysicsBody>::Entry staleEntry;
    ActiveList<PhysicsBody>::Entry simulatedEntry;
    ActiveList<PhysicsBody>::Entry shovingEntry;
};

/// The limbs of a character. While all are kinematic, one coarse box of them in the broad phase tells whether anything
/// that could meet one of them is near; those of its limbs that nothing is near are left out.
struct LimbGroup : Object
{
    /// Whether the broad phase would pair one of its limbs with that.
    bool CanMeet(const PhysicsShape& other) const;
    bool CanMeet(const LimbGroup& other) const;

    /// A limb's shape as its box needs it, so that placing the box reads only the limbs' transforms.
    struct Member
    {
        const Transform* transform = nullptr;
        float reach = 0;
    };

    // What moving the group touches comes first.
    bool isLaidOut = false;
    bool hasSimulated = false; ///< One of its shapes is, as of when it was laid out.
    bool hasMembers = false;   ///< It has shapes, as of when it was laid out; kept here, apart from the list.
    bool isResting = false;    ///< Every one of its limbs has been left out since it was last weighed.
    bool isMeasured = false;   ///< `limbsMin` and `limbsMax` hold its limbs as they are now.
    /// Its limbs have not moved about `parent` since `aboutMin` and `aboutMax` were taken, nor has it been scaled.
    bool isArranged = false;
    int pairs = 0; ///< Of its box in the broad phase.
    /// What its first limb hangs from. It hears the moves of this for those limbs that hang from it too.
    const GameObject* parent = nullptr;
    btBroadphaseProxy* proxy = nullptr;
    btVector3 limbsMin{0, 0, 0};
    btVector3 limbsMax{0, 0, 0};
    btVector3 aboutMin{0, 0, 0}; ///< The box of its limbs in the turned frame of `parent`, from its origin.
    btVector3 aboutMax{0, 0, 0};
    btVector3 placedMin{0, 0, 0}; ///< Its box in the broad phase.
    btVector3 placedMax{0, 0, 0};
    Vector3 parentScale;
    ActiveList<LimbGroup>::Entry movedEntry; ///< Its box has yet to be placed again.
    ActiveList<LimbGroup>::Entry dirtyEntry; ///< It or something near it has moved since its limbs were last weighed.
    ActiveList<LimbGroup>::Entry nearEntry;
    std::vector<Member> members; ///< Of its shapes, while `isLaidOut`.
    /// One of its shapes for each way of meeting others among them, while `isLaidOut`: most limbs meet alike.
    std::vector<const PhysicsShape*> faces;
    const GameObject* character = nullptr;
    std::vector<PhysicsBody*> bodies;
    btCollisionObject box; ///< What Bullet sees of its box: static, so that it joins no island.
};

struct PhysicsLink
{
    /// Makes the constraint, with a frame given in world space on each side.
    btGeneric6DofSpring2Constraint& Tie(const btTransform& onOwn, const btTransform& onOther);

    btRigidBody* own = nullptr;
    btRigidBody* other = nullptr;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    ActiveList<Joint>::Entry entry;
};

} // namespace Engine

#pragma once

#include "Engine/Physics/LayerMatrix.h"
#include "Engine/Physics/Private/Simulation.h"

namespace Engine
{

/// Keeps the simulation and the scene in agreement. A change only marks a part as stale; `Refresh` catches up before
/// each sub-step and each query.
class PhysicsWorld : public Object
{
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(PhysicsShape& shape) { _staleShapes.Add(shape, shape.staleEntry); }

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    /// Has the body and its colliders read again.
    void MarkStale(PhysicsBody& body);
    void Shove(PhysicsBody& body, Vector3 move);
    /// The limbs of the body's character have been moved, which those left out may not have heard.
    void MoveLimbs(PhysicsBody& body);

    void Add(Joint& joint);
    void Remove(Joint& joint);
    /// The joint is built again before the next sub-step.
    void Untie(Joint& joint);

    /// The simulation, with every change so far.
    Simulation& Refresh();
    static const PhysicsShape& ShapeOf(const Collider& collider) { return *collider._shape; }

private:
    void Step();
    void SetShovingVelocities(float stepSeconds);
    float NextSubStep(float remaining, int subStepsLeft);
    bool MayMeetOnTheWay(const PhysicsBody& body, const btVector3& move, float othersMove);
    void PlaceShapes(PhysicsBody& body);
    void WriteTransforms();
    void WriteTransform(PhysicsBody& body);

    void JoinGroup(PhysicsBody& body);
    void LeaveGroup(PhysicsBody& body);
    void Regroup(LimbGroup& group);
    /// Its limbs may have moved: its box is placed again before the next sub-step or query.
    void MoveGroup(LimbGroup& group);
    /// What it hangs from has moved, and its limbs with it.
    void CarryGroup(LimbGroup& group);
    void LayOut(LimbGroup& group);
    /// Takes the box of its limbs where they are now.
    void Measure(LimbGroup& group);
    void PlaceGroup(LimbGroup& group);
    void WeighLimbs(LimbGroup& group);
    /// Weighs again, before the sub-step, the groups that a body which could cross the waking gap before the next step
    /// is in the box of.
    void WeighNearFastBodies();
    void Wake(PhysicsShape& shape);
    void Rest(PhysicsShape& shape);
    void WakeAll(LimbGroup& group);
    void Listen(PhysicsShape& shape);
    void Listen(PhysicsBody& body);
    void Quieten(PhysicsBody& body);
    void Hear(PhysicsBody& body);

    void RefreshShape(PhysicsShape& shape);
    void RefreshBody(PhysicsBody& body);
    void RefreshJoint(Joint& joint);
    void SetRole(PhysicsShape& shape, const PhysicsShape::Role& role);
    void SetSimulated(PhysicsBody& body, bool simulated);

    const LayerMatrix& _matrix;
    Simulation _simulation;
    ContactTracker _contacts;
    btRigidBody _ground{0, nullptr, nullptr};
    ActiveList<PhysicsShape> _staleShapes;
    ActiveList<PhysicsBody> _staleBodies;
    ActiveList<PhysicsBody> _simulatedBodies;
    ActiveList<PhysicsBody> _shovingBodies;
    ActiveList<Joint> _joints;
    ActiveList<LimbGroup> _movedGroups;
    ActiveList<LimbGroup> _nearGroups;               ///< Those whose box met something when they were last weighed.
    std::vector<std::unique_ptr<LimbGroup>> _groups; // in the order they were made
    std::vector<const PhysicsShape*> _fastShapes;    // kept, so that a sub-step need not allocate
    const PhysicsBody* _beingWritten = nullptr;
    uint64_t _lastShapeId = 0;
    bool _jointsAreStale = false;
    float _longestShove = 0; ///< Of the kinematic bodies, in this step.
};

} // namespace Engine

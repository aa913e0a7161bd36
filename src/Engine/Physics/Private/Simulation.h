#pragma once

#include "Engine/Physics/Private/ContactTracker.h"

#include <functional>

namespace Engine
{

/// The broad phase has already decided which pairs matter; Bullet's own test would leave sleeping boxes no manifold.
class PairDispatcher final : public btCollisionDispatcher
{
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* /*first*/, const btCollisionObject* /*second*/) override
    {
        return true;
    }
};

/// What a search looks for. The limbs of a group that it could not find may stay out of the broad phase.
struct Sought
{
    LayerMask layers = LayerMask::All();
    bool triggers = true;
};

/// What a Bullet world is made from, which must exist before it does.
struct SimulationParts
{
    btDefaultCollisionConfiguration configuration;
    PairDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, with a contact search that works on shapes. It lists only simulated bodies, so that static and
/// kinematic colliders cost a step nothing while they stand still.
class Simulation final : private SimulationParts,
                         private btDiscreteDynamicsWorld,
                         private btOverlapFilterCallback,
                         private btOverlappingPairCallback
{
public:
    Simulation();
    ~Simulation() override;

    void AddBody(btRigidBody& body);
    void RemoveBody(btRigidBody& body);
    void AddConstraint(btTypedConstraint& constraint) { m_constraints.push_back(&constraint); }
    void RemoveConstraint(btTypedConstraint& constraint) { m_constraints.remove(&constraint); }
    /// Adds the shape, or tells that it has moved. Its role may change only while it is out.
    void Place(PhysicsShape& shape);
    void RemoveShape(PhysicsShape& shape);
    /// Adds the box of a group of limbs, or moves it. It pairs with whatever one of its limbs could meet.
    void PlaceGroup(LimbGroup& group, const btVector3& min, const btVector3& max);
    void RemoveGroup(LimbGroup& group);
    /// Those whose box has gained or lost a pair, with those that the world adds.
    ActiveList<LimbGroup>& DirtyGroups() { return _dirtyGroups; }
    /// Called when a search finds the box of a group with limbs left out, before it searches again.
    std::function<void(LimbGroup&)> placeLimbs;

    /// Finds contacts, gives them to the tracker, and moves the bodies.
    void SubStep(float seconds, ContactTracker& tracker);

    /// The shapes whose bounds meet a convex or a line; good until the next search.
    std::span<PhysicsShape* const> Near(const Convex& convex, float margin = 0, Sought sought = {});
    std::span<PhysicsShape* const> Along(Vector3 from, Vector3 to, Sought sought = {});
    /// The shapes whose bounds meet a box, in no particular order, and the boxes of groups in `FoundGroups`.
    std::span<PhysicsShape* const> Within(const btVector3& min, const btVector3& max);
    std::span<LimbGroup* const> FoundGroups() const { return _foundGroups; }

private:
    struct ClosePair
    {
        const PhysicsShape* first;
        const PhysicsShape* second;
        const btPersistentManifold* manifold; ///< Null for a trigger.
    };

    class Gatherer;

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second) override;
    void* removeOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second, btDispatcher* dispatcher) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* /*proxy*/, btDispatcher* /*dispatcher*/) override {}
    /// Puts back the limbs of the groups that the last search found, and tells whether there were any.
    bool PlaceFoundLimbs(Sought sought);
    /// The shapes that the visit of the broad phase's trees finds, oldest first.
    template <class Visit>
    std::span<PhysicsShape* const> Search(Sought sought, const Visit& visit);
    void performDiscreteCollisionDetection() override;
    void TestTrigger(btBroadphasePair& pair, const PhysicsShape& first, const PhysicsShape& second);
    void TestSolids(btBroadphasePair& pair, const PhysicsShape& first, const PhysicsShape& second);
    bool EitherMoved(const PhysicsShape& first, const PhysicsShape& second) const;
    PhysicsShape& ShapeOf(const btBroadphaseProxy& proxy) const { return *_shapes[proxy.m_collisionFilterGroup]; }
    static LimbGroup* GroupOf(const btBroadphaseProxy& proxy);

    std::vector<PhysicsShape*> _shapes; // a proxy's filter group is its index here
    std::vector<ClosePair> _closePairs;
    std::vector<PhysicsShape*> _found;
    std::vector<LimbGroup*> _foundGroups;
    ActiveList<LimbGroup> _dirtyGroups;
    btManifoldArray _manifolds;
    btAlignedObjectArray<const btDbvtNode*> _stack;
    uint64_t _search = 1;
};

} // namespace Engine

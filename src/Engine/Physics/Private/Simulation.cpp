/*
 * Runs Bullet's world step with a contact search in which shapes, not bodies, are the broad-phase
 * proxies. Place and PlaceGroup put boxes into the trees, the pair cache asks
 * needBroadphaseCollision whether two may pair, and pairs of group boxes are counted and put on
 * the dirty list. SubStep enters Bullet, which calls performDiscreteCollisionDetection to fill
 * _closePairs before it solves; the tracker gets those pairs afterwards. Searches from outside
 * walk the same trees and share _found and _foundGroups, so each overwrites the result of the one
 * before.
 */
#include "Engine/Physics/Private/Simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

namespace Engine
{

namespace
{

// Two shapes that approach more slowly than this do not bounce, which lets a resting body settle.
constexpr float SlowestBounce = 1;
// Set in the filter mask of the proxy of a group's box, where a shape has 0.
constexpr int GroupProxy = 1;

/// What a trigger pair remembers between searches. Bullet starts each pair at 0.
enum TriggerState
{
    // Has to stay first, so that the 0 of a new pair reads as not yet tested.
    Untested,
    Apart,
    Overlapping
};

// For 0.4 and 0.6, Multiply gives 0.24 and Maximum 0.6, while the default takes the average, 0.5.
float Combine(float first, float second, MaterialCombine rule)
{
    switch (rule)
    {
    case MaterialCombine::Minimum:
        return std::min(first, second);
    case MaterialCombine::Multiply:
        return first * second;
    case MaterialCombine::Maximum:
        return std::max(first, second);
    default:
        return (first + second) / 2;
    }
}

// Bullet fills in friction and restitution from the collision objects when it adds a point, so
// this must run after the narrow phase to replace them. A collider without a material counts as
// having a default one. Where the two materials name different rules, the one with the higher enum
// value wins. On a bouncy contact a gap of 0.01 becomes 0, while a depth of -0.02 stays.
void ApplyMaterials(btPersistentManifold& manifold, const Collider& first, const Collider& second)
{
    const PhysicMaterial standard;
    const PhysicMaterial& one = first.Material() != nullptr ? *first.Material() : standard;
    const PhysicMaterial& two = second.Material() != nullptr ? *second.Material() : standard;
    for (int index = 0; index < manifold.getNumContacts(); ++index)
    {
        btManifoldPoint& point = manifold.getContactPoint(index);
        point.m_combinedFriction =
            Combine(one.friction, two.friction, std::max(one.frictionCombine, two.frictionCombine));
        point.m_combinedRestitution =
            Combine(one.bounciness, two.bounciness, std::max(one.bounceCombine, two.bounceCombine));
        // The solver takes a remaining gap off the speed of the bounce, and in a short sub-step that is a lot.
        if (point.m_combinedRestitution > 0)
            point.setDistance(std::min(point.getDistance(), 0.0f));
    }
}

// The link may be recorded on either body, so both are asked. A shape without a body is jointed to
// nothing.
bool AreJointed(const PhysicsBody* first, const PhysicsBody* second)
{
    return first != nullptr && second != nullptr && (first->jointedTo == second || second->jointedTo == first);
}

} // namespace

// Sorts the leaves of a tree walk into the simulation's two shared lists. Making one empties both
// lists, so none may be made while an earlier result is still in use.
class Simulation::Gatherer final : public btDbvt::ICollide
{
public:
    explicit Gatherer(Simulation& simulation) : _simulation(simulation)
    {
        _simulation._found.clear();
        _simulation._foundGroups.clear();
    }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override
    {
        const auto& proxy = *static_cast<const btBroadphaseProxy*>(leaf->data);
        if (LimbGroup* group = GroupOf(proxy))
            _simulation._foundGroups.push_back(group);
        else
            _simulation._found.push_back(&_simulation.ShapeOf(proxy));
    }

    std::span<PhysicsShape* const> OldestFirst()
    {
        // The order of a tree walk depends on how the tree was built and changed, so sorting by id
        // makes results repeatable.
        std::ranges::sort(_simulation._found, {}, &PhysicsShape::id);
        return _simulation._found;
    }

private:
    Simulation& _simulation;
};

Simulation::Simulation() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration)
{
    // Bodies have no Bullet shape to derive a threshold from.
    dispatcher.setDispatcherFlags(btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
    // The cache calls back as pairs come and go, which keeps the pair counts of the groups right.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(this);
    // Overlaps are undone by moving bodies, never by speeding them up.
    getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    getSolverInfo().m_restitutionVelocityThreshold = SlowestBounce;
}

// The broad phase is destroyed after the callback part of this object, so it must let go of the
// pointer first. Bullet's own destructor visits every listed object, and by then the bodies may be
// gone, so the list is emptied.
Simulation::~Simulation()
{
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(nullptr);
    m_collisionObjects.clear();
}

// Fills Bullet's lists directly instead of calling addRigidBody, since proxies belong to shapes
// here. Nothing guards against adding a body twice.
void Simulation::AddBody(btRigidBody& body)
{
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    m_collisionObjects.push_back(&body);
    m_nonStaticRigidBodies.push_back(&body);
}

void Simulation::RemoveBody(btRigidBody& body)
{
    m_collisionObjects.remove(&body);
    m_nonStaticRigidBodies.remove(&body);
    // The island tag and companion id are left over from the last step and mean nothing once the
    // body is out of the world.
    body.setIslandTag(-1);
    body.setCompanionId(-1);
    body.clearForces();
}

// Stamps the shape with the number of the coming search, by which EitherMoved knows it. The first
// call makes a proxy, later ones only move its box.
void Simulation::Place(PhysicsShape& shape)
{
    shape.movedFor = _search;
    if (!shape.role.isSimulated)
        shape.immovable.setWorldTransform(shape.convex.pose);
    btVector3 min;
    btVector3 max;
    shape.convex.GetBounds(min, max);
    // A contact point may outlast a gap of this size, so the boxes must still meet across it or
    // the pair would be dropped along with its manifold.
    const btVector3 margin = btVector3(1, 1, 1) * gContactBreakingThreshold;
    if (shape.proxy != nullptr)
    {
        // Walkers gather in crowds. Room ahead of each spares it a search among the others at most steps.
        broadphase.setVelocityPrediction(shape.role.body == nullptr && !shape.role.isTrigger ? 1 : 0);
        broadphase.setAabb(shape.proxy, min - margin, max + margin, &dispatcher);
        return;
    }
    // Must come before createProxy, which looks for partners at once and so reaches
    // needBroadphaseCollision, where the shape is looked up by its index.
    _shapes.push_back(&shape);
    shape.proxy = broadphase.createProxy(min - margin, max + margin, shape.convex.Shape().getShapeType(),
                                         static_cast<btCollisionObject*>(&shape.Rigid()),
                                         static_cast<int>(_shapes.size()) - 1, 0, &dispatcher);
}

// Fills the hole with the last shape, whose proxy takes over the index: with A, B and C at 0, 1
// and 2, removing A moves C to 0. Does nothing for a shape that is not placed. Destroying the
// proxy also ends its pairs.
void Simulation::RemoveShape(PhysicsShape& shape)
{
    if (shape.proxy == nullptr)
        return;
    const int index = shape.proxy->m_collisionFilterGroup;
    _shapes.back()->proxy->m_collisionFilterGroup = index;
    _shapes[index] = _shapes.back();
    _shapes.pop_back();
    broadphase.destroyProxy(std::exchange(shape.proxy, nullptr), &dispatcher);
}

// Ask this before ShapeOf: the filter group of a group's box is 0 and not an index, so ShapeOf
// would return an unrelated shape.
LimbGroup* Simulation::GroupOf(const btBroadphaseProxy& proxy)
{
    return proxy.m_collisionFilterMask == GroupProxy
               ? static_cast<LimbGroup*>(static_cast<btCollisionObject*>(proxy.m_clientObject)->getUserPointer())
               : nullptr;
}

void Simulation::PlaceGroup(LimbGroup& group, const btVector3& min, const btVector3& max)
{
    if (group.proxy != nullptr)
    {
        // The broad phase has one prediction setting for all proxies, and Place may have left it
        // at 1.
        broadphase.setVelocityPrediction(0);
        broadphase.setAabb(group.proxy, min, max, &dispatcher);
        return;
    }
    // Must be set before createProxy, whose pair callbacks already read it through GroupOf.
    group.box.setUserPointer(&group);
    group.proxy = broadphase.createProxy(min, max, BOX_SHAPE_PROXYTYPE, &group.box, 0, GroupProxy, &dispatcher);
}

// Destroying the box ends its pairs, and each of them comes back through removeOverlappingPair, so
// the count falls and the group may land on the dirty list here.
void Simulation::RemoveGroup(LimbGroup& group)
{
    if (group.proxy != nullptr)
        broadphase.destroyProxy(std::exchange(group.proxy, nullptr), &dispatcher);
}

// A pair of two group boxes counts for both. The cache ignores the returned value, here and on
// removal.
btBroadphasePair* Simulation::addOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second)
{
    for (const btBroadphaseProxy* proxy : {first, second})
    {
        if (LimbGroup* group = GroupOf(*proxy))
        {
            ++group->pairs;
            _dirtyGroups.Add(*group, group->dirtyEntry);
        }
    }
    return nullptr;
}

void* Simulation::removeOverlappingPair(btBroadphaseProxy* first, btBroadphaseProxy* second,
                                        btDispatcher* /*dispatcher*/)
{
    for (const btBroadphaseProxy* proxy : {first, second})
    {
        if (LimbGroup* group = GroupOf(*proxy))
        {
            --group->pairs;
            _dirtyGroups.Add(*group, group->dirtyEntry);
        }
    }
    return nullptr;
}

// A group is put back only if one of its left-out limbs could match the search, so a search for
// other layers leaves it alone.
bool Simulation::PlaceFoundLimbs(Sought sought)
{
    const auto isMissed = [&](const PhysicsShape* shape)
    {
        return shape->isLazy && sought.layers.Contains(shape->role.layer) &&
               (sought.triggers || !shape->role.isTrigger);
    };
    const auto hasLazyLimbs = [&](const PhysicsBody* body) { return std::ranges::any_of(body->shapes, isMissed); };
    bool hasPlaced = false;
    for (LimbGroup* group : _foundGroups)
    {
        if (std::ranges::any_of(group->bodies, hasLazyLimbs))
        {
            // Must not start a search itself, as that would empty the list this loop walks.
            placeLimbs(*group);
            hasPlaced = true;
        }
    }
    return hasPlaced;
}

void Simulation::SubStep(float seconds, ContactTracker& tracker)
{
    // A shorter step leaves less to solve, so a split step costs little more solving than a whole one.
    constexpr float IterationsForEachSecond = 500;
    constexpr int FewestIterations = 3;
    constexpr int MostIterations = 10;
    // A step of 0.02 s gets 10 iterations and one of 0.01 s gets 5; 0.004 s would give 2 and is
    // raised to 3.
    getSolverInfo().m_numIterations =
        std::clamp(RoundToInt(seconds * IterationsForEachSecond), FewestIterations, MostIterations);
    getSolverInfo().m_timeStep = seconds;
    internalSingleStepSimulation(seconds);
    // Told after the step, when the manifolds already hold the impulses that the solver applied.
    for (const auto& [first, second, manifold] : _closePairs)
    {
        if (manifold != nullptr)
            tracker.AddContact(*first, *second, *manifold);
        else
            tracker.AddOverlap(*first, *second);
    }
}

// A refusal does not end a pair that already exists, so whatever CanMeet depends on should change
// only while the proxy is out.
bool Simulation::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const
{
    const LimbGroup* one = GroupOf(*first);
    const LimbGroup* two = GroupOf(*second);
    if (one != nullptr)
        return two != nullptr ? one->CanMeet(*two) : one->CanMeet(ShapeOf(*second));
    return two != nullptr ? two->CanMeet(ShapeOf(*first)) : ShapeOf(*first).CanMeet(ShapeOf(*second));
}

// Replaces Bullet's narrow phase, which works on whole bodies. Pairs of triggers only get an
// overlap test, and jointed bodies get no contacts at all.
void Simulation::performDiscreteCollisionDetection()
{
    broadphase.calculateOverlappingPairs(&dispatcher);
    _closePairs.clear();
    btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int index = 0; index < pairs.size(); ++index)
    {
        btBroadphasePair& pair = pairs[index];
        // Pairs with a group's box serve only for counting. Their limbs collide through proxies of
        // their own.
        if (GroupOf(*pair.m_pProxy0) != nullptr || GroupOf(*pair.m_pProxy1) != nullptr)
            continue;
        const PhysicsShape& first = ShapeOf(*pair.m_pProxy0);
        const PhysicsShape& second = ShapeOf(*pair.m_pProxy1);
        if (first.role.isTrigger || second.role.isTrigger)
            TestTrigger(pair, first, second);
        else if (!AreJointed(first.role.body, second.role.body))
            TestSolids(pair, first, second);
    }
    // Comes last, so that stamps from before this search go stale: a shape placed during 5 counts
    // as moved in search 5, and in 6 only if it is placed again.
    ++_search;
}

bool Simulation::EitherMoved(const PhysicsShape& first, const PhysicsShape& second) const
{
    return first.movedFor == _search || second.movedFor == _search;
}

// The result is kept in the pair, so a trigger at rest costs no new test. An overlap is still
// listed at every step, whether or not it was tested again.
void Simulation::TestTrigger(btBroadphasePair& pair, const PhysicsShape& first, const PhysicsShape& second)
{
    int& state = pair.m_internalTmpValue;
    if (state == Untested || EitherMoved(first, second))
    {
        // The trees hold boxes with extra room, so a pair may exist whose own bounds are apart.
        // This cheap check spares the convex test.
        const bool near = TestAabbAgainstAabb2(first.proxy->m_aabbMin, first.proxy->m_aabbMax, second.proxy->m_aabbMin,
                                               second.proxy->m_aabbMax);
        state = near && first.convex.Overlaps(second.convex) ? Overlapping : Apart;
    }
    if (state == Overlapping)
        _closePairs.push_back({&first, &second, nullptr});
}

void Simulation::TestSolids(btBroadphasePair& pair, const PhysicsShape& first, const PhysicsShape& second)
{
    // Pairs the shape's own convex and pose with its body's collision object, so each shape of a
    // body collides by itself.
    const btCollisionObjectWrapper one(nullptr, &first.convex.Shape(), &first.Rigid(), first.convex.pose, -1, -1);
    const btCollisionObjectWrapper two(nullptr, &second.convex.Shape(), &second.Rigid(), second.convex.pose, -1, -1);
    const auto findManifold = [&]
    {
        // Bullet's clear would free the memory, which this shared list keeps from pair to pair.
        _manifolds.resize(0);
        if (pair.m_algorithm != nullptr)
            pair.m_algorithm->getAllContactManifolds(_manifolds);
        return _manifolds.size() > 0 && _manifolds[0]->getNumContacts() > 0 ? _manifolds[0] : nullptr;
    };

    btPersistentManifold* manifold = findManifold();
    // When both are asleep and neither has moved, the manifold from before is still right and is
    // reused.
    if (EitherMoved(first, second) || first.IsAwake() || second.IsAwake())
    {
        // Stays with the pair, because it owns the manifold in which contact points persist from
        // step to step.
        if (pair.m_algorithm == nullptr)
            pair.m_algorithm = dispatcher.findAlgorithm(&one, &two, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&one, &two);
        pair.m_algorithm->processCollision(&one, &two, getDispatchInfo(), &result);

        const bool touchedBefore = manifold != nullptr;
        manifold = findManifold();
        if (manifold != nullptr)
            ApplyMaterials(*manifold, first.collider, second.collider);
        const PhysicsShape& obstacle = first.role.isSimulated ? second : first;
        // Wakes a body when an immovable or kinematic shape moves against it. The earlier touch
        // counts too, or a sleeping body would hang in the air once its floor had moved away.
        if (!obstacle.role.isSimulated && obstacle.movedFor == _search && (touchedBefore || manifold != nullptr))
            (first.role.isSimulated ? first : second).Rigid().activate();
    }
    if (manifold != nullptr)
        _closePairs.push_back({&first, &second, manifold});
}

// Compares boxes only, so the result holds candidates that the caller still has to test exactly.
std::span<PhysicsShape* const> Simulation::Near(const Convex& convex, float margin, Sought sought)
{
    btVector3 min;
    btVector3 max;
    convex.GetBounds(min, max);
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    volume.Expand({margin, margin, margin});
    return Search(sought,
                  [&](Gatherer& gatherer)
                  {
                      // The broad phase keeps recently moved proxies in one tree and settled ones
                      // in the other, so both must be walked.
                      for (const btDbvt& tree : broadphase.m_sets)
                          tree.collideTV(tree.m_root, volume, gatherer);
                  });
}

// Unlike Near and Along, this neither sorts nor puts limbs back; groups are only reported. The
// stack is kept between calls to avoid allocating.
std::span<PhysicsShape* const> Simulation::Within(const btVector3& min, const btVector3& max)
{
    Gatherer gatherer(*this);
    const btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    for (const btDbvt& tree : broadphase.m_sets)
        tree.collideTVNoStackAlloc(tree.m_root, volume, _stack, gatherer);
    return _found;
}

std::span<PhysicsShape* const> Simulation::Along(Vector3 from, Vector3 to, Sought sought)
{
    return Search(sought,
                  [&](Gatherer& gatherer)
                  {
                      for (const btDbvt& tree : broadphase.m_sets)
                          btDbvt::rayTest(tree.m_root, ToBullet(from), ToBullet(to), gatherer);
                  });
}

template <class Visit>
std::span<PhysicsShape* const> Simulation::Search(Sought sought, const Visit& visit)
{
    // A group's box stands for limbs left out: once they are back, the second search finds them.
    for (int round = 0;; ++round)
    {
        Gatherer gatherer(*this);
        visit(gatherer);
        // Limbs are put back after the first round only, so there are at most two. The new
        // Gatherer empties the lists, so nothing is found twice.
        if (round > 0 || !PlaceFoundLimbs(sought))
            return gatherer.OldestFirst();
    }
}

} // namespace Engine

/*
 * Benchmarks physics against budgets: falling ragdolls against the same limbs in a bare Bullet
 * world, 200 walking characters against 50, and a step with 5,000 static colliders against a fixed
 * time. LimbsOf copies the engine's puppets into plain Limb records, PhysicsFloor keeps those, and
 * BareRagdolls rebuilds them as Bullet bodies for each fall. Both sides of the ragdoll comparison
 * share FallSteps, StepSeconds and Knock, so a change to one of these alters them together.
 */
#include "Support/TestWorld.h"
#include "bench/Budgets.h"
#include "bench/PhysicsFloor.h"

#include "Engine/Physics/Private/PhysicsParts.h"
#include "Engine/Ragdoll/Puppet.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace
{

constexpr int RagdollCount = 8;
constexpr int FallSteps = 90; // ends before the first can fall asleep
// Each figure held against another is the median of this many pairs, each side the quickest of a few runs.
constexpr int Pairs = 5;
constexpr int FallsPerPair = 3;
constexpr int WalkingRuns = 5;
// Long enough for each run to take in the moves that a walker's box makes in the broad phase now and then.
constexpr int WalkingSteps = 200;
// Simulated time of one step in either world: 90 fall steps make 1.8 s, 200 walking steps make 4
// s.
constexpr float StepSeconds = 0.02f;
const Vector3 Knock(5, 1, 0);

// The box is 1 high and centred at -0.5, so its top lies at height 0, where LoadCrowd puts the
// characters. BareRagdolls repeats it by hand, so keep the two alike.
constexpr const char* Ground = "- {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}\n";

/// Stands characters in rows on the ground.
std::vector<Puppet*> LoadCrowd(TestWorld& world, int count)
{
    std::string yaml = Ground;
    // Ten to a row, 8 apart along x, with rows 4 apart along z: index 13 stands at (24, 0, 4).
    for (int index = 0; index < count; ++index)
        yaml += fmt::format("- {{template: Rigs/Ragdoll, layer: Enemy, position: [{}, 0, {}], rotation: [0, 90, 0]}}\n",
                            index % 10 * 8, index / 10 * 4);
    return world.Load(yaml).Root().GetComponentsInChildren<Puppet>();
}

/// Frames of exactly one physics step each.
double StepMilliseconds(int steps)
{
    // The mean over the run, which makes runs of 90, 200 and 500 steps comparable.
    return Budgets::Milliseconds(
               [&]
               {
                   for (int step = 0; step < steps; ++step)
                       Application::Current().RunFrame(StepSeconds);
               }) /
           steps;
}

/// A limb of the shipped ragdoll and its joint, in plain Bullet terms.
struct Limb
{
    float radius = 0;
    float height = 0;
    float mass = 0;
    btTransform pose;
    int parent = -1; ///< Among all the limbs; none for the root of a ragdoll.
    // The joint's frame in world space. Bullet leaves it and the two limits uninitialised, and
    // LimbsOf fills them only for a limb with a joint, so read them only when parent is not
    // negative.
    btTransform pivot;
    btVector3 lower;
    btVector3 upper;
};

/// The ragdolls, as a world that knows nothing of the engine.
class BareRagdolls
{
public:
    explicit BareRagdolls(const std::vector<Limb>& limbs)
    {
        _world.setGravity(ToBullet(Physics::Gravity));
        // Half extents of the same 400 by 1 by 400 ground. Mass 0 makes a body static in Bullet.
        AddBody(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 200)), 0, ToBullet({0, -0.5f, 0}, {}));
        // The ground has taken index 0, so this is 1, and limb n becomes body n + 1.
        const size_t first = _bodies.size();
        // AddLimb looks up the parent's body at once, so a parent has to come before its children
        // in the list.
        for (const Limb& limb : limbs)
            AddLimb(limb, first);
    }

    // With no substeps allowed, Bullet advances by exactly the given time in one step, without
    // splitting or interpolating it.
    void Step() { _world.stepSimulation(StepSeconds, 0); }

private:
    // Bodies and world keep raw pointers, so ownership goes to the vectors; these may reallocate,
    // but the objects behind the unique_ptrs stay put. The pose is set before the body joins the
    // world, which works out its bounds on entry.
    btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, float mass, const btTransform& pose)
    {
        btVector3 inertia;
        shape->calculateLocalInertia(mass, inertia);
        btRigidBody& body = *_bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia));
        _shapes.push_back(std::move(shape));
        body.setCenterOfMassTransform(pose);
        // Limbs meet only the ground, as those of one ragdoll do in the engine.
        _world.addRigidBody(&body, mass > 0 ? 1 : 2, mass > 0 ? 2 : 1);
        return body;
    }

    void AddLimb(const Limb& limb, size_t firstBody)
    {
        btRigidBody& body = AddBody(std::make_unique<btCapsuleShape>(limb.radius, limb.height), limb.mass, limb.pose);
        body.setLinearVelocity(ToBullet(Knock));
        // Keeps each limb simulated at every step, so that a body coming to rest cannot make the
        // floor cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        if (limb.parent < 0)
            return;

        PhysicsLink& link = _links.emplace_back();
        link.own = &body;
        // Limb indices run over all ragdolls: with 13 limbs each, the second root is limb 13 and
        // so body 14.
        link.other = _bodies[firstBody + static_cast<size_t>(limb.parent)].get();
        // The pivot is given once for each of the two bodies; it is the same world-space frame for
        // both.
        auto& constraint = link.Tie(limb.pivot, limb.pivot);
        constraint.setAngularLowerLimit(limb.lower);
        constraint.setAngularUpperLimit(limb.upper);
        _world.addConstraint(&constraint);
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    // A deque leaves its earlier elements in place as it grows, and the world holds pointers to
    // the constraints made through them.
    std::deque<PhysicsLink> _links;
    // Declared last so that it is destroyed first, while the bodies, shapes and solver parts it
    // points to still exist.
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

/// The limbs of these puppets, and how they are jointed.
std::vector<Limb> LimbsOf(const std::vector<Puppet*>& puppets)
{
    std::vector<Limb> limbs;
    for (const Puppet* puppet : puppets)
    {
        const auto muscles = puppet->Muscles();
        // Where this puppet's limbs begin in the common list; the search below counts from the
        // start of its own muscles.
        const size_t first = limbs.size();
        for (const Ref<Muscle>& muscle : muscles)
        {
            const ColliderGeometry capsule = muscle->GetCollider().Geometry();
            Limb& limb = limbs.emplace_back();
            limb.radius = capsule.radius;
            // Bullet takes a capsule's height between the centres of its two caps, without the
            // radius, and here half of that is given: 0.1 becomes 0.2.
            limb.height = 2 * capsule.halfExtents.y;
            limb.mass = muscle->GetRigidbody().Mass();
            limb.pose = ToBullet(capsule.center, capsule.rotation);
            const auto* joint = muscle->GetComponent<LimbJoint>();
            if (joint == nullptr)
                continue;
            // The connected body has to carry a Muscle of this same puppet. For a second puppet
            // after one of 13 limbs, a parent at place 2 becomes limb 15.
            const auto parent = std::ranges::find(muscles, Ref(joint->ConnectedBody()->GetComponent<Muscle>()));
            limb.parent = static_cast<int>(first + static_cast<size_t>(parent - muscles.begin()));
            // The joint sits at the limb's own origin, while the body's pose above is the centre
            // of the capsule.
            limb.pivot = ToBullet(muscle->GetTransform().Position(), muscle->GetTransform().Rotation());
            // The authored limits are in degrees and Bullet wants radians: 90 becomes about 1.57.
            limb.lower = ToBullet(glm::radians(joint->Min()));
            limb.upper = ToBullet(glm::radians(joint->Max()));
        }
    }
    return limbs;
}

/// One fall of the engine's ragdolls, the quickest of `falls`.
double EngineRagdollMilliseconds(TestWorld& world, int falls)
{
    return Budgets::Quickest(falls,
                             [&]
                             {
                                 for (Puppet* puppet : LoadCrowd(world, RagdollCount))
                                 {
                                     puppet->Kill();
                                     for (const Ref<Muscle>& muscle : puppet->Muscles())
                                         muscle->GetRigidbody().SetVelocity(Knock);
                                 }
                                 // The clock covers only these steps; loading, killing and
                                 // knocking the puppets stay outside it.
                                 return StepMilliseconds(FallSteps);
                             });
}

// The same crowd walks on through all the runs. At 0.05 a frame, 5 runs of 200 steps carry it 50
// units, so a character from x = 72 ends at 122, still on ground that reaches 200.
double WalkingCrowdMilliseconds(int count)
{
    TestWorld world;
    const std::vector<Puppet*> puppets = LoadCrowd(world, count);
    Application::Current()
        .On(Phase::Update)
        .Subscribe(&world,
                   [&]
                   {
                       for (const Puppet* puppet : puppets)
                       {
                           // The puppet's parent is moved, and the puppet goes along as its child.
                           Transform& walker = *puppet->GetTransform().Parent();
                           walker.SetPosition(walker.Position() + Axis3::Right * 0.05f);
                       }
                   });
    return Budgets::Quickest(WalkingRuns, [] { return StepMilliseconds(WalkingSteps); });
}

void Ragdolls(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        // Made before the world below, because its constructor runs an application of its own and
        // has ended it by the time it returns.
        const PhysicsFloor floor;
        TestWorld world;
        const Budgets::Comparison engine = Budgets::Compare(
            Pairs, [&] { return EngineRagdollMilliseconds(world, FallsPerPair); },
            [&] { return floor.Milliseconds(FallsPerPair); });
        Budgets::Note("physics floor", engine.yardstick, "ms");
        // The ratio is engine time over floor time: a floor of 0.2 ms allows the engine 0.3 ms.
        Budgets::AtMost("8 ragdolls through the engine", engine.ratio, 1.5, "x floor");
    }
}
// One iteration, since Budgets already does the repeating; the same holds for the other benchmarks
// here.
BENCHMARK(Ragdolls)->Iterations(1);

void KinematicCharacters(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const Budgets::Comparison crowd = Budgets::Compare(
            Pairs, [] { return WalkingCrowdMilliseconds(200); }, [] { return WalkingCrowdMilliseconds(50); });
        Budgets::Note("50 walking characters of 13 hit boxes", crowd.yardstick, "ms");
        // Four times the characters may cost five times as much: 1 ms for 50 allows 5 ms for 200.
        // Cost growing with the square of the count would come to 16 times and fail.
        Budgets::AtMost("200 of them", crowd.ratio, 5, "x 50");
    }
}
BENCHMARK(KinematicCharacters)->Iterations(1);

void StaticColliders(benchmark::State& state)
{
    TestWorld world;
    GameObject& root = world.Load(Ground).Root();
    // A grid 70 wide with one unit between centres; the last block, 4999, is at (29, 0, 71).
    for (int index = 0; index < 5000; ++index)
        root.CreateChild("Block").AddComponent<BoxCollider>().SetCenter({index % 70, 0, index / 70});
    // Lets one-off work on the new colliders happen before the measured steps.
    world.RunSeconds(5);
    for ([[maybe_unused]] auto iteration : state)
        Budgets::AtMost("a step with 5,000 static colliders", StepMilliseconds(500), 0.02, "ms");
}
BENCHMARK(StaticColliders)->Iterations(1);

} // namespace

// Defined here so that the header needs neither Limb nor Bullet.
struct PhysicsFloor::Ragdolls
{
    std::vector<Limb> limbs;
};

PhysicsFloor::PhysicsFloor()
{
    // This world ends with the constructor. Limbs are plain values, so nothing kept in the floor
    // points back into it.
    TestWorld world;
    _ragdolls = std::make_unique<const Ragdolls>(Ragdolls{LimbsOf(LoadCrowd(world, RagdollCount))});
}

// Defaulted here because the unique_ptr needs the complete Ragdolls type to destroy it.
PhysicsFloor::~PhysicsFloor() = default;

double PhysicsFloor::Milliseconds(int falls) const
{
    return Budgets::Quickest(falls,
                             [&]
                             {
                                 // A new world for each fall, so that each starts from the same
                                 // poses; building it is not timed.
                                 BareRagdolls ragdolls(_ragdolls->limbs);
                                 const auto fall = [&]
                                 {
                                     for (int step = 0; step < FallSteps; ++step)
                                         ragdolls.Step();
                                 };
                                 return Budgets::Milliseconds(fall) / FallSteps;
                             });
}

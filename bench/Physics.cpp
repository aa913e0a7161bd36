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
constexpr int Falls = 10;
constexpr float StepSeconds = 0.02f;
const Vector3 Knock(5, 1, 0);

constexpr const char* Ground = "- {name: Ground, position: [0, -0.5, 0], BoxCollider: {size: [400, 1, 400]}}\n";

/// Stands characters in rows on the ground.
std::vector<Puppet*> LoadCrowd(TestWorld& world, int count)
{
    std::string yaml = Ground;
    for (int index = 0; index < count; ++index)
        yaml += fmt::format("- {{template: Rigs/Ragdoll, layer: Enemy, position: [{}, 0, {}], rotation: [0, 90, 0]}}\n",
                            index % 10 * 8, index / 10 * 4);
    return world.Load(yaml).Root().GetComponentsInChildren<Puppet>();
}

/// Frames of exactly one physics step each.
double StepMilliseconds(int steps)
{
    return Budgets::Milliseconds(
               [&]
               {
                   for (int step = 0; step < steps; ++step)
                       Application::Current().RunFrame(StepSeconds);
               }) /
           steps;
}

/// The limbs and joints of the shipped ragdoll, copied into a world that knows nothing of the engine.
class BareRagdolls
{
public:
    explicit BareRagdolls(const std::vector<Puppet*>& puppets)
    {
        _world.setGravity(ToBullet(Physics::Gravity));
        AddBody(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 200)), 0, ToBullet({0, -0.5f, 0}, {}));
        for (const Puppet* puppet : puppets)
        {
            const size_t first = _bodies.size();
            for (const Ref<Muscle>& muscle : puppet->Muscles())
                AddLimb(*muscle, *puppet, first);
        }
    }

    void Step() { _world.stepSimulation(StepSeconds, 0); }

private:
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

    void AddLimb(const Muscle& muscle, const Puppet& puppet, size_t firstBody)
    {
        const ColliderGeometry capsule = muscle.GetCollider().Geometry();
        btRigidBody& body = AddBody(std::make_unique<btCapsuleShape>(capsule.radius, 2 * capsule.halfExtents.y),
                                    muscle.GetRigidbody().Mass(), ToBullet(capsule.center, capsule.rotation));
        body.setLinearVelocity(ToBullet(Knock));
        body.setActivationState(DISABLE_DEACTIVATION);
        const auto* joint = muscle.GetComponent<LimbJoint>();
        if (joint == nullptr)
            return;

        const auto muscles = puppet.Muscles();
        const auto parent = std::ranges::find(muscles, Ref(joint->ConnectedBody()->GetComponent<Muscle>()));
        PhysicsLink& link = _links.emplace_back();
        link.own = &body;
        link.other = _bodies[firstBody + (parent - muscles.begin())].get();
        const btTransform pivot = ToBullet(muscle.GetTransform().Position(), muscle.GetTransform().Rotation());
        auto& constraint = link.Tie(pivot, pivot);
        constraint.setAngularLowerLimit(ToBullet(glm::radians(joint->Min())));
        constraint.setAngularUpperLimit(ToBullet(glm::radians(joint->Max())));
        _world.addConstraint(&constraint);
    }

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
    std::deque<PhysicsLink> _links;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
};

/// The quickest of several runs, which is the one that other work on the machine disturbed least.
template <class Run>
double Quickest(const Run& run)
{
    double best = run();
    for (int fall = 1; fall < Falls; ++fall)
        best = std::min(best, run());
    return best;
}

double EngineRagdollMilliseconds()
{
    TestWorld world;
    return Quickest(
        [&]
        {
            for (Puppet* puppet : LoadCrowd(world, RagdollCount))
            {
                puppet->Kill();
                for (const Ref<Muscle>& muscle : puppet->Muscles())
                    muscle->GetRigidbody().SetVelocity(Knock);
            }
            return StepMilliseconds(FallSteps);
        });
}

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
                           Transform& walker = *puppet->GetTransform().Parent();
                           walker.SetPosition(walker.Position() + Axis3::Right * 0.05f);
                       }
                   });
    return Quickest([] { return StepMilliseconds(20); });
}

void Ragdolls(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const double floor = PhysicsFloorMilliseconds();
        Budgets::Note("physics floor", floor, "ms");
        Budgets::AtMost("8 ragdolls through the engine", EngineRagdollMilliseconds() / floor, 1.5, "x floor");
    }
}
BENCHMARK(Ragdolls)->Iterations(1);

void KinematicCharacters(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
    {
        const double few = WalkingCrowdMilliseconds(50);
        Budgets::Note("50 walking characters of 13 hit boxes", few, "ms");
        Budgets::AtMost("200 of them", WalkingCrowdMilliseconds(200) / few, 6, "x 50");
    }
}
BENCHMARK(KinematicCharacters)->Iterations(1);

void StaticColliders(benchmark::State& state)
{
    TestWorld world;
    GameObject& root = world.Load(Ground).Root();
    for (int index = 0; index < 5000; ++index)
        root.CreateChild("Block").AddComponent<BoxCollider>().SetCenter({index % 70, 0, index / 70});
    world.RunSeconds(5);
    for ([[maybe_unused]] auto iteration : state)
        Budgets::AtMost("a step with 5,000 static colliders", StepMilliseconds(500), 0.02, "ms");
}
BENCHMARK(StaticColliders)->Iterations(1);

} // namespace

double PhysicsFloorMilliseconds()
{
    TestWorld world;
    const std::vector<Puppet*> puppets = LoadCrowd(world, RagdollCount);
    return Quickest(
        [&]
        {
            BareRagdolls ragdolls(puppets);
            const auto fall = [&]
            {
                for (int step = 0; step < FallSteps; ++step)
                    ragdolls.Step();
            };
            return Budgets::Milliseconds(fall) / FallSteps;
        });
}

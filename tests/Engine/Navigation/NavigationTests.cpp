/*
 * Builds a navigation mesh from the colliders of one small scene, then queries it and lets agents
 * walk on it. Each test calls Build itself, because the mesh does not exist before that and
 * changes to the scene reach it through another build. The agent tests then run frames and judge
 * where the walker ended up, covering rebuilds, sliding, passing, bad input and slopes.
 */
#include "Support/TestWorld.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"

#include <gtest/gtest.h>

namespace
{

/// A yard 20 square with a thin wall part of the way across, and a second yard that a bridge can join to it.
class NavigationTest : public testing::Test
{
protected:
    NavigationTest()
    {
        // The wall covers z from -10 to 4, so the way round it lies beyond its end at z = 4. The
        // top of Far Yard is at y = 1, and the tilted bridge climbs to it from the first yard's
        // edge at x = 10 to x = 20.
        world.Load(R"(
- {name: Yard, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}, NavMeshSurface: {}}
- {name: Wall, position: [0, 1, -3], BoxCollider: {size: [0.05, 2, 14]}}
- {name: Tower, position: [-6, 5, 6], rotation: [0, 30, 0], BoxCollider: {size: [4, 10, 4]}}
- {name: Tree, position: [7, 1, 7], CapsuleCollider: {radius: 0.5, height: 4}}
- {name: Zone, position: [0, 1, 7], BoxCollider: {size: 8, isTrigger: true}}
- {name: Bridge, active: false, position: [15, 0, 0], rotation: [0, 0, 5.7], BoxCollider: {size: [10.4, 1, 4]}}
- {name: Far Yard, position: [30, 0.5, 0], BoxCollider: {size: [20, 1, 20]}}
- {name: Walker, position: [-5, 0, -5], NavMeshAgent: {speed: 6}, CapsuleCollider: {center: [0, 1, 0]}}
)");
    }

    int Build() { return world.Find<NavMeshSurface>("Yard").BuildNavMesh(); }
    NavMeshAgent& Walker() { return world.Find<NavMeshAgent>("Walker"); }
    float WalkerDistanceTo(Vector3 point) { return glm::distance(Walker().GetTransform().Position(), point); }

    TestWorld world;
};

} // namespace

TEST_F(NavigationTest, QueriesSeeSolidsButNotTriggersOrAgents)
{
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
    Build();

    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -5}, {5, 0, -5}, path));
    ASSERT_GT(path.corners.size(), 2U);
    // The first turn has to lie round the wall's end at z = 4.
    EXPECT_GT(path.corners[1].z, 3.5f);
    // The fallback of 9 makes a ray that hits nothing fail the check, since only an x near -0.6
    // passes.
    EXPECT_NEAR(NavMesh::Raycast({-5, 1, -5}, {5, 0, -5}).value_or(Vector3(9)).x, -0.6f, 0.3f);
    // This ray runs through Zone, which is a trigger and must not block it.
    EXPECT_FALSE(NavMesh::Raycast({-2, 0, 7}, {4, 0, 7}));

    EXPECT_NEAR(NavMesh::SamplePosition({-5, 0.2f, -5}, 0.3f).value_or(Vector3(9)).y, 0, 0.01f);
    EXPECT_FALSE(NavMesh::SamplePosition({-6, 0, 6}, 1.5f)) << "inside the tower";
    EXPECT_FALSE(NavMesh::SamplePosition({7, 0, 7}, 0.5f)) << "inside the tree";
    EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 0}, 1));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 7}, {INFINITY, 0, 0}, path));
}

TEST_F(NavigationTest, AnAgentWalksOnThroughARebuildThatOpensItsWay)
{
    const int whole = Build();
    // Nothing has changed since the first build, so there is nothing to do again.
    EXPECT_EQ(Build(), 0);
    const Vector3 goal(30, 1, 5);
    ASSERT_TRUE(Walker().SetDestination(goal));
    world.RunSeconds(8);
    // With the bridge inactive the goal cannot be reached, so the agent goes as far as the yard's
    // edge at x = 10 lets it.
    EXPECT_NEAR(Walker().GetTransform().Position().x, 9.5f, 0.5f);

    world.Find("Bridge").SetActive(true);
    EXPECT_LE(Build(), whole / 4);
    // No new destination is given: the agent must keep its goal through the rebuild and go on by
    // itself.
    world.RunSeconds(7);
    EXPECT_LT(WalkerDistanceTo(goal), 0.1f);
    EXPECT_EQ(Walker().Velocity(), Vector3());

    world.Find("Far Yard").SetActive(false);
    Build();
    EXPECT_FALSE(Walker().IsOnNavMesh());
}

TEST_F(NavigationTest, AnAgentStopsResumesSlidesAndCanBePutElsewhere)
{
    Build();
    Walker().SetDestination({-5, 0, 1});
    Walker().SetStopped(true);
    world.RunSeconds(1);
    EXPECT_LT(WalkerDistanceTo({-5, 0, -5}), 0.01f);
    Walker().SetStopped(false);
    world.RunSeconds(0.4f);
    EXPECT_LT(glm::distance(Walker().Velocity(), Vector3(0, 0, 6)), 0.1f) << "straight and at full speed";
    world.RunSeconds(1.6f);
    EXPECT_LT(WalkerDistanceTo({-5, 0, 1}), 0.1f);

    // Thirty moves of 0.1 would lead to (-1, 0, -2) on open ground. The wall holds x at about 0.6
    // while z still gets its full 3 units, which is the slide.
    Walker().GetTransform().SetPosition({2, 0, -5});
    for (int frame = 0; frame < 30; ++frame)
    {
        Walker().Move({-0.1f, 0, 0.1f});
        world.RunFrames(1);
    }
    EXPECT_LT(WalkerDistanceTo({0.6f, 0, -2}), 0.3f);
}

TEST_F(NavigationTest, AgentsPassEachOther)
{
    Build();
    auto& other = Instantiate(world.Find("Walker"), {-5, 0, 1}, {}).RequireComponent<NavMeshAgent>();
    other.SetDestination({-5, 0, -5});
    Walker().SetDestination({-5, 0, 1});
    for (int frame = 0; frame < 240; ++frame)
    {
        world.RunFrames(1);
        // Checked in every frame, since the two swap places on one line and would otherwise walk
        // through each other.
        ASSERT_GT(WalkerDistanceTo(other.GetTransform().Position()), 0.85f);
    }
    EXPECT_LT(WalkerDistanceTo({-5, 0, 1}), 0.1f);
}

TEST_F(NavigationTest, BadInputAndAMissingMeshLeaveAnAgentWhereItIs)
{
    // Tries all three ways of steering with one vector and expects the walker to stay at its
    // start. It runs without a mesh, with a vector that is not a number, and after the surface is
    // switched off.
    const auto push = [&](Vector3 vector)
    {
        EXPECT_FALSE(Walker().SetDestination(vector));
        Walker().Move(vector);
        Walker().SetVelocity(vector);
        world.RunFrames(5);
        EXPECT_LT(WalkerDistanceTo({-5, 0, -5}), 0.01f);
    };
    push({1, 0, 1});
    Build();
    EXPECT_TRUE(Walker().IsOnNavMesh());
    push({NAN, 0, 1});
    world.Find("Yard").SetActive(false);
    push({1, 0, 1});
}

TEST_F(NavigationTest, AnAgentPressedAgainstTheEdgeOfASlopeKeepsToItsHeight)
{
    // Askew, so that rounding puts points of the edge just outside the mesh.
    Transform& bridge = world.Find("Bridge").GetTransform();
    bridge.SetRotation(AngleAxis(8, Axis3::Up) * bridge.Rotation());
    world.Find("Bridge").SetActive(true);
    Build();
    for (const bool isPushed : {false, true})
    {
        Walker().GetTransform().SetPosition({11, 0.1f, 1});
        for (int frame = 0; frame < 80; ++frame)
        {
            // Both ways of moving press towards +z, against the bridge's side, and towards +x,
            // which is uphill. Height must therefore grow in every frame; a step that lost it at
            // the edge would fail here.
            const Vector3 before = Walker().GetTransform().Position();
            if (isPushed)
                Walker().Move({0.1f, 0, 0.1f});
            else
                Walker().SetVelocity({6, 0, 6});
            world.RunFrames(1);
            const Vector3 now = Walker().GetTransform().Position();
            ASSERT_GT(now.y, before.y) << "frame " << frame << ", pushed " << isPushed;
        }
    }
}

/*
 * Builds land and scattered stones from outlines written as content, then checks them by casting
 * rays down at the ground and by looking at mesh vertices. Both tests share one set of models,
 * with a bay and a road whose edges are easy to compute.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Model.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// A square of 10 with a bay cut into its north side, listed clockwise.
constexpr const char* LandModels = R"(
Bay: !Outline {rounding: 0, points: [[-5, -5], [-5, 5], [-2, 5], [-2, 0], [2, 0], [2, 5], [5, 5], [5, -5]]}
Road: !Outline {width: 2, points: [[-5, -3], [5, -3]]}
Land: !Model {parts: [{shape: Land, outline: {points: [[0, 5], [5, -5], [-5, -5]]}, color: white, slope: {bands: [{out: 1, y: -1}]}}]}
Stones: !Model {parts: [{size: 0.001, scatter: 40, outline: Test/Bay, avoid: [Test/Road]}]}
)";

TEST(Land, IsSolidInsideItsOutlineAndNowhereElse)
{
    TestWorld world;
    world.Content().Write("models/Test.yaml", LandModels);
    world.Load("[{name: Isle, position: [0, 2, 0], Ground: {outline: Test/Bay}}]");
    world.RunFrames(2);

    const auto groundAt = [](float x, float z)
    { return Physics::Raycast({x, 5, z}, -Axis3::Up, 10, LayerMask::All(), Triggers::Ignore); };
    ASSERT_TRUE(groundAt(-4.8f, 4.8f));
    // The ray starts at a height of 5 and the ground lies at 2. The point is 0.2 from a corner,
    // which a rounding of 0 leaves in place.
    EXPECT_NEAR(groundAt(-4.8f, 4.8f)->distance, 3, 0.01);
    EXPECT_TRUE(groundAt(3, 3.1f));
    EXPECT_FALSE(groundAt(0, 3.1f));
    EXPECT_FALSE(groundAt(5.2f, 0.1f));
}

TEST(Land, FacesUpWhicheverWayItIsListedAndScattersOnlyWhereAsked)
{
    TestWorld world;
    world.Content().Write("models/Test.yaml", LandModels);
    ContentLibrary& library = GetSystem<ContentLibrary>();

    for (const MeshVertex& vertex : library.Load<Model>("Test/Land").GetMesh().vertices)
        EXPECT_GT(vertex.normal.y, 0);

    const Mesh& stones = library.Load<Model>("Test/Stones").GetMesh();
    // The checks in the loop would all pass on an empty mesh.
    EXPECT_FALSE(stones.vertices.empty());
    for (const MeshVertex& vertex : stones.vertices)
    {
        const Vector3 at = vertex.position;
        // The bay spans x from -2 to 2 north of z = 0, and the road z from -4 to -2. The margin of
        // 0.01 leaves room for the stones' own size of 0.001.
        EXPECT_FALSE(std::abs(at.x) < 1.99f && at.z > 0.01f) << "in the bay";
        EXPECT_FALSE(std::abs(at.z + 3) < 0.99f) << "on the road";
    }
}

} // namespace

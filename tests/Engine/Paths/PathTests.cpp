/*
 * Checks paths by distance: that they meet their points in order, move evenly, and cope with
 * points that coincide or are not numbers. The looped spline adds wrapping past its ends and
 * following its object's transform.
 */
#include "Engine/Paths/LoopedSpline.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(BezierPath, PassesThroughUnevenPointsInOrderAtAnEvenSpeed)
{
    const std::vector<Vector3> points{{0, 0, 0}, {1, 1, 0}, {9, 2, 0}, {8, -3, 0}, {0, -1, 0}};
    const BezierPath path(points);

    // Below zero, so the first point may lie at distance 0.
    float previous = -1;
    for (const Vector3& point : points)
    {
        const float distance = path.ClosestDistance(point);
        EXPECT_GT(distance, previous);
        EXPECT_LT(glm::distance(path.PointAtDistance(distance), point), 1e-3f);
        previous = distance;
    }
    // Each hundredth of the path must cover a hundredth of its length, within 5 percent, however
    // uneven the points are.
    for (float step = 0; step < 100; ++step)
        EXPECT_NEAR(glm::distance(path.PointAt(step / 100), path.PointAt((step + 1) / 100)) * 100 / path.Length(), 1,
                    0.05);
    EXPECT_EQ(path.PointAt(-1), points.front());
    EXPECT_EQ(path.PointAt(2), points.back());
}

TEST(BezierPath, DegeneratePointsSpreadNothing)
{
    const Vector3 point(1, 2, 3);
    const BezierPath still(std::vector{point, point, Vector3(NAN), point});
    EXPECT_EQ(still.Length(), 0);
    EXPECT_EQ(still.PointAt(0.5f), point);

    const BezierPath thereAndBack(std::vector{point, point + Axis3::Right, point});
    EXPECT_NEAR(thereAndBack.Length(), 2, 1e-3);
    EXPECT_EQ(thereAndBack.PointAt(NAN), point);
}

TEST(LoopedSpline, WrapsInWorldSpaceWithTheNormalOnItsLeft)
{
    TestWorld world;
    world.Load("- {name: Loop, position: [10, 0, 0], LoopedSpline: {points: [[0,2,0], [2,0,0], [0,-2,0], [-2,0,0]]}}");
    const auto& loop = world.Find<LoopedSpline>("Loop");
    const float quarter = loop.Length() / 4;

    // All three distances name one place after wrapping, the loop's second point at 10 + 2 = 12.
    // The path heads down there, so its left is +x.
    for (const float distance : {quarter, 5 * quarter, -3 * quarter})
    {
        EXPECT_LT(glm::distance(loop.PointAtDistance(distance), Vector3(12, 0, 0)), 1e-3f);
        EXPECT_LT(glm::distance(loop.NormalAtDistance(distance), Axis3::Right), 1e-2f);
    }
    // The nearest point is the fourth, at (8, 0, 0), three quarters of the way round.
    EXPECT_NEAR(loop.ClosestDistance({5, 0, 1}), 3 * quarter, 1e-3);

    loop.GetTransform().SetPosition({});
    EXPECT_EQ(loop.PointAtDistance(0), Vector3(0, 2, 0));
}

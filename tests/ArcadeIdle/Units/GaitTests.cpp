#include "Support/IslandArena.h"

#include <gtest/gtest.h>

namespace Implementations::Arcade
{

namespace
{

struct Gait
{
    float speed = 0;
    float slip = 0; // how fast a foot on the ground moves, on average
};

/// Walks the hero straight on with the stick pushed this far. A foot is on the ground while its ankle is as low as
/// it ever comes, or nearly.
Gait Walk(float push)
{
    IslandArena arena;
    arena.Open();
    const Transform& hero = arena.Hero().GetTransform();
    const std::array feet{&arena.Hero().GetGameObject().FindDescendant("LeftFoot")->GetTransform(),
                          &arena.Hero().GetGameObject().FindDescendant("RightFoot")->GetTransform()};
    arena.Hold({0, push});
    arena.RunSeconds(1.5f);

    constexpr int Frames = 240;
    std::vector<std::array<Vector3, 2>> track;
    const Vector3 start = hero.Position();
    for (int frame = 0; frame <= Frames; ++frame)
    {
        if (frame > 0)
            arena.RunFrames(1);
        track.push_back({feet[0]->Position() - Vector3(0, hero.Position().y, 0),
                         feet[1]->Position() - Vector3(0, hero.Position().y, 0)});
    }
    float ground = std::numeric_limits<float>::max();
    for (const auto& pair : track)
        ground = std::min({ground, pair[0].y, pair[1].y});
    double slid = 0;
    for (size_t frame = 1; frame < track.size(); ++frame)
    {
        for (size_t foot = 0; foot < 2; ++foot)
        {
            const Vector3 now = track[frame][foot], then = track[frame - 1][foot];
            if (now.y < ground + 0.02f && then.y < ground + 0.02f)
                slid += std::hypot(now.x - then.x, now.z - then.z);
        }
    }
    const float seconds = Frames / 60.0f;
    const Vector3 covered = hero.Position() - start;
    return {std::hypot(covered.x, covered.z) / seconds, static_cast<float>(slid) / seconds};
}

// From a creep through the blends of stroll, walk and run. Left to the clips, a stroll slid by up to 2 units a
// second.
TEST(Gaits, FeetStayWhereTheyStand)
{
    float slowest = 0;
    for (float push : {0.08f, 0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 1.0f})
    {
        const Gait gait = Walk(push);
        EXPECT_GT(gait.speed, slowest) << push;
        EXPECT_LT(gait.slip, 0.15f) << "at a push of " << push << ", " << gait.speed << " units a second";
        slowest = gait.speed;
    }
}

} // namespace

} // namespace Implementations::Arcade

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

/// Follows a unit for four seconds. A foot is on the ground while its ankle is as low as it ever comes, or nearly.
Gait Watch(IslandArena& arena, const GameObject& unit)
{
    const Transform& body = unit.GetTransform();
    const std::array feet{&unit.FindDescendant("LeftFoot")->GetTransform(),
                          &unit.FindDescendant("RightFoot")->GetTransform()};
    constexpr int Frames = 240;
    std::vector<std::array<Vector3, 2>> track;
    const Vector3 start = body.Position();
    for (int frame = 0; frame <= Frames; ++frame)
    {
        if (frame > 0)
            arena.RunFrames(1);
        const Vector3 ground(0, body.Position().y, 0);
        track.push_back({feet[0]->Position() - ground, feet[1]->Position() - ground});
    }
    float lowest = std::numeric_limits<float>::max();
    for (const auto& pair : track)
        lowest = std::min({lowest, pair[0].y, pair[1].y});
    double slid = 0;
    for (size_t frame = 1; frame < track.size(); ++frame)
    {
        for (size_t foot = 0; foot < 2; ++foot)
        {
            const Vector3 now = track[frame][foot], then = track[frame - 1][foot];
            if (now.y < lowest + 0.02f && then.y < lowest + 0.02f)
                slid += std::hypot(now.x - then.x, now.z - then.z);
        }
    }
    const float seconds = Frames / 60.0f;
    const Vector3 covered = body.Position() - start;
    return {std::hypot(covered.x, covered.z) / seconds, static_cast<float>(slid) / seconds};
}

// From a creep through the blends of stroll, walk and run, and each of them alone. Left to the clips, a stroll slid
// by up to a unit a second; a walk whose foot came down still swinging was let go at once.
TEST(Gaits, TheHerosFeetStayWhereTheyStand)
{
    float slowest = 0;
    for (float push : {0.08f, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.65f, 0.75f, 1.0f})
    {
        IslandArena arena;
        arena.Open();
        arena.Hold({0, push});
        arena.RunSeconds(1.5f);
        const Gait gait = Watch(arena, arena.Hero().GetGameObject());
        EXPECT_GT(gait.speed, slowest) << push;
        EXPECT_LT(gait.slip, 0.15f) << "at a push of " << push << ", " << gait.speed << " units a second";
        slowest = gait.speed;
    }
}

TEST(Gaits, AnEnemysFeetStayWhereTheyStand)
{
    for (const char* kind : {"Scout", "Lancer", "Brute", "Guardian"})
    {
        IslandArena arena;
        arena.Open(
            fmt::format("- {{name: Group, EntitySpawner: {{}}, children: [{{name: Foe, template: Island/Units/{}, "
                        "position: [0, 0, 30], set: {{TargetDetector: {{_detectionRadius: 40}}, "
                        "CommonEnemyBehaviour: {{_chasingRadius: 50}}}}}}]}}\n",
                        kind));
        arena.Hero().GetHealth().ToggleImmortal(true);
        arena.RunSeconds(0.5f);
        const Gait gait = Watch(arena, arena.Enemy("Foe").GetGameObject());
        EXPECT_GT(gait.speed, 1) << kind;
        EXPECT_LT(gait.slip, 0.15f) << kind << " at " << gait.speed << " units a second";
    }
}

} // namespace

} // namespace Implementations::Arcade

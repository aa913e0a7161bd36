/*
 * Plays small fights on a loaded arena and checks who is targeted, when a blow lands and how a
 * chase ends. The fixture's string builders each return one or more YAML entries, which a test
 * joins and passes to Open; gestures and simulated time then drive the hero. Checks compare health
 * lost, state names and positions. Because blows land at a moment inside an animation, many tests
 * first wait for a state and then step a fixed time from it, so the durations belong to the
 * shipped animations and stats.
 */
#include "ArcadeIdle/Units/Enemies/DummyBehaviour.h"
#include "ArcadeIdle/Units/TargetDetector.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMesh.h"
#include "Support/IslandArena.h"

#include <gtest/gtest.h>

#include <set>

namespace Implementations::Arcade
{

namespace
{

class IslandUnits : public testing::Test, protected IslandArena
{
protected:
    // Ends in a newline so that several entries can be joined with + into one scene. Doubled
    // braces are how fmt prints a single one. The 1000 health outlasts the few hits a test deals,
    // and one hit of 1000 kills.
    static std::string Dummy(std::string_view name, float x, float z, int priority = 0)
    {
        return fmt::format("- {{name: {}, template: Island/Units/Dummy, position: [{}, 0, {}], set: {{DummyBehaviour: "
                           "{{_maxHealth: 1000, _priority: {}}}}}}}\n",
                           name, x, z, priority);
    }

    /// An enemy named "Foe" that sees the hero from afar, with health to spare.
    static std::string Foe(float z, std::string_view fields = "_chasingRadius: 30", std::string_view kind = "Scout")
    {
        // The foe hangs under a Group with a spawner, not at the top of the scene. Its damage stat
        // is 7.8, yet the tests expect the hero to lose 7 a hit, so the fraction has to be dropped
        // on the way. The fields argument is pasted into the behaviour's own map, after _data.
        return fmt::format(R"(- name: Group
  EntitySpawner: {{}}
  children:
    - name: Foe
      template: Island/Units/{}
      position: [0, 0, {}]
      set:
        TargetDetector: {{_detectionRadius: 11}}
        CommonEnemyBehaviour:
          {{_data: {{_stats: [!MaxHealthStat {{_levelValues: [1000]}}, !DamageStat {{_levelValues: [7.8]}}]}}, {}}}
)",
                           kind, z, fields);
    }

    static std::string Wall(float z, float width)
    {
        return fmt::format(
            "- {{layer: Environment, name: Wall, position: [0, 1, {}], BoxCollider: {{size: [{}, 2, 0.6]}}}}\n", z,
            width);
    }

    // Measures net loss, so healing brings it back towards 0. It serves the hero, foes and dummies
    // alike.
    static float Lost(const ICombatTarget& target)
    {
        return target.GetHealth().MaxHealth() - target.GetHealth().CurrentHealth();
    }
    DummyBehaviour& DummyNamed(std::string_view name) const { return Find<DummyBehaviour>(name); }
    bool HeroFindsTarget()
    {
        return RunUntil([&] { return Hero().TargetExtist(); });
    }
    bool FoeWindsUp()
    {
        // Returns at the start of the swing, before its damage; callers time their dodge or hit
        // from here.
        return RunUntil([&] { return Enemy("Foe").GetAnimator().StateName() == "Strike"; });
    }
};

TEST_F(IslandUnits, TheDetectorPrefersPriorityThenNearnessAmongTheLiving)
{
    // Far (4 away) and Farther (4.5) share priority 1, so distance decides between them, and both
    // beat Near, which is closer at 2 but has priority 0. Outside has the highest priority, 9, yet
    // at 5.8 it must not be chosen even when nobody else is left.
    Open(Dummy("Near", 2, 0) + Dummy("Far", -4, 0, 1) + Dummy("Farther", 0, 4.5f, 1) + Dummy("Outside", 0, -5.8f, 9));
    auto& detector = Hero().RequireComponent<TargetDetector>();
    for (const char* expected : {"Far", "Farther", "Near"})
    {
        ASSERT_EQ(detector.GetTarget(), &DummyNamed(expected)) << expected;
        Hero().FindTarget();
        // The hit equals the dummy's full health. No frame runs before the next check, so the hero
        // has to drop a dead target at once, not at its next update.
        DummyNamed(expected).TakeHit(1000, Hero().Body());
        EXPECT_FALSE(Hero().TargetExtist());
    }
    EXPECT_EQ(detector.GetTarget(), nullptr);
}

TEST_F(IslandUnits, EachSwingOfTheComboDiffersAndHurtsOnceAtItsEvent)
{
    Open(Dummy("Dummy", 0, 1.5f));
    ASSERT_TRUE(HeroFindsTarget());
    std::vector<std::string> swings;
    // Six distinct swings make up the combo, so the seventh must repeat the first.
    for (int swing = 0; swing < 7; ++swing)
    {
        const float before = Lost(DummyNamed("Dummy"));
        Release();
        RunFrames(2);
        Release(); // too early to count
        swings.emplace_back(Hero().GetAnimator().StateName());
        EXPECT_EQ(Lost(DummyNamed("Dummy")), before);
        // Waiting for the damage before the next tap keeps the swings apart, one hit per accepted
        // tap.
        ASSERT_TRUE(RunUntil([&] { return Lost(DummyNamed("Dummy")) > before; }, 1)) << swings.back();
    }
    // Gives a wrongly queued tap time to land; the early taps would then push the total above
    // seven hits.
    RunSeconds(2);
    EXPECT_EQ(Lost(DummyNamed("Dummy")), 7 * Hero().Damage());
    EXPECT_EQ(std::set(swings.begin(), swings.end()).size(), 6U);
    EXPECT_EQ(swings.back(), swings.front());
}

// The blend back to rest must never swallow a swing, which would then stay pending.
TEST_F(IslandUnits, ATapLandsHoweverLongAfterTheLastHit)
{
    Open(Dummy("Dummy", 0, 1.5f));
    ASSERT_TRUE(HeroFindsTarget());
    // Tries each pause from 0 to 69 frames, so that a tap falls on every frame of the blend.
    // ResetState has to restore the health first, or the wait below would succeed on the previous
    // hit.
    for (int pause = 0; pause < 70; ++pause)
    {
        DummyNamed("Dummy").ResetState();
        RunFrames(pause);
        Release();
        ASSERT_TRUE(RunUntil([&] { return Lost(DummyNamed("Dummy")) > 0; }, 1)) << pause;
    }
}

TEST_F(IslandUnits, ATapDashesUnlessItEndsAWalkAndADragLeavesCombat)
{
    Open(Dummy("Dummy", 0, 5));
    ASSERT_TRUE(HeroFindsTarget());
    // This release ends a walk, so it only stops the hero. The next one has no hold before it and
    // counts as a tap.
    Hold({0, 0.3f});
    RunFrames(3);
    Release();
    EXPECT_EQ(Hero().CurrentState(), Hero().MovementState());

    Release();
    EXPECT_EQ(Hero().CurrentState(), Hero().DashState());
    ASSERT_TRUE(RunUntil([&] { return Hero().CurrentState() == Hero().CombatState(); }, 1));
    EXPECT_EQ(Lost(DummyNamed("Dummy")), Hero().Damage());

    // A swing is started and then dragged away from: the loss stays at the single hit of the dash,
    // so the drag has cancelled the swing.
    Release();
    Hold({0, -1});
    RunSeconds(1.5f);
    EXPECT_EQ(Lost(DummyNamed("Dummy")), Hero().Damage());
    EXPECT_LT(Hero().BodyPosition().z, -1);
    EXPECT_FALSE(Hero().TargetExtist());
    EXPECT_EQ(Hero().GetAnimator().StateName(), "Move");
}

TEST_F(IslandUnits, ABlockedDashEndsWithoutAHit)
{
    Open(Dummy("Dummy", 0, 5) + Wall(2, 20));
    ASSERT_TRUE(HeroFindsTarget());
    Release();
    // The wall at z 2 stops the hero short of the dummy at 5, so the dash cannot end by arriving.
    // It is still running at 0.9 s and has given up by 1.1 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Hero().CurrentState(), Hero().DashState());
    RunSeconds(0.2f);
    EXPECT_EQ(Hero().CurrentState(), Hero().MovementState());
    EXPECT_EQ(Lost(DummyNamed("Dummy")), 0);
    EXPECT_LT(Hero().BodyPosition().z, 2);
}

TEST_F(IslandUnits, AnEnemyPathsRoundAWallAndStaysOnTheMesh)
{
    Open(Foe(8) + Wall(4, 8));
    float widest = 0;
    // Runs as the wait's condition, so the path is sampled throughout the chase and not just at
    // its end.
    const auto isHit = [&]
    {
        const Vector3 position = Enemy("Foe").BodyPosition();
        EXPECT_TRUE(NavMesh::SamplePosition(position, 0.1f));
        widest = std::max(widest, std::abs(position.x));
        return Lost(Hero()) > 0;
    };
    ASSERT_TRUE(RunUntil(isHit));
    // The wall is 8 wide and centred on x 0, so its ends lie at 4 on either side; going beyond
    // that proves a detour.
    EXPECT_GT(widest, 4);
    EXPECT_EQ(Lost(Hero()), 7);
}

TEST_F(IslandUnits, AnEnemyGivesUpAtItsLeashWalksHomeAndHeals)
{
    Open(Foe(10, "_chasingRadius: 4"));
    CommonEnemyBehaviour& foe = Enemy("Foe");
    // The hit does two jobs: it makes the hero the foe's target from afar, and it leaves 300
    // health to win back at home.
    foe.TakeHit(300, Hero().Body());
    EXPECT_EQ(foe.Target(), &Hero());
    // Home is z 10 and the chasing radius 4, so the leash ends at z 6. The foe then lingers there:
    // it still has its target after 1.8 s and has lost it by 2.2 s.
    ASSERT_TRUE(RunUntil([&] { return foe.BodyPosition().z < 6; }));
    Hold({0, -1});
    RunSeconds(1.8f);
    EXPECT_TRUE(foe.TargetExtist());
    EXPECT_GT(foe.BodyPosition().z, 5.7f);

    RunSeconds(0.4f);
    EXPECT_FALSE(foe.TargetExtist());
    // Giving up does not heal by itself; the health returns only after the foe is home and
    // searching again.
    EXPECT_EQ(Lost(foe), 300);
    ASSERT_TRUE(RunUntil([&] { return foe.searchTarget; }));
    EXPECT_NEAR(foe.BodyPosition().z, 10, 0.2f);
    EXPECT_TRUE(RunUntil([&] { return Lost(foe) == 0; }));
}

TEST_F(IslandUnits, EveryKindWindsUpLongEnoughToBeDodged)
{
    for (const char* kind : {"Scout", "Lancer", "Brute", "Guardian"})
    {
        SCOPED_TRACE(kind);
        Open(Foe(5, "_chasingRadius: 30", kind));
        ASSERT_TRUE(FoeWindsUp());
        RunSeconds(0.45f);
        EXPECT_EQ(Lost(Hero()), 0);
        ASSERT_TRUE(RunUntil([&] { return Lost(Hero()) > 0; }, 1));

        // Without waiting for the first swing to end, FoeWindsUp would match that same swing
        // again.
        ASSERT_TRUE(RunUntil([&] { return Enemy("Foe").GetAnimator().StateName() != "Strike"; }));
        ASSERT_TRUE(FoeWindsUp());
        RunSeconds(0.2f);
        // The hero reacts 0.2 s into the swing and walks away. The loss stays at 7, the first hit
        // alone, so the second one missed.
        Hold({0, -1});
        RunSeconds(1.2f);
        Hold({});
        EXPECT_EQ(Lost(Hero()), 7);
    }
}

TEST_F(IslandUnits, AHitBreaksASwingUnlessStunsAreIgnoredAndDeathAlwaysDoes)
{
    struct Case
    {
        const char* fields;
        float damage;
        float heroLoses;
    };
    for (const Case& test :
         {Case{"_ignoreStun: false", 1, 0}, {"_ignoreStun: true", 1, 7}, {"_ignoreStun: true", 1000, 0}})
    {
        Open(Foe(3, test.fields));
        ASSERT_TRUE(FoeWindsUp());
        // Stays under the 0.45 s in which no kind has hit yet, so the blow is still pending when
        // the foe is struck. The 0.8 s afterwards would be enough for it to land.
        RunSeconds(0.42f);
        Enemy("Foe").TakeHit(test.damage, Hero().Body());
        RunSeconds(0.8f);
        EXPECT_EQ(Lost(Hero()), test.heroLoses) << test.fields << ' ' << test.damage;
    }
}

} // namespace

} // namespace Implementations::Arcade

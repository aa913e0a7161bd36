/*
 * Plays the hero and his blade through touches in a nearly empty room: aiming, throwing,
 * teleporting, hitting and dying. A press and pull throws the blade, and a touch while it is away
 * takes the hero to it, which is how most tests place him. The arena starts its level on
 * construction, so tests can throw at once. Obstacles and targets are given as scene text, and
 * results are read from positions, velocities, health and the sounds heard.
 */
#include "Engine/Physics/Physics.h"
#include "Game/Units/Health/Health.h"
#include "Game/Units/Health/Shield.h"
#include "Game/Units/Player/PlayerController.h"
#include "Game/Weapons/PlayerWeaponChanger.h"
#include "Support/LevelGame.h"

#include <gtest/gtest.h>

namespace
{

/// A level under way, in a room that holds only the given objects.
struct HeroArena : LevelGame
{
    // The room replaces level 4's own contents, so nothing but the given objects can disturb a
    // throw.
    explicit HeroArena(const std::string& objects = {}) : LevelGame(4, {}, EmptyRoom(4, objects)) { StartLevel(); }

    Vector3 HeroPosition() const { return Hero().GetTransform().Position(); }
    Vector3 BladePosition() const { return Blade().GetTransform().Position(); }

    // Needs an object named Target that carries Health, and sets its points so that losses are
    // counted from a known number.
    Health& Target(int health) const
    {
        auto& target = Find("Target").RequireComponent<Health>();
        target.Setup(health);
        return target;
    }
};

TEST(Hero, AimsInSlowMotionAndThrowsAlongThePull)
{
    // A full pull as a share of the screen: 160 / 1080 is about 0.148, so a pull of 0.3 drags the
    // thumb by about 0.044.
    constexpr float FullPull = 160.0f / 1080;
    struct Case
    {
        float pull;
        float speed;
    };
    // The top speed is 17. A pull of 0.9 gives 0.9 of it, 15.3, while 0.3 still gives 0.7 of it,
    // 11.9. A pull of 0.1 throws nothing, and one of 2 counts as 1.
    for (const Case test : {Case{0.1f, 0}, Case{0.3f, 11.9f}, Case{0.9f, 15.3f}, Case{2, 17}})
    {
        SCOPED_TRACE(test.pull);
        HeroArena game;
        game.Press(LevelGame::Thumb);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.4f);
        game.Drag(LevelGame::Thumb + Vector2(test.pull * FullPull, 0));
        EXPECT_NEAR(game.Hero().Controller().Tension(), std::min(test.pull, 1.0f), 0.11f);
        game.Release();
        EXPECT_EQ(Time::Scale(), 1);
        // The blade leaves the hand between the fourth and the eighth frame, so the speed can be
        // read only after the second wait.
        game.RunFrames(4);
        EXPECT_TRUE(game.Blade().Connected()) << "still in the swing";
        game.RunFrames(4);
        EXPECT_NEAR(game.Blade().CurrentVelocity().x, test.speed, 0.3f);
        EXPECT_NEAR(game.Blade().CurrentVelocity().y, 0, 0.01f);
    }
}

TEST(Hero, TeleportsWithTheBladesMotionAndAQuickTapThrowsNothing)
{
    HeroArena game;
    game.Throw({1, 2});
    game.Wait(0.3f);
    // Position and velocity are copied before the tap, because the teleport changes both.
    const Vector3 blade = game.BladePosition();
    const Vector3 velocity = game.Blade().CurrentVelocity();

    game.Tap(LevelGame::Thumb);
    EXPECT_LT(glm::distance(game.HeroPosition(), blade), 0.6f);
    // The hero takes over 0.3 of the blade's velocity.
    EXPECT_LT(glm::distance(game.Hero().RequireComponent<Rigidbody>().Velocity(), velocity * 0.3f), 0.3f);
    game.Wait(0.5f);
    EXPECT_TRUE(game.Blade().Connected());
    EXPECT_EQ(game.TimesHeard("teleport"), 1);
}

TEST(Hero, SlowMotionNeverOutlastsTheTouch)
{
    HeroArena game;
    // One of these lets go in the very frame in which the blade leaves the hand.
    for (int frames = 0; frames < 18; ++frames)
    {
        game.Press(LevelGame::Thumb);
        game.Pull({0, 1});
        game.Release();
        // This second touch lands while the first throw is still in its swing, and is let go from
        // 0 to 17 frames later, to cover the moments before, at and after the blade's departure.
        game.Press(LevelGame::Thumb);
        game.RunFrames(frames);
        game.Release();
        ASSERT_EQ(Time::Scale(), 1) << frames;
        game.Wait(0.25f);
    }

    game.Press(LevelGame::Thumb);
    game.Pull({1, 1});
    // The app goes to the background with the thumb still down and no release follows, so slow
    // motion has to end without one.
    game.Background();
    game.Foreground();
    game.Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(game.Blade().Connected()) << "leaving the game is no throw";
}

TEST(Hero, ArrivesClearOfStoneAndOnTheBladesSide)
{
    struct Case
    {
        Vector2 direction;
        const char* where;
    };
    for (const Case& test : {Case{{0, 1}, "under a thin ledge"}, Case{{-1, 0.2f}, "at a wall"},
                             Case{{1, -1}, "on the floor"}, Case{{-0.8f, 1}, "in a corner"}})
    {
        SCOPED_TRACE(test.where);
        // The ledge spans 4 to 4.5 in height, so a body centre below 4 means that the hero arrived
        // on the side the blade struck from.
        HeroArena game("- {template: Ruins/Ledge, position: [0, 4.25, 0], scale: [10, 0.5, 2]}");
        bool struck = false;
        game.Blade().OnEnvironmentHit.Subscribe(&game, [&] { struck = true; });
        game.Throw(test.direction);
        ASSERT_TRUE(game.RunUntil([&] { return struck; }));
        // The touch comes right after the strike, while the blade is still at the stone, where the
        // body has least room.
        game.Press(LevelGame::Thumb);

        const ColliderBounds body = game.Hero().RequireComponent<BoxCollider>().Bounds();
        std::vector<Collider*> stone;
        // The box is shrunk by 0.1 on each side, so that resting against stone does not count as
        // being inside it.
        Physics::OverlapBox(body.center, body.extents - 0.1f, {}, LayerMask::Of(NameToLayer("Environment")), stone);
        EXPECT_TRUE(stone.empty());
        EXPECT_LT(body.center.y, 4);
    }
}

TEST(Hero, IsNotWedgedBetweenAPropAndTheStoneAboveIt)
{
    // The stone spans 3 to 5 in height, which leaves the hero only the gap between it and the top
    // of the crate.
    HeroArena game(R"(
- {template: Ruins/Ledge, position: [0, 4, 0], scale: [10, 2, 2]}
- {template: Props/Crate}
)");
    game.Throw({3, 1.3f});
    // The blade has to be over the crate when the hero follows it, since that is where he could
    // get stuck.
    ASSERT_TRUE(game.RunUntil([&] { return game.BladePosition().x > -0.3f; }));
    game.Tap(LevelGame::Thumb);
    game.Wait(2);

    EXPECT_GT(game.HeroPosition().x, -2);
    EXPECT_NEAR(game.HeroPosition().y, 0, 0.1f);
}

TEST(Hero, DiesOfAnArmedDeathDealerUnlessTheLevelIsWon)
{
    // The doubled braces come out as single ones, and the flag prints as true or false, which the
    // scene text reads as it is.
    const auto spikes = [](bool armed)
    {
        return fmt::format("- {{name: Spikes, position: [2, 1, 0], BoxCollider: {{size: 4, isTrigger: true}}, "
                           "DeathDealer: {{Damageable: {}}}}}",
                           armed);
    };
    for (const auto& [armed, won] : {std::pair{true, false}, std::pair{false, false}, std::pair{true, true}})
    {
        HeroArena game(spikes(armed));
        game.Throw({1, 0});
        game.Wait(0.3f);
        game.Press(LevelGame::Thumb);
        // The win comes after the touch that takes him into the spikes but before time runs on, so
        // it has to protect him from a contact already due.
        if (won)
            game.Level().ComplateLevel();
        game.Wait(0.2f);
        const bool dies = armed && !won;
        EXPECT_EQ(game.Hero().IsAlive(), !dies);
        // Death ends the level as well as a win does; only the unarmed case leaves it running.
        EXPECT_EQ(game.Level().LevelFinished(), dies || won);
        EXPECT_EQ(game.TimesHeard("hero-death"), dies ? 1 : 0);
    }
}

TEST(Hero, CannotBeHealedAndDiesOfASourceThatIsGone)
{
    HeroArena game;
    game.Hero().ChangeHealth(5, nullptr);
    EXPECT_TRUE(game.Hero().IsAlive());
    // One point still kills him after the gain of 5, so the healing was not stored. The null
    // source stands for an attacker that no longer exists.
    game.Hero().ChangeHealth(-1, nullptr);
    game.Wait(2);
    EXPECT_FALSE(game.Hero().IsAlive());
    EXPECT_LT(game.Hero().GetGameObject().FindDescendant("Head")->GetTransform().Position().y, 1) << "he has fallen";
}

TEST(Hero, EndsWithOneBladeHoweverSwapsOverlap)
{
    HeroArena game;
    game.Throw({0, 1});
    int announced = 0;
    game.Hero().WeaponChanger().OnWeaponChanged.Subscribe(&game, [&] { ++announced; });
    // The requests come in one frame, right after a throw, so they overlap each other and the
    // blade that is leaving.
    for (int swap = 0; swap < 3; ++swap)
        game.Hero().WeaponChanger().SetWeapon("blade_kestrel");
    game.Hero().WeaponChanger().SetWeapon("coins");
    game.Tap(LevelGame::Thumb);
    game.Wait(0.2f);

    // Hidden blades are counted too, so one left over from an abandoned swap would be found.
    EXPECT_EQ(game.All<Throwblade>(Inactive::Include).size(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(game.Blade().Connected());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(Blade, CostsTheOwnerOfHitBoxesOnePointAFlightAndAnythingElseOneAContact)
{
    struct Case
    {
        const char* components;
        bool immortal;
        int lost;
    };
    // The two boxes lie one behind the other in the blade's path, so a single pass crosses both.
    const char* hitBoxes = R"(children: [
        {name: Front, position: [-0.5, 0, 0], BoxCollider: {size: [0.4, 8, 1], isTrigger: true}, HumanoidPart: {}},
        {name: Back, position: [0.5, 0, 0], BoxCollider: {size: [0.4, 8, 1], isTrigger: true}, HumanoidPart: {}}])";
    // In one flight the blade goes there and back. The owner of hit boxes loses 1 for it, a bare
    // collider loses 1 each way, which is 2, and an immortal loses nothing.
    for (const Case& test : {Case{hitBoxes, false, 1}, Case{hitBoxes, true, 0},
                             Case{"BoxCollider: {size: [0.4, 8, 1], isTrigger: true}", false, 2}})
    {
        HeroArena game(fmt::format("- {{name: Target, position: [3, 2, 0], Health: {{}}, {}}}", test.components));
        Health& target = game.Target(10);
        target.ToggleImmortal(test.immortal);
        game.Throw({1, 0});
        game.Wait(0.75f); // there, and back off the wall
        EXPECT_EQ(target.CurrentHealth(), 10 - test.lost);

        game.Throw({1, 0});
        game.Wait(0.4f);
        // A mortal target must have lost more than in the first flight, an immortal one still
        // nothing, so the limit of one point cannot outlast its flight.
        EXPECT_EQ(target.CurrentHealth() < 10 - test.lost, !test.immortal) << "a new flight strikes anew";
    }
}

TEST(Blade, IsThrownBackByAShieldAndComesToRestOnTheFloor)
{
    HeroArena game(
        "- {name: Shield, position: [1, 1.5, 0], BoxCollider: {size: [0.3, 2, 1]}, Shield: {_container: .}}");
    int hits = 0;
    game.First<Shield>().OnHitted.Subscribe(&game, [&] { ++hits; });
    game.Throw({1, 0});
    ASSERT_TRUE(game.RunUntil([&] { return hits == 1; }));
    // The speed is negative because the throw went to the right: the shield sends the blade back
    // at about 9.
    EXPECT_NEAR(game.Blade().CurrentVelocity().x, -9, 0.5f);

    game.Wait(5);
    EXPECT_LT(glm::length(game.Blade().CurrentVelocity()), 0.2f);
    EXPECT_LT(game.BladePosition().y, 0.35f);
    // Bouncing must not push the blade out of the plane of play.
    EXPECT_NEAR(game.BladePosition().z, 0, 0.01f);
}

TEST(LevelCamera, KeepsHeroAndBladeInViewUpATower)
{
    Playthrough::Files tower = LevelGame::EmptyRoom(4);
    std::string& scene = tower.front().second;
    // The room grows from 15 to 40 high by editing its text. The old size is 8 characters long,
    // and if it were not found, replace would throw and the test would fail here.
    scene.replace(scene.find("[10, 15]"), 8, "[10, 40]");
    LevelGame game(4, {}, tower);
    game.StartLevel();

    const auto isLost = [&]
    {
        // Screen height runs from 0 to 1 with 0.5 in the middle, so a point counts as lost within
        // 0.02 of either edge, as 0.985 does.
        return std::ranges::any_of(std::array{&game.Hero().PlayerCenterTransform(), &game.Blade().GetTransform()},
                                   [&](const Transform* seen)
                                   { return std::abs(game.ScreenPoint(seen->Position()).y - 0.5f) > 0.48f; });
    };
    for (int hop = 0; hop < 3; ++hop)
    {
        // Each later throw begins with a touch, which first brings the hero up to the blade, and
        // so he climbs.
        game.Throw({0, 1});
        EXPECT_FALSE(game.RunUntil(isLost, 0.6f)) << hop;
    }
    // This is higher than the room was before it grew, so the camera really had to follow.
    EXPECT_GT(game.Hero().GetTransform().Position().y, 20);
}

} // namespace

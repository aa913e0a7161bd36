/*
 * Tests what comes back on the island and what stays gone: groups of enemies, the hero at his
 * checkpoint, broken props and the level to return to. The arena tests build small scenes from
 * text, and some open the arena again on the same save to check what was kept. The visit tests go
 * through the whole game, by its buttons and a restart.
 */
#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Respawning/Checkpoints.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Levels/LevelDataManager.h"
#include "Support/IslandArena.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

namespace Implementations::Arcade
{

TEST(IslandRespawning, AGroupComesBackWholeAtItsPosesEvenWhileItSinks)
{
    IslandArena arena;
    arena.Open(R"(
- name: Group
  EntitySpawner: {_respawnTime: 1.5}
  children:
    - {name: First, template: Island/Units/Scout, position: [10, 0, 10]}
    - {name: Second, template: Island/Units/Scout, position: [-10, 0, 10]}
)");
    CommonEnemyBehaviour& first = arena.Enemy("First");
    CommonEnemyBehaviour& second = arena.Enemy("Second");
    first.TakeHit(1, arena.Hero().Body());
    arena.RunSeconds(1);
    first.TakeHit(1000, arena.Hero().Body());
    // Far longer than the respawn time of 1.5 seconds, yet First stays away, because Second is
    // still up.
    arena.RunSeconds(8);
    EXPECT_FALSE(first.Body().IsActiveSelf());

    second.TakeHit(1000, arena.Hero().Body());
    arena.RunSeconds(3.4f);
    // Second is caught halfway, below the ground and without colour, and the group's return must
    // undo both.
    EXPECT_LT(second.BodyPosition().y, -1);
    EXPECT_EQ(second.RequireComponent<Renderer>().monochrome, 1);

    arena.RunSeconds(4);
    for (const auto& [enemy, x] : {std::pair(&first, 10), std::pair(&second, -10)})
    {
        EXPECT_TRUE(enemy->CanBeFought());
        EXPECT_LT(glm::distance(enemy->BodyPosition(), Vector3(x, 0, 10)), 0.3f);
        EXPECT_TRUE(enemy->Agent().IsOnNavMesh());
        EXPECT_EQ(enemy->RequireComponent<Renderer>().monochrome, 0);
        EXPECT_EQ(enemy->GetAnimator().StateName(), "Stand");
        EXPECT_GT(enemy->Body().FindDescendant("Head")->GetTransform().Position().y, 1.1f);
    }
}

TEST(IslandRespawning, ACheckpointGivesWayOnlyToOneOfAtLeastItsPriority)
{
    const std::string checkpoints = R"(
- {name: Controller, CheckpointsController: {_checkpoints: [/Start, /Lower, /Equal]}}
- {name: Start, template: Island/Props/Checkpoint, position: [0, 0, -10], set: {CheckpointZone: {_id: start, _priority: 1}}}
- {name: Lower, template: Island/Props/Checkpoint, set: {CheckpointZone: {_id: lower, _priority: 0}}}
- {name: Equal, template: Island/Props/Checkpoint, position: [0, 0, 10], set: {CheckpointZone: {_id: equal, _priority: 1}}}
)";
    IslandArena arena;
    // This names none of the checkpoints below, which must not keep the hero from coming back.
    arena.Root().Resolve<::Game::SaveSystem::SaveManager>().SaveKeyData(CheckpointsController::DataKey, "gone");
    arena.Open(checkpoints);
    const auto walkToAndDie = [&](float z)
    {
        arena.Hold({0, 1});
        EXPECT_TRUE(arena.RunUntil([&] { return arena.Hero().BodyPosition().z > z; }));
        arena.Hold({});
        // Far off and below the ground, which brings the hero down within two frames.
        arena.Hero().GetTransform().SetPosition({100, -5, 0});
        arena.RunFrames(2);
        EXPECT_FALSE(arena.Hero().CanBeFought());
        EXPECT_TRUE(arena.RunUntil([&] { return arena.Hero().CanBeFought(); }));
        return arena.Hero().BodyPosition().z;
    };
    // Walking past z = 2 crosses Lower at 0, whose priority 0 is less than Start's 1, so he
    // returns to -10. Walking past 15 also crosses Equal at 10, whose priority 1 is enough.
    EXPECT_NEAR(walkToAndDie(2), -10, 0.1f);
    EXPECT_NEAR(walkToAndDie(15), 10, 0.1f);

    arena.Open(checkpoints);
    // Nothing is walked this time, so the place comes from the save.
    EXPECT_NEAR(arena.Hero().BodyPosition().z, 10, 0.1f);
}

TEST(IslandProps, OneBurstsAwayFromTheBlowFreesItsGroundAndStaysBroken)
{
    const std::string crate = "- {name: Crate, template: Island/Props/Crate, position: [3, 0, 0]}";
    IslandArena arena;
    // Written before Open, which reads it. A text where a truth value belongs is logged, and the
    // crate stands whole.
    arena.Root().Resolve<::Game::SaveSystem::SaveManager>().SaveKeyData("crate", R"({"destroyed":"yes"})");
    arena.Open(crate);
    EXPECT_TRUE(arena.Logged("malformed"));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 0}, 0.3f));

    // Gathered while the crate is whole, with inactive objects included, so the same pieces can be
    // followed through the burst until they are switched off.
    const std::vector<Rigidbody*> pieces = arena.Find("Crate").GetComponentsInChildren<Rigidbody>(Inactive::Include);
    arena.Find<DestroyableObject>("Crate").TakeHit(1000, arena.Hero().Body());
    arena.RunSeconds(1);
    EXPECT_GT(std::ranges::count_if(pieces, [](const Rigidbody* piece) { return piece->Position().x > 3.5f; }), 2);
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 0}, 0.3f));
    arena.RunSeconds(5);
    EXPECT_TRUE(std::ranges::none_of(pieces, &Rigidbody::IsActiveAndEnabled));

    arena.Open(crate);
    EXPECT_FALSE(arena.Find("Crate").IsActiveSelf());
}

TEST(IslandVisit, CoinsAndABrokenPropOutlastLeavingAndARestart)
{
    IslandGame game({.level = 8});
    ASSERT_TRUE(game.Defeat(game.Find("FirstCrate").RequireComponent<DestroyableObject>()));
    game.Gather();
    const int coins = game.Coins();
    // With no coins earned, the comparison after the restart would prove nothing.
    EXPECT_GT(coins, 0);
    EXPECT_EQ(game.TimesHeard("crate-break"), 1);

    game.Click("Exit");
    game.Until("Level 8");
    game.Restart();
    game.Enter();
    EXPECT_EQ(game.Coins(), coins);
    EXPECT_FALSE(game.Find("FirstCrate").IsActiveSelf());
}

TEST(IslandVisit, LeavingWithASavedLevelThatIsGoneLeadsToTheFirst)
{
    IslandGame game({.level = 6});
    // Set in the running game, so leaving meets a number that has no level and must fall back to
    // Level 1.
    game.Service<::Game::Levels::LevelDataManager>().GetLevelCycle("Common").CurrentLevelNumber = 99;
    game.Click("Exit");
    EXPECT_TRUE(game.RunUntil([&] { return game.CanClick("Island"); }));
    EXPECT_TRUE(game.State().scenes.front().ends_with("Level 1"));
}

} // namespace Implementations::Arcade

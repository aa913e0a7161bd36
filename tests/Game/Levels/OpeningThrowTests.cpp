#include "Game/Rope/RopeCollider.h"
#include "Game/Units/Enemies/BaseEnemy.h"
#include "Support/LevelGame.h"

#include <gtest/gtest.h>

// The bot goes straight for the enemies, so it does not show that a level's idea works from where the hero starts.
namespace
{

void ExpectTwoToFallToOneThrow(LevelGame& game, Vector3 target)
{
    game.StartLevel();
    game.Throw(Vector2(target - game.Hero().GetTransform().Position()) - Vector2(0, PlayerMovement::ThrowHeight));
    game.Wait(2);
    EXPECT_EQ(std::ranges::count_if(game.All<Game::BaseEnemy>(), &Game::BaseEnemy::IsDead), 2);
    EXPECT_TRUE(game.Hero().IsAlive());
}

TEST(OpeningThrow, SetsOffTheCellarsBarrelsInLevel8)
{
    LevelGame game(8);
    ExpectTwoToFallToOneThrow(game, game.Find("Barrel").GetTransform().Position() + Axis3::Up);
    EXPECT_EQ(game.TimesHeard("explosion"), 3);
}

TEST(OpeningThrow, DropsTheFirstBoulderInLevel9)
{
    LevelGame game(9);
    ExpectTwoToFallToOneThrow(game, game.First<Implementations::RopeCollider>().GetTransform().Position());
    EXPECT_EQ(game.TimesHeard("rope-cut"), 1);
    EXPECT_FALSE(game.Find("Boulder").IsActiveSelf());
}

} // namespace

/*
 * Checks a two-level cycle from a catalogue written in the test: the next level after number 2 is
 * number 1 again, while a number that no level has gives null from one lookup and, from the other,
 * the first level with a log entry.
 */
#include "Game/Levels/LevelsStorage.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

TEST(LevelsStorage, ACycleLoopsAndASavedNumberThatNoLevelHasGivesTheFirst)
{
    const TestWorld world;
    world.Content().Write("scenes/Empty.yaml", "[]");
    world.Content().Write("catalogues/Test.yaml", R"(
Cycle: !LevelsStorage {_cycleName: Test, _levels: [Test/One, Test/Two]}
One: !LevelConfig {_sceneImplementation: Empty, _number: 1, _nextLevel: Test/Two}
Two: !LevelConfig {_sceneImplementation: Empty, _number: 2, _nextLevel: Test/One}
)");
    const auto& cycle = GetSystem<ContentLibrary>().Load<Game::Levels::LevelsStorage>("Test/Cycle");

    EXPECT_EQ(cycle.GetSavedLevel(2).NextLevel(), cycle.GetLevelByNumber(1));
    EXPECT_EQ(cycle.GetLevelByNumber(99), nullptr);
    EXPECT_EQ(cycle.GetSavedLevel(99).AssetName(), "One");
    EXPECT_TRUE(world.Logged("no level 99"));
}

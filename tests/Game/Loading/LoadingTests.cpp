/*
 * Runs whole playthroughs to check start-up and the change from one level to the next, all but one
 * of them on the levels from EmptyLevels. One helper starts a load, another runs the game until
 * the wanted scene is in place with nothing of the loading screen left. The LevelLoading fixture
 * begins with a game that has already reached First and writes down the loader's events in order.
 */
#include "Advertisements/Consent/UserConsentManager.h"
#include "Game/Levels/LevelDataManager.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/Loading/SceneLoader.h"
#include "Support/EmptyLevels.h"

#include <gtest/gtest.h>

namespace
{

using External::AdvertMode;
using External::ConsentMode;
using Game::Loading::LevelsLoadingManager;
using Game::Loading::LoadingScreen;

bool IsPlaying(const Playthrough& game, const std::string& scene)
{
    // The order counts: the level's scene comes first and Hud second, which is why other checks
    // read only the front scene. Inactive screens are included, so one that is merely hidden makes
    // this false.
    return game.State().scenes == std::vector<std::string>{scene, "Hud"} &&
           game.All<LoadingScreen>(Inactive::Include).empty();
}

bool Reaches(Playthrough& game, const std::string& scene, float seconds = 2)
{
    return game.RunUntil([&] { return IsPlaying(game, scene); }, seconds);
}

// The task may be dropped, as several callers do; the load goes on without it.
Task<> LoadEmptyLevel(const Playthrough& game, const std::string& name, bool showLoadingScreen = true)
{
    const auto& level = GetSystem<ContentLibrary>().Load<Game::Levels::LevelConfig>("Empty/" + name);
    return game.Service<LevelsLoadingManager>().LoadLevel(&level, showLoadingScreen);
}

TEST(StartUp, AsksForConsentOnceAndEitherAnswerLeadsToTheLevel)
{
    for (const std::string answer : {"Accept", "Decline"})
    {
        SCOPED_TRACE(answer);
        Playthrough game(WithStandIns(AdvertMode::Fill, ConsentMode::Ask), {}, EmptyLevels());
        // Twenty seconds is well past the five that a silent advert service is given, so the
        // question for consent does not run out in the same way.
        game.Wait(20);
        EXPECT_EQ(game.State().scenes, std::vector<std::string>{"StartScene"});
        EXPECT_FALSE(game.Service<External::IAdvertMediation>().IsInitialized());

        game.Click(answer);
        game.Until("Implementation loading...");
        game.Until("User Interface loading...");
        EXPECT_FALSE(game.CanClick("Play"));
        ASSERT_TRUE(Reaches(game, "First"));
        EXPECT_TRUE(game.CanClick("Play"));
        EXPECT_FALSE(Time::IsHeld());
        EXPECT_FALSE(game.Logged("without adverts"));

        // Nothing is clicked after this restart, so reaching First again shows that the answer was
        // kept.
        game.Restart();
        ASSERT_TRUE(Reaches(game, "First"));
        EXPECT_EQ(Tavrel::UserConsentManager::Instance().GdprConsent(), answer == "Accept");
    }
}

TEST(StartUp, TheShippedGameReachesItsFirstLevel)
{
    Playthrough game;
    EXPECT_TRUE(game.RunUntil([&] { return game.State().scenes.size() == 2 && game.All<LoadingScreen>().empty(); }));
}

TEST(StartUp, ASilentAdvertServiceIsWaitedForFiveSecondsAndOnlyOnce)
{
    Playthrough game(WithStandIns(AdvertMode::Silent), {}, EmptyLevels());
    // This stops just short of the five seconds; the default two in Reaches then let the wait end
    // no later than about 6.9.
    game.Wait(4.9f);
    EXPECT_EQ(game.State().scenes.front(), "StartScene");
    ASSERT_TRUE(Reaches(game, "First"));
    EXPECT_TRUE(game.Logged("playing on without adverts"));

    // Another wait of five seconds would not fit into the two that Reaches allows.
    LoadEmptyLevel(game, "Second");
    EXPECT_TRUE(Reaches(game, "Second"));
}

TEST(StartUp, EntersTheSavedLevelOrTheFirstWhenThereIsNoSuchLevel)
{
    Playthrough game({}, {}, EmptyLevels());
    for (const auto& [number, scene] : {std::pair(2, "Second"), std::pair(99, "First")})
    {
        game.Service<Game::Levels::LevelDataManager>().GetLevelCycle("Common").CurrentLevelNumber = number;
        // The number was set in memory only, so without this save the restarted game would not
        // find it.
        game.Service<Game::SaveSystem::GameManager>().SaveAllData();
        game.Restart();
        EXPECT_TRUE(Reaches(game, scene)) << number;
    }
}

class LevelLoading : public testing::Test, public Object
{
protected:
    LevelLoading()
    {
        EXPECT_TRUE(Reaches(game, "First"));
        auto& loader = game.Service<LevelsLoadingManager>();
        // Subscribing after First is reached keeps the start-up load out of the record. Each event
        // names the front scene of its moment: the old level on unload, the new one on loaded.
        loader.OnUnload.Subscribe(this, [this] { events += "unload " + game.State().scenes.front() + ", "; });
        loader.OnLevelLoaded.Subscribe(this, [this] { events += "loaded " + game.State().scenes.front() + ", "; });
    }

    // Declared before the game so that it outlives it, since the handlers append to it.
    std::string events;
    Playthrough game{{}, {}, EmptyLevels()};
};

TEST_F(LevelLoading, AReloadMakesTheScenesAnewEvenWhileGameTimeStandsStill)
{
    const Ref<const GameObject> room = game.Find("FirstRoom");
    const size_t objects = game.State().liveObjects;
    Time::SetScale(0);
    LoadEmptyLevel(game, "First");
    game.Wait(2);
    // The scene has the same name before and after, so only the end of the old room shows that it
    // was made anew. The equal object count then shows that nothing of the old one stayed behind.
    EXPECT_FALSE(room);
    EXPECT_TRUE(IsPlaying(game, "First"));
    EXPECT_EQ(game.State().liveObjects, objects);
}

TEST_F(LevelLoading, OverlappingLoadsTakeTurnsAndARepeatedOneIsMerged)
{
    LoadEmptyLevel(game, "Second");
    const Task<> repeated = LoadEmptyLevel(game, "Second");
    // Second is still loading at this point, so First is asked for in the middle of a load and has
    // to wait. The two requests for Second give one pair of events, yet the repeated task finishes
    // too.
    game.Wait(0.2f);
    EXPECT_FALSE(repeated.IsDone());
    LoadEmptyLevel(game, "First");
    game.Wait(3);
    EXPECT_EQ(events, "unload First, loaded Second, unload Second, loaded First, ");
    EXPECT_TRUE(repeated.IsDone());
    EXPECT_TRUE(IsPlaying(game, "First"));
    EXPECT_FALSE(game.Service<LevelsLoadingManager>().LoadingLevel());
}

TEST_F(LevelLoading, WithoutAScreenTheLoadEndsWithItsScenes)
{
    const Task<> load = LoadEmptyLevel(game, "Second", false);
    game.RunFrames(4);
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(IsPlaying(game, "Second"));
}

TEST_F(LevelLoading, TheSceneLoaderGoesThroughTheBuildInACircle)
{
    const Game::Loading::SceneLoader loader({SceneReference("First"), SceneReference("Second")});
    for (const char* expected : {"Second", "First"})
    {
        // The game stands on First, so the first call goes to Second without the message; the next
        // call starts from the end of the list, logs it and returns to First.
        EXPECT_FALSE(game.Logged("Last scene"));
        loader.LoadNextScene();
        game.RunFrames(1);
        EXPECT_EQ(game.State().scenes.front(), expected);
    }
    EXPECT_TRUE(game.Logged("Last scene"));
}

} // namespace

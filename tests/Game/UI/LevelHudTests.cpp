/*
 * Checks what surrounds a level: the aim line, the kill bar, the guides, the settings, the rating
 * question and the debug panel. Tests mostly play through DuelGame, and several rewrite
 * SaveData.dat and call ComeBack to put the game in a chosen state. Many also check that taps on a
 * menu don't start the level behind it.
 */
#include "Advertisements/Consent/UserConsentManager.h"
#include "Engine/Host/Links.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Game/UI/DuelGame.h"
#include "Game/UI/UIToggle.h"
#include "SaveSystem/SaveData.h"

namespace
{

TEST(LevelHud, TheAimLineFollowsThePullAndTheKillBarTicksOffAKind)
{
    LevelGame game(3, {}, LevelGame::EmptyRoom(3, R"(
- {template: Enemies/Thrower, position: [-4.3, 9, 0], active: false}
- {template: Enemies/Sentinel, position: [4, 0, 0]}
- {template: Enemies/Sentinel, position: [0.5, 0, 0]}
)"));
    const GameObject& line = *game.Find("AimLine").FindDescendant("Line");
    game.Press(LevelGame::Thumb);
    game.Pull({1, 1});
    game.RunFrames(2);
    ASSERT_TRUE(line.IsActiveInHierarchy());
    EXPECT_LT(Angle(line.GetTransform().Up(), Vector3(1, 1, 0)), 1);
    // The app goes to the background in mid-pull; the line must not stay on screen after that and
    // the release.
    game.Background();
    game.Foreground();
    game.Release();
    EXPECT_FALSE(line.IsActiveInHierarchy());

    game.Throw({1, 0});
    const auto icons = game.Find("KillBar").GetComponentsInChildren<UIToggle>();
    // Each of the three enemies has an icon, the inactive Thrower included, and one kill must tick
    // just one of them.
    ASSERT_EQ(icons.size(), 3u);
    ASSERT_TRUE(game.RunUntil([&] { return icons[1]->Checked(); }, 2));
    EXPECT_FALSE(icons[0]->Checked());
    EXPECT_FALSE(icons[2]->Checked());
}

TEST(LevelHud, RestartBringsBackTheInterfaceAtFullSpeedAndLaterLoadsStillWork)
{
    DuelGame game(3);
    const size_t objects = game.State().liveObjects;
    game.StartLevel();
    game.Click("Restart");
    game.WaitForLevel();
    EXPECT_EQ(game.State().timeScale, 1);
    EXPECT_FLOAT_EQ(game.State().fixedStep, 0.02f);
    // A few objects more are allowed, but an interface left over from before the restart would go
    // beyond this.
    EXPECT_LE(game.State().liveObjects, objects + 5);
    EXPECT_TRUE(game.CanClick("Settings"));

    game.Lose();
    game.LeaveBy("Retry");
    game.StartLevel();
    game.LeaveBy("Restart");
    game.Win();
    game.LeaveBy("Claim");
    // The exact list shows that one level and one interface are loaded after all the restarts,
    // with no copies left behind.
    EXPECT_EQ(game.State().scenes, std::vector<std::string>({"Levels/Level 4", "Levels/UI"}));
}

TEST(LevelHud, EachGuideShowsUntilItsOwnLevelIsWon)
{
    DuelGame game(1);
    game.Until("Drag to aim");
    EXPECT_FALSE(game.Sees("Hold to start"));
    game.Win();
    game.LeaveBy("Claim");
    game.Until("Touch again");
    game.Lose();
    game.LeaveBy("Retry");
    game.Until("Touch again");
    game.Win();

    // Goes back to level 2 after it was won: its own guide must not return, and the ordinary "Hold
    // to start" takes its place.
    game.Data().Write("SaveData.dat", LevelGame::SaveAtLevel(2).front().second);
    game.ComeBack();
    EXPECT_TRUE(game.Sees("Level 2"));
    EXPECT_TRUE(game.Sees("Hold to start"));
}

TEST(LevelHud, TheIslandsGuideLeavesItsButtonFreeAndEndsWithAWinOrAVisit)
{
    EXPECT_FALSE(DuelGame(4).CanClick("Island"));

    Game::SaveSystem::SaveData save;
    save.levelsData.push_back({"Common", 8, 0, 7});
    save.aviableTokens = {"arcade_unlocked"};
    // Either pass alone must end the guide for good: visiting the island, or winning without a
    // visit. Both begin from the same save.
    for (const bool visits : {false, true})
    {
        DuelGame game({{"SaveData.dat", save.ToJson()}});
        EXPECT_TRUE(game.Sees("The island is open"));
        if (visits)
            game.Click("Island");
        else
            game.Win();
        game.ComeBack();
        EXPECT_TRUE(game.CanClick("Island"));
        EXPECT_FALSE(game.Sees("The island is open"));
    }
}

TEST(LevelMenus, SettingsChangeTheConsentAndKeepTheLevelFromStarting)
{
    DuelGame game(3);
    ASSERT_TRUE(Tavrel::UserConsentManager::Instance().GdprConsent());
    game.Settings().standIns.consent = External::ConsentMode::Ask;
    game.ComeBack();
    game.Click("Settings");
    game.WaitForButton("Privacy");
    // A tap on the screen while the settings are open; the check at the end shows that it didn't
    // start the level.
    game.Tap({0.5f, 0.85f});
    game.Click("Privacy");
    game.WaitForButton("Decline");
    game.Click("Decline");

    game.WaitForButton("Partners");
    game.Click("Partners");
    game.WaitForButton("Decline");
    game.Click("Decline");
    game.Wait(0.2f);
    const auto& partners = game.Find("Partners").RequireComponent<Button>();
    // The button is blocked just after the answer, 0.2 s in, and must be usable again within
    // another 1.5 s.
    EXPECT_FALSE(partners.IsInteractable());
    game.Wait(1.5f);
    EXPECT_TRUE(partners.IsInteractable());
    game.Click("Close");
    EXPECT_FALSE(game.Level().LevelStarted());

    game.ComeBack();
    EXPECT_FALSE(Tavrel::UserConsentManager::Instance().GdprConsent());
}

TEST(LevelMenus, ARatingIsAskedForOnceADayUntilItIsGiven)
{
    // An hour over 24, so that a full day has surely passed.
    constexpr int64_t Day = 25 * 3600;
    constexpr std::string_view Question = "Having fun?";
    EXPECT_FALSE(DuelGame(7).Sees(Question)) << "the first level of a run";

    DuelGame game(13);
    const auto reachLevel14 = [&](int64_t secondsAway)
    {
        Game::SaveSystem::SaveData save;
        save.LoadFromJson(game.Data().Read("SaveData.dat"));
        // Sets the save back to level 13, so each call wins the same level again and only the time
        // away and earlier answers can change the outcome.
        save.levelsData.front().CurrentLevelNumber = 13;
        game.Data().Write("SaveData.dat", save.ToJson());
        game.ComeBack(secondsAway);
        game.Win();
        game.LeaveBy("Claim");
        return game.Sees(Question);
    };

    ASSERT_TRUE(reachLevel14(0));
    game.Tap({0.5f, 0.9f});
    game.Click("Close");
    EXPECT_FALSE(game.Level().LevelStarted());
    EXPECT_EQ(game.Reported("first_time"), 1u);
    // The question was closed unanswered, but one hour is too soon to ask again.
    EXPECT_FALSE(reachLevel14(3600));

    ASSERT_TRUE(reachLevel14(Day));
    int linksOpened = 0;
    GetSystem<Links>().OnOpen.Subscribe(&game, [&] { ++linksOpened; });
    game.Click("Star5");
    game.Click("Rate");
    EXPECT_EQ(linksOpened, 1);
    EXPECT_EQ(game.Reported("next_day"), 1u);
    game.StartLevel();
    // A whole day has passed again, so only the rating already given can keep the question away.
    EXPECT_FALSE(reachLevel14(Day));
}

TEST(LevelMenus, TheDebugPanelNeedsItsFlagAndLoadsOnlyALevelsNumber)
{
    EXPECT_FALSE(DuelGame(3).CanClick("OpenDebug"));

    DriverSettings settings;
    settings.debugPanel = true;
    DuelGame game(3, settings);
    game.Click("OpenDebug");
    game.WaitForButton("GetGems");
    game.Click("GetGems");
    game.Click("GetGems");
    // Each press gives 1000 gems.
    EXPECT_EQ(game.Owned("gems"), 2000);

    for (const char* text : {"", "5x", "0", "-4", "99", "5"})
    {
        // Checked at the start of each pass, so it judges the text entered in the pass before:
        // five refused texts must leave level 3. The last text, "5", is the valid one and is
        // judged after the loop.
        EXPECT_EQ(game.Level().LevelNumber(), 3) << text;
        game.First<InputField>().SetText(text);
        game.Click("LoadLevel");
        game.Wait(0.2f);
    }
    game.WaitForLevel();
    EXPECT_TRUE(game.Sees("Level 5"));
}

} // namespace

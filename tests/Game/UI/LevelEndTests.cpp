#include "Engine/UI/Image.h"
#include "Game/UI/DuelGame.h"
#include "Game/UserParameters/UserParametersManager.h"
#include "Support/EmptyLevels.h"
#include "Support/TestWorld.h"

#include <fstream>

namespace
{

using External::AdvertMode;

constexpr int BossLevel = 16;

int LevelCoins(const DuelGame& game)
{
    // The cast is to a reference, so a level whose reward isn't an ItemReward throws here and no
    // wrong amount is compared.
    return dynamic_cast<const Implementations::Rewards::ItemReward&>(*game.Level().Reward()).Amount();
}

TEST(LevelEnd, HammeredButtonsPayOnceAndTheCoinsOutlastTheRun)
{
    DuelGame game(3);
    const int reward = LevelCoins(game);
    game.Win();
    game.Until(fmt::format("+{}", reward));
    EXPECT_TRUE(game.Sees(std::to_string(reward * 3)));
    EXPECT_EQ(game.TimesHeard("victory"), 1);
    // The taps alternate, starting with the first name given, so Claim gets in first and the later
    // taps on Triple must add nothing.
    game.Hammer({"Claim", "Triple"});
    game.WaitForLevel();
    EXPECT_TRUE(game.Sees("Level 4"));
    EXPECT_EQ(game.Owned("coins"), reward);

    game.Win();
    game.Hammer({"Triple", "Claim"});
    game.WaitForLevel();
    game.ComeBack();
    EXPECT_TRUE(game.Sees("Level 5"));
    // One reward was claimed plain and the next tripled: 1 + 3 = 4 times the amount.
    EXPECT_EQ(game.Owned("coins"), reward * 4);
    EXPECT_TRUE(game.Sees(std::to_string(reward * 4)));
}

TEST(LevelEnd, AnAdvertClosedEarlyPaysNothingAndLeavesTheClaimOpen)
{
    DuelGame game(3, WithStandIns(AdvertMode::Manual));
    const int reward = LevelCoins(game);
    game.Win();
    game.Click("Triple");
    game.WaitForButton("Close");
    game.Click("Close");
    game.Wait(1);
    EXPECT_EQ(game.Owned("coins"), 0);
    // The plain claim must still work after the abandoned advert, and it pays the single reward.
    game.LeaveBy("Claim");
    EXPECT_EQ(game.Owned("coins"), reward);
}

TEST(LevelEnd, AnInterstitialComesBetweenLevelsOnceItsCoolDownIsOver)
{
    DuelGame game(3, WithStandIns(AdvertMode::Manual));
    // Long enough for the interstitial to be due after this win. The next level is then reached by
    // closing the advert, while the loss that follows leaves by Retry with no advert to close.
    game.Wait(40);
    game.Win();
    game.Click("Claim");
    game.LeaveBy("Close");
    EXPECT_TRUE(game.Sees("Level 4"));
    game.Lose();
    game.LeaveBy("Retry");
}

TEST(LevelEnd, TheSecondLossOfALevelOffersTheSkip)
{
    DuelGame game(3);
    game.Lose();
    EXPECT_FALSE(game.CanClick("Skip"));
    EXPECT_FALSE(game.CanClick("Restart"));
    game.Hammer({"Retry"});
    game.WaitForLevel();
    EXPECT_EQ(game.Reported(R"("lose")"), 1u);

    game.Lose();
    // Skip is tapped first, so the taps on Retry must not undo it or report a second skip.
    game.Hammer({"Skip", "Retry"});
    game.WaitForLevel();
    EXPECT_TRUE(game.Sees("Level 4"));
    EXPECT_EQ(game.Reported(R"("skip")"), 1u);

    game.Lose();
    // The count of losses belongs to the level: the first loss on level 4 offers no skip, though
    // level 3 was lost twice.
    EXPECT_FALSE(game.CanClick("Skip"));
    game.ComeBack();
    EXPECT_TRUE(game.Sees("Level 4"));
    EXPECT_EQ(game.Owned("coins"), 0);
}

TEST(LevelEnd, ASkipWithoutAnAdvertLeavesTheRetryOpen)
{
    DuelGame game(3, WithStandIns(AdvertMode::NoFill));
    game.Lose();
    game.LeaveBy("Retry");
    game.Lose();
    game.Click("Skip");
    // With no advert to show, Skip does nothing lasting; Retry still works and the level stays 3.
    game.LeaveBy("Retry");
    EXPECT_TRUE(game.Sees("Level 3"));
}

TEST(LevelEnd, ABossPaysByItselfAndItsShardsAreClaimedOnce)
{
    DuelGame game(BossLevel);
    const int reward = LevelCoins(game);
    game.StartLevel();
    game.Throw({1, 0});
    game.Until("Boss defeated");
    EXPECT_FALSE(game.Find("BossCoins").GetComponentsInChildren<Image>().empty());
    game.WaitForButton("Claim");
    // The coins are already there before Claim is pressed, which on this panel is for the shards.
    EXPECT_EQ(game.Owned("coins"), reward);
    // A copy, so the offered names outlast the claim and the reload below.
    const std::vector<std::string> offered = game.Service<UserParametersManager>().cachedShardsToDrop;
    ASSERT_EQ(offered.size(), 3u);
    game.Hammer({"Claim"});
    game.WaitForLevel();

    game.ComeBack();
    const std::vector shards{game.Owned(offered[0]), game.Owned(offered[1]), game.Owned(offered[2])};
    // Just one of the three offers is granted, and its place sets the amount: 3, 2 or 1.
    EXPECT_TRUE(shards == std::vector({3, 0, 0}) || shards == std::vector({0, 2, 0}) ||
                shards == std::vector({0, 0, 1}));
    EXPECT_EQ(game.Owned("coins"), reward);
    EXPECT_EQ(game.Level().LevelNumber(), BossLevel + 1);
}

/// The shipped level interface, edited to do that to the boss's coin flight so long after a level is won.
DuelGame::Files WithBossCoins(std::string_view action, float delay)
{
    std::stringstream shipped;
    shipped << std::ifstream(ShippedContentFolder() + "/scenes/Levels/UI.yaml").rdbuf();
    std::string scene = shipped.str();
    const size_t at = scene.find("        - {name: BossFall");
    EXPECT_NE(at, std::string::npos);
    // The timer switches Act on after the delay, and Act's OnEnabled then runs the action on
    // BossCoins. Doubled braces come out of fmt::format as single ones.
    scene.insert(at, fmt::format(R"(        - name: Edit
          EnablingDelayed: {{_objectsToEnable: [./Act], _time: {}, _triggerOnEnable: true}}
          children: [{{name: Act, active: false, SceneObjectEvents: {{OnEnabled: [/Hud/BossCoins GameObject.{}]}}}}]
)",
                                 delay, action));
    return {{"scenes/Levels/UI.yaml", scene}};
}

TEST(LevelEnd, ABossPaysAndSavesWhateverBecomesOfItsCoins)
{
    struct Case
    {
        const char* action;
        float delay; // The window shows 0.9 s after the win, and its coins fly for about as long.
    };
    // At 1.3 s the coins are in the air, as they set off at about 0.9 s; at 0 s they are gone
    // before the window shows.
    for (const Case& edit :
         {Case{"SetActive false", 1.3f}, Case{"Destroy", 1.3f}, Case{"SetActive false", 0}, Case{"Destroy", 0}})
    {
        SCOPED_TRACE(fmt::format("{} after {} s", edit.action, edit.delay));
        DuelGame game(DuelGame::SaveAtLevel(BossLevel), {}, WithBossCoins(edit.action, edit.delay));
        const int reward = LevelCoins(game);
        game.StartLevel();
        game.Throw({1, 0});
        // Only the late edits have a flight to wait for; with no delay, BossCoins may already be
        // destroyed when it is looked up.
        if (edit.delay > 0)
        {
            ASSERT_TRUE(
                game.RunUntil([&] { return !game.Find("BossCoins").GetComponentsInChildren<Image>().empty(); }));
            EXPECT_FALSE(game.Find("Act").IsActiveSelf()) << "the coins fly before the edit takes them";
        }
        game.WaitForButton("Claim");
        // Proves that the edit really ran, since otherwise the payment would be no test of it.
        EXPECT_TRUE(game.Find("Act").IsActiveSelf());
        EXPECT_EQ(game.Owned("coins"), reward);
        game.ComeBack();
        EXPECT_EQ(game.Owned("coins"), reward) << "saved";
    }
}

TEST(LevelEnd, ABossWithOneShardToOfferGivesItWhateverRarityIsDrawn)
{
    // Nothing can drop but a shard that an earlier version has cached.
    const DuelGame::Files content{{"catalogues/Shards/Config.yaml", "!ItemsConfig {_items: []}"}};
    DuelGame::Files saves = DuelGame::SaveAtLevel(BossLevel);
    Game::SaveSystem::SaveData save;
    save.LoadFromJson(saves.front().second);
    save.playerParameters.cachedShardsToDrop = {"", "", "shard_bao"};
    saves.front().second = save.ToJson();

    // Goes from the default seed up to 4 so that the draw can differ, yet the one shard on offer
    // must come to 3 each time, even from the third place.
    for (DriverSettings settings; settings.seed <= 4; ++settings.seed)
    {
        DuelGame game(saves, settings, content);
        game.Win();
        game.Click("Claim");
        EXPECT_EQ(game.Owned("shard_bao"), 3) << "seed " << settings.seed;
    }
}

TEST(LevelEnd, ABossGivesGemsToWhoOwnsEveryHero)
{
    DriverSettings settings;
    settings.debugPanel = true;
    DuelGame game(BossLevel, settings);
    game.Click("OpenDebug");
    game.WaitForButton("GetSkins");
    // Gives the heroes through the debug panel, so the boss has no shards left to offer and must
    // pay gems.
    game.Click("GetSkins");
    game.Click("Close");
    game.Win();
    game.Click("Claim");
    EXPECT_GT(game.Owned("gems"), 0);
}

} // namespace

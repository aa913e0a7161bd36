#include "Engine/UI/Image.h"
#include "Game/UI/DuelGame.h"
#include "Game/UserParameters/UserParametersManager.h"
#include "Support/EmptyLevels.h"

namespace
{

using External::AdvertMode;

constexpr int BossLevel = 16;

int LevelCoins(const DuelGame& game)
{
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
    game.Hammer({"Claim", "Triple"});
    game.WaitForLevel();
    EXPECT_TRUE(game.Sees("Level 4"));
    EXPECT_EQ(game.Owned("coins"), reward);

    game.Win();
    game.Hammer({"Triple", "Claim"});
    game.WaitForLevel();
    game.ComeBack();
    EXPECT_TRUE(game.Sees("Level 5"));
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
    game.LeaveBy("Claim");
    EXPECT_EQ(game.Owned("coins"), reward);
}

TEST(LevelEnd, AnInterstitialComesBetweenLevelsOnceItsCoolDownIsOver)
{
    DuelGame game(3, WithStandIns(AdvertMode::Manual));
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
    game.Hammer({"Skip", "Retry"});
    game.WaitForLevel();
    EXPECT_TRUE(game.Sees("Level 4"));
    EXPECT_EQ(game.Reported(R"("skip")"), 1u);

    game.Lose();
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
    EXPECT_EQ(game.Owned("coins"), reward);
    const std::vector<std::string> offered = game.Service<UserParametersManager>().cachedShardsToDrop;
    ASSERT_EQ(offered.size(), 3u);
    game.Hammer({"Claim"});
    game.WaitForLevel();

    game.ComeBack();
    const std::vector shards{game.Owned(offered[0]), game.Owned(offered[1]), game.Owned(offered[2])};
    EXPECT_TRUE(shards == std::vector({3, 0, 0}) || shards == std::vector({0, 2, 0}) ||
                shards == std::vector({0, 0, 1}));
    EXPECT_EQ(game.Owned("coins"), reward);
    EXPECT_EQ(game.Level().LevelNumber(), BossLevel + 1);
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
    game.Click("GetSkins");
    game.Click("Close");
    game.Win();
    game.Click("Claim");
    EXPECT_GT(game.Owned("gems"), 0);
}

} // namespace

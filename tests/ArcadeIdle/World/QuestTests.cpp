/*
 * Checks the life of a quest: progress, completion, the claim of its reward and the step to the
 * next, including what a save holds. Tokens of finished quests decide which one is active at the
 * start. Completion and claim are separate: a finished quest stays active, with its reward
 * waiting, until it is claimed. Several tests therefore run a few frames between the two, and
 * repeat calls to show that they count once.
 */
#include "ArcadeIdle/Stats/LevelledStats.h"
#include "ArcadeIdle/Stats/StatsManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Inventory/InventoryManager.h"
#include "Support/IslandGame.h"
#include "Support/TestWorld.h"

#include <cstring>
#include <fstream>

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

// Passed as tokens, these count as finished and make the damage upgrade the active quest.
const std::vector<std::string> UpToDamage{"quest_crate", "quest_beach_sentinels", "quest_meadow"};

TEST(Quests, EachCompletesOnceAndPaysOnce)
{
    IslandGame game({});
    QuestsController& quests = game.Quests();
    int completions = 0;
    quests.OnQuestCompleted.Subscribe(&game, [&] { ++completions; });
    // Nothing is due yet, so this claim must neither pay nor move on to the next quest.
    quests.GetReward();
    ASSERT_EQ(game.Quest(), "quest_crate");

    // Read now, because after the claim the active quest is a different one with its own reward.
    const int reward =
        dynamic_cast<const Implementations::Rewards::ItemReward&>(*quests.ActiveQuest()->Reward()).Amount();
    quests.ActiveQuest()->Complete();
    quests.ActiveQuest()->Complete();
    game.RunFrames(2);
    EXPECT_TRUE(quests.RewardRequired());
    quests.GetReward();
    // The second claim meets the next quest, which is unfinished, and must not pay for it.
    quests.GetReward();
    game.RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(game.Coins(), reward);
    EXPECT_EQ(game.Quest(), "quest_beach_sentinels");
    EXPECT_FALSE(quests.RewardRequired());
}

TEST(Quests, TheClaimPaysWhateverBecomesOfTheCoinFlight)
{
    struct Case
    {
        const char* hook; ///< In the quest panel, the line whose events are extended.
        const char* action;
    };
    for (const Case& edit :
         {Case{"onClick: [/ ActiveQuestView.GetQuestReward", "/CoinFlight GameObject.SetActive false"},
          Case{"OnQuestComplete: [./Chime SimpleAudioPlayer.Play", "./CoinFlight GameObject.Destroy"}})
    {
        SCOPED_TRACE(edit.action);
        std::stringstream shipped;
        // Starts from the shipped panel and adds one more action to an event, right after the
        // hook, so the rest of the line still follows. The actions switch off or destroy the coin
        // flight just when it would be needed.
        shipped << std::ifstream(ShippedContentFolder() + "/templates/Island/Hud/QuestPanel.yaml").rdbuf();
        std::string panel = shipped.str();
        const size_t at = panel.find(edit.hook);
        // Fails loudly if the panel has been reworded, as the edit would otherwise miss its place.
        ASSERT_NE(at, std::string::npos);
        panel.insert(at + std::strlen(edit.hook), fmt::format(", {}", edit.action));

        IslandGame game({}, {{"templates/Island/Hud/QuestPanel.yaml", panel}});
        const int reward =
            dynamic_cast<const Implementations::Rewards::ItemReward&>(*game.Quests().ActiveQuest()->Reward()).Amount();
        game.Quests().ActiveQuest()->Complete();
        ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Claim"); }));
        game.Click("Claim");
        game.Wait(3);
        EXPECT_EQ(game.Coins(), reward);
        EXPECT_EQ(game.Quest(), "quest_beach_sentinels");
    }
}

TEST(Quests, AnUpgradeOfItsStatFinishesOneAndTheNextCountsOnlyGains)
{
    IslandGame game({.tokens = UpToDamage});
    StatsManager& stats = game.Service<PlayerBehaviour>().Stats();
    // An upgrade of another stat must not finish the quest; the damage upgrade that follows does.
    stats.UpgradeStat(typeid(MaxHealthStat), 1);
    game.RunFrames(2);
    EXPECT_FALSE(game.Quests().RewardRequired());
    stats.UpgradeStat(typeid(DamageStat), 1);
    game.RunFrames(2);
    EXPECT_TRUE(game.Quests().RewardRequired());

    // The reward is still waiting after a restart, and claiming it then brings up the collecting
    // quest.
    game.RestartOnIsland();
    ASSERT_TRUE(game.Quests().RewardRequired());
    game.Quests().GetReward();
    const QuestInstance& collecting = *game.Quests().ActiveQuest();
    auto& purse =
        game.Service<Implementations::Inventory::InventoryManager>().GetItem("coins", true)->AmountParameter();
    // Counts 8 + 3 = 11: the 6 taken out are not subtracted, so spending does not undo progress.
    purse.Add(8);
    purse.Remove(6);
    purse.Add(3);
    EXPECT_EQ(collecting.ProgressCurrent(), 11);
    // Each quest's progress is stored as JSON text inside the outer JSON, hence the escaped
    // quotes.
    EXPECT_NE(game.Stored("island_quests").find(R"("quest_coins":"{\"itemsCollected\":11}")"), std::string::npos);
    // Far more than is needed, to show that progress stops at its maximum.
    purse.Add(100000);
    EXPECT_EQ(collecting.ProgressCurrent(), collecting.ProgressMax());
}

TEST(Quests, SavedProgressIsTakenUpAndAMalformedEntryIsNot)
{
    struct Case
    {
        const char* stored;
        int kills;
        bool isDone;
        bool isLogged;
    };
    // The first entry also names a quest that does not exist, which is passed over without a
    // report, while 3 kills finish the real one. The others hold a wrong type, once in a single
    // quest's text and once in place of all the data; both start from 0 and are logged.
    for (const Case& test :
         {Case{R"({"questsData":{"gone":"x","quest_beach_sentinels":"{\"enemiesKilled\":3}"}})", 3, true, false},
          Case{R"({"questsData":{"quest_beach_sentinels":"{\"enemiesKilled\":[]}"}})", 0, false, true},
          Case{R"({"questsData":7})", 0, false, true}})
    {
        SCOPED_TRACE(test.stored);
        IslandGame game({.tokens = {"quest_crate"}, .keys = {{"island_quests", test.stored}}});
        EXPECT_EQ(game.Quests().ActiveQuest()->ProgressCurrent(), test.kills);
        EXPECT_EQ(game.Quests().RewardRequired(), test.isDone);
        EXPECT_EQ(game.Logged("is malformed"), test.isLogged);
    }
}

} // namespace

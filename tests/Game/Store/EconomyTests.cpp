/*
 * Checks amounts, offers, rewards, tokens and the no-adverts flag on the catalogue in
 * EconomyWorld. The fixture starts the game, and a test then gives items, buys, and compares what
 * is owned and announced. The expected numbers follow from the catalogue's limits and prices, so
 * the two have to change together.
 */
#include "Game/Store/EconomyWorld.h"

#include <climits>
#include <set>

class Economy : public EconomyWorld
{
protected:
    Economy() { Start(); }
};

TEST_F(Economy, AmountsStayInRangeAndAnnounceEachChange)
{
    auto& shards = Service<InventoryManager>().GetItem("shard", true)->AmountParameter();
    std::string events;
    shards.OnAdded.Subscribe(&world, [&] { events += "added "; });
    shards.OnRemoved.Subscribe(&world, [&] { events += "removed "; });
    shards.OnChanged.Subscribe(&world, [&] { events += fmt::format("{} ", shards.Amount()); });
    shards.OnRemoveCancelled.Subscribe(&world, [&] { events += "refused "; });

    // With a limit of 30, the gift of 50 stops at 30, taking 31 is refused as a whole, taking 10
    // leaves 20, and INT_MIN ends at 0 but still counts as added. The kind of change is announced
    // before the new amount.
    Give("shard", 50);
    EXPECT_FALSE(shards.Remove(31));
    EXPECT_TRUE(shards.Remove(10));
    Give("shard", INT_MIN);
    EXPECT_EQ(events, "added 30 refused removed 20 added 0 ");

    // The second gift would overflow an int, so the sum has to stop at INT_MAX.
    Give("coins", INT_MAX - 1);
    Give("coins", 50);
    EXPECT_EQ(Owned("coins"), INT_MAX);
    // Stray is authored but not among the inventory's items, so it is not found even by the call
    // that gave shard before any was owned.
    EXPECT_EQ(Service<InventoryManager>().GetItem("stray", true), nullptr);
}

TEST_F(Economy, AnOfferTakesItsExactPriceAndReportsTheUnlock)
{
    Give("coins", 99);
    EXPECT_FALSE(Buy("BuyAxe"));
    EXPECT_FALSE(Service<StoreManager>().GetOfferExecution("buy_axe"));
    Give("coins", 1);
    EXPECT_TRUE(Buy("BuyAxe"));
    EXPECT_EQ(std::pair(Owned("coins"), Owned("axe")), std::pair(0, 1));
    EXPECT_TRUE(world.Logged("skin_type : weapon\nskin_name : Axe\nskin_rarity : none\nunlock_type : shop_coins"));

    Give("shard", 29);
    const auto status =
        Service<StoreManager>().GetPriceStatus(&Authored<Implementations::Inventory::OfferData>("BuyMonk"));
    const auto& shards = dynamic_cast<const Implementations::Purchases::ShardsPriceStatus&>(*status);
    // BuyMonk's price names no amount; the target of 30 equals the shard's stack limit.
    EXPECT_EQ(std::pair(shards.currentAmount, shards.targetAmount), std::pair(29, 30));
    EXPECT_FALSE(Buy("BuyMonk"));
    Give("shard", 1);
    EXPECT_TRUE(Buy("BuyMonk"));
    EXPECT_EQ(std::pair(Owned("shard"), Owned("monk")), std::pair(0, 1));
    EXPECT_TRUE(world.Logged("skin_type : hero\nskin_name : Monk\nskin_rarity : Epic\nunlock_type : shop_shards"));
}

TEST_F(Economy, NothingIsPaidOrGrantedWhenEitherSideWouldBeRefused)
{
    Give("coins", 100);
    // The price is zero pieces of an item the inventory does not list, so a lack of money cannot
    // be the reason.
    EXPECT_FALSE(Buy("PayStray"));
    EXPECT_EQ(Owned("axe"), 0);

    Give("axe", 1);
    // The axe is already at its limit of 1, Stray is not in the inventory's list, and Draw's kind
    // of reward has no handler in the wiring. The 100 coins would cover each price.
    for (const char* offer : {"BuyAxe", "BuyStray", "Draw"})
    {
        EXPECT_FALSE(Buy(offer)) << offer;
        EXPECT_EQ(Owned("coins"), 100) << offer;
    }
}

TEST_F(Economy, ABundleGrantsItsItemsAndOnlyAConsumableOneRepeats)
{
    Give("coins", 100);
    EXPECT_TRUE(Buy("Pack") && Buy("Pack") && Buy("OncePack"));
    EXPECT_FALSE(Buy("OncePack"));
    EXPECT_FALSE(Service<StoreManager>().GetOfferExecution("pack"));
    // Three purchases at 10 coins and 5 shards each leave 70 coins and 15 shards. The hero, owned
    // from the start, stays at its limit of 1 without blocking the pack, and the axe in the nested
    // bundle is not granted.
    EXPECT_EQ((std::array{Owned("coins"), Owned("shard"), Owned("hero"), Owned("axe")}), (std::array{70, 15, 1, 0}));
}

TEST_F(Economy, ARandomRewardStaysBelowItsBound)
{
    const auto& reward = Authored<Implementations::Inventory::OfferData>("Draw").Reward();
    std::set<int> drawn;
    for (int draw = 0; draw < 50; ++draw)
        drawn.insert(dynamic_cast<const Implementations::Rewards::RandomItemReward&>(reward).GetItemReward().Amount());
    // The amount is authored as [10, 12] with the upper end left out. Over fifty draws, missing
    // one of two equally likely values is practically impossible.
    EXPECT_EQ(drawn, (std::set{10, 11}));
}

TEST_F(Economy, ATokenIsAnnouncedOnceAndAListenerCanSaveIt)
{
    int signals = 0;
    // The listener makes the test's only explicit save, so the token must already be in the data
    // when the signal is sent.
    const auto save = [&]
    {
        ++signals;
        SaveAll();
    };
    Service<SignalBus>().On<TokenReceivedSignal>().Subscribe(&world, save);
    Service<TokensManager>().AddToken(Authored<Token>("Island"));
    Service<TokensManager>().AddToken(Authored<Token>("Island"));
    EXPECT_EQ(signals, 1);
    Start();
    EXPECT_TRUE(Service<TokensManager>().CheckToken("island"));
}

TEST_F(Economy, NoAdsFollowsTheInventory)
{
    // Asking for the item without giving any must not count as a purchase.
    Service<InventoryManager>().GetItem("no_ads", true);
    EXPECT_FALSE(Service<UserParametersManager>().NoAdsBought());
    Give("no_ads", 1);
    EXPECT_TRUE(Service<UserParametersManager>().NoAdsBought());
}

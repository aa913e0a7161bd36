/*
 * Checks how a part of the world is bought and revealed, on a small scene added to the island. The
 * booth takes coins in instalments and stores what is still owed; once nothing is, it discovers
 * the gate, and the annex that refers to the gate reacts too. Tests call the zone's interaction
 * directly, so timing does not depend on walking. The delicate part is the gap between a coin
 * leaving the purse and landing at the booth, which saves, exits and repeated visits all fall
 * into.
 */
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

/// A spot that asks 12 coins in instalments of 5, and a part of the world that hangs on it.
constexpr const char* Toll = R"(
- name: Gate
  ComplexDiscoverable:
    _discoverToken: Island/Tokens/GuardianQuest
    _previewPrefab: Island/Previews/Islet
    _discoverReactions: [{tokens: [Island/Tokens/Crags], behaviours: [!EnableBehaviour {_objectsToEnable: [/Flag]}]}]
- name: Annex
  DependentDiscoverable: {_referencedDiscoverable: /Gate, _discoverReaction: [!DisableBehaviour {_objectsToDisable: [/Fog]}]}
- {name: Fog}
- {name: Flag, active: false}
- name: Booth
  template: Island/World/PurchaseSpot
  position: [30, 0, 0]
  set:
    PurchasableDiscoverProvider:
      {_discoverable: /Gate, _uuid: booth, _itemPrice: {_data: Items/Coins, _amount: 12}, _multiplierCurve: [[0, 5]], _purchaseDelay: 0.2}
)";

class TollGame : public IslandGame
{
public:
    // The stored text becomes the booth's saved entry before the game starts, under the same key
    // as _uuid in the scene.
    explicit TollGame(int coins, const std::string& stored = {})
        : IslandGame({.coins = coins, .keys = {{"booth", stored}}}, WithObjects(Toll))
    {
    }

    PurchasableDiscoverProvider& Spot() const { return Find("Booth").RequireComponent<PurchasableDiscoverProvider>(); }
    ComplexDiscoverable& Gate() const { return Find("Gate").RequireComponent<ComplexDiscoverable>(); }
    void StepIn() const { Spot().Interactable().Interact(); }
    // Raises the zone's stop event by hand, as nobody really stands at the booth.
    void StepOut() const { Spot().Interactable().OnInteractionStopped.Invoke(Spot().Interactable()); }
};

TEST(PurchaseSpot, TakesInstalmentsAndDiscoversOnceTheyHaveLanded)
{
    TollGame game(100);
    std::vector<int> amounts;
    game.Spot().OnAmountChanged.Subscribe(&game, [&] { amounts.push_back(game.Spot().AmountLeft()); });

    // Stepping out and in again, with coins in the air, neither doubles the pace nor overpays.
    game.StepIn();
    // Re-enters every 0.15 s, which is shorter than the purchase delay of 0.2 s, so a visit that
    // restarted the payment or ran beside the old one would show in the amounts.
    for (int step = 0; step < 6; ++step)
    {
        game.Wait(0.15f);
        game.StepOut();
        game.StepIn();
    }
    game.Wait(2);
    // The price of 12 falls by 5 to 7, by 5 to 2, and then by the 2 that remain, not a full
    // instalment. The purse goes from 100 to 88 accordingly.
    EXPECT_EQ(amounts, (std::vector{7, 2, 0}));
    EXPECT_EQ(game.Coins(), 88);
    EXPECT_EQ(game.Stored("booth"), R"({"amountLeft":0})");
    EXPECT_TRUE(game.Gate().Discovered());
    // Nothing pays for the annex itself; its reaction follows from the gate being discovered.
    EXPECT_FALSE(game.Find("Fog").IsActiveSelf());
    EXPECT_FALSE(game.Find("Booth").FindDescendant("Spot")->IsActiveSelf());
}

TEST(PurchaseSpot, TakesWhatAShortPurseHoldsAndCreditsNothingThatWasRefused)
{
    // The 7 coins go as 5 and then 2, a short instalment, which leaves 12 - 7 = 5 owed.
    TollGame game(7);
    game.StepIn();
    game.Wait(2);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.Stored("booth"), R"({"amountLeft":5})");
    EXPECT_FALSE(game.Gate().Discovered());

    // The first flying coin of a run takes a frame to load, and the purse is emptied meanwhile.
    game.RestartOnIsland();
    auto& purse =
        game.Service<Implementations::Inventory::InventoryManager>().GetItem("coins", true)->AmountParameter();
    // The purse holds 5 when the payment begins and nothing by the time the coin is ready, so the
    // withdrawal fails and the 5 owed must stay.
    purse.Add(5);
    game.StepIn();
    purse.Remove(5);
    game.Wait(2);
    EXPECT_EQ(game.Spot().AmountLeft(), 5);
}

TEST(PurchaseSpot, NoCoinIsLostToASaveOrAnExitInMidPayment)
{
    TollGame game(100);
    game.StepIn();
    game.Wait(0.1f);
    // The first instalment has left the purse but not landed, so the visible amount is still 12.
    // The saved one already counts it, 12 - 5 = 7, or a restart would lose those coins.
    ASSERT_EQ(game.Spot().AmountLeft(), 12);
    game.Service<Game::SaveSystem::GameManager>().SaveAllData();
    EXPECT_EQ(game.Stored("booth"), R"({"amountLeft":7})");

    // By now a second instalment is under way: 100 - 10 = 90 coins and 12 - 10 = 2 owed, whether
    // or not both have landed.
    game.Wait(0.2f);
    game.RestartOnIsland();
    EXPECT_EQ(game.Coins(), 90);
    EXPECT_EQ(game.Spot().AmountLeft(), 2);
}

TEST(PurchaseSpot, AMalformedEntryLeavesTheFullPrice)
{
    // A word where a number belongs: the entry is reported and the price starts again at 12.
    TollGame game(0, R"({"amountLeft":"none"})");
    EXPECT_EQ(game.Spot().AmountLeft(), 12);
    EXPECT_TRUE(game.Logged("booth is malformed"));
}

TEST(Discoverable, ShowsOnePreviewOnlyWhileItIsWanted)
{
    TollGame game(0);
    auto& signals = game.Service<SignalBus>();
    const Token* token = game.Gate().DiscoverToken();
    const auto previewsAfterAMoment = [&]
    {
        // Previews do not appear at once, so a few frames run before they are counted.
        game.RunFrames(3);
        return game.All<IslandPreview>().size();
    };

    // Both signals come before any frame, so the hide has to cancel a preview that is still on its
    // way.
    signals.Fire(PreviewIslandShowSignal{token});
    signals.Fire(PreviewIslandHideSignal{token});
    EXPECT_EQ(previewsAfterAMoment(), 0U);
    signals.Fire(PreviewIslandShowSignal{token});
    signals.Fire(PreviewIslandShowSignal{token});
    EXPECT_EQ(previewsAfterAMoment(), 1U);
    signals.Fire(PreviewIslandHideSignal{token});
    // After discovery there is nothing left to preview, and a further show signal has to be
    // ignored.
    game.Gate().Discover();
    signals.Fire(PreviewIslandShowSignal{token});
    EXPECT_EQ(previewsAfterAMoment(), 0U);
}

TEST(Discoverable, TokensGateReactionsAndSpots)
{
    TollGame game(0);
    // Belongs to the island itself, not to the added scene, so the shipped setup is checked along
    // with the gate.
    const GameObject& sanctumSpot = *game.Find("Sanctum").FindDescendant("Spot");
    // The flag's reaction names the Crags token. Another token must leave it alone, and the right
    // one sets it off without any call to Discover.
    game.Service<TokensManager>().AddToken(GetSystem<ContentLibrary>().Load<Token>("Island/Tokens/Grove"));
    EXPECT_FALSE(game.Find("Flag").IsActiveSelf());
    EXPECT_FALSE(sanctumSpot.IsActiveSelf());

    game.Service<TokensManager>().AddToken(GetSystem<ContentLibrary>().Load<Token>("Island/Tokens/Crags"));
    EXPECT_TRUE(game.Find("Flag").IsActiveSelf());
    EXPECT_TRUE(sanctumSpot.IsActiveSelf());
}

} // namespace

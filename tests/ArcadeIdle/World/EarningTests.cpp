/*
 * Checks the two ends of the coin economy: how a broken prop splits its reward into pieces, and
 * how an upgrade station sells levels through its window. The station's window is loaded after the
 * interaction begins, so tests wait for its text before clicking, and one of them leaves before it
 * arrives.
 */
#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Interaction/InteractionZone.h"
#include "ArcadeIdle/Items/CollectableItem.h"
#include "ArcadeIdle/UI/StatUpgradeView.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

TEST(DeathReward, IsSplitIntoPiecesThatAddUp)
{
    IslandGame game({}, IslandGame::WithObjects(R"(
- name: Chest
  template: Island/Props/Crate
  position: [40, 0, 0]
  set: {UnitDeathReward: {_itemReward: {_amount: 10}, _itemsAmount: 3}}
)"));
    game.Find("Chest").RequireComponent<DestroyableObject>().TakeHit(1000, game.Hero().Body());
    game.Wait(1);

    std::vector<int> pieces;
    for (const CollectableItem* piece : game.All<CollectableItem>())
        pieces.push_back(piece->Reward().Amount());
    // Ten coins in three parts give 10 / 3 = 3 each, and the remaining 1 becomes a fourth piece.
    EXPECT_EQ(pieces, (std::vector{3, 3, 3, 1}));
}

TEST(UpgradeStation, SellsLevelsUntilThePurseOrTheTableEndsAndClosesBehindThePlayer)
{
    // A purse of 29 is one coin short of the first level; the other one outlasts the whole table.
    for (const int coins : {29, 100000})
    {
        SCOPED_TRACE(coins);
        IslandGame game(
            {.coins = coins},
            IslandGame::WithObjects("- {name: Forge, template: Island/Props/DamageStation, position: [-3, 0, -8.5]}"));
        ASSERT_TRUE(game.WalkTo(game.Find("Forge").GetTransform().Position()));
        game.Until("10 to 14");
        game.Wait(0.5f);
        // Twelve tries exceed the nine levels on sale, so it is the station that ends the loop,
        // not the count.
        for (int click = 0; click < 12 && game.CanClick("Upgrade"); ++click)
            game.Click("Upgrade");

        const bool isRich = coins > 29;
        EXPECT_TRUE(game.Sees(isRich ? "lvl10" : "10 to 14"));
        EXPECT_EQ(game.CanClick("Upgrade"), !isRich);
        // Prices start at 30 and rise by 35 a level. Nine levels from 1 to 10 cost 9 * 30 plus 35
        // * (0 + 1 + ... + 8) = 270 + 1260 = 1530.
        EXPECT_EQ(coins - game.Coins(), isRich ? 9 * 30 + 36 * 35 : 0);
        ASSERT_TRUE(game.WalkTo({0, 0, -6}));
        EXPECT_FALSE(game.Sees("lvl"));
    }
}

TEST(UpgradeStation, AWindowThatArrivesAfterThePlayerHasGoneIsPutAwayAndServesTheNextVisit)
{
    IslandGame game(
        {}, IslandGame::WithObjects("- {name: Forge, template: Island/Props/DamageStation, position: [-3, 0, -8.5]}"));
    auto& zone = *game.Find("Forge").GetComponentInChildren<InteractionZone>();
    zone.Interact();
    // If the window were there already, leaving before it arrives would not be tested at all.
    ASSERT_TRUE(game.All<UI::StatUpgradeView>(Inactive::Include).empty()) << "the window came at once";
    zone.ResetTarget();
    game.Wait(1);
    EXPECT_FALSE(game.Sees("lvl"));

    ASSERT_TRUE(game.WalkTo(game.Find("Forge").GetTransform().Position()));
    game.Until("10 to 14");
    // Hidden windows are counted as well, so the late one must have been reused and not joined by
    // a second.
    EXPECT_EQ(game.All<UI::StatUpgradeView>(Inactive::Include).size(), 1U);
}

} // namespace

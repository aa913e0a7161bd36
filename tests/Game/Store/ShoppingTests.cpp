/*
 * Plays the store, the roulette and the bank by tapping a running game, then checks balances, the
 * hero and blade in use, analytics lines and saved files. Shopper seeds a level save and an
 * inventory, so each balance can be worked out from the starting wallet. Use gives one press and a
 * pause, while Hammer gives four taps at one point to show that a purchase is charged once.
 * ComeBack reloads the game from its saves, so a check after it covers what was written and not
 * just what was held in memory.
 */
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Effects/PlayerEffects.h"
#include "Game/Store/Cells/OfferCells.h"
#include "Game/UI/Windows/RewardView.h"
#include "Support/LevelPlayer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace
{

using Wallet = std::vector<std::pair<std::string, int>>;

class Shopper : public LevelGame
{
public:
    explicit Shopper(const Wallet& wallet, int level = 3) : LevelGame(SaveWith(wallet, level)) {}

    /// Clicks, and lets the window answer.
    void Use(std::string_view button)
    {
        // The pause lets a press take effect before the caller's next check. A test that must
        // catch a state in passing calls Click alone.
        Click(button);
        Wait(0.7f);
    }

    /// Taps where the button is now, whatever comes to be there.
    void Hammer(const GameObject& button)
    {
        // The point is read once, before the first tap: if that tap opens a panel or moves the
        // button, the other three land on whatever is there now. A button with no point on screen
        // makes value() throw.
        const Vector2 point = ScreenPoint(button).value();
        for (int tap = 0; tap < 4; ++tap)
            Tap(point);
        Wait(0.7f);
    }

    const GameObject& Cell(std::string_view offerId) const
    {
        for (const auto* cell : All<Implementations::UI::IOfferContainerUI>())
        {
            // The offer interface is cast across to Component to reach the game object; a cell
            // that is no Component would throw std::bad_cast.
            if (cell->Offer()->ID() == offerId)
                return dynamic_cast<const Component&>(*cell).GetGameObject();
        }
        throw DriverError(fmt::format("no cell shows {}", offerId));
    }

    // Searches below the one cell, so a "Buy" button in another offer's cell can't be picked.
    const GameObject& BuyButton(std::string_view offerId) const { return *Ref(Cell(offerId).FindDescendant("Buy")); }

    std::string HeroModel() const
    {
        return Hero().GetGameObject().GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh()->AssetName();
    }

    std::string BladeName() const { return Blade().GetGameObject().Name(); }

private:
    static Files SaveWith(const Wallet& wallet, int level)
    {
        Files files = SaveAtLevel(level);
        files.push_back(InventoryFile(wallet));
        return files;
    }
};

} // namespace

TEST(Shopping, ABladeIsPaidForOnceEquippedAndThrown)
{
    Shopper game({{"coins", 320}});
    game.Use("Store");
    game.Use("Blades");
    // The refused blade leaves all 320 coins, and the refusal must be heard.
    game.Hammer(game.BuyButton("blade_marlin"));
    EXPECT_EQ(game.Owned("coins"), 320);
    EXPECT_GT(game.TimesHeard("refuse"), 0);

    // The blade costs 150, so 320 becomes 170. A second charge would be affordable and leave 20,
    // which is why the exact balance shows that four taps bought once.
    game.Hammer(game.BuyButton("blade_thorn"));
    EXPECT_EQ(game.Owned("coins"), 170);
    EXPECT_EQ(game.AnalyticsLines("skin_unlock").size(), 1);
    EXPECT_FALSE(game.Level().LevelStarted());
    game.Use("Close");
    // Equipping must replace the old blade; a second Throwblade would mean that both are in the
    // level.
    EXPECT_EQ(game.All<Throwblade>().size(), 1);
    EXPECT_EQ(game.BladeName(), "Thorn");

    game.ComeBack();
    EXPECT_EQ(game.Owned("coins"), 170);
    EXPECT_EQ(game.BladeName(), "Thorn");
    EXPECT_TRUE(LevelPlayer(game).Win());
}

TEST(Shopping, TheRouletteStopsOnTheShardThatIsGranted)
{
    // A spin costs 100: 250 pays for two and leaves 50, too little for the third press after the
    // loop.
    Shopper game({{"coins", 250}});
    game.Use("Roulette");
    Wallet won;
    for (int spin = 1; spin <= 2; ++spin)
    {
        game.Hammer(game.Find("Spin"));
        // The count of sounds runs on over both spins, so it is compared with the number of the
        // spin.
        ASSERT_TRUE(game.RunUntil([&] { return game.TimesHeard("reward") == spin; }));

        const float pointer = game.ScreenPoint(game.Find("Slot")).value().x;
        // A cell without a screen point is given x = 9, far from the pointer, so it can't be taken
        // for the nearest one.
        const auto offPointer = [&](const Component* cell)
        { return std::abs(game.ScreenPoint(cell->GetGameObject()).value_or(Vector2(9)).x - pointer); };
        const auto* cell = std::ranges::min(game.All<Implementations::UI::RouletteItemView>(), {}, offPointer);
        std::string id =
            "shard_" +
            cell->GetGameObject().FindDescendant("Picture")->RequireComponent<Image>().GetSprite()->AssetName();
        // "shard_" fills indexes 0 to 5, so index 6 is the first letter of the picture's name:
        // "shard_Pip" becomes "shard_pip".
        id[6] = static_cast<char>(std::tolower(id[6]));
        // Read while the prize is still uncollected, so the rise checked below has to come from
        // Collect.
        const int before = game.Owned(id);

        ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Collect"); }));
        EXPECT_FALSE(game.CanClick("Spin"));
        game.Wait(1);
        game.Use("Collect");
        EXPECT_GT(game.Owned(id), before);
        // Keeps the total owned, not the gain, so it still holds after the reload if both spins
        // gave the same shard.
        won = {{id, game.Owned(id)}};
    }
    // With 50 coins left this press must not open the roulette, so the analytics stay at two
    // lines.
    game.Use("Spin");
    EXPECT_EQ(game.AnalyticsLines("roulette_open").size(), 2);

    game.ComeBack();
    EXPECT_EQ(game.Owned("coins"), 50);
    EXPECT_EQ(game.Owned(won[0].first), won[0].second);
}

TEST(Shopping, AFullStackOfShardsUnlocksAHeroWithHisModelTrailAndCry)
{
    // With every other hero owned, a spin can only give Pip's shards.
    Shopper game({{"coins", 100},
                  {"shard_pip", 4},
                  {"hero_bao", 1},
                  {"hero_morel", 1},
                  {"hero_tinhelm", 1},
                  {"hero_wisp", 1},
                  {"hero_nova", 1}},
                 1);
    game.Use("Roulette");
    game.Use("Spin");
    ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Collect"); }, 15));
    game.Wait(1);
    game.Use("Collect");
    game.Use("Close");
    game.Use("Store");
    // The shards are spent on the hero: the stack goes to 0 as he becomes owned.
    EXPECT_EQ(game.Owned("hero_pip"), 1);
    EXPECT_EQ(game.Owned("shard_pip"), 0);
    // He is already owned, so the cell itself is pressed to wear him and no Buy button is needed.
    game.Hammer(game.Cell("hero_pip"));
    game.Use("Close");
    EXPECT_EQ(game.HeroModel(), "Pip");

    game.ComeBack();
    EXPECT_EQ(game.HeroModel(), "Pip");
    EXPECT_EQ(game.First<Game::Effects::PlayerEffects>().TeleportTrailFX()->GetGameObject().Name(), "SnowTrail");
    ASSERT_TRUE(LevelPlayer(game).Lose());
    game.Wait(0.5f);
    EXPECT_EQ(game.TimesHeard("hero-death-squawk"), 1);
}

TEST(Shopping, TheRouletteSendsAFullStackToTheStoreBeforeItSaysEveryHeroIsWon)
{
    // Pip's stack is full, and every other hero is owned: no shard can drop.
    Shopper game({{"coins", 100},
                  {"shard_pip", 6},
                  {"hero_bao", 1},
                  {"hero_morel", 1},
                  {"hero_tinhelm", 1},
                  {"hero_wisp", 1},
                  {"hero_nova", 1}});
    game.Use("Roulette");
    game.Use("Spin");
    // The refused spin must point to the Heroes tab, because a hero is still waiting there.
    EXPECT_TRUE(game.Sees("Heroes tab"));
    EXPECT_FALSE(game.Sees("You have won every hero!"));
    game.Use("Close");

    game.Use("Store");
    // Opening the store is enough to turn the full stack into the hero. Only after that is every
    // hero owned, and the roulette's message changes.
    EXPECT_EQ(game.Owned("hero_pip"), 1);
    game.Use("Close");
    game.Use("Roulette");
    EXPECT_TRUE(game.Sees("You have won every hero!"));
    EXPECT_FALSE(game.Sees("Heroes tab"));
    EXPECT_EQ(game.Owned("coins"), 100);
}

TEST(Shopping, DraggingTheListPressesNoCellAndOnlyTheLastPreviewShows)
{
    Shopper game({{"hero_bao", 1}});
    game.Use("Store");
    const Vector2 start = game.ScreenPoint(game.Cell("hero_bao")).value();
    game.Press(start);
    // The finger moves up by 0.04 and returns to where it started, so it is released over the
    // pressed cell. Only the travel in between tells this from a tap, and the hero must stay the
    // Courier.
    for (const float rise : {0.02f, 0.04f, 0.02f, 0.0f})
        game.Drag(start - Vector2(0, rise));
    game.Release();
    game.Wait(1);
    EXPECT_EQ(game.HeroModel(), "Courier");

    // The taps follow each other without a pause, so the earlier previews may still be on their
    // way when Bao is chosen.
    for (const char* offer : {"hero_pip", "hero_morel", "hero_bao"})
        game.Tap(game.ScreenPoint(game.Cell(offer)).value());
    game.Wait(0.5f);
    EXPECT_EQ(game.HeroModel(), "Bao");
    // More than one child would mean that an earlier preview was left on the stand. The assertion
    // also guards front() below.
    ASSERT_EQ(game.Find("Stand").Children().size(), 1);
    EXPECT_EQ(game.Find("Stand").Children().front()->Name(), "Bao");
}

TEST(Shopping, TheBankGivesGemsForAnAdvertAndSellsCoinsAndThePackOnce)
{
    Shopper game({{"gems", 125}});
    game.Use("Store");
    game.Use("Bank");
    game.Use("FreeGems");
    // Waits for the gems, 125 + 5, and also for the Bank tab to be clickable, since the advert has
    // to be out of the way before the next tap.
    ASSERT_TRUE(game.RunUntil([&] { return game.Owned("gems") == 130 && game.CanClick("Bank"); }));
    game.Hammer(game.BuyButton("coin_purse"));
    EXPECT_EQ(game.Owned("coins"), 200);
    game.Hammer(game.Find("BuyPack"));
    EXPECT_FALSE(game.CanClick("Heroes")) << "the prize covers the whole store";
    game.Use("Collect");

    game.ComeBack();
    // The purse takes 10 gems and the pack 60: 130 - 10 - 60 = 60. What is left would pay for
    // another pack, so the balance shows that four taps bought one. Coins are 200 from the purse
    // and 500 from the pack.
    EXPECT_EQ(game.Owned("gems"), 60);
    EXPECT_EQ(game.Owned("coins"), 700);
    EXPECT_EQ(game.HeroModel(), "Tinhelm");
    EXPECT_EQ(game.BladeName(), "Sunfang");
    game.Use("Store");
    game.Use("Bank");
    EXPECT_FALSE(game.CanClick("BuyPack"));

    // A kill between the inventory's file and the offers' leaves no record of the pack; its hero and blade tell.
    std::filesystem::remove(game.Data().Path() + "/OffersSaveData.dat");
    game.ComeBack();
    game.Use("Store");
    game.Use("Bank");
    EXPECT_FALSE(game.CanClick("BuyPack"));
    EXPECT_EQ(game.Owned("gems"), 60);
}

TEST(Shopping, ACounterLeadsToTheBankUntilTheLevelStarts)
{
    Shopper game({{"gems", 10}});
    game.Use("MoreCoins");
    EXPECT_FALSE(game.Sees("Courier")) << "the tab that a first opening would show";
    game.Hammer(game.BuyButton("coin_purse"));
    EXPECT_EQ(game.Owned("coins"), 200);
    // Leaves the store on another tab, so the gem counter has to switch to the bank itself.
    game.Use("Heroes");
    game.Use("Close");
    game.Use("MoreGems");
    EXPECT_TRUE(game.CanClick("FreeGems"));
    EXPECT_FALSE(game.Level().LevelStarted());

    game.Use("Close");
    ASSERT_TRUE(LevelPlayer(game).Win());
    game.WaitForClaim();
    EXPECT_FALSE(game.CanClick("MoreCoins"));
}

TEST(Shopping, TheShardHintShowsOnTheHeroesPageAloneHoweverTheStoreWasOpened)
{
    for (const char* opener : {"Store", "MoreCoins", "MoreGems"})
    {
        SCOPED_TRACE(opener);
        Shopper game({{"gems", 10}});
        game.Use(opener);
        // The string_view makes this a comparison of text; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(game.Sees("Win shards"), opener == std::string_view("Store"));
        // Reaches Heroes from both other tabs and ends on Blades, so the store reopened below
        // starts on a page without the hint.
        for (const char* tab : {"Blades", "Heroes", "Bank", "Heroes", "Blades", "Bank", "Blades"})
        {
            game.Use(tab);
            EXPECT_EQ(game.Sees("Win shards"), tab == std::string_view("Heroes")) << tab;
        }
        game.Use("Close");
        game.Use("Store");
        EXPECT_FALSE(game.Sees("Win shards")) << "the store opens where it was left";
    }
}

TEST(Shopping, FreeGemsAreSavedAtOnceAndOnlyForAWholeAdvert)
{
    DriverSettings settings;
    settings.standIns.adverts = External::AdvertMode::Manual;
    LevelGame game(3, settings);
    game.Click("MoreGems");
    // One second of the advert pays nothing and six seconds pay 5 gems. The first pass leaves 0,
    // so the 5 come from the second alone.
    for (const auto& [secondsWatched, gems] : {std::pair(1.0f, 0), std::pair(6.0f, 5)})
    {
        game.Wait(1);
        game.Click("FreeGems");
        game.Wait(secondsWatched);
        game.Click("Close");
        game.Wait(0.1f);
        EXPECT_EQ(game.Owned("gems"), gems);
    }
    // Read straight after the advert closes, without leaving the game, so the gems must have been
    // written when they were given.
    EXPECT_NE(game.Data().Read("InventorySaveData.dat").find(R"("_amount":5,)"), std::string::npos);
    EXPECT_NE(game.AnalyticsLines("video_ads_watch").at(1).find("bank_gems"), std::string::npos);
}

TEST(LongShopping, NoAdsEndsTheInterstitials)
{
    // The pass without the purchase shows that an interstitial does come at this point; without
    // it, the zero of the other pass would prove nothing.
    for (const bool buys : {false, true})
    {
        Shopper game({{"gems", 100}});
        if (buys)
        {
            game.Use("Store");
            game.Use("Bank");
            game.Hammer(game.BuyButton("no_ads"));
            game.ComeBack();
        }
        game.Wait(45);
        ASSERT_TRUE(LevelPlayer(game).Win());
        game.GoOn();
        EXPECT_EQ(game.AnalyticsLines("video_ads_started").size(), buys ? 0 : 1);
    }
}

TEST(Shopping, AnItemReachesTheInventoryFileWhenFirstOwnedAndItsCellHearsOfIt)
{
    Shopper game({{"gems", 60}});
    game.Use("Store");
    game.Use("Blades");
    game.Use("Bank");
    game.Hammer(game.Find("BuyPack"));
    game.Use("Collect");

    const std::string saved = game.Data().Read("InventorySaveData.dat");
    // These items were shown or offered but never owned, and merely opening their pages must not
    // write them to the inventory.
    for (const char* shown : {"hero_bao", "hero_nova", "blade_thorn", "blade_starfall"})
        EXPECT_EQ(saved.find(fmt::format(R"("{}")", shown)), std::string::npos) << shown;
    EXPECT_NE(saved.find(R"("blade_sunfang")"), std::string::npos);

    // The pack gives the blade behind the cell's back; the cell still celebrates it.
    game.Click("Blades");
    // The Blades page was last open before the pack was bought. Click is used without the usual
    // pause, to find the animator while it is still in "Obtained".
    const GameObject& cell = game.Cell("blade_sunfang");
    EXPECT_EQ(cell.GetComponent<Animator>()->StateName(), "Obtained");
    EXPECT_TRUE(cell.FindDescendant("Worn")->IsActiveInHierarchy());
}

/*
 * Checks money displays, reward views, windows and bars by building small scenes from text, acting
 * on them and reading back what a player would see. Components are found by object name, and where
 * an effect takes time the test moves the world on by frames or seconds before it looks. Events
 * are gathered into strings or counters, so that their order and their number are checked at once.
 * The coin flight tests share a fixture that prepares the animation first.
 */
#include "Assets/Installers.h"
#include "Game/Store/EconomyWorld.h"
#include "Game/UI/Bars/ProgressBar.h"
#include "Game/UI/Menus/MessageBox.h"
#include "Game/UI/Money/MoneyClaimFX.h"
#include "Game/UI/Money/UIMoneyCounter.h"
#include "Game/UI/Windows/BankRedirector.h"
#include "Game/UI/Windows/CommonWindow.h"
#include "Game/UI/Windows/RewardView.h"
#include "Game/Units/Health/Health.h"

namespace
{

using namespace Implementations::UI;
using MoneyAndWindows = EconomyWorld;

TEST_F(MoneyAndWindows, ACounterCountsInRealTimeShakesAtARefusalAndCatchesUpWhenShown)
{
    Start();
    Give("coins", 100);
    world.Load("[{name: Purse, template: Money/CoinCounter, set: {UIAnimatedMoneyCounter: {_currency: Test/Coins}}}]");
    const auto& counter = world.Find<UIMoneyCounter>("Purse");
    auto& animator = world.Find<Animator>("Purse");
    auto& coins = Service<InventoryManager>().GetItem("coins", false)->AmountParameter();

    // With scaled time stopped, only a count that runs on real time goes on; otherwise the text
    // would stay at 100.
    Time::SetScale(0);
    world.RunFrames(1);
    coins.Remove(60);
    // Fourteen frames into the fall from 100 to 40, a third of the way is done: 100 - 20 = 80.
    world.RunFrames(14);
    EXPECT_EQ(counter.OutputText(), "80");
    EXPECT_EQ(animator.StateName(), "Paying");
    // 40 + 20,000,001 = 20,000,041. A float has no exact value for an odd number above 2^24, so a
    // count kept in floats would miss the last digit.
    coins.Add(20'000'001);
    world.RunSeconds(1);
    EXPECT_EQ(counter.OutputText(), "20000041");
    EXPECT_EQ(animator.StateName(), "Idle");

    // This is more than the 20,000,041 held, so the removal is refused.
    coins.Remove(30'000'000);
    world.RunFrames(2);
    EXPECT_EQ(animator.StateName(), "Refused");

    // The amount changes while the counter is inactive and no frame runs after it is shown again,
    // so 7 has to appear on enabling and cannot be counted up to.
    world.Find("Purse").SetActive(false);
    coins.SetAmount(7, true);
    world.Find("Purse").SetActive(true);
    EXPECT_EQ(counter.OutputText(), "7");
}

class CoinFlights : public MoneyAndWindows
{
protected:
    /// With its pool filled.
    Game::Effects::MoneyClaimFX& LoadFlight()
    {
        Start();
        Implementations::Assets::AssetsServiceInstaller installer;
        installer.Construct(world.Root());
        installer.InstallBindings();
        world.Load(R"(
- {name: Assets, AssetsManagerInstaller: {}}
- {name: Target, RectTransform: {position: [400, 900]}}
- {name: Flight, RectTransform: {}, MoneyClaimFX: {_moneyUIPrefab: Money/Coin, _parent: ., _targetPoint: /Target}}
)");
        // These frames give the pool time to fill before a test asks for coins.
        world.RunFrames(40);
        return world.Find<Game::Effects::MoneyClaimFX>("Flight");
    }
};

TEST_F(CoinFlights, AllTheCoinsFlyAndTheCallerHearsOnceAfterTheListeners)
{
    auto& flight = LoadFlight();
    // The coins are parented to the flight's own object, so the images found beneath it are the
    // coins in the air.
    const auto flying = [&] { return flight.GetGameObject().GetComponentsInChildren<Image>().size(); };
    std::string heard;
    flight.OnAnimationPlayed.Subscribe(&world, [&] { heard += "event "; });
    // Six is passed in, yet fifteen images are expected: the argument does not set how many coins
    // are drawn.
    flight.SpawnMoneys(6, [&] { heard += "callback"; });
    world.RunFrames(70);
    EXPECT_EQ(flying(), 15u);
    EXPECT_EQ(heard, "");
    // The coins are all up after 70 frames and all down by 78, so the end of the flight falls
    // within these eight.
    world.RunFrames(8);
    EXPECT_EQ(flying(), 0u);
    EXPECT_EQ(heard, "event callback");
}

TEST_F(CoinFlights, TheCallerHearsOnceWhateverBecomesOfTheFlight)
{
    enum class Fate
    {
        HiddenInFlight,
        DestroyedInFlight,
        HiddenBefore
    };
    for (const Fate fate : {Fate::HiddenInFlight, Fate::DestroyedInFlight, Fate::HiddenBefore})
    {
        SCOPED_TRACE(static_cast<int>(fate));
        // A destroyed flight makes this reference test false, which is what guards the use of the
        // object at the end of the loop.
        const Ref<Game::Effects::MoneyClaimFX> flight = LoadFlight();
        GameObject& object = flight->GetGameObject();
        int heard = 0;
        if (fate == Fate::HiddenBefore)
            object.SetActive(false);
        flight->SpawnMoneys(6, [&] { ++heard; });
        // Thirty frames is well within a flight, since coins are still in the air after 70.
        world.RunFrames(30);
        if (fate == Fate::HiddenInFlight)
            object.SetActive(false);
        else if (fate == Fate::DestroyedInFlight)
            object.Destroy();
        world.RunFrames(2);
        EXPECT_EQ(heard, 1);

        // This outlasts a whole flight, so a second call made at its usual end would be counted.
        world.RunFrames(120);
        EXPECT_EQ(heard, 1);
        if (flight)
        {
            // The object is shown again before the count, so that a coin left active beneath it is
            // not masked by its hidden parent.
            object.SetActive(true);
            EXPECT_TRUE(object.GetComponentsInChildren<Image>().empty()) << "no coin is left showing";
        }
    }
}

TEST_F(MoneyAndWindows, RewardViewsShowItemsAndIgnoreTheRest)
{
    using namespace Implementations::Rewards;
    world.Load(R"(
- {name: Plain, Image: {}, Text: {}, UIItemRewardView: {_icon: ., _text: .}}
- {name: Custom, Image: {}, Text: {}, CustomItemRewardView: {_icon: ., _text: ., _displayText: <val> of <val>}}
)");
    const auto shown = [&](const char* view, const IReward& reward)
    {
        // The view gets the address of a temporary reward that dies with the calling statement, so
        // the text is read here, while the reward still exists.
        world.Find<RewardView>(view).Initialize(&reward);
        return world.Find<Text>(view).GetText();
    };
    const auto* coins = &GetSystem<ContentLibrary>().Load<ItemData>("Items/Coins");
    EXPECT_EQ(shown("Plain", ItemReward(coins, 1)), "");
    EXPECT_EQ(shown("Plain", ItemReward(coins, 2)), "2");
    // This is no item reward, so the view keeps the "2" of the call before it; the order of these
    // checks matters.
    EXPECT_EQ(shown("Plain", ComplexReward()), "2");
    // Both marks in the display text are filled in, and a single item is counted too, unlike in
    // the plain view.
    EXPECT_EQ(shown("Custom", ItemReward(coins, 1)), "1 of 1");
    EXPECT_NE(world.Find<Image>("Custom").GetSprite(), nullptr);
}

TEST_F(MoneyAndWindows, AWindowIsHandedBackByWhateverHidesIt)
{
    world.Load("[{name: Parent, children: [{name: Window, CommonWindow: {}}]}]");
    auto& window = world.Find<CommonWindow>("Window");
    std::string heard;
    window.OnClosed.Subscribe(&world, [&] { heard += "closed "; });
    window.OnReleased.Subscribe(&world, [&] { heard += "released "; });
    // Only the parent is hidden: the window must notice that it has become inactive without being
    // closed itself.
    world.Find("Parent").SetActive(false);
    EXPECT_EQ(heard, "closed released ");
    // Releasing a window that is already hidden repeats the release but not the closing.
    window.Release();
    EXPECT_EQ(heard, "closed released released ");
}

TEST_F(MoneyAndWindows, ARedirectShowsTheBankAndScrollsOnlyToAnItemThatItSells)
{
    Start();
    world.Load(R"(
- {name: ToGems, BankRedirector: {_bankWindow: /Bank, _scroller: /Bank, _targetItem: Items/Gems}}
- {name: ToCoins, BankRedirector: {_bankWindow: /Bank, _scroller: /Bank, _targetItem: Items/Coins}}
- name: Bank
  template: UI/Canvas
  active: false
  BankScroller: {_scroll: ./List, _contents: [{transform: ./Coins, data: Items/Coins}]}
  children:
    - name: List
      template: UI/ScrollView
      set:
        ./Content:
          RectTransform: {size: [0, 4000]}
          children: [{name: Coins, RectTransform: {anchor: Center, size: 200}}]
)");
    const auto heightAfter = [&](std::string_view button)
    {
        world.Find<BankRedirector>(button).Redirect();
        world.RunSeconds(1);
        return world.Find("Coins").GetTransform().Position().y;
    };
    // The bank lists coins alone, so asking for gems opens it without scrolling. The Coins entry
    // stays at -1600, far down a list 4000 high, until the second button brings it to 0.
    EXPECT_NEAR(heightAfter("ToGems"), -1600, 1);
    EXPECT_TRUE(world.Find("Bank").IsActiveSelf());
    EXPECT_NEAR(heightAfter("ToCoins"), 0, 1);
}

TEST_F(MoneyAndWindows, AMessageBoxOutlastsItsSceneAndAnswersOnlyItsLastShowing)
{
    world.Load(
        "[{name: Box, Canvas: {}, MessageBox: {_container: ./Dialog}, children: [{name: Dialog, active: false}]}]");
    // Loading another scene would normally remove the box; finding it afterwards shows that it was
    // kept.
    world.Load("[{name: Elsewhere}]");
    auto& box = world.Find<MessageBox>("Box");
    const Task<MessageBoxResult> replaced = box.Show();
    const Task<MessageBoxResult> showing = box.Show();
    box.TriggerReject();
    // The question has already been answered by the rejection, so this must change nothing.
    box.TriggerAccept();
    EXPECT_EQ(showing.Result(), MessageBoxResult::Rejected);
    // The second showing cancels the first one's task, so a caller waiting on it gets an exception
    // and not someone else's answer.
    EXPECT_THROW(replaced.Result(), TaskCanceled);
    EXPECT_TRUE(world.Find("Dialog").IsActiveSelf());
}

TEST_F(MoneyAndWindows, AHealthBarFollowsAndHidesAtDeath)
{
    world.Load(R"(
- {name: Boss, Health: {}, EntityHealthBar: {targetBar: /Bar, _health: ., _container: /Bar}}
- {name: Bar, Image: {}}
)");
    auto& health = world.Find<Health>("Boss");
    health.Setup(4);
    health.ChangeHealth(-1, nullptr);
    // One of four points is lost: 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(world.Find<Image>("Bar").FillAmount(), 0.75f);
    health.ChangeHealth(-9, nullptr);
    EXPECT_FALSE(world.Find("Bar").IsActiveSelf());
}

TEST_F(MoneyAndWindows, APopUpSwellsShrinksAndRestsWhenHidden)
{
    world.Load("[{name: Gift, RectTransform: {}, PopUpAnimation: {_target: ., _scale: 0.5, _frequency: 3}}]");
    const auto scale = [&] { return world.Find("Gift").GetTransform().LocalScale().x; };
    // The peak is 1 + 0.5 = 1.5, met at about 4 s. At 5.5 s the object rests at exactly 1, and at
    // 6.5 s it is swelling again.
    world.RunSeconds(4);
    EXPECT_NEAR(scale(), 1.5f, 0.03f);
    world.RunSeconds(1.5f);
    EXPECT_EQ(scale(), 1);
    world.RunSeconds(1);
    EXPECT_GT(scale(), 1);
    // It is hidden in mid-swell, and must return to its own size at once, with no frame to do it
    // in.
    world.Find("Gift").SetActive(false);
    EXPECT_EQ(scale(), 1);
}

} // namespace

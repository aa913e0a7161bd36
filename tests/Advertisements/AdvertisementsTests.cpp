#include "Advertisements/AdvertisementsManager.h"
#include "Advertisements/Consent/UserConsentManager.h"
#include "Engine/Storage/Json.h"
#include "Support/EmptyLevels.h"

#include <gtest/gtest.h>

namespace
{

using External::AdvertMode;
using External::ConsentMode;
using Implementations::Advertisements::AdvertisementsManager;
using Tavrel::UserConsentManager;

struct AdvertGame : Playthrough
{
    explicit AdvertGame(AdvertMode mode, ConsentMode consent = ConsentMode::Accept)
        : Playthrough(WithStandIns(mode, consent), {}, EmptyLevels())
    {
        Wait(7);
    }

    AdvertisementsManager& Adverts() const { return Service<AdvertisementsManager>(); }
    Task<bool> Rewarded() const { return Adverts().ShowRewarded("triple", 3, "Level 3", 0, 5, false); }
    Task<bool> Forced() const { return Adverts().ShowInterstitialForced("island", 3, "Level 3", 0, 5, false); }
    Task<bool> BetweenLevels() const { return Adverts().ShowGameplayInterstitial("next", 3, "Level 3", 0, 5, false); }

    // Runs frames until the show ends, then two more before checking that the advert's hold on
    // time is gone.
    bool Finish(const Task<bool>& show)
    {
        EXPECT_TRUE(RunUntil([&] { return show.IsDone(); }));
        RunFrames(2);
        EXPECT_FALSE(Time::IsHeld());
        return show.Result();
    }

    /// The results that the advert events carried, in order.
    std::string Reported() const
    {
        std::string results;
        for (const std::string& line : AnalyticsLines("video_ads_"))
            results += (results.empty() ? "" : " ") + Json::Parse(line)["parameters"]["result"].AsText();
        return results;
    }
};

TEST(Adverts, EachModeGivesItsAnswerAndItsEvents)
{
    struct Case
    {
        AdvertMode mode;
        bool answer;
        std::string events;
    };
    // `NoFill` and `Silent` must look alike: false, with one `not_available`. `Fail` still reports
    // `success` and `start` before `canceled`.
    for (const Case& expected :
         {Case{AdvertMode::Fill, true, "success start watched"}, Case{AdvertMode::NoFill, false, "not_available"},
          Case{AdvertMode::Fail, false, "success start canceled"}, Case{AdvertMode::Silent, false, "not_available"}})
    {
        SCOPED_TRACE(NameOf(expected.mode));
        AdvertGame game(expected.mode);
        // The third shows that a unit is loaded again after use.
        EXPECT_EQ(game.Finish(game.Rewarded()), expected.answer);
        EXPECT_EQ(game.Finish(game.Forced()), expected.answer);
        EXPECT_EQ(game.Finish(game.Rewarded()), expected.answer);
        EXPECT_EQ(game.Reported(), fmt::format("{0} {0} {0}", expected.events));
    }
}

TEST(Adverts, ACardHoldsTheGameAndRewardsOnlyThoseWhoStay)
{
    AdvertGame game(AdvertMode::Manual);
    Time::SetScale(0.4f);
    // Game time must stand still while the card is up, although the wait runs for 2 seconds.
    const double gameTime = Time::Now();
    const Task<bool> early = game.Rewarded();
    game.Wait(2);
    EXPECT_EQ(Time::Now(), gameTime);
    // Closing after 2 seconds forfeits the reward, while closing after 10 below earns it.
    game.Click("Close");
    EXPECT_FALSE(game.Finish(early));

    const Task<bool> stayed = game.Rewarded();
    game.Wait(10);
    EXPECT_FALSE(stayed.IsDone());
    game.Click("Close");
    EXPECT_TRUE(game.Finish(stayed));
    EXPECT_EQ(game.Reported(), "success start canceled success start watched");
    // The hold must give back the scale that was set before it, 0.4, and not reset it to 1.
    EXPECT_EQ(Time::Scale(), 0.4f);
}

TEST(Adverts, ASecondRequestIsRefusedAndLeavesTheFirstItsClick)
{
    AdvertGame game(AdvertMode::Fill);
    const Task<bool> first = game.Rewarded();
    game.Wait(1);
    // The result is read without running a frame, so the refusal must come at once. It adds
    // `not_available` between the first advert's `start` and its end.
    EXPECT_FALSE(game.Forced().Result());
    game.Click("Order");
    EXPECT_TRUE(game.Finish(first));
    EXPECT_EQ(game.Reported(), "success start not_available clicked");
}

TEST(Adverts, TheCoolDownCountsGameTimeAndRestartsAfterAnyAdvert)
{
    AdvertGame game(AdvertMode::Fill);
    EXPECT_FALSE(game.BetweenLevels().Result());
    EXPECT_EQ(game.Reported(), "");

    Time::SetScale(10);
    // At scale 10 this is 31 game seconds on top of the constructor's 7, 38 in all; 0.3 more makes
    // 41, and the advert is ready.
    game.Wait(3.1f);
    EXPECT_FALSE(game.Adverts().InterstitialReady());
    game.Wait(0.3f);
    EXPECT_TRUE(game.Finish(game.BetweenLevels()));

    // These 30 game seconds must stop counting once the rewarded advert is shown: 38 after it are
    // too few, 41 are enough. Without the restart, 30 + 38 = 68 would already be ready.
    game.Wait(3);
    game.Finish(game.Rewarded());
    game.Wait(3.8f);
    EXPECT_FALSE(game.Adverts().InterstitialReady());
    game.Wait(0.3f);
    EXPECT_TRUE(game.Adverts().InterstitialReady());
}

TEST(Adverts, RevenueIsReportedOnlyWhenItIsRealAndConsentedTo)
{
    AdvertGame game(AdvertMode::Fill, ConsentMode::Decline);
    const auto pay = [&](double revenue)
    {
        const External::AdInfo impression{"unit", "Net", revenue};
        game.Service<External::IAdvertMediation>()
            .Callbacks(External::AdFormat::Rewarded)
            .OnRevenuePaid.Invoke("unit", impression);
    };
    game.Finish(game.Rewarded());
    EXPECT_TRUE(game.AnalyticsLines("USD").empty());

    UserConsentManager::Instance().ShowGdprInGameUI(true);
    game.RunFrames(2);
    game.Click("Accept");
    // The negative amount must reach the log but not analytics. The positive one yields two lines,
    // one for each of two services.
    pay(-1);
    pay(0.25);
    const std::vector<std::string> expected{
        R"({"service":"attribution","event":"ad_revenue","parameters":{"network":"Net","mediation":"Local mediation",)"
        R"("revenue":0.25,"currency":"USD","country":"ZZ","ad_unit":"unit","ad_type":"rewarded","placement":"triple",)"
        R"("ecpm_payload":"encrypt"}})",
        R"({"service":"second_analytics","event":"purchase","parameters":{"adUnitIdentifier":"unit","currency":"USD",)"
        R"("networkName ":"Net","value":0.25,"location":"ZZ"}})"};
    EXPECT_EQ(game.AnalyticsLines("USD"), expected);
    EXPECT_TRUE(game.Logged("value -1"));
}

TEST(Consent, TheSettingsButtonNeedsAStatusAndASupportedCountry)
{
    struct Case
    {
        const char* settings;
        bool hasButton;
    };
    // The button needs both a settings id and a matching country: the second case lists only FR,
    // and the third has no id.
    for (const Case& expected :
         {Case{"settingsId: a, supportedCountryCodes: [ZZ]", true},
          Case{"settingsId: a, supportedCountryCodes: [FR]", false}, Case{"supportedCountryCodes: [ZZ]", false}})
    {
        SCOPED_TRACE(expected.settings);
        Playthrough::Files content = EmptyLevels();
        content.emplace_back("catalogues/Consent/Settings.yaml",
                             fmt::format("!UserConsentSettings {{{}, localization: Consent/Texts, initStep: "
                                         "Consent/Init, steps: [Consent/Privacy, Consent/Partners]}}",
                                         expected.settings));
        Playthrough game({}, {}, content);
        // The game hasn't been run forward yet, so even the first case has no button here.
        EXPECT_FALSE(UserConsentManager::Instance().NeedShowCmpButton());
        game.Wait(1);
        EXPECT_FALSE(UserConsentManager::Instance().IsFlowRunning());
        EXPECT_EQ(UserConsentManager::Instance().NeedShowCmpButton(), expected.hasButton);
    }
}

} // namespace

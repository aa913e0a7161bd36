/*
 * Sends events through `AnalyticsManager` and compares the exact text that comes out. Whole lines
 * are compared, so a parameter in the wrong place fails just as a wrong value does. `expectLast`
 * reads the newest line, so it must directly follow the send it checks.
 */
#include "Analytics/AnalyticsManager.h"
#include "Support/EmptyLevels.h"

#include <gtest/gtest.h>

TEST(Analytics, EventsCarryTheirParametersInOrder)
{
    const Playthrough game({}, {}, EmptyLevels());
    auto& analytics = game.Service<AnalyticsManager>();
    const auto expectLast = [&](std::string_view event, const std::string& parameters)
    {
        EXPECT_EQ(game.AnalyticsLines().back(),
                  fmt::format(R"({{"service":"app_metrics","event":"{}","parameters":{{{}}}}})", event, parameters));
    };
    // Shared by the level events, which add their own type after it. The name's space becomes an
    // underscore, and loop 0 is reported as 1.
    const std::string level =
        R"("level_number":12,"level_name":"Level_12","level_count":30,"level_loop":1,"level_type":)";

    analytics.StartLevel("Level 12", 12, 30, 0, true);
    expectLast("level_start", level + R"("boss")");
    // Halves round to the even number: a time of 12.5 becomes 12, and 13.5 below becomes 14.
    // Progress is turned into percent first, so 0.125 is 12.5 and then 12, and 0.375 is 37.5 and
    // then 38.
    analytics.SendFinishLevel("Level 12", 12, 30, 0, false, 12.5f, 0.125f, false);
    expectLast("level_finish", level + R"("normal","result":"lose","time":12.0,"progress":12.0)");
    analytics.SendFinishLevel("Level 12", 12, 30, 0, "skip", 13.5f, 0.375f, "bonus");
    expectLast("level_finish", level + R"("bonus","result":"skip","time":14.0,"progress":38.0)");
    analytics.SendRestartLevel("Level 12", 12, 30, 0, 1, 0, true);
    expectLast("level_finish", level + R"("boss","result":"restart","time":1.0,"progress":0.0)");
    analytics.SendVideoAdWatched("rewarded", "skip", true, true, 12, "Level 12", 30, 0, false);
    expectLast("video_ads_watch", R"("ad_type":"rewarded","placement":"skip","result":"clicked","connection":false,)" +
                                      level + R"("normal")");
    analytics.SendShopBuy("hero", "Night Owl", "Rare", "shards");
    expectLast("skin_unlock",
               R"("skin_type":"hero","skin_name":"Night_Owl","skin_rarity":"Rare","unlock_type":"shards")");
    analytics.SendRateUs(4, 1);
    expectLast("rate_us", R"("show_reason":"first_time","rate_result":4)");
    analytics.SendRateUs(5, 2);
    expectLast("rate_us", R"("show_reason":"next_day","rate_result":5)");
    EXPECT_TRUE(game.Logged("rate_us\nshow_reason : next_day\nrate_result : 5\n"));
}

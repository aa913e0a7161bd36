/*
 * Plays the shipped island through its own controls, from single encounters to the whole chain of
 * quests. QuestPlayer takes one decision at a time, led by the active quest and its destination,
 * and falls back on fighting for coins when the purse is short. Progress turns the lasting state
 * into text, so that a restart can be checked by comparing two strings. The long test joins these:
 * it plays and claims each quest, restarts at intervals and checks the drawing cost on the way.
 */
#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Interaction/HealZone.h"
#include "ArcadeIdle/Quests/Quests.h"
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/WorldDiscovering/ComplexDiscoverable.h"
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"
#include "Support/IgnoredLeaks.h"
#include "Support/IslandGame.h"

#include <gtest/gtest.h>

using namespace Implementations::Arcade;

namespace
{

/// Does what the quest panel asks, going where its pointer leads, and fights for coins when short of them.
class QuestPlayer
{
public:
    // Keeps a reference only, so the game has to outlive the player.
    explicit QuestPlayer(IslandGame& game) : _game(game) {}

    /// Until its reward can be claimed.
    void PlayQuest()
    {
        // Bounds the number of decisions, not the time, since one step may be a whole fight. If a
        // reward already waits, the loop does not run and the call returns at once.
        constexpr int Patience = 150;
        for (int step = 0; step < Patience && !_game.Quests().RewardRequired(); ++step)
            Step();
        // Throwing ends the whole test, whereas a failed ASSERT in a helper would return from the
        // helper alone and let the test go on with a stuck quest.
        if (!_game.Quests().RewardRequired())
            throw DriverError(fmt::format("stuck in {} with {} coins at {}, {}", _game.Quest(), _game.Coins(),
                                          _game.HeroPosition().x, _game.HeroPosition().z));
    }

    void Claim()
    {
        // Copied before the click, because the claim is known to be done only when the quest name
        // differs from this one.
        const std::string quest = _game.Quest();
        ASSERT_TRUE(_game.RunUntil([&] { return _game.CanClick("Claim"); }));
        _game.Click("Claim");
        ASSERT_TRUE(_game.RunUntil([&] { return _game.Quest() != quest; }));
    }

    /// Stands on the quest's spot with whatever is in the purse.
    void Visit()
    {
        // Needs an active quest whose destination exists at the moment; Step makes sure of it
        // before calling.
        _game.WalkTo(Destination()->Position());
        _game.Wait(2);
    }

    int deaths = 0;

private:
    // Looked up afresh on each call, since the target changes with the quest and may be absent, in
    // which case this is null.
    Transform* Destination() const
    {
        return _game.Service<DestinationsController>().GetDestination(_game.Quests().ActiveQuest()->DestinationKey());
    }

    void Step()
    {
        // The hero has fallen. After the pause for his return, coins go into both stations first,
        // so that the next attempt is a stronger one; then the step carries on with the quest as
        // usual.
        if (!_game.Hero().CanBeFought())
        {
            ++deaths;
            _game.Wait(3);
            Train("forge");
            Train("altar");
        }

        const QuestInstance* quest = _game.Quests().ActiveQuest();
        Transform* destination = Destination();
        // The order of the cases matters. With no destination yet, time simply passes. Something
        // to fight, found on the destination or a parent of it, comes first. An upgrade quest
        // earns only if training spent nothing. A purchase spot is visited once the purse covers
        // the rest: with 5 owed and 3 coins the hero earns, with 5 he goes to pay. Anything else
        // is just walked to.
        if (destination == nullptr)
            _game.Wait(1);
        else if (const auto* target = destination->GetGameObject().GetComponentInParent<ICombatTarget>())
            Fight(*target);
        else if (dynamic_cast<const UpgradePlayerStatQuest*>(quest) != nullptr)
            Train(quest->DestinationKey()) ? void() : Earn();
        else if (const auto* spot = destination->GetComponent<PurchasableDiscoverProvider>();
                 spot != nullptr && spot->AmountLeft() > _game.Coins())
            Earn();
        else
            Visit();
    }

    /// Buys what the purse allows at a station, if it is there yet.
    bool Train(std::string_view key)
    {
        // Null while the station is not on the island, which the caller sees as nothing bought.
        const Transform* station = _game.Service<DestinationsController>().GetDestination(key);
        const int before = _game.Coins();
        if (station == nullptr || !_game.WalkTo(station->Position()))
            return false;
        _game.Wait(1);
        // Buys at most two levels a visit, so one station does not swallow the whole purse.
        for (int level = 0; level < 2 && _game.CanClick("Upgrade"); ++level)
            _game.Click("Upgrade");
        // Success means that coins were spent, not merely that the station was reached.
        return _game.Coins() < before;
    }

    /// In the camp farthest north.
    void Earn()
    {
        // Enemies that are switched off themselves are included, then those whose camp is not
        // active are dropped, so closed regions do not count. At least one active camp must
        // remain, since the last enemy in the list decides which camp is used.
        std::vector<CommonEnemyBehaviour*> enemies = _game.All<CommonEnemyBehaviour>(Inactive::Include);
        std::erase_if(enemies, [](auto* enemy) { return !enemy->GetGameObject().Parent()->IsActiveInHierarchy(); });
        const GameObject* camp = enemies.back()->GetGameObject().Parent();
        for (const CommonEnemyBehaviour* enemy : enemies)
        {
            if (enemy->GetGameObject().Parent() == camp && enemy->CanBeFought())
                Fight(*enemy);
        }
        // Lets time pass even when nobody in the camp can be fought, so that repeated steps do not
        // spin on the same moment.
        _game.Wait(1);
    }

    void Fight(const ICombatTarget& target)
    {
        // With 100 health the hero rests below 60, but only when he has no target, as walking off
        // in mid-fight would not help. Coins are gathered under the same condition, after a win.
        const IHealth& health = _game.Hero().GetHealth();
        if (_game.Hero().Target() == nullptr && health.CurrentHealth() < health.MaxHealth() * 0.6f)
            Rest();
        if (_game.Defeat(target) && _game.Hero().Target() == nullptr)
            _game.Gather();
    }

    void Rest()
    {
        // Without a reachable spring the rest is skipped and the fight goes ahead.
        const std::vector<HealZone*> springs = _game.All<HealZone>();
        if (!springs.empty() && _game.WalkTo(springs.back()->GetTransform().Position()))
            _game.Wait(4);
    }

    IslandGame& _game;
};

/// All that a restart must bring back.
std::string Progress(const IslandGame& game)
{
    // Reads like "12 coins, quest_crate at 0, open, closed, 5 owedxo": regions, spots and props
    // follow in the order the game lists them, so both texts must come from the same set of
    // objects. Destroyed props are inactive or not, hence they are asked for with
    // Inactive::Include.
    std::string progress = fmt::format("{} coins, {}", game.Coins(), game.Quest());
    if (const QuestInstance* quest = game.Quests().ActiveQuest())
        progress += fmt::format(" at {}", quest->ProgressCurrent());
    for (const auto* region : game.All<ComplexDiscoverable>())
        progress += region->Discovered() ? ", open" : ", closed";
    for (const auto* spot : game.All<PurchasableDiscoverProvider>())
        progress += fmt::format(", {} owed", spot->AmountLeft());
    for (const auto* prop : game.All<DestroyableObject>(Inactive::Include))
        progress += prop->Destroyed() ? "x" : "o";
    return progress;
}

void ExpectARestartToChangeNothing(IslandGame& game)
{
    // Taken before the exit, so anything that leaving fails to store shows up as a difference.
    const std::string before = Progress(game);
    game.Click("Exit"); // coins picked up since the last save are stored on the way out
    game.RestartOnIsland();
    EXPECT_EQ(Progress(game), before);
}

TEST(IslandChain, ANewcomerOpensTheMeadowInTwoPayments)
{
    // Without a set number of coins the game starts as for a new player, who receives an entry
    // reward; the restart below checks that it is not paid a second time.
    IslandGame game({.coins = std::nullopt});
    QuestPlayer player(game);
    const int entryReward = game.Coins();
    EXPECT_GT(entryReward, 0);
    game.RestartOnIsland();
    EXPECT_EQ(game.Coins(), entryReward);

    player.PlayQuest();
    player.Claim();
    const auto& toll = game.First<PurchasableDiscoverProvider>();
    // The first payment: everything in the purse goes in, and the toll is lowered but not yet met.
    // This half-paid state is what the restart has to keep.
    ASSERT_TRUE(game.WalkTo(toll.GetTransform().Position()));
    game.Wait(4);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_LT(toll.AmountLeft(), toll.Price().Amount());
    ExpectARestartToChangeNothing(game);

    while (game.Quest() != "quest_damage")
    {
        player.PlayQuest();
        player.Claim();
    }
    EXPECT_TRUE(game.WalkTo(game.Find("Meadow").FindDescendant("DamageStation")->GetTransform().Position()));

    // The second exit by the button. The first was inside ExpectARestartToChangeNothing, while the
    // bare restart at the start of the test adds no analytics entry.
    game.Click("Exit");
    game.Until("Level 6");
    EXPECT_EQ(game.AnalyticsLines("Arcade_Idle").size(), 2U) << "one for each exit";
}

TEST(IslandChain, TheHeroFightsIsHealedFallsAndComesBackAtTheCheckpoint)
{
    // Both regions are open and the stored checkpoint is the grove's, so the hero should start
    // there and not at the island's beginning.
    IslandGame game({.tokens = {"region_meadow", "region_grove"}, .keys = {{"CheckpointsData", "grove"}}});
    const Vector3 checkpoint = game.Find("Grove").FindDescendant("Checkpoint")->GetTransform().Position();
    EXPECT_LT(glm::distance(game.HeroPosition(), checkpoint), 0.5f);
    const IHealth& health = game.Hero().GetHealth();
    int dashes = 0;
    game.Hero().OnDash.Subscribe(&game, [&] { ++dashes; });

    const auto lancers = game.Find("Grove").GetComponentsInChildren<CommonEnemyBehaviour>();
    ASSERT_TRUE(game.Defeat(*lancers.front()));
    EXPECT_GT(dashes, 0);
    // Walks up to a lancer without fighting, to get hurt but not killed, so that the spring has
    // something to heal.
    game.WalkTo(lancers.back()->BodyPosition(), 1.5f);
    ASSERT_TRUE(game.RunUntil([&] { return health.CurrentHealth() < health.MaxHealth(); }));
    ASSERT_TRUE(game.WalkTo(game.First<HealZone>().GetTransform().Position()));
    EXPECT_TRUE(game.RunUntil([&] { return health.CurrentHealth() == health.MaxHealth(); }));

    game.WalkTo(lancers.back()->BodyPosition(), 1.5f);
    // Two waits in this order: the first sees the hero fall, the second sees him return. The
    // second alone would pass at once, while he is still standing.
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hero().CanBeFought(); }, 40));
    ASSERT_TRUE(game.RunUntil([&] { return game.Hero().CanBeFought(); }));
    EXPECT_LT(glm::distance(game.HeroPosition(), checkpoint), 0.5f);

    for (const CommonEnemyBehaviour* lancer : lancers)
        ASSERT_TRUE(game.Defeat(*lancer));
    game.Gather();
    EXPECT_GT(game.Coins(), 0);
    // The pointers taken at the start are used again, so the same lancers have to come back, not
    // replacements.
    EXPECT_TRUE(game.RunUntil([&] { return std::ranges::all_of(lancers, &ICombatTarget::CanBeFought); }));
}

TEST(IslandChain, NobodyWalksIntoTheSeaOrOverABridgeThatIsNotThere)
{
    IslandGame game({.tokens = {"quest_crate"}});
    // Screen points dragged to from the same press point, giving four headings. The game is not
    // restarted between them, so each walk begins where the last one stopped. No region token is
    // given, so the regions are still closed.
    for (const Vector2& way : {Vector2(0.5f, 0.95f), Vector2(0.95f, 0.7f), Vector2(0.52f, 0.4f), Vector2(0.05f, 0.55f)})
    {
        game.Press({0.5f, 0.7f});
        game.Drag(way);
        game.Wait(4);
        game.Release();
        game.CheckBounds();
    }
}

TEST(IslandChain, TheDummyStandsInTheWayButADashReachesIt)
{
    IslandGame game({});
    const auto& dummy = *game.Find("Dummy").GetComponent<ICombatTarget>();
    // Stops 4 units short of the dummy, so that damage from a single tap can only come from a dash
    // that covers the gap.
    ASSERT_TRUE(game.WalkTo(dummy.BodyPosition() - 4.0f * Axis3::Forward, 0.1f));
    game.Wait(1);
    game.Tap({0.5f, 0.7f});
    game.Wait(1);
    EXPECT_LT(dummy.GetHealth().CurrentHealth(), dummy.GetHealth().MaxHealth());
    // Height is left out: only a sideways shift would show that the blow moved the dummy off its
    // post.
    const Vector3 offPost = dummy.BodyPosition() - game.Find("Post").GetTransform().Position();
    EXPECT_LT(std::hypot(offPost.x, offPost.z), 0.05f);

    // Drags up the screen to walk at the dummy; its body has to keep the hero from coming within
    // 0.7.
    game.Press({0.5f, 0.7f});
    game.Drag({0.5f, 0.4f});
    EXPECT_FALSE(game.RunUntil([&] { return glm::distance(game.HeroPosition(), dummy.BodyPosition()) < 0.7f; }, 1));
}

/// With ISLAND_FILM set to a folder, it keeps a picture of each quest's start and end there.
TEST(LongIslandChain, IsPlayedToItsEndWithRestartsAlongIt)
{
    // Declared before the game, so it is destroyed after it and still covers the shutdown.
    const IgnoredLeaks driverLeaks;
    const char* film = std::getenv("ISLAND_FILM"); // NOLINT(concurrency-mt-unsafe)
    IslandGame game({.coins = std::nullopt});
    QuestPlayer player(game);
    int shots = 0;
    const auto expectWithinBudget = [&]
    {
        // Pictures are numbered 00, 01 and so on, two a quest. Without ISLAND_FILM they go to the
        // game's own data folder, since the frame must be taken anyway for its statistics.
        const FrameStats stats =
            game.Shot(fmt::format("{}/{:02}.png", film != nullptr ? film : game.Data().Path(), shots++));
        EXPECT_LE(stats.drawCalls, 150);
        EXPECT_LE(stats.triangles, 100000);
    };

    double seconds = 0;
    // Ends when no quest is named any more. Counting from 0, quests 0, 4, 8 restart before their
    // claim and 2, 6, 10 after it, while odd ones go straight on.
    for (int quest = 0; !game.Quest().empty(); ++quest)
    {
        SCOPED_TRACE(game.Quest());
        const double start = Time::Now();
        game.Wait(0.5f);
        game.Click("Show");
        game.Wait(1.2f);
        expectWithinBudget();
        player.PlayQuest();
        game.Wait(1);
        expectWithinBudget();
        // Adds up play alone; restarts and claims fall outside the measured span.
        seconds += Time::Now() - start;
        if (film != nullptr)
            fmt::print("{} done after {:.0f} s, with {} deaths\n", game.Quest(), seconds, player.deaths);

        // In turn while a reward waits, and just after it is claimed.
        if (quest % 4 == 0)
            ExpectARestartToChangeNothing(game);
        player.PlayQuest(); // a full collecting quest wants one more coin after a restart
        player.Claim();
        if (quest % 4 == 2)
            ExpectARestartToChangeNothing(game);
    }
    for (const auto* region : game.All<ComplexDiscoverable>())
        EXPECT_TRUE(region->Discovered()) << region->DebugName();
}

} // namespace

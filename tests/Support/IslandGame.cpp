/*
 * Writes the save files of an island player, enters the island through its menu button, and plays
 * there by simulated touches. WalkTo holds a stick and keeps turning it along the navigation path;
 * Defeat and Gather move the hero through it. The walking and fighting loops call CheckBounds as
 * they go, so a unit off the land is reported near the moment it happens.
 */
#include "Support/IslandGame.h"

#include "ArcadeIdle/Items/CollectableItem.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Inventory/InventoryManager.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Implementations::Arcade;

namespace
{

const Vector2 StickCentre{0.5f, 0.72f};

// One member of a JSON object, without the outer braces or a comma; the caller adds both.
std::string StoredItem(std::string_view id, int amount)
{
    return fmt::format(
        R"("{0}":{{"_parameters":[{{"$type":"Implementations.Inventory.ItemAmountParameter, Throwblade","_amount":{1},"_amountLimit":-1}}],"_id":"{0}"}})",
        id, amount);
}

Playthrough::Files FilesOf(const IslandSave& island)
{
    Game::SaveSystem::SaveData save;
    // The level is stored twice, as its number and as that number less one: level 6 is written as
    // 6 and 5.
    save.levelsData.push_back({"Common", island.level, 0, island.level - 1});
    save.aviableTokens = island.tokens;
    save.aviableTokens.emplace_back("arcade_unlocked");
    // A missing purse is written as 0 coins, the same as an empty one. What tells them apart is
    // the preference set in the constructor.
    const std::string inventory = "{" + StoredItem("coins", island.coins.value_or(0)) +
                                  (island.ownsNoAds ? "," + StoredItem("no_ads", 1) : "") + "}";
    return {{"SaveData.dat", save.ToJson()},
            {"InventorySaveData.dat", inventory},
            {"KeysSaveData.dat", Json::Object({island.keys.begin(), island.keys.end()}).ToText()}};
}

float GroundDistance(Vector3 from, Vector3 to)
{
    return glm::length(Vector2(to.x - from.x, to.z - from.z));
}

} // namespace

Playthrough::Files IslandGame::WithObjects(const std::string& objects)
{
    std::ostringstream scene;
    // The objects follow the shipped scene's text, so they must be entries of the same top-level
    // list. The temporary stream lives to the end of the statement, which keeps its buffer valid
    // during the copy.
    scene << std::ifstream(ShippedContentFolder() + "/scenes/Island.yaml").rdbuf() << objects;
    return {{"scenes/Island.yaml", scene.str()}};
}

IslandGame::IslandGame(const IslandSave& save, const Files& content, DriverSettings settings)
    : Playthrough(std::move(settings), FilesOf(save), content)
{
    // Must come before Enter, which already walks into the island. The default purse of 0 counts
    // as a purse; an empty optional leaves the preference alone.
    if (save.coins)
        GetSystem<Preferences>().SetInt("AIModeEnterReward", 1);
    Enter();
}

PlayerBehaviour& IslandGame::Hero() const
{
    return Service<PlayerBehaviour>();
}

QuestsController& IslandGame::Quests() const
{
    return Service<QuestsController>();
}

std::string IslandGame::Quest() const
{
    return Quests().ActiveQuest() != nullptr ? Quests().ActiveQuest()->ID() : "";
}

int IslandGame::Coins() const
{
    return Service<Implementations::Inventory::InventoryManager>().GetItemAmount("coins");
}

std::string IslandGame::Stored(const std::string& key) const
{
    return Service<Game::SaveSystem::SaveManager>().LoadKeyData(key);
}

void IslandGame::Enter()
{
    const auto waitFor = [this](std::string_view button)
    {
        // A button may be clickable while a level is still loading, so both conditions must hold.
        if (!RunUntil(
                [&] { return CanClick(button) && !Service<Game::Loading::LevelsLoadingManager>().LoadingLevel(); }, 30))
            throw DriverError(fmt::format("the button {} never came\n{}", button, LogText()));
    };
    waitFor("Island");
    Click("Island");
    waitFor("Exit");
    Wait(0.5f);
}

void IslandGame::RestartOnIsland()
{
    Restart();
    Enter();
}

Vector2 IslandGame::WayToward(Vector3 from, Vector3 to)
{
    NavMeshPath path;
    NavMesh::CalculatePath(from, to, path);
    // Skips the path's start and corners that the hero has as good as reached, which would give a
    // useless direction. With no corner left, or no path, the way leads straight to the goal.
    const auto corner =
        std::ranges::find_if(path.corners, [&](Vector3 at) { return GroundDistance(from, at) > 0.35f; });
    const Vector3 way = (corner != path.corners.end() ? *corner : to) - from;
    return {way.x, way.z};
}

bool IslandGame::WalkTo(Vector3 point, float within)
{
    // A step is reckoned as three frames, two of them run below, which makes the limit about a
    // minute at any frame rate.
    constexpr int Steps = 60 * FramesPerSecond / 3;
    const auto hasArrived = [&] { return GroundDistance(HeroPosition(), point) <= within; };
    if (hasArrived())
        return true;

    Press(StickCentre);
    for (int step = 0; step < Steps && !hasArrived() && Hero().CanBeFought(); ++step)
    {
        const Vector2 way = WayToward(HeroPosition(), point);
        // The second part is negated because screen y grows downward. The factor 9 / 16 makes the
        // stick's reach equal in pixels on a 9:16 screen: 0.2 of 1080 and 0.1125 of 1920 are both
        // 216.
        Drag(StickCentre + Normalized(Vector2(way.x, -way.y)) * Vector2(0.2f, 0.2f * 9 / 16));
        RunFrames(2);
        CheckBounds();
    }
    Release();
    RunFrames(2);
    return hasArrived() && Hero().CanBeFought();
}

bool IslandGame::Defeat(const ICombatTarget& target)
{
    constexpr int Taps = 400;
    for (int tap = 0; tap < Taps && target.CanBeFought() && Hero().CanBeFought(); ++tap)
    {
        const ICombatTarget* aim = Hero().Target();
        // No aim, or an aim of lower priority, calls for walking closer instead of tapping.
        // Another target of equal or higher priority is tapped at until it is gone.
        const bool isDistracted = aim != &target && (aim == nullptr || aim->Priority() < target.Priority());
        if (isDistracted || GroundDistance(HeroPosition(), target.BodyPosition()) > 8)
            WalkTo(target.BodyPosition(), 3);
        if (!isDistracted)
            Tap(StickCentre);
        Wait(0.33f); // as fast as a relaxed thumb
        CheckBounds();
    }
    // False if the hero fell first or the 400 turns ran out.
    return !target.CanBeFought();
}

void IslandGame::Gather()
{
    Wait(0.7f);
    const std::vector<CollectableItem*> lying = All<CollectableItem>();
    for (const Ref<CollectableItem> loot : lying)
    {
        // Loot picked up in passing on an earlier walk may be inactive by now and is skipped.
        if (loot->IsActiveAndEnabled() && GroundDistance(HeroPosition(), loot->GetTransform().Position()) < 12)
            WalkTo(loot->GetTransform().Position(), 2.6f);
    }
    Wait(0.5f);
}

void IslandGame::CheckBounds()
{
    Container& island = GetSystem<SceneManager>().ActiveScene().GetContainer();
    const Vector3 hero = island.Resolve<PlayerBehaviour>().GetTransform().Position();
    const LayerMask land = LayerMask::Of(NameToLayer("Environment"));
    // The ray starts 1 above the body and is 1.5 long, so land counts down to 0.5 below it. A
    // failed ASSERT_TRUE leaves this method but not its caller: the walk goes on with the failure
    // recorded.
    for (const Ref<BaseUnitBehaviour>& unit : island.Resolve<LevelManager>().GetAllUnits())
        ASSERT_TRUE(unit->GetHealth().IsDead() ||
                    Physics::Raycast(unit->BodyPosition() + Axis3::Up, -Axis3::Up, 1.5f, land, Triggers::Ignore))
            << unit->DebugName();
    ASSERT_TRUE(Physics::Raycast(hero + Axis3::Up, -Axis3::Up, 1.5f, land, Triggers::Ignore))
        << fmt::format("the hero is off the land at ({:.1f}, {:.1f}, {:.1f})", hero.x, hero.y, hero.z);
}

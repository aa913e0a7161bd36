/*
 * Opens the game in a chosen level and drives it by touches around one point of the screen, while
 * a check of the hero and the blade runs in the destruction phase of the frames. The constructors
 * end in WaitForLevel, which also subscribes that check, and ComeBack repeats it after a restart.
 * A step that does not come about, such as a button that stays away, throws a DriverError with the
 * reason.
 */
#include "Support/LevelGame.h"

#include "Engine/Physics/Physics.h"
#include "Game/Levels/Room.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Inventory/InventoryManager.h"
#include "SaveSystem/SaveData.h"
#include "Support/IgnoredLeaks.h"

#include <gtest/gtest.h>

Playthrough::Files LevelGame::SaveAtLevel(int number, int loop)
{
    Game::SaveSystem::SaveData save;
    save.levelsData.push_back({"Common", number, loop, number - 1});
    return {{"SaveData.dat", save.ToJson()}};
}

Playthrough::Files::value_type LevelGame::InventoryFile(const std::vector<std::pair<std::string, int>>& amounts)
{
    std::string items;
    for (const auto& [id, amount] : amounts)
    {
        // The comma goes before each item except the first, so an empty list gives "{}".
        items += fmt::format(R"({2}"{0}":{{"_parameters":[{{"$type":"Implementations.Inventory.ItemAmountParameter, )"
                             R"(Throwblade","_amount":{1},"_amountLimit":0}}],"_id":"{0}"}})",
                             id, amount, items.empty() ? "" : ",");
    }
    return {"InventorySaveData.dat", "{" + items + "}"};
}

Playthrough::Files LevelGame::EmptyRoom(int number, const std::string& objects)
{
    const std::string base = fmt::format(R"(
- template: Levels/Base
  set:
    LevelManager: {{_currentLevel: Levels/Level {}}}
    Room: {{size: [10, 15]}}
    ./Hero: {{position: [-3, 0, 0]}}
)",
                                         number);
    // The objects are added after formatting, so their braces need no doubling. They must begin at
    // the margin, as further entries of the list.
    return {{fmt::format("scenes/Levels/Level {}.yaml", number), base + objects}};
}

LevelGame::LevelGame(int number, DriverSettings settings, const Files& content)
    : LevelGame(SaveAtLevel(number), std::move(settings), content)
{
}

LevelGame::LevelGame(const Files& saves, DriverSettings settings, const Files& content)
    : Playthrough(std::move(settings), saves, content)
{
    WaitForLevel();
}

void LevelGame::WatchBounds()
{
    // The clock stands for the current run: while it lives the check is subscribed already, and a
    // second subscription would count frames in stone twice. After a restart the reference no
    // longer holds, and the new application gets its own.
    if (_watchedRun)
        return;
    _watchedRun = Time::Clock();
    Application::Current().On(Phase::Destruction).Subscribe(this, &LevelGame::CheckBounds);
}

void LevelGame::WaitForLevel()
{
    WatchBounds();
    // The level has to be loaded, with a blade in it, and not yet started; a level left over from
    // before may pass one of these but not the last if it was played.
    const auto isReady = [this]
    {
        return !Service<Game::Loading::LevelsLoadingManager>().LoadingLevel() && !All<Throwblade>().empty() &&
               !Level().LevelStarted();
    };
    if (!RunUntil(isReady, 30))
        throw DriverError("no level was loaded\n" + LogText());
    Wait(0.5f);
}

void LevelGame::ComeBack(int64_t secondsAway)
{
    Restart(secondsAway);
    WaitForLevel();
}

int LevelGame::Owned(std::string_view itemId) const
{
    return Service<Implementations::Inventory::InventoryManager>().GetItemAmount(itemId);
}

void LevelGame::StartLevel()
{
    // Stops at the first tap that works, since a further one would act on the running level.
    for (int tries = 0; tries < 5 && !Level().LevelStarted(); ++tries)
    {
        Tap(Thumb);
        Wait(0.1f);
    }
    if (!Level().LevelStarted())
        throw DriverError("a tap does not start the level");
}

void LevelGame::LeaveBy(std::string_view button)
{
    if (!RunUntil([&] { return CanClick(button); }))
        throw DriverError(fmt::format("the button {} does not show", button));
    Wait(0.5f);
    Click(button);
    WaitForLevel();
}

void LevelGame::WaitForClaim()
{
    // Gives up quietly after 15 turns; in GoOn it is LeaveBy that then throws.
    for (int second = 0; second < 15 && !CanClick("Claim"); ++second)
    {
        CloseWindow();
        Wait(1);
    }
}

void LevelGame::GoOn()
{
    WaitForClaim();
    LeaveBy("Claim");
    CloseWindow();
}

void LevelGame::CloseWindow()
{
    if (!CanClick("Close"))
        return;
    Click("Close");
    Wait(0.5f);
}

void LevelGame::Pull(Vector2 direction)
{
    constexpr float Reach = 0.2f; // of the screen's width
    const Vector2 size(Settings().size);
    // Screen y grows downward, hence the minus, and width over height keeps the pull equally long
    // in pixels in each direction. At 1080 by 1920, a pull straight up moves the finger from 0.6
    // to 0.4875 of the height, which is 216 pixels, or 0.2 of the width.
    Drag(Thumb + Normalized(direction) * Vector2(1, -size.x / size.y) * Reach);
}

void LevelGame::Throw(Vector2 direction)
{
    Press(Thumb);
    Pull(direction);
    Release();
    // A blade still in the hand after 0.3 seconds is no error here; the caller's own checks
    // decide.
    std::ignore = RunUntil([this] { return !Blade().Connected(); }, 0.3f);
}

void LevelGame::ExpectWithinDrawingBudget()
{
    // Must be made before the shot, so that what the driver allocates while drawing is hidden.
    const IgnoredLeaks ignored;
    const FrameStats stats = Shot(Data().Path() + "/frame.png");
    EXPECT_LE(stats.drawCalls, 100);
    EXPECT_LE(stats.triangles, 60'000);
}

void LevelGame::CheckBounds()
{
    constexpr int FramesToGetClear = 20;
    // The check also runs while a scene has no hero, as during loading, so the lookup must be
    // allowed to fail.
    const auto* hero = GetSystem<SceneManager>().ActiveScene().GetContainer().TryResolve<Player>();
    if (hero == nullptr || !hero->IsAlive() || _reportedBounds)
        return;
    const auto expect = [this](bool holds, std::string_view problem, Vector3 at)
    {
        // After one failure the check stays silent for the life of this object, or each later
        // frame would repeat it.
        _reportedBounds = _reportedBounds || !holds;
        EXPECT_TRUE(holds) << fmt::format("{} at ({:.2f}, {:.2f}, {:.2f}) of {} in frame {}", problem, at.x, at.y, at.z,
                                          Level().Config().AssetName(), Time::Frame());
    };

    const auto& room = Level().RequireComponent<Game::Levels::Room>();
    const Vector3 center = hero->PlayerCenterTransform().Position();
    expect(room.Contains(center) && std::abs(center.z) < 0.1f, "The hero has left the room", center);
    // 0.99 allows a lean of about 8 degrees.
    expect(hero->GetTransform().Up().y > 0.99f, "The hero has tipped over", center);

    std::vector<Collider*> stone;
    Physics::OverlapBox(center, {0.15f, 0.8f, 0.15f}, {}, LayerMask::Of(NameToLayer("Environment")), stone,
                        Triggers::Ignore);
    // Counts frames in a row, and one clear frame resets it: 19 frames of contact pass, the 20th
    // fails.
    _framesInStone = stone.empty() ? 0 : _framesInStone + 1;
    expect(_framesInStone < FramesToGetClear, "The hero is stuck in stone", center);

    if (const Throwblade* blade = hero->GetPlayerMovement().GetThrowblade(); blade != nullptr && !blade->Connected())
    {
        const Vector3 position = blade->GetTransform().Position();
        expect(room.Contains(position, 0.1f), "The blade has left the room", position);
    }
}

void TouchAtRandom(Driver& game, float seconds, uint64_t seed)
{
    // The same seed gives the same choices, so a failing run can be repeated.
    RandomGenerator random(seed);
    const auto anywhere = [&] { return Vector2(random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)); };
    // Time is checked between gestures, so the last one may run past the end but still lifts the
    // finger.
    const uint64_t end = Time::Frame() + static_cast<uint64_t>(seconds * Driver::FramesPerSecond);
    while (Time::Frame() < end)
    {
        game.Press(anywhere());
        // Some drags end outside the window.
        for (int drags = random.Range(0, 3); drags > 0; --drags)
        {
            game.RunFrames(random.Range(0, 10));
            // Stretches the range from 0..1 to -0.2..1.2 on both axes.
            game.Drag(anywhere() * 1.4f - 0.2f);
        }
        // The game is left and resumed while the finger is still down, so that touches get
        // interrupted too.
        if (random.Range(0, 60) == 0)
        {
            game.Background();
            game.Foreground();
        }
        game.Release();
        game.RunFrames(random.Range(0, 40));
    }
}

#pragma once

#include "Game/Levels/LevelManager.h"
#include "Game/Units/Player/Player.h"
#include "Game/Units/Player/PlayerMovement.h"
#include "Support/Playthrough.h"

/// A play-through that begins in a level of the cycle, loaded and not yet started.
/// The test fails if the hero or the blade ever leaves the room, or the living hero tips over or is left in stone.
class LevelGame : public Playthrough
{
public:
    /// A point at which a touch starts any level and presses no button.
    static inline const Vector2 Thumb{0.5f, 0.6f};

    /// The files of a player who has got as far as that level.
    static Files SaveAtLevel(int number, int loop = 0);

    /// The inventory file of a player who owns so much of each item.
    static Files::value_type InventoryFile(const std::vector<std::pair<std::string, int>>& amounts);

    /// Content that makes that level an empty room of 10 by 15, with the hero at (-3, 0), and then adds the objects.
    static Files EmptyRoom(int number, const std::string& objects = {});

    explicit LevelGame(int number, DriverSettings settings = {}, const Files& content = {});
    LevelGame(const Files& saves, DriverSettings settings = {}, const Files& content = {});

    Game::Levels::LevelManager& Level() const { return Service<Game::Levels::LevelManager>(); }
    Player& Hero() const { return Service<Player>(); }
    int Owned(std::string_view itemId) const;
    Throwblade& Blade() const { return *Ref(Hero().GetPlayerMovement().GetThrowblade()); }

    /// Keeps up the check of the bounds after a restart.
    void WatchBounds();
    /// Runs until a level that has not been started stands ready.
    void WaitForLevel();
    /// Restarts the game, and waits for its level.
    void ComeBack(int64_t secondsAway = 0);
    /// Taps the start, unless the level has started.
    void StartLevel();
    /// Clicks the button when it shows, and waits for the level that it loads.
    void LeaveBy(std::string_view button);
    /// After a win: runs until the reward can be claimed, and closes any window in the way.
    void WaitForClaim();
    /// After a win: claims the reward, and waits until the next level can be started.
    void GoOn();

    /// With the finger down at `Thumb`: drags it for a full pull.
    void Pull(Vector2 direction);
    /// A whole throw, until the blade has left the hand.
    void Throw(Vector2 direction);

    /// Draws the frame, and expects it to keep within a level's budget.
    void ExpectWithinDrawingBudget();

private:
    void CloseWindow();
    void CheckBounds();

    Ref<const FrameClock> _watchedRun;
    int _framesInStone = 0;
    bool _reportedBounds = false;
};

/// Presses, drags and lets go at random all over the screen, whatever is there, and sometimes leaves for the
/// background. The finger is up at the end.
void TouchAtRandom(Driver& game, float seconds, uint64_t seed);

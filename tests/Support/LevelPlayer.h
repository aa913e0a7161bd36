#pragma once

#include "Support/LevelGame.h"
#include "Support/LevelSight.h"

/// Plays the level that is loaded, by touches alone, from what it sees. It throws at what it can hit, leading what
/// moves; otherwise it throws and teleports toward a place from which it can; and it teleports out of harm's way.
///
///     LevelGame game(8);
///     ASSERT_TRUE(LevelPlayer(game).Win());
///     game.LeaveBy("Claim");
///
/// With the variable LEVEL_FILM naming a folder, five pictures a second are saved there.
class LevelPlayer
{
public:
    explicit LevelPlayer(LevelGame& game) : _game(game) {}

    /// Presses Retry after a loss, and Restart when it gets nowhere. Ends at the moment of the win.
    bool Win(int attempts = 20);
    /// One attempt, for at most so many seconds; true when won.
    bool Play(float seconds = 90);
    /// Goes up to the nearest enemy, and waits there; true once the level is lost.
    bool Lose(float seconds = 60);

    int Attempts() const { return _attempts; }
    /// What it did, a line for each throw.
    const std::string& Diary() const { return _diary; }

private:
    struct Move
    {
        enum class Purpose
        {
            Strike,
            Travel,
            Dodge
        };

        Purpose purpose;
        Vector2 goal;
    };

    using Sightings = std::vector<LevelSight::Sighting>;

    void Begin(float seconds);
    bool IsOn() const;
    void See();
    void Pass(int frames);

    std::optional<Move> Decide();
    std::optional<Vector2> FindShot(Vector2 from, const Sightings& targets, float reach, float leastDistance = 0) const;
    std::optional<Move> Approach(const Sightings& targets, float leastDistance);
    std::optional<Move> Travel(const std::function<bool(Vector2)>& isWanted, float clearance);
    std::optional<Move> Dodge();

    void Perform(const std::function<std::optional<Move>()>& decide);
    void WaitToTeleport(const Move& move);

    Vector2 HeroPlace() const;
    Vector2 ThrowPointFor(Vector2 goal) const;
    float BladeSpeed() const;

    LevelGame& _game;
    std::optional<LevelSight> _sight;
    RandomGenerator _random{1};
    uint64_t _lastFrame = 0;
    int _attempts = 0;
    int _misses = 0;
    bool _reckless = false;
    std::string _diary;
};

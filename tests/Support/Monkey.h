#pragma once

#include "Support/LevelGame.h"

#include <map>

/// Uses the whole game without sense: it strokes the screen, presses whatever buttons show (the least pressed most
/// readily), wanders over the island, plays well enough now and then to end a level, leaves for the background and
/// restarts the game, at frame rates from a crawl to 240 a second. The finger is up between calls. The test fails at an
/// error in the log.
class Monkey : public Object
{
public:
    Monkey(LevelGame& game, uint64_t seed);

    void Play(float seconds);
    /// Closes the game and opens it again, up to two days later.
    void Restart();
    /// What a sensible player does next: leaves every window, the island and the running level by their buttons, then
    /// starts a level and throws. False if that has not worked within two minutes.
    bool FindWayOn();

    /// Game time, over all restarts.
    float SecondsPlayed() const;
    float SecondsOnIsland() const { return _secondsOnIsland; }
    /// How often it has aimed at each button, by path.
    const std::map<std::string, int>& Presses() const { return _presses; }

private:
    void Watch();
    void Act();
    void PressButtons();
    void PlayLevel();
    void Wander();

    bool TakeStepOn();
    bool CanWalk();
    bool CanThrow();

    bool IsLoading() const;
    /// Of the active scene; null in the other mode.
    template <class T>
    T* Find() const
    {
        return IsLoading() ? nullptr : GetSystem<SceneManager>().ActiveScene().GetContainer().TryResolve<T>();
    }

    LevelGame& _game;
    RandomGenerator _random;
    std::map<std::string, int> _presses;
    double _secondsOfEarlierRuns = 0;
    float _secondsOnIsland = 0;
};

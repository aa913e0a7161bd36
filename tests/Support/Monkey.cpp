/*
 * Plays the whole game at random from a seed, across levels, menus, the island and restarts, and
 * lets the test fail on logged errors or broken bounds. Play repeats Act, which rolls for one kind
 * of action, until the time is up or something has failed. FindWayOn is the counterpart: it clicks
 * and tries things out until a throw works, which shows that the game can still be played. Time is
 * counted over all runs, because a restart begins a new clock.
 */
#include "Support/Monkey.h"

#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Interaction/InteractionZone.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UISystem.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Support/IslandGame.h"
#include "Support/LevelPlayer.h"

#include <gtest/gtest.h>

namespace
{

using IslandHero = Implementations::Arcade::PlayerBehaviour;

constexpr float UsualFrameLength = 1.0f / Driver::FramesPerSecond;
// One is picked for about a quarter of the actions. 1/30 stands twice to double its chance.
constexpr std::array OddFrameLengths{0.0f, 1.0f / 240, 1.0f / 144, 1.0f / 30, 1.0f / 30, 1.0f / 15, 1.0f};

} // namespace

Monkey::Monkey(LevelGame& game, uint64_t seed) : _game(game), _random(seed)
{
    Watch();
}

void Monkey::Watch()
{
    _game.WatchBounds();
    Application& application = Application::Current();
    // Belongs to the current application, so it has to be subscribed again after a restart. The
    // check does not stop the action under way; Play ends once it is over.
    application.OnLog.Subscribe(this, [](LogLevel level, std::string_view line)
                                { EXPECT_NE(level, LogLevel::Error) << line << " in frame " << Time::Frame(); });
}

void Monkey::Play(float seconds)
{
    for (const float end = SecondsPlayed() + seconds; SecondsPlayed() < end && !testing::Test::HasFailure();)
    {
        const float start = SecondsPlayed();
        _game.SetFrameLength(_random.Range(0, 4) == 0
                                 ? OddFrameLengths[_random.Range(0, static_cast<int>(OddFrameLengths.size()))]
                                 : UsualFrameLength);
        Act();
        // Put back at once, so that whatever runs after this action has even frames again.
        _game.SetFrameLength(UsualFrameLength);
        // Looked up after the action, which may have changed the scene. The time goes to the
        // island if the action ended there.
        if (const IslandHero* hero = Find<IslandHero>())
        {
            _secondsOnIsland += SecondsPlayed() - start;
            if (hero->CanBeFought())
                IslandGame::CheckBounds();
        }
    }
}

float Monkey::SecondsPlayed() const
{
    return static_cast<float>(_secondsOfEarlierRuns + Time::UnscaledNow());
}

void Monkey::Act()
{
    // Gives 0 to 199. In a running level 20 to 44 presses buttons, 45 to 79 plays and the rest
    // touches at random; on the island 45 to 109 wanders; in the menus buttons take everything
    // from 20 to 169.
    const int roll = _random.Range(0, 200);
    // A stroke would start the level, and with that end the visit to its menus.
    const bool isInMenus = Find<Player>() != nullptr && !_game.Level().LevelStarted();
    if (roll == 0)
        Restart();
    else if (roll < 10)
    {
        _game.Background();
        _game.Foreground();
    }
    else if (roll < 20)
        _game.Wait(_random.Range(0.0f, 4.0f));
    else if (roll < (isInMenus ? 170 : 45))
        PressButtons();
    else if (roll < 110 && Find<IslandHero>() != nullptr)
        Wander();
    else if (roll < 80)
        PlayLevel();
    else
        TouchAtRandom(_game, 0.1f, _random.Next());
}

void Monkey::PressButtons()
{
    struct Choice
    {
        float reluctance;
        std::string path;
        Vector2 point;
    };
    std::vector<Choice> choices;
    for (const GameObject* object : GetSystem<UISystem>().VisibleObjects())
    {
        const auto point = object->GetComponent<Button>() != nullptr ? _game.ScreenPoint(*object) : std::nullopt;
        if (!point || !_game.IsUncovered(*object))
            continue;
        const auto presses = _presses.find(object->Path());
        const int count = presses != _presses.end() ? presses->second : 0;
        // Buttons pressed less often tend to come first: a new one draws from a tenth of the range
        // of one pressed nine times.
        choices.push_back({_random.Value() * static_cast<float>(count + 1), object->Path(), *point});
    }
    std::ranges::sort(choices, {}, &Choice::reluctance);
    // Otherwise the one button of a running level, or of the island, would be pressed every few seconds.
    if (choices.empty() ||
        ((choices[0].path.ends_with("/Restart") || choices[0].path.ends_with("/Exit")) && _random.Range(0, 6) != 0))
        return;

    // Sometimes again at once, or on to a neighbour, before the screen has had time to change.
    const int taps = _random.Range(0, 4) == 0 ? 3 : 1;
    for (int tap = 0; tap < taps; ++tap)
    {
        // The first tap takes the least reluctant button, the second one of the first two, the
        // third one of the first three. The points were noted beforehand and are not looked up
        // again.
        const Choice& choice = choices[_random.Range(0, std::min(tap + 1, static_cast<int>(choices.size())))];
        ++_presses[choice.path];
        _game.Tap(choice.point);
    }
    _game.RunFrames(_random.Range(0, 30));
}

void Monkey::PlayLevel()
{
    _game.RunFrames(2); // a restart that has just been asked for
    // The player is new each time, so it plays a first attempt: no idle frames and not wary.
    if (Find<Player>() != nullptr && _game.CanClick("Restart"))
        LevelPlayer(_game).Play(_random.Range(2.0f, 12.0f));
}

/// Heads for a station, a chest, a price, an enemy or the sea, and then stands there or hits about.
void Monkey::Wander()
{
    using namespace Implementations::Arcade;
    // Becomes null if the hero goes away during the walk, which the loop checks before each step.
    const Ref<const Transform> hero = Find<IslandHero>()->GetTransform();
    std::vector<Vector3> goals;
    const auto note = [&](const auto& components)
    {
        for (const Component* component : components)
            goals.push_back(component->GetTransform().Position());
    };
    if (const int kind = _random.Range(0, 5); kind < 2)
        note(_game.All<InteractionZone>());
    else if (kind < 4)
        note(_game.All<DestinationTarget>());
    // Added whatever the roll, so there is at least one goal to choose from. With a roll of 4 it
    // is the only one.
    goals.push_back(hero->Position() + _random.InsideUnitSphere() * Vector3(20, 0, 20));
    const Vector3 goal = goals[_random.Range(0, static_cast<int>(goals.size()))];

    _game.Press(LevelGame::Thumb);
    // Gives up after 100 steps of 4 frames, as the goal may lie behind something or out at sea.
    for (int step = 0; step < 100 && hero && glm::distance(goal, hero->Position()) > 1; ++step)
    {
        _game.Pull(IslandGame::WayToward(hero->Position(), goal));
        _game.RunFrames(4);
    }
    _game.Release();
    _game.RunFrames(_random.Range(0, 90));
    if (_random.Range(0, 2) == 0)
        PressButtons();
    // Ranges from -10 to 14, so in nearly half the cases there are no taps.
    for (int taps = _random.Range(-10, 15); taps > 0; --taps)
    {
        _game.Tap(LevelGame::Thumb);
        _game.RunFrames(_random.Range(0, 20));
    }
}

void Monkey::Restart()
{
    constexpr int TwoDays = 2 * 24 * 3600;
    // Has to be added before the restart, which resets the clock.
    _secondsOfEarlierRuns += Time::UnscaledNow();
    _game.Restart(_random.Range(-3600, TwoDays));
    Watch();
}

bool Monkey::FindWayOn()
{
    // Half a second passes between steps, so that a screen can react to the last click.
    for (const float end = SecondsPlayed() + 120; SecondsPlayed() < end; _game.Wait(0.5f))
    {
        if (TakeStepOn())
            return true;
    }
    return false;
}

bool Monkey::TakeStepOn()
{
    // One click for each call, in this order, since what lies behind a window can only be judged
    // once it has closed.
    for (const char* button : {"Collect", "Close", "Accept", "Claim", "Retry", "Restart"})
    {
        if (_game.CanClick(button))
        {
            _game.Click(button);
            return false;
        }
    }
    // Leaves the island only after the hero has proved able to walk. If he is blocked in one
    // random direction, the next call tries another.
    if (Find<IslandHero>() != nullptr && CanWalk() && _game.CanClick("Exit"))
        _game.Click("Exit");
    if (Find<Player>() == nullptr || _game.Level().LevelStarted())
        return false;
    if (CanThrow())
        return true;
    // The guide to the island lets nothing else be touched.
    if (_game.CanClick("Island") && !_game.CanClick("Store"))
        _game.Click("Island");
    return false;
}

bool Monkey::CanWalk()
{
    const Ref<const Transform> hero = Find<IslandHero>()->GetTransform();
    const Vector3 start = hero->Position();
    _game.Press(LevelGame::Thumb);
    _game.Pull(_random.InsideUnitCircle());
    _game.Wait(0.5f);
    _game.Release();
    return hero && glm::distance(hero->Position(), start) > 0.5f;
}

bool Monkey::CanThrow()
{
    _game.Tap(LevelGame::Thumb);
    _game.Wait(0.1f);
    // The tap must have started the level and time must run at normal speed, or the throw would
    // prove nothing.
    if (Find<Player>() == nullptr || !_game.Level().LevelStarted() || Time::Scale() != 1)
        return false;
    _game.Throw({0, 1});
    // The throw worked if the blade has left the hand.
    return !_game.Blade().Connected();
}

bool Monkey::IsLoading() const
{
    return _game.Service<Game::Loading::LevelsLoadingManager>().LoadingLevel();
}

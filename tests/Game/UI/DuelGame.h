#pragma once

#include "Inventory/InventoryManager.h"
#include "Support/LevelGame.h"

#include <gtest/gtest.h>

/// The shipped interface over levels that are quickly won or lost: each is a bare room with one sentinel, and death
/// overhead.
class DuelGame : public LevelGame
{
public:
    explicit DuelGame(int level, DriverSettings settings = {}) : DuelGame(SaveAtLevel(level), std::move(settings)) {}
    explicit DuelGame(const Files& saves, DriverSettings settings = {}, Files content = {})
        : LevelGame(saves, std::move(settings), WithRooms(std::move(content)))
    {
    }

    /// Both end with the panel up.
    void Win()
    {
        StartLevel();
        Throw({1, 0});
        WaitForButton("Claim");
    }

    void Lose()
    {
        StartLevel();
        Throw({0, 1});
        Wait(0.25f);
        Tap(Thumb);
        WaitForButton("Retry");
    }

    void WaitForButton(std::string_view name)
    {
        ASSERT_TRUE(RunUntil([&] { return CanClick(name); })) << name;
        Wait(0.4f);
    }

    /// Taps where the buttons are now, in turn and over and over.
    void Hammer(std::initializer_list<std::string_view> names)
    {
        std::vector<Vector2> points;
        for (const GameObject* object : Objects("Button"))
        {
            if (const auto point = ScreenPoint(*object); point && std::ranges::count(names, object->Name()) > 0)
                points.insert(object->Name() == *names.begin() ? points.begin() : points.end(), *point);
        }
        ASSERT_EQ(points.size(), names.size());
        for (size_t tap = 0; tap < 8; ++tap)
            Tap(points[tap % points.size()]);
    }

    size_t Reported(std::string_view text) const { return AnalyticsLines(text).size(); }

private:
    static constexpr const char* Contents = R"(
- {template: Enemies/Sentinel, position: [1.5, 0, 0]}
- {name: Doom, position: [0, 9.5, 0], layer: Trigger, BoxCollider: {size: [10, 11, 2], isTrigger: true}, DeathDealer: {}}
)";

    static Files WithRooms(Files content)
    {
        for (int level = 1; level <= 20; ++level)
            content.push_back(EmptyRoom(level, Contents).front());
        return content;
    }
};

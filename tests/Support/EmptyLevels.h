/*
 * Supplies the smallest content that lets the game start and move between levels, and driver
 * settings that pick how adverts and consent are answered.
 */
#pragma once

#include "Support/Playthrough.h"

/// Content that starts the game in a cycle of two levels with nothing in them, for tests of the services.
inline Playthrough::Files EmptyLevels()
{
    // Names must agree across the files: the catalogue's `First` entry is reached as Empty/First,
    // and its scene is scenes/First.yaml. Each level names the other as next, which closes the
    // cycle.
    return {{"scenes/StartScene.yaml", "[{name: Start, StartSceneLoader: {_storage: Empty/Common}}]"},
            {"scenes/First.yaml", "[{name: FirstRoom}]"},
            {"scenes/Second.yaml", "[{name: SecondRoom}]"},
            {"scenes/Hud.yaml", "[{template: UI/Canvas, children: [{name: Play, template: UI/GreenButton}]}]"},
            {"catalogues/Empty.yaml", R"(
Common: !LevelsStorage {_cycleName: Common, _levels: [Empty/First, Empty/Second]}
First: !LevelConfig {_number: 1, _sceneImplementation: First, _sceneUI: Hud, _nextLevel: Empty/Second}
Second: !LevelConfig {_number: 2, _sceneImplementation: Second, _sceneUI: Hud, _nextLevel: Empty/First}
)"}};
}

inline DriverSettings WithStandIns(External::AdvertMode adverts,
                                   External::ConsentMode consent = External::ConsentMode::Accept)
{
    DriverSettings settings;
    settings.standIns.adverts = adverts;
    settings.standIns.consent = consent;
    return settings;
}

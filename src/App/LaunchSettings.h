#pragma once

#include "External/StandIns.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>

/// How a run of the game begins.
struct LaunchSettings
{
    std::string dataFolder; ///< Empty for the program's default.
    glm::ivec2 size{0, 0};  ///< Empty for the program's default.
    bool debugPanel = false;
    External::StandInOptions standIns;

    /// For looking at one scene on its own; empty for the game's start scene.
    std::string scene;
    bool withServices = true;
};

/// A run that is played by a script or a test.
struct DriverSettings : LaunchSettings
{
    DriverSettings()
    {
        size = {540, 960};
        standIns = {
            .consent = External::ConsentMode::Accept, .adverts = External::AdvertMode::Fill, .useNetwork = false};
    }

    uint64_t seed = 1;
    int64_t wallClockStart = 1'800'000'000;
    /// A folder whose files lie over the shipped content.
    std::string contentOverlay;
    /// Shows the run, at a player's speed.
    bool window = false;
    bool logToConsole = false;
};

#pragma once

#include "Engine/Engine.h"

namespace External
{

/// Who answers the consent dialogs at start-up. One opened from the settings always waits for the player.
enum class ConsentMode
{
    Accept,
    Decline,
    Ask
};

enum class AdvertMode
{
    Fill,   ///< Adverts finish and close by themselves.
    NoFill, ///< Every load fails.
    Fail,   ///< Adverts load, and fail to display.
    Silent, ///< The service never reports that it is ready.
    Manual  ///< Adverts wait for the player to close them.
};

/// The defaults are those of the shipped game.
struct StandInOptions
{
    ConsentMode consent = ConsentMode::Ask;
    AdvertMode adverts = AdvertMode::Manual;
    /// Without it every web request fails.
    bool useNetwork = true;
};

/// Binds a local stand-in for each outside service. None of them sends anything anywhere.
void InstallStandIns(Container& container, const StandInOptions& options = {});

} // namespace External

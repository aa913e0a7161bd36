#pragma once

#include "Engine/Engine.h"

/// What the command line asks of the game. Bound in the root container before any installer runs.
struct LaunchOptions : Object
{
    bool debugPanel = false;
};

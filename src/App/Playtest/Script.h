#pragma once

#include "App/Playtest/Driver.h"

#include <iosfwd>

enum class OnFailure
{
    Stop,
    GoOn
};

/// Runs play-test commands, one a line, and answers each with a flushed line of JSON. Blank lines and those that begin
/// with `#` are skipped. False when a failure stopped it; the end of the game always does.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers, OnFailure onFailure);

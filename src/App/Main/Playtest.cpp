/*
 * Plays commands on a driver. Those from standard input go on after a failed one, while a script
 * file stops at its first failure; a run cut short exits with 1.
 */
#include "App/CommandLine/CommandLine.h"
#include "App/Playtest/Script.h"

#include <fstream>
#include <iostream>

namespace
{

int Play(const PlaytestFlags& flags)
{
    Driver driver(flags.settings);
    if (flags.script.empty())
        return RunScript(driver, std::cin, std::cout, OnFailure::GoOn) ? 0 : 1;
    std::ifstream script(flags.script);
    return RunScript(driver, script, std::cout, OnFailure::Stop) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return RunWithPlaytestFlags({argv, argv + argc}, Play);
}

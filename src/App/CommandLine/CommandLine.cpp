/*
 * Turns a program's arguments into a settings struct and hands that to the program's own function.
 * Each RunWith function holds the struct and the CLI::App as locals; the flags write into the
 * struct by reference while ParseAndRun parses, and the program runs after that inside the same
 * try block. So a bad flag and an exception from the running game both end as an exit code.
 */
#include "App/CommandLine/CommandLine.h"

#include "Engine/Core/Log.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace
{

using External::AdvertMode;
using External::ConsentMode;

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;

int ParseSide(std::string_view text)
{
    // from_chars stops at the first character that does not belong to the number, so the test of
    // end turns down 960x2 and 96px. An empty text is an error too, which is how a missing side is
    // caught.
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < SmallestSide || side > LargestSide)
        throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", SmallestSide, LargestSide));
    return side;
}

glm::ivec2 ParseSize(std::string_view text)
{
    // 540x960 gives 540 and 960. Without an x the first part is the whole text and the second is
    // empty, so 540 alone fails in ParseSide.
    const size_t cross = text.find('x');
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

template <class Choice>
void AddChoice(CLI::App& app, const std::string& flag, Choice& choice, const std::map<std::string, Choice>& choices,
               const std::string& help)
{
    // The callback runs during parsing, after this function has returned: hence the copy of the
    // map, while choice is kept by reference and must outlive the parse. The check runs before the
    // callback, so at() finds the name.
    app.add_option_function<std::string>(
           flag, [&choice, choices](const std::string& name) { choice = choices.at(name); }, help)
        ->check(CLI::IsMember(choices));
}

void AddLaunchFlags(CLI::App& app, LaunchSettings& settings)
{
    app.add_option("--data-dir", settings.dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { settings.size = ParseSize(text); }, "The window's size")
        ->type_name("WxH");
    app.add_flag("--debug-panel", settings.debugPanel, "Offer the debug panel in levels");
}

void AddDriverFlags(CLI::App& app, DriverSettings& settings)
{
    // Off by default in DriverSettings, on for the command-line programs. The driver then leaves
    // the end of the log out of its error when the game quits.
    settings.logToConsole = true;
    AddLaunchFlags(app, settings);
    app.add_option("--seed", settings.seed, "Of the random numbers (1)")->type_name("N");
    app.add_flag("--window", settings.window, "Show the run, at a player's speed");
    AddChoice(app, "--consent", settings.standIns.consent,
              {{"accept", ConsentMode::Accept}, {"decline", ConsentMode::Decline}, {"ask", ConsentMode::Ask}},
              "The answer to the consent dialogs (accept)");
    AddChoice(app, "--adverts", settings.standIns.adverts,
              {{"fill", AdvertMode::Fill},
               {"nofill", AdvertMode::NoFill},
               {"fail", AdvertMode::Fail},
               {"silent", AdvertMode::Silent},
               {"manual", AdvertMode::Manual}},
              "How the advert service behaves (fill)");
}

int ParseAndRun(CLI::App& app, Arguments arguments, const std::function<int()>& program)
{
    app.failure_message(CLI::FailureMessage::help);
    try
    {
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        return program();
    }
    catch (const CLI::ParseError& error)
    {
        // CLI11 reports --help as an exception too, for which exit returns 0; its other codes
        // become 2. ParseError is itself a std::exception, so this handler has to come first.
        return app.exit(error) == 0 ? 0 : 2;
    }
    catch (const std::exception& error)
    {
        Engine::Log::Error("{}", error.what());
        return 1;
    }
}

} // namespace

int RunWithGameFlags(Arguments arguments, const std::function<int(const LaunchSettings&)>& program)
{
    LaunchSettings settings;
    CLI::App app("Hold to aim, release to throw, touch again to teleport.", "throwblade");
    AddLaunchFlags(app, settings);
    return ParseAndRun(app, arguments, [&] { return program(settings); });
}

int RunWithPlaytestFlags(Arguments arguments, const std::function<int(const PlaytestFlags&)>& program)
{
    PlaytestFlags flags;
    CLI::App app("Plays the game from commands, one a line, and answers each with a line of JSON.", "playtest");
    AddDriverFlags(app, flags.settings);
    app.add_option("SCRIPT", flags.script, "The commands (standard input)")->check(CLI::ExistingFile);
    app.footer("Commands: wait SECONDS, press X Y, drag X Y, release, tap X Y, click \"NAME\",\n"
               "until \"TEXT\" [SECONDS], objects [CLASS], state, shot FILE.png, background, foreground");
    return ParseAndRun(app, arguments, [&] { return program(flags); });
}

int RunWithPreviewFlags(Arguments arguments, const std::function<int(const PreviewFlags&)>& program)
{
    PreviewFlags flags;
    // LaunchSettings has the services on, so they are switched off here for --root to switch on.
    flags.settings.withServices = false;
    CLI::App app("Runs one scene without the game's start-up, and takes pictures of it.", "preview");
    app.add_option("SCENE", flags.settings.scene, "A scene's name, or the path of a .yaml file")->required();
    app.add_flag("--root", flags.settings.withServices, "Start the services of the Root scene first");
    app.add_option("--content", flags.settings.contentOverlay, "Files that lie over the shipped content")
        ->check(CLI::ExistingDirectory);
    app.add_option("--script", flags.script, "Play-test commands to run first")->check(CLI::ExistingFile);
    app.add_option("--frames", flags.frames, "How many frames to run (30)")->check(CLI::PositiveNumber);
    CLI::Option* shot = app.add_option("--shot", flags.shot, "Save the last frame")->type_name("FILE.png");
    // Zero, the default, stands for no series, and the check keeps it from being given by hand.
    // The series takes its file names from --shot.
    app.add_option("--every", flags.every, "Save every Kth frame instead, as FILE-0012.png")
        ->type_name("K")
        ->check(CLI::PositiveNumber)
        ->needs(shot);
    AddDriverFlags(app, flags.settings);
    return ParseAndRun(app, arguments, [&] { return program(flags); });
}

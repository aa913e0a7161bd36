/*
 * Runs one scene for a number of frames and saves pictures of it, after an optional script. A
 * failed script command, or an exception counted by the game, makes the exit code 1.
 */
#include "App/CommandLine/CommandLine.h"
#include "App/Playtest/Script.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{

void SaveShot(Driver& driver, const std::string& file)
{
    const FrameStats stats = driver.Shot(file);
    fmt::print("{}: {} draw calls, {} triangles\n", file, stats.drawCalls, stats.triangles);
}

/// Lets a scene file from anywhere be loaded by name, by way of a content folder of its own.
void AdoptSceneFile(DriverSettings& settings, const std::filesystem::path& folder)
{
    // The settings hold one overlay, so a given one is copied in first, and the scene file then
    // replaces a scene of the same name.
    if (!settings.contentOverlay.empty())
        std::filesystem::copy(settings.contentOverlay, folder, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = settings.scene;
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::copy_file(file, folder / "scenes" / file.filename(),
                               std::filesystem::copy_options::overwrite_existing);
    settings.contentOverlay = folder;
    settings.scene = file.stem();
}

int Preview(const PreviewFlags& flags)
{
    // Declared before the driver, so that the folder outlasts the game that reads from it.
    const ScratchFolder content;
    DriverSettings settings = flags.settings;
    if (settings.scene.ends_with(".yaml"))
        AdoptSceneFile(settings, content.Path());

    Driver driver(settings);
    // Without --script the path is empty, the stream fails to open and the script is skipped.
    std::ifstream script(flags.script);
    if (script && !RunScript(driver, script, std::cout, OnFailure::Stop))
        return 1;

    // With a/run.png and every 12th frame, the pictures are a/run-0012.png, a/run-0024.png and so
    // on.
    const std::string stem = std::filesystem::path(flags.shot).replace_extension();
    for (int frame = 1; frame <= flags.frames; ++frame)
    {
        driver.RunFrames(1);
        if (flags.every > 0 && frame % flags.every == 0)
            SaveShot(driver, fmt::format("{}-{:04}.png", stem, frame));
    }
    if (flags.every == 0 && !flags.shot.empty())
        SaveShot(driver, flags.shot);
    return driver.State().exceptions == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return RunWithPreviewFlags({argv, argv + argc}, Preview);
}

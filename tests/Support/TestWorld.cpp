/*
 * Holds one application at a time over a content and a data folder that outlast it. Scenes come
 * from text written into the content folder, and time passes only in frames that the test runs.
 * The log and the scene counter carry on over a restart, while the count of taken exceptions
 * starts again.
 */
#include "Support/TestWorld.h"

#include "App/RegisterTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

TestWorld::TestWorld()
{
    Restart();
}

TestWorld::~TestWorld()
{
    EXPECT_EQ(TakeExceptions(), 0) << _log;
    // Ended by hand because `_log` is declared after `_application` and would be destroyed first,
    // while the log handler still appends to it.
    _application.reset();
}

void TestWorld::Restart()
{
    EXPECT_EQ(TakeExceptions(), 0) << _log;
    _exceptionsTaken = 0;
    // `emplace` destroys the old application before it builds the new one, so the old one's
    // exceptions have to be checked above.
    _application.emplace(ApplicationSettings{.contentFolders = {_content.Path(), ShippedContentFolder()},
                                             .dataFolder = _data.Path(),
                                             .wallClockStart = 1'800'000'000,
                                             .logToConsole = false});
    _application->OnLog.Subscribe(this, [this](LogLevel, std::string_view line) { _log.append(line) += '\n'; });
    RegisterAppTypes(GetSystem<TypeRegistry>());
}

Scene& TestWorld::Load(const std::string& yaml, LoadMode mode)
{
    // Each load gets a new name, Test1 and then Test2, so no earlier scene file is overwritten.
    const std::string name = fmt::format("Test{}", ++_scenesLoaded);
    _content.Write("scenes/" + name + ".yaml", yaml);
    return GetSystem<SceneManager>().LoadSceneNow(name, mode);
}

GameObject& TestWorld::Find(std::string_view name) const
{
    for (const auto& scene : GetSystem<SceneManager>().Scenes())
    {
        if (GameObject* object = scene->Root().FindDescendant(name))
            return *object;
    }
    throw std::runtime_error(fmt::format("No object is named {}", name));
}

void TestWorld::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        _application->RunFrame(1.0f / 60);
}

void TestWorld::RunSeconds(float seconds)
{
    // Half a second makes 30 frames.
    RunFrames(RoundToInt(seconds * 60));
}

int TestWorld::TakeExceptions()
{
    // There is no application yet when the constructor calls `Restart`.
    const int count = _application ? _application->ExceptionCount() : 0;
    return count - std::exchange(_exceptionsTaken, count);
}

std::string ShippedContentFolder()
{
    // Found from the running executable, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

/*
 * Runs the whole game on two temporary folders and records what a test asks about afterwards:
 * clips started, analytics lines and exceptions. The constructor fills the folders before it
 * starts the game. Exceptions are counted against those already taken, and both a restart and the
 * destructor expect none left over.
 */
#include "Support/Playthrough.h"

#include "Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// Reads the folders while the `Driver` base is still being built, which works because
// `PlaythroughFolders` is the earlier base.
DriverSettings WithFolders(DriverSettings settings, const PlaythroughFolders& folders)
{
    settings.dataFolder = folders.dataFolder.Path();
    settings.contentOverlay = folders.contentFolder.Path();
    return settings;
}

} // namespace

Playthrough::Playthrough(DriverSettings settings, const Files& saves, const Files& content)
    : Driver(WithFolders(std::move(settings), *this), Unstarted())
{
    for (const auto& [file, text] : saves)
        dataFolder.Write(file, text);
    for (const auto& [file, text] : content)
        contentFolder.Write(file, text);
    // Started here and not in the base's constructor, where `_heard` would not exist yet and the
    // overrides below would not be reached.
    Start();
}

Playthrough::~Playthrough()
{
    if (Application::TryCurrent() == nullptr)
        return;
    Background();
    EXPECT_EQ(TakeExceptions(), 0) << LogText();
    // The handler appends to `_heard`, which is destroyed before the `Driver` base.
    Application::Current().Get<AudioSystem>().OnClipStarted.Unsubscribe(this);
}

const GameObject& Playthrough::Find(std::string_view name) const
{
    for (const auto& scene : GetSystem<SceneManager>().Scenes())
    {
        if (const GameObject* object = scene->Root().FindDescendant(name))
            return *object;
    }
    throw DriverError(fmt::format("no object is named {}", name));
}

std::vector<std::string> Playthrough::AnalyticsLines(std::string_view text) const
{
    std::vector<std::string> found;
    std::istringstream lines(dataFolder.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);)
    {
        if (line.find(text) != std::string::npos)
            found.push_back(line);
    }
    return found;
}

int Playthrough::TimesHeard(std::string_view clip) const
{
    return static_cast<int>(std::ranges::count(_heard, clip));
}

int Playthrough::TakeExceptions()
{
    const int count = Application::Current().ExceptionCount();
    // With 3 exceptions reported and 1 taken before, this returns 2 and remembers 3.
    return count - std::exchange(_exceptionsTaken, count);
}

void Playthrough::OnStarting()
{
    // `_heard` is not cleared along with this, so `TimesHeard` counts over all restarts.
    _exceptionsTaken = 0;
    GetSystem<AudioSystem>().OnClipStarted.Subscribe(this, [this](const AudioClip& clip)
                                                     { _heard.push_back(clip.AssetName()); });
}

void Playthrough::OnRestarting()
{
    EXPECT_EQ(TakeExceptions(), 0) << LogText();
}

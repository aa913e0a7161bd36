/*
 * Plays the game in a window on the screen. The locals in Play are destroyed from the bottom up,
 * so the window outlasts the host and the application, and Boot runs once the application's
 * systems are there.
 */
#include "App/Boot.h"
#include "App/CommandLine/CommandLine.h"
#include "Engine/Core/Application.h"
#include "Engine/Host/Folders.h"
#include "Engine/Host/Host.h"

#include <random>

using namespace Engine;

namespace
{

int Play(const LaunchSettings& settings)
{
    const Window window(GameTitle, settings.size, Window::Kind::OnScreen);
    Application application(
        {.contentFolders = {FindContentFolder(GameId)},
         .dataFolder = settings.dataFolder.empty() ? FindUserDataFolder(GameId) : settings.dataFolder,
         .seed = std::random_device()()});
    Host host(window);
    Boot(settings);
    return host.Run();
}

} // namespace

int main(int argc, char** argv)
{
    return RunWithGameFlags({argv, argv + argc}, Play);
}

#include "App/Boot.h"

#include "App/RegisterTypes.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/CoreSystem/LaunchOptions.h"
#include "Game/Tools/Names.h"

void Boot(const LaunchSettings& settings)
{
    RegisterAppTypes(GetSystem<TypeRegistry>());
    auto& scenes = GetSystem<SceneManager>();

    auto options = std::make_shared<LaunchOptions>();
    options->debugPanel = settings.debugPanel;
    scenes.RootContainer().BindOwned(std::move(options));
    External::InstallStandIns(scenes.RootContainer(), settings.standIns);

    if (settings.withServices)
        scenes.LoadRoot("Root");
    scenes.LoadSceneNow(settings.scene.empty() ? SceneNames::StartScene : settings.scene, LoadMode::Single);
}

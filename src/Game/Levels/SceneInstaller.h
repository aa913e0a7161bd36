/*
 * Binds three objects that already stand in the scene, so that others can receive them by
 * injection, as LevelManagerEventsHandler::Construct receives the level manager.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "Game/Levels/LevelManager.h"
#include "Game/Systems/GameplayController.h"
#include "Game/Units/Player/Player.h"

/// Offers a level's referee, facade and hero to everything in its scenes.
class SceneInstaller : public ComponentInstaller
{
public:
    static void Describe(Type<SceneInstaller>& type)
    {
        type.Field("_gameplayController", &SceneInstaller::_gameplayController, Required)
            .Field("_levelManager", &SceneInstaller::_levelManager, Required)
            .Field("_player", &SceneInstaller::_player, Required);
    }

    void InstallBindings() override
    {
        // The fields are dereferenced here, so all three must be assigned before the bindings are
        // installed, hence Required above. The installer creates none of these objects itself.
        GetContainer().BindInstance(*_gameplayController).NonLazy();
        GetContainer().BindInstance(*_levelManager).NonLazy();
        GetContainer().BindInstance(*_player).NonLazy();
    }

private:
    Ref<Game::GameplayController> _gameplayController;
    Ref<Game::Levels::LevelManager> _levelManager;
    Ref<Player> _player;
};

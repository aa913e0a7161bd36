/*
 * Puts the level's existing scene objects into the injection container, so that other components
 * can receive them through Construct. The container creates none of them; Describe fills the
 * references and InstallBindings hands them over.
 */
#include "ArcadeIdle/Level/LevelInstaller.h"

#include "ArcadeIdle/Cameras/CameraController.h"
#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Destinations/TargetPointer.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Navigation/NavMeshController.h"
#include "ArcadeIdle/Quests/QuestsController.h"
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

namespace Implementations::Arcade
{

void LevelInstaller::Describe(Type<LevelInstaller>& type)
{
    // The described name differs from the class name, so a lookup by type name has to use this
    // one.
    type.Name("ArcadeLevelInstaller")
        .Field("_levelManager", &LevelInstaller::_levelManager, Required)
        .Field("_player", &LevelInstaller::_player, Required)
        .Field("_boostsManager", &LevelInstaller::_boostsManager, Required)
        .Field("_questsController", &LevelInstaller::_questsController, Required)
        .Field("_destinationsController", &LevelInstaller::_destinationsController, Required)
        .Field("_cameraController", &LevelInstaller::_cameraController, Required)
        .Field("_navMeshController", &LevelInstaller::_navMeshController, Required)
        .Field("_targetPointer", &LevelInstaller::_targetPointer, Required);
}

void LevelInstaller::InstallBindings()
{
    Container& container = GetContainer();
    // The references are dereferenced without a check, which relies on the Required marks in
    // Describe. NonLazy asks for a binding to be resolved up front and not at its first request. A
    // new shared object needs a field, a Required entry and a line here.
    container.BindInstance(*_levelManager).NonLazy();
    container.BindInstance(*_player).NonLazy();
    container.BindInstance(*_boostsManager).NonLazy();
    container.BindInstance(*_questsController).NonLazy();
    container.BindInstance(*_destinationsController).NonLazy();
    container.BindInstance(*_cameraController).NonLazy();
    container.BindInstance(*_navMeshController).NonLazy();
    container.BindInstance(*_targetPointer).NonLazy();
}

} // namespace Implementations::Arcade

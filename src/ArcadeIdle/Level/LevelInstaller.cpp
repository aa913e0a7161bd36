#include "ArcadeIdle/Level/LevelInstaller.h"

#include "ArcadeIdle/Level/LevelManager.h"
#include "ArcadeIdle/Navigation/NavMeshController.h"
#include "ArcadeIdle/Stats/BoostsManager.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

namespace Implementations::Arcade
{

void LevelInstaller::Describe(Type<LevelInstaller>& type)
{
    type.Name("ArcadeLevelInstaller")
        .Field("_levelManager", &LevelInstaller::_levelManager, Required)
        .Field("_player", &LevelInstaller::_player, Required)
        .Field("_boostsManager", &LevelInstaller::_boostsManager, Required)
        .Field("_navMeshController", &LevelInstaller::_navMeshController, Required);
}

void LevelInstaller::InstallBindings()
{
    Container& container = GetContainer();
    container.BindInstance(*_levelManager).NonLazy();
    container.BindInstance(*_player).NonLazy();
    container.BindInstance(*_boostsManager).NonLazy();
    container.BindInstance(*_navMeshController).NonLazy();
}

} // namespace Implementations::Arcade

/*
 * Lets content name the level's components by adding them to the registry. PurchaseableIsland has
 * no include under its own name; it arrives through one of the headers above, so trimming those
 * can break this list.
 */
#include "ArcadeIdle/Cameras/CameraController.h"
#include "ArcadeIdle/Level/ArcadeIdleLoader.h"
#include "ArcadeIdle/Level/IslandBehaviour.h"
#include "ArcadeIdle/Level/LeaveArcadeIdle.h"
#include "ArcadeIdle/Level/LevelInstaller.h"
#include "ArcadeIdle/Level/LevelManager.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeLevelTypes(TypeRegistry& types)
{
    namespace Arcade = Implementations::Arcade;
    types.Add<Arcade::ArcadeIdleLoader>();
    types.Add<Arcade::Cameras::CameraController>();
    types.Add<Arcade::IslandBehaviour>();
    types.Add<Arcade::LeaveArcadeIdle>();
    types.Add<Arcade::LevelInstaller>();
    types.Add<Arcade::LevelManager>();
    types.Add<Arcade::PurchaseableIsland>();
}

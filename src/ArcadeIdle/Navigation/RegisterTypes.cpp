/*
 * Registers the navigation components; NavMeshMovement is a plain class built through its
 * constructor and has no entry.
 */
#include "ArcadeIdle/Navigation/CharacterControllerPhysics.h"
#include "ArcadeIdle/Navigation/NavMeshController.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeNavigationTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<CharacterControllerPhysics>();
    types.Add<NavMeshController>();
    types.Add<NavMeshObstacle>();
}

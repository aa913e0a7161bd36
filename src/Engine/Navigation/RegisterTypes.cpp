/*
 * Registers the navigation agent and surface types with the registry it is given.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"

void RegisterNavigationTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::NavMeshAgent>();
    types.Add<Engine::NavMeshSurface>();
}

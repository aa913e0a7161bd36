/*
 * Adds the checkpoint zone, its controller and the group spawner to the registry that the caller
 * passes in.
 */
#include "ArcadeIdle/Respawning/Checkpoints.h"
#include "ArcadeIdle/Respawning/EntitySpawner.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeRespawningTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<CheckpointZone>();
    types.Add<CheckpointsController>();
    types.Add<EntitySpawner>();
}

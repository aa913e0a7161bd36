/*
 * Enters the moving spike wall, the thrower trap and the trap's audio player in the given
 * registry, one Add for each type.
 */
#include "Game/RegisterTypes.h"

#include "Game/Environment/Traps/MoveableSpikeWall.h"
#include "Game/Environment/Traps/ThrowerTrapAudioPlayer.h"
#include "Game/Environment/Traps/ThrowerTrapBehaviour.h"

void RegisterTrapsTypes(TypeRegistry& types)
{
    types.Add<Implementations::MoveableSpikeWall>();
    types.Add<Implementations::ThrowerTrapBehaviour>();
    types.Add<Implementations::Audio::ThrowerTrapAudioPlayer>();
}

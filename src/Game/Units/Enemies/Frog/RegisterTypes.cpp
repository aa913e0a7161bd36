/*
 * Adds the frog's behaviour, sound and effects components to the type registry it is given.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Enemies/Frog/FrogAudioPlayer.h"
#include "Game/Units/Enemies/Frog/FrogEffects.h"

void RegisterFrogTypes(TypeRegistry& types)
{
    types.Add<Implementations::FrogBegaviour>();
    types.Add<Implementations::Audio::FrogAudioPlayer>();
    types.Add<Implementations::Effects::FrogEffects>();
}

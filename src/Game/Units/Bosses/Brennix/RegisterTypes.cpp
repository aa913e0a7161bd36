/*
 * Registers the Brennix boss, his bomb, his audio player and the owl's offset component with the
 * type registry passed in.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Bosses/Brennix/BrennixAudioPlayer.h"
#include "Game/Units/Bosses/Brennix/BrennixBehaviour.h"
#include "Game/Units/Bosses/Brennix/OwlFlyingOffset.h"

void RegisterBrennixTypes(TypeRegistry& types)
{
    types.Add<Implementations::BrennixBehaviour>();
    types.Add<Implementations::BrennixBomb>();
    types.Add<Implementations::Audio::BrennixAudioPlayer>();
    types.Add<Implementations::Effects::OwlFlyingOffset>();
}

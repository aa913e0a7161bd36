/*
 * Enters the breakable props, the explosive barrel, the tutorial health changer and the breakage
 * sound players in the given registry, one Add for each type.
 */
#include "Game/RegisterTypes.h"

#include "Game/Environment/Props/DestroyableAudioPlayers.h"
#include "Game/Environment/Props/DestroyableProp.h"
#include "Game/Environment/Props/ExplosiveBarrel.h"
#include "Game/Environment/Props/TutorialHealthChanger.h"

void RegisterPropsTypes(TypeRegistry& types)
{
    types.Add<DestroyableProp>();
    types.Add<Implementations::BoulderProp>();
    types.Add<Game::ExplosiveBarrel>();
    types.Add<Game::TutorialHealthChanger>();
    types.Add<Implementations::Audio::DestroyableAudioPlayer>();
    types.Add<Implementations::Audio::MultiDestroyableAudioPlayer>();
}

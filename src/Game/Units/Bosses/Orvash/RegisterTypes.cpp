/*
 * Enters the boss, his controller, the template of his copies, his projectile and the components
 * for sound, effects and progress bar in the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Bosses/Orvash/OrvashController.h"
#include "Game/Units/Bosses/Orvash/OrvashParts.h"

void RegisterOrvashTypes(TypeRegistry& types)
{
    using namespace Implementations;
    types.Add<OrvashBehaviour>();
    types.Add<OrvashController>();
    types.Add<OrvashInstance>();
    types.Add<OrvashProjectileBehaviour>();
    types.Add<Audio::OrvashAudioPlayer>();
    types.Add<Effects::LunithProjectileFX>();
    types.Add<Effects::OrvashEffects>();
    types.Add<UI::UIOrvashProgressBar>();
}

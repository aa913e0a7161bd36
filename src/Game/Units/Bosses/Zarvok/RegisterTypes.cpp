/*
 * Enters the boss, his sphere with its effects and sounds, and the attack bar in the type
 * registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Bosses/Zarvok/ZarvokBehaviour.h"

void RegisterZarvokTypes(TypeRegistry& types)
{
    types.Add<Game::VarnikSphereEffects>();
    types.Add<Game::ZarvokBehaviour>();
    types.Add<Game::ZarvokSphereBehaviour>();
    types.Add<Game::UI::UIZarvokAttackProgressBar>();
    types.Add<Implementations::Audio::ZarvokSphereAudioPlayer>();
}

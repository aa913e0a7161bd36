/*
 * Adds the sound players for enemies, projectiles, shields and footsteps to the type registry,
 * with one call for each class.
 */
#include "Game/RegisterTypes.h"

#include "Game/Audio/Enemies/EnemyAudioPlayers.h"

void RegisterEnemyAudioTypes(TypeRegistry& types)
{
    using namespace Implementations::Audio;
    types.Add<EnemyAudioPlayer>();
    types.Add<FootestepAudioPlayer>();
    types.Add<MultipleShieldsAudioPlayer>();
    types.Add<ProjectileAudioPlayer>();
    types.Add<RollingEnemyAudio>();
    types.Add<ShieldAudioPlayer>();
}

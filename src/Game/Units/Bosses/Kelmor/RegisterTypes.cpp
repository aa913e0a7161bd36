/*
 * Registers Kelmor's behaviour, his two bars and his audio player with the given type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Bosses/Kelmor/KelmorParts.h"

void RegisterKelmorTypes(TypeRegistry& types)
{
    types.Add<Game::KelmorBossBehaviour>();
    types.Add<Game::UI::BossHealthBar>();
    types.Add<Game::UI::UIBossAttackProgressBar>();
    types.Add<Implementations::Audio::KelmorBossAudioPlayer>();
}

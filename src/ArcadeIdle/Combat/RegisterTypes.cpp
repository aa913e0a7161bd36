/*
 * Registers the three combat components; a further one that content is to use needs its own line
 * here.
 */
#include "ArcadeIdle/Combat/DamageEffect.h"
#include "ArcadeIdle/Combat/DestroyableObject.h"
#include "ArcadeIdle/Combat/UnitDeathReward.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeCombatTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<DamageEffect>();
    types.Add<DestroyableObject>();
    types.Add<UnitDeathReward>();
}

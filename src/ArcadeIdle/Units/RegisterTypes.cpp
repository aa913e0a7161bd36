/*
 * Adds the arcade units' components and the UnitData asset to the registry that the caller passes
 * in. Only the types listed here are added by this call, so a new one needs its own line.
 */
#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "ArcadeIdle/Units/Enemies/DummyBehaviour.h"
#include "ArcadeIdle/Units/Enemies/EnemyAutoHeal.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "ArcadeIdle/Units/TargetDetector.h"
#include "ArcadeIdle/Units/UnitTargetPointer.h"
#include "Engine/Content/TypeRegistry.h"

void RegisterArcadeUnitsTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<CommonEnemyBehaviour>();
    types.Add<DummyBehaviour>();
    types.Add<EnemyAutoHeal>();
    types.Add<PlayerBehaviour>();
    types.Add<TargetDetector>();
    types.Add<UnitData>();
    types.Add<UnitTargetPointer>();
}

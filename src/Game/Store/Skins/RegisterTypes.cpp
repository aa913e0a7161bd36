/*
 * Adds the component that applies hero skins and the behaviours for trail, death sound, mesh and
 * mesh particles to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/Skins/CharacterSkinChanger.h"
#include "Game/Store/Skins/SkinBehaviours.h"

void RegisterSkinTypes(TypeRegistry& types)
{
    types.Add<Implementations::Effects::CharacterSkinChanger>();
    types.Add<Implementations::Effects::HeroTrailFXChangeBehaviour>();
    types.Add<Implementations::HeroDeathSoundChanger>();
    types.Add<Implementations::HeroMeshChangeBehaviour>();
    types.Add<Implementations::HeroMeshFXChangeBehaviour>();
}

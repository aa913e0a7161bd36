/*
 * Registers the effect types, among them the pooled ParticleSystemInstance. HeldEffect is left out
 * because BoosterFX creates it directly, as a value in its map.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Effects/HeroEffects.h"
#include "ArcadeIdle/Effects/UnitEffects.h"
#include "ArcadeIdle/Effects/WorldEffects.h"

void RegisterArcadeEffectsTypes(TypeRegistry& types)
{
    namespace Effects = Implementations::Arcade::Effects;
    types.Add<Effects::BoosterFX>();
    types.Add<Effects::CollectableItemEffects>();
    types.Add<Effects::DeathMonochromeEffect>();
    types.Add<Effects::DiscoverableEffects>();
    types.Add<Effects::HealZoneEffects>();
    types.Add<Effects::ParticleSystemInstance>();
    // Its Describe sets the name ArcadePlayerEffects, which differs from the class name.
    types.Add<Effects::PlayerEffects>();
    types.Add<Effects::PurchaseableProviderEffects>();
    types.Add<Effects::RagdollController>();
    types.Add<Effects::UnitEffects>();
}

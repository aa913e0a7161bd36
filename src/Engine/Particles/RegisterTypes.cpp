/*
 * Adds the particle system component to the type registry it is given.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Particles/ParticleSystem.h"

void RegisterParticleTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::ParticleSystem>();
}

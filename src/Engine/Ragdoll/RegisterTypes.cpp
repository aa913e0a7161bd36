/*
 * Adds the two ragdoll component types to the given registry.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Ragdoll/Puppet.h"

void RegisterRagdollTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::Muscle>();
    types.Add<Engine::Puppet>();
}

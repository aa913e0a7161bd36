/*
 * Adds the two behaviours that switch objects to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Behaviours/ActivityBehaviours.h"

void RegisterBehavioursTypes(TypeRegistry& types)
{
    types.Add<Implementations::DisableBehaviour>();
    types.Add<Implementations::EnableBehaviour>();
}

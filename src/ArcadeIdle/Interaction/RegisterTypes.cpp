/*
 * Registers the two zone components; IInteractable is left out, being an abstract interface.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Interaction/HealZone.h"
#include "ArcadeIdle/Interaction/InteractionZone.h"

void RegisterInteractionTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<HealZone>();
    types.Add<InteractionZone>();
}

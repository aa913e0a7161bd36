/*
 * Adds the components for health, hit boxes, ragdolls, shields and deadly contacts to the
 * registry, each with its own static Describe.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Health/DeathDealer.h"
#include "Game/Units/Health/Health.h"
#include "Game/Units/Health/HumanoidPart.h"
#include "Game/Units/Health/HumanoidRagdoll.h"
#include "Game/Units/Health/Shield.h"

void RegisterHealthTypes(TypeRegistry& types)
{
    types.Add<DeathDealer>();
    types.Add<Health>();
    types.Add<HumanoidPart>();
    types.Add<HumanoidRagdoll>();
    types.Add<SetupHitbox>();
    types.Add<Shield>();
}

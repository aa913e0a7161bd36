/*
 * Registers the material's friction, bounciness and two combine modes with its type description,
 * pairing each name with a member pointer.
 */
#include "Engine/Physics/PhysicMaterial.h"

#include "Engine/Content/Type.h"

namespace Engine
{

void PhysicMaterial::Describe(Type<PhysicMaterial>& type)
{
    type.Field("friction", &PhysicMaterial::friction)
        .Field("bounciness", &PhysicMaterial::bounciness)
        .Field("frictionCombine", &PhysicMaterial::frictionCombine)
        .Field("bounceCombine", &PhysicMaterial::bounceCombine);
}

} // namespace Engine

/*
 * Makes the rope classes known to the type registry. DistanceJoint3D and RopeCollider have no
 * include here, as they arrive through the other rope headers.
 */
#include "Game/RegisterTypes.h"

#include "Game/Rope/RopeDrawer.h"
#include "Game/Rope/RopeEffects.h"
#include "Game/Rope/RopeTiedBoulder.h"

void RegisterRopeTypes(TypeRegistry& types)
{
    types.Add<Implementations::DistanceJoint3D>();
    types.Add<Implementations::RopeCollider>();
    types.Add<Implementations::RopeDrawer>();
    types.Add<Implementations::RopePiece>();
    types.Add<Implementations::RopeTiedBoulder>();
    types.Add<Implementations::Effects::RopeEffects>();
}

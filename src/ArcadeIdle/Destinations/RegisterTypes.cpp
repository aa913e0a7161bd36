/*
 * Registers the destination types: one asset, DestinationsConfig, and the three components that
 * file, find and point at destinations.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Destinations/DestinationsController.h"
#include "ArcadeIdle/Destinations/TargetPointer.h"

void RegisterDestinationsTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<DestinationsConfig>();
    types.Add<DestinationsController>();
    types.Add<DestinationTarget>();
    types.Add<TargetPointer>();
}

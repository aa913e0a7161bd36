/*
 * Adds the frame rate counter and its view to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/FPSCounter/FpsCounter.h"

void RegisterFpsCounterTypes(TypeRegistry& types)
{
    types.Add<FpsCounter>();
    types.Add<FpsView>();
}

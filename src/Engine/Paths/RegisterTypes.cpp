/*
 * Adds the looped spline component to the type registry it is given.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Paths/LoopedSpline.h"

void RegisterPathsTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::LoopedSpline>();
}

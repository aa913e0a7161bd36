#include "ArcadeIdle/RegisterTypes.h"

void RegisterArcadeIdleTypes(Engine::TypeRegistry& types)
{
    RegisterDestinationsTypes(types);
    RegisterInteractionTypes(types);
    RegisterItemsTypes(types);
}

#include "ArcadeIdle/RegisterTypes.h"

void RegisterArcadeIdleTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

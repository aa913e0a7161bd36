#include "Engine/RegisterTypes.h"

void RegisterEngineTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

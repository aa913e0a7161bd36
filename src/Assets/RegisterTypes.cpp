#include "Assets/RegisterTypes.h"

void RegisterAssetsTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

#include "SaveSystem/RegisterTypes.h"

void RegisterSaveSystemTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

#include "External/RegisterTypes.h"

void RegisterExternalTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

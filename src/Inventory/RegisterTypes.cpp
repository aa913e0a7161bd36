#include "Inventory/RegisterTypes.h"

void RegisterInventoryTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

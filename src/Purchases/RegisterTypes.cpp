#include "Purchases/RegisterTypes.h"

void RegisterPurchasesTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

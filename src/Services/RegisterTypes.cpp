/*
 * Registers no types: the function's body is empty.
 */
#include "Services/RegisterTypes.h"

void RegisterServicesTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

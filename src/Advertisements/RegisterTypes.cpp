#include "Advertisements/RegisterTypes.h"

void RegisterAdvertisementsTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

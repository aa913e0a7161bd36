#include "Analytics/RegisterTypes.h"

void RegisterAnalyticsTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

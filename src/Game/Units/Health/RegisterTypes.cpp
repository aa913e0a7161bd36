#include "Game/RegisterTypes.h"

#include "Game/Units/Health/Health.h"

void RegisterHealthTypes(TypeRegistry& types)
{
    types.Add<Health>();
}

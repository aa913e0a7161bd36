#include "Engine/RegisterTypes.h"

void RegisterEngineTypes(Engine::TypeRegistry& types)
{
    RegisterAnimationTypes(types);
}

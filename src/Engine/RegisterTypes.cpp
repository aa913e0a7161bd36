#include "Engine/RegisterTypes.h"

void RegisterEngineTypes(Engine::TypeRegistry& types)
{
    RegisterRenderingTypes(types);
    RegisterAnimationTypes(types);
}

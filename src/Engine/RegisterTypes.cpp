#include "Engine/RegisterTypes.h"

void RegisterEngineTypes(Engine::TypeRegistry& types)
{
    RegisterRenderingTypes(types);
    RegisterUITypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraRigTypes(types);
    RegisterParticleTypes(types);
    RegisterPathsTypes(types);
}

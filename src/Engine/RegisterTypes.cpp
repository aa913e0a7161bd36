#include "Engine/RegisterTypes.h"

void RegisterEngineTypes(Engine::TypeRegistry& types)
{
    RegisterRenderingTypes(types);
    RegisterUITypes(types);
    RegisterEngineAudioTypes(types);
    RegisterAnimationTypes(types);
    RegisterCameraRigTypes(types);
    RegisterParticleTypes(types);
    RegisterPathsTypes(types);
}

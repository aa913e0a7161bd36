/*
 * Passes one registry to the registration function of each engine area in turn, so that a caller
 * needs one call.
 */
#include "Engine/RegisterTypes.h"

void RegisterEngineTypes(Engine::TypeRegistry& types)
{
    RegisterRenderingTypes(types);
    RegisterUITypes(types);
    RegisterEngineAudioTypes(types);
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterRagdollTypes(types);
    RegisterCameraRigTypes(types);
    RegisterParticleTypes(types);
    RegisterNavigationTypes(types);
    RegisterPathsTypes(types);
}

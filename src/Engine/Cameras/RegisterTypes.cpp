/*
 * Registers four component classes, `CameraBounds`, `CameraRig`, `TargetGroup` and
 * `VirtualCamera`, with the type registry that the caller passes in.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/Cameras/CameraBounds.h"
#include "Engine/Cameras/CameraRig.h"
#include "Engine/Cameras/TargetGroup.h"
#include "Engine/Cameras/VirtualCamera.h"

void RegisterCameraRigTypes(Engine::TypeRegistry& types)
{
    types.Add<Engine::CameraBounds>();
    types.Add<Engine::CameraRig>();
    types.Add<Engine::TargetGroup>();
    types.Add<Engine::VirtualCamera>();
}

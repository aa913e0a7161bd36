/*
 * Adds the camera extensions, the target setter and the canvas rotators to the type registry,
 * along with `CameraController`.
 */
#include "Game/RegisterTypes.h"

#include "Game/Cameras/LevelCameras.h"
#include "Game/Cameras/WorldCanvasRotation.h"

void RegisterCamerasTypes(TypeRegistry& types)
{
    types.Add<CameraController>();
    types.Add<CameraGameplayZoomExtension>();
    types.Add<CameraRotationResetExtension>();
    types.Add<Game::BossHealthRotator>();
    types.Add<Implementations::Cameras::CameraViewTargetSetter>();
    types.Add<WorldCanvasRotation>();
}

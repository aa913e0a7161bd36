/*
 * Declares an installer that holds references to eight scene objects and binds them in one call.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"

namespace Implementations::Arcade
{

namespace Cameras
{
class CameraController;
}

// Forward declarations are enough for the Ref members and spare includers the eight headers; the
// source file includes the full types.
class BoostsManager;
class DestinationsController;
class LevelManager;
class NavMeshController;
class PlayerBehaviour;
class QuestsController;
class TargetPointer;

/// Binds the objects that the island has one of.
class LevelInstaller : public ComponentInstaller
{
public:
    static void Describe(Type<LevelInstaller>& type);
    void InstallBindings() override;

private:
    // Filled through Describe, and needed by the time InstallBindings runs.
    Ref<LevelManager> _levelManager;
    Ref<PlayerBehaviour> _player;
    Ref<BoostsManager> _boostsManager;
    Ref<QuestsController> _questsController;
    Ref<DestinationsController> _destinationsController;
    Ref<Cameras::CameraController> _cameraController;
    Ref<NavMeshController> _navMeshController;
    Ref<TargetPointer> _targetPointer;
};

} // namespace Implementations::Arcade

/*
 * Adds the input and time installers and the two concrete joysticks to the type registry; their
 * shared template is not registered itself.
 */
#include "Game/RegisterTypes.h"

#include "Game/InputService/InputManager.h"
#include "Game/InputService/JoystickInput.h"
#include "Game/InputService/TimeManager.h"

void RegisterInputServiceTypes(Engine::TypeRegistry& types)
{
    types.Add<InputManagerInstaller>();
    types.Add<TimeManagerInstaller>();
    types.Add<JoystickInput>();
    types.Add<ArcadeJoystickInput>();
}

#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Input/Pointer.h"
#include "Engine/UI/Joystick.h"
#include "Game/InputService/InputManager.h"

/// Makes a joystick the input provider while it is enabled. The touch flags are those of the whole screen.
template <class Stick>
class JoystickProvider : public Stick, public IInputProvider
{
public:
    void Construct(SignalBus& signalBus) { _signalBus = &signalBus; }

    /// An advert or a dialog over the game stills the stick too.
    Vector2 Axis() const override { return Time::IsHeld() ? Vector2() : this->Direction(); }
    bool GetTouchHold() const override { return GetSystem<Pointer>().TouchHold(); }
    bool GetTouchDown() const override { return GetSystem<Pointer>().TouchDown(); }
    bool GetTouchUp() const override { return GetSystem<Pointer>().TouchUp(); }

private:
    void OnEnable() override { _signalBus->Fire(RegisterInputProviderSignal{this}); }
    void OnDisable() override { _signalBus->Fire(UnregisterInputProviderSignal{this}); }

    SignalBus* _signalBus = nullptr;
};

/// The level mode's stick.
class JoystickInput : public JoystickProvider<FollowingJoystick>
{
};

/// The island's stick.
class ArcadeJoystickInput : public JoystickProvider<AnchoredJoystick>
{
};

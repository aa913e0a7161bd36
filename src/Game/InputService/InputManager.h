/*
 * Gives game code one place to read the movement axis and touches from, whichever control is
 * active. Providers announce themselves through two signals on the bus; the manager subscribes to
 * both on construction, holds one provider at a time and passes each query on to it.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"
#include "Engine/Injection/SignalBus.h"

class IInputProvider
{
public:
    virtual ~IInputProvider() = default;

    /// No longer than 1.
    virtual Vector2 Axis() const = 0;
    virtual bool GetTouchHold() const = 0;
    virtual bool GetTouchDown() const = 0;
    virtual bool GetTouchUp() const = 0;
};

struct RegisterInputProviderSignal
{
    Ref<IInputProvider> provider;
};

struct UnregisterInputProviderSignal
{
    Ref<IInputProvider> provider;
};

/// Answers from the provider that registered last, and as untouched while there is none.
class InputManager : public Object
{
public:
    explicit InputManager(SignalBus& signalBus);

    Vector2 Axis() const { return _currentProvider ? _currentProvider->Axis() : Vector2(); }
    bool GetTouchHold() const { return _currentProvider && _currentProvider->GetTouchHold(); }
    bool GetTouchDown() const { return _currentProvider && _currentProvider->GetTouchDown(); }
    bool GetTouchUp() const { return _currentProvider && _currentProvider->GetTouchUp(); }

private:
    void OnRegistered(const RegisterInputProviderSignal& signal);
    void OnUnregistered(const UnregisterInputProviderSignal& signal);

    // Null until the first registration and again once the current provider leaves; a provider
    // that it had replaced is not brought back.
    Ref<IInputProvider> _currentProvider;
};

class InputManagerInstaller : public Installer
{
public:
    // The manager's constructor takes a `SignalBus`, so the container has to be able to supply
    // one.
    void InstallBindings() override { GetContainer().Bind<InputManager>(); }
};

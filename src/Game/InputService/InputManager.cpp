/*
 * Tracks the current input provider by listening to the two signals on the bus.
 */
#include "Game/InputService/InputManager.h"

InputManager::InputManager(SignalBus& signalBus)
{
    signalBus.On<RegisterInputProviderSignal>().Subscribe(this, &InputManager::OnRegistered);
    signalBus.On<UnregisterInputProviderSignal>().Subscribe(this, &InputManager::OnUnregistered);
}

void InputManager::OnRegistered(const RegisterInputProviderSignal& signal)
{
    _currentProvider = signal.provider;
}

void InputManager::OnUnregistered(const UnregisterInputProviderSignal& signal)
{
    // When A registers, then B, and A unregisters afterwards, B must stay; only the current
    // provider's own leaving clears the slot.
    if (signal.provider == _currentProvider)
        _currentProvider = nullptr;
}

/*
 * Declares the signals for input providers, received tokens and the island preview. The bus is
 * resolved, not bound here, so the container must be able to supply it when this runs.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "Game/InputService/InputManager.h"
#include "Game/Tokens/TokenSignals.h"

namespace Game::Installers
{

class SignalsInstaller : public Installer
{
public:
    void InstallBindings() override
    {
        auto& signals = GetContainer().Resolve<SignalBus>();
        signals.Declare<RegisterInputProviderSignal>();
        signals.Declare<UnregisterInputProviderSignal>();
        signals.Declare<TokenReceivedSignal>();
        signals.Declare<PreviewIslandShowSignal>();
        signals.Declare<PreviewIslandHideSignal>();
    }
};

} // namespace Game::Installers

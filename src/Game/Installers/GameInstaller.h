#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"

namespace Game::Installers
{

/// The composition root: three authored lists of installers, run in order. An installer that makes objects as it binds
/// stands after those that bind what the objects need.
class GameInstaller : public Component
{
public:
    static void Describe(Type<GameInstaller>& type);

    /// Not named `Construct`: the container would call that again when it injects the scene.
    void Install(Container& container) const;

private:
    std::vector<std::unique_ptr<Installer>> _baseInstallers;
    std::vector<std::unique_ptr<Installer>> _servicesInstallers;
    std::vector<std::unique_ptr<Installer>> _managersInstallers;
};

class GameRootInstaller : public ComponentInstaller
{
public:
    static void Describe(Type<GameRootInstaller>& type);

    void InstallBindings() override { _gameInstaller->Install(GetContainer()); }

private:
    Ref<GameInstaller> _gameInstaller;
};

} // namespace Game::Installers

/*
 * Declares two separate installers, one for the asset service and one for the manager that uses
 * it.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"

namespace Implementations::Assets
{

class AssetsServiceInstaller : public Installer
{
public:
    void InstallBindings() override;
};

class AssetsManagerInstaller : public ComponentInstaller
{
public:
    void InstallBindings() override;
};

} // namespace Implementations::Assets

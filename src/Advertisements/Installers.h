#pragma once

#include "Advertisements/AdvertisementsManager.h"
#include "Engine/Injection/Installer.h"

namespace Implementations::Advertisements
{

class AdvertisementsServiceInstaller : public Installer
{
public:
    void InstallBindings() override;
};

/// Starts the providers, and with them the consent flow. It stands after the assets, analytics and advert services.
class AdvertisementsManagerInstaller : public Installer
{
public:
    static void Describe(Type<AdvertisementsManagerInstaller>& type);
    void InstallBindings() override;

private:
    std::vector<std::shared_ptr<Services::Advertisements::AdvertisementsProvider>> _advertisementsProviders;
    AdvertisementsManager _advertisementsManager;
};

} // namespace Implementations::Advertisements

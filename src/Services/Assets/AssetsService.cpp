/*
 * Routes asset requests and releases to a provider chosen by the contract's class, and treats a
 * contract without a provider as nothing to do.
 */
#include "Services/Assets/AssetsService.h"

namespace Services::Assets
{

AssetsService::AssetsService(const std::vector<IAssetsProvider*>& providers)
{
    // `Add` throws if two providers name the same contract class, so construction fails.
    for (IAssetsProvider* provider : providers)
        _assetsProviders.Add(provider->AssetsContractType(), *provider);
}

Task<Ref<Object>> AssetsService::GetAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                                          ProgressCallback progressCallback)
{
    IAssetsProvider* provider = GetAssetsProvider(*assetsContract);
    if (provider == nullptr)
        co_return nullptr;
    co_return co_await provider->ProvideAsset(assetsContract, container, std::move(progressCallback));
}

void AssetsService::RevokeAsset(const IAssetsContract& assetsContract)
{
    if (IAssetsProvider* provider = GetAssetsProvider(assetsContract))
        provider->ReleaseAsset(assetsContract);
}

} // namespace Services::Assets

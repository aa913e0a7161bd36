/*
 * Makes objects for contracts, by asking an asset reference for an instance or by copying an
 * object the contract holds, and loads shared assets. The first two only make something new; the
 * template that calls them looks in its pool first. The loading provider keeps one task per key,
 * so contracts that arrive during a load wait for the same one.
 */
#include "Assets/Providers.h"

namespace Implementations::Assets
{

Task<Ref<GameObject>>
AddressableInstantiateProvider::InstantiateAsset(Ref<const AddressableInstantiateContractBase> contract,
                                                 Transform* parent, ProgressCallback progressCallback)
{
    // All content ships with the game.
    if (progressCallback)
        progressCallback(1);
    return contract->GetAssetReference().InstantiateAsync(parent);
}

void AddressableInstantiateProvider::OnRevoked(const AddressableInstantiateContractBase& contract, int objectsGone)
{
    if (contract.IsPoolable())
        return;
    for (int object = 0; object < objectsGone; ++object)
        Log::Error("Asset is Null. Memory leak.");
    if (contract.ReferencesCount() > 0)
        Log::Error("Release asset failed.");
}

Task<Ref<GameObject>> ObjectInstantiateProvider::InstantiateAsset(Ref<const ObjectInstantiateContractBase> contract,
                                                                  Transform* parent,
                                                                  ProgressCallback /*progressCallback*/)
{
    co_return Instantiate(contract->AssetObject(), parent);
}

Task<Ref<Object>> AddressableLoadProvider::ProvideAsset(Ref<const IAssetsContract> assetsContract,
                                                        Transform* /*container*/, ProgressCallback /*progressCallback*/)
{
    const Ref<const AddressableLoadContractBase> contract =
        dynamic_cast<const AddressableLoadContractBase*>(assetsContract.Get());
    if (!contract)
        co_return nullptr;
    if (contract->AssetObject() != nullptr)
        co_return contract->AssetObject();

    const Key key = KeyOf(*contract);
    if (_assetsOperationHandles.Find(key) == nullptr)
        _assetsOperationHandles[key] = contract->LoadAsync();
    // This copy of the task outlives the wait even if ReleaseAsset erases the map's entry
    // meanwhile. The contract may vanish too, so it is tested again before the asset is stored on
    // it.
    const Task<Ref<Object>> operation = _assetsOperationHandles[key];
    const Ref<Object> asset = co_await operation;
    if (contract)
        contract->SetAssetObject(asset.Get());
    co_return asset;
}

void AddressableLoadProvider::ReleaseAsset(const IAssetsContract& assetsContract)
{
    if (const auto* contract = dynamic_cast<const AddressableLoadContractBase*>(&assetsContract))
    {
        contract->SetAssetObject(nullptr);
        _assetsOperationHandles.Erase(KeyOf(*contract));
    }
}

AddressableLoadProvider::Key AddressableLoadProvider::KeyOf(const AddressableLoadContractBase& contract)
{
    // On a reference, typeid gives the object's actual class, so two contract classes with the
    // same GUID keep separate loads.
    return {typeid(contract), contract.GetAssetReference().AssetGUID()};
}

} // namespace Implementations::Assets

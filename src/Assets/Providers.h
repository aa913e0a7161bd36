/*
 * Serves asset contracts along two routes: providers that make an object per request, and one that
 * shares a loaded asset. For the first, a template holds the common path of cast, pool,
 * instantiate and record, and its subclasses supply only the way an object is made and what to do
 * after a release. For the second, a map of tasks takes the place of the pool.
 */
#pragma once

#include "Assets/InstancePool.h"

namespace Implementations::Assets
{

using Services::Assets::AssetsProvider;
using Services::Assets::ProgressCallback;

/// Serves contracts that make objects: from the pool when it can, else through `InstantiateAsset`.
template <class Contract>
class InstantiateProvider : public AssetsProvider<Contract>
{
public:
    Task<Ref<Object>> ProvideAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                                   ProgressCallback progressCallback) override
    {
        const Ref<const Contract> contract = dynamic_cast<const Contract*>(assetsContract.Get());
        if (!contract)
            co_return nullptr;
        // A container given by the caller wins over the contract's own.
        Transform* parent = container != nullptr ? container : contract->AssetContainer();
        if (Object* idle = _pool.TakeIdle(*contract, parent))
            co_return idle;

        const Ref<GameObject> object = co_await InstantiateAsset(contract, parent, std::move(progressCallback));
        // The contract may vanish during the wait. The new object would then have no contract to
        // be recorded under, so it is destroyed and the caller gets a cancellation.
        if (!contract)
        {
            object->Destroy();
            throw TaskCanceled();
        }
        co_return _pool.Add(*contract, *object);
    }

    void ReleaseAsset(const IAssetsContract& assetsContract) override
    {
        // The pool revokes first, as its count is the argument, so OnRevoked sees the state after
        // the objects were dealt with.
        if (const auto* contract = dynamic_cast<const Contract*>(&assetsContract))
            OnRevoked(*contract, _pool.Revoke(*contract));
    }

    const InstancePool& Pool() const { return _pool; }

private:
    // Called only when the pool had nothing idle; the result is recorded by the caller.
    virtual Task<Ref<GameObject>> InstantiateAsset(Ref<const Contract> contract, Transform* parent,
                                                   ProgressCallback progressCallback) = 0;
    virtual void OnRevoked(const Contract& /*contract*/, int /*objectsGone*/) {}

    InstancePool _pool;
};

class AddressableInstantiateProvider : public InstantiateProvider<AddressableInstantiateContractBase>
{
    Task<Ref<GameObject>> InstantiateAsset(Ref<const AddressableInstantiateContractBase> contract, Transform* parent,
                                           ProgressCallback progressCallback) override;
    void OnRevoked(const AddressableInstantiateContractBase& contract, int objectsGone) override;
};

class ObjectInstantiateProvider : public InstantiateProvider<ObjectInstantiateContractBase>
{
    Task<Ref<GameObject>> InstantiateAsset(Ref<const ObjectInstantiateContractBase> contract, Transform* parent,
                                           ProgressCallback progressCallback) override;
};

/// Serves shared assets. Contracts that name the same one share its load.
class AddressableLoadProvider : public AssetsProvider<AddressableLoadContractBase>
{
public:
    Task<Ref<Object>> ProvideAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                                   ProgressCallback progressCallback) override;
    void ReleaseAsset(const IAssetsContract& assetsContract) override;

private:
    /// A name is unique only among the assets of one class, so the contract's class is part of the key.
    using Key = std::pair<std::type_index, std::string>;
    static Key KeyOf(const AddressableLoadContractBase& contract);

    // An entry stays after its load has finished, until a contract with that key is released.
    OrderedMap<Key, Task<Ref<Object>>> _assetsOperationHandles;
};

} // namespace Implementations::Assets

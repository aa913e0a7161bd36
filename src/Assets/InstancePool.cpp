/*
 * Tracks the instances made for each contract and keeps released ones for reuse. Add records a new
 * object and listens for its release, the release handler files it as idle under its asset id, and
 * TakeIdle hands it out again. Revoke destroys what is idle or not pooled and queues what is in
 * use, which the handler destroys when it comes back.
 */
#include "Assets/InstancePool.h"

namespace Implementations::Assets
{

Object* InstancePool::TakeIdle(const InstanceSource& contract, Transform* parent)
{
    auto* idle = contract.IsPoolable() ? _assetsInstances.Find(contract.AssetId()) : nullptr;
    if (idle == nullptr)
        return nullptr;
    // Drops instances destroyed while idle, so that the front one can be dereferenced.
    std::erase(*idle, Ref<IAssetInstance>());
    if (idle->empty())
        return nullptr;

    IAssetInstance& instance = *idle->front();
    idle->erase(idle->begin());
    // The handler unsubscribed when the instance came back, so each new use subscribes again.
    instance.OnReleased.Subscribe(this, &InstancePool::OnReleasedAssetInstanceHandler);
    GameObject& object = instance.AssetObject();
    object.GetTransform().SetParent(parent, false);
    object.SetActive(true);
    return contract.ResultOf(object);
}

Object* InstancePool::Add(const InstanceSource& contract, GameObject& object)
{
    ForgetTheDead();
    _assetsObjects.push_back({contract, object});
    contract.CountInstances(1);

    Object* result = contract.ResultOf(object);
    if (auto* instance = dynamic_cast<IAssetInstance*>(result))
    {
        // The handler files the instance under this id, the same key that TakeIdle looks up.
        instance->SetAssetGUID(contract.AssetId());
        instance->OnReleased.Subscribe(this, &InstancePool::OnReleasedAssetInstanceHandler);
    }
    return result;
}

int InstancePool::Revoke(const InstanceSource& contract)
{
    // Compares the contract itself, not its id, so contracts that share a pool revoke only their
    // own instances.
    const auto isOfContract = [&](const Record& record) { return record.contract == &contract; };
    int gone = 0;
    for (const Record& record : _assetsObjects)
    {
        if (!isOfContract(record))
            continue;
        gone += record.object ? 0 : 1;
        // RemoveIdle both tests and removes. Of five pooled records, one dead, two idle and two in
        // use, the dead and idle ones are released now, the other two are queued, and the result
        // is 1.
        if (record.object && contract.IsPoolable() && !RemoveIdle(*record.object))
            _assetsContractsReleaseQueue.push_back(record);
        else
            Release(record);
    }
    std::erase_if(_assetsObjects, isOfContract);
    return gone;
}

void InstancePool::OnReleasedAssetInstanceHandler(IAssetInstance& instance)
{
    // Keeps a repeated release from filing the same instance twice.
    instance.OnReleased.Unsubscribe(this);
    GameObject& object = instance.AssetObject();
    const auto revoked = std::ranges::find(_assetsContractsReleaseQueue, Ref(object), &Record::object);
    if (revoked != _assetsContractsReleaseQueue.end())
    {
        // Comes before the erase, because Release reads the record.
        Release(*revoked);
        _assetsContractsReleaseQueue.erase(revoked);
        return;
    }
    object.SetActive(false);
    _assetsInstances[instance.AssetGUID()].emplace_back(instance);
}

bool InstancePool::RemoveIdle(const GameObject& object)
{
    const auto isOnObject = [&](const Ref<IAssetInstance>& idle) { return idle && &idle->AssetObject() == &object; };
    // Stops at the first pool that gave the object up.
    return std::ranges::any_of(_assetsInstances,
                               [&](auto& pool) { return std::erase_if(pool.second, isOnObject) > 0; });
}

void InstancePool::ForgetTheDead()
{
    const auto forgetIfGone = [](const Record& record)
    {
        if (!record.object)
            Release(record);
        return !record.object;
    };
    // Without its contract there is no count to keep, so the record goes even if the object lives.
    std::erase_if(_assetsObjects, [&](const Record& record) { return !record.contract || forgetIfGone(record); });
    // Here a lost contract is no reason to drop the record, as the object must still be destroyed
    // on its return.
    std::erase_if(_assetsContractsReleaseQueue, forgetIfGone);
    _assetsInstances.EraseIf([](const auto& pool)
                             { return std::ranges::all_of(pool.second, &Ref<IAssetInstance>::IsExpired); });
}

void InstancePool::Release(const Record& record)
{
    // The contract may be gone by the time a queued instance comes back.
    if (record.contract)
        record.contract->CountInstances(-1);
    if (record.object)
        record.object->Destroy();
}

} // namespace Implementations::Assets

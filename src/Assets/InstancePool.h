#pragma once

#include "Assets/Contracts.h"

namespace Implementations::Assets
{

/// Knows which contract made which object, and keeps the poolable ones that are idle. Objects and contracts may vanish
/// with their scene at any time; their records go when the next object is made.
class InstancePool : public Object
{
public:
    /// An idle instance, active again under the parent; null when a new one has to be made.
    Object* TakeIdle(const InstanceSource& contract, Transform* parent);
    /// Records an object just made, and gives the contract's result for it.
    Object* Add(const InstanceSource& contract, GameObject& object);
    /// Destroys what the contract made; a pooled instance in use, when it is handed back.
    /// Gives the number of its objects that were gone already.
    int Revoke(const InstanceSource& contract);

    size_t RecordCount() const { return _assetsObjects.size() + _assetsContractsReleaseQueue.size(); }

private:
    struct Record
    {
        Ref<const InstanceSource> contract;
        Ref<GameObject> object;
    };

    void OnReleasedAssetInstanceHandler(IAssetInstance& instance);
    /// False when the object is not idle.
    bool RemoveIdle(const GameObject& object);
    void ForgetTheDead();
    static void Release(const Record& record);

    OrderedMap<std::string, std::vector<Ref<IAssetInstance>>> _assetsInstances;
    std::vector<Record> _assetsObjects;
    /// Instances that were in use when their contract was revoked.
    std::vector<Record> _assetsContractsReleaseQueue;
};

} // namespace Implementations::Assets

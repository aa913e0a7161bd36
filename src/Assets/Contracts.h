#pragma once

#include "Engine/Engine.h"
#include "Services/Assets/AssetsService.h"
#include "Services/Assets/ComponentReference.h"
#include "Services/Assets/IAssetInstance.h"

// A contract is a field of a component or an asset. It is written as a name (`_windowPrefab: UI/Store`) or, to give its
// instances a parent, as a map (`{_assetReference: UI/Store, _assetContainer: ./Windows}`). What providers note in a
// contract is mutable, because the asset that holds one is shared as const.
namespace Implementations::Assets
{

using Services::Assets::AssetInstance;
using Services::Assets::IAssetInstance;
using Services::Assets::IAssetsContract;
using Services::Assets::ITypedAssetsContract;

/// What the contracts that make objects have in common.
class InstanceSource
{
public:
    virtual ~InstanceSource() = default;

    /// The parent of instances for which the caller names none.
    Transform* AssetContainer() const { return _assetContainer.Get(); }
    virtual bool IsPoolable() const = 0;
    /// Contracts with the same id share a pool.
    virtual std::string AssetId() const = 0;
    /// The result that an instance stands for: one of its components, or the object itself.
    virtual Object* ResultOf(GameObject& instance) const = 0;
    /// Counts instances made (positive) or gone (negative).
    virtual void CountInstances(int change) const = 0;

protected:
    template <class T>
    static Object* PartOf(GameObject& instance)
    {
        if constexpr (std::is_same_v<T, GameObject>)
            return &instance;
        else
            return dynamic_cast<Object*>(instance.GetComponent<T>());
    }

    template <class Contract, class Source>
    static void ReadNameOrMap(Contract& contract, Source& source, const ContentNode& node, Reader& reader)
    {
        if (node.IsMap())
            TypeOf<Contract>().Read(&contract, node, reader);
        else
            source.Read(node, reader);
    }

    Ref<Transform> _assetContainer;
};

/// Names content that is loaded only when asked for.
class AddressableContract : public Object, public IAssetsContract
{
public:
    virtual const AssetReference& GetAssetReference() const = 0;
    bool IsSet() const { return GetAssetReference().IsSet(); }

    int ReferencesCount() const { return _referencesCount; }
    void SetReferencesCount(int count) const { _referencesCount = std::max(count, 0); }

private:
    mutable int _referencesCount = 0;
};

class AddressableInstantiateContractBase : public AddressableContract, public InstanceSource
{
public:
    const TemplateReference& GetAssetReference() const override = 0;
    std::string AssetId() const override { return GetAssetReference().AssetGUID(); }
    void CountInstances(int change) const override { SetReferencesCount(ReferencesCount() + change); }
};

/// Instances of a template, which take a frame to arrive unless one is idle. Pooled when `T` is an `IAssetInstance`.
template <class T = GameObject>
class AddressableInstantiateContract : public AddressableInstantiateContractBase, public ITypedAssetsContract<T>
{
public:
    static void Describe(Type<AddressableInstantiateContract>& type)
    {
        type.Field("_assetReference", &AddressableInstantiateContract::_assetReference)
            .Field("_assetContainer", &AddressableInstantiateContract::_assetContainer);
    }

    void Read(const ContentNode& node, Reader& reader) { ReadNameOrMap(*this, _assetReference, node, reader); }

    const TemplateReference& GetAssetReference() const override { return _assetReference; }
    bool IsPoolable() const override { return std::is_base_of_v<IAssetInstance, T>; }
    Object* ResultOf(GameObject& instance) const override { return PartOf<T>(instance); }

private:
    Services::Assets::ComponentReference<T> _assetReference;
};

class AddressableLoadContractBase : public AddressableContract
{
public:
    /// Null until loaded, and again once revoked.
    Object* AssetObject() const { return _assetObject; }
    void SetAssetObject(Object* asset) const { _assetObject = asset; }
    virtual Task<Ref<Object>> LoadAsync() const = 0;

protected:
    /// Belongs to no contract, because others may await it.
    template <class T>
    static Task<Ref<Object>> Load(TypedAssetReference<T> reference)
    {
        co_return co_await reference.LoadAsync();
    }

private:
    mutable Object* _assetObject = nullptr;
};

/// A shared asset of class `T`.
template <class T>
class AddressableLoadContract : public AddressableLoadContractBase, public ITypedAssetsContract<T>
{
public:
    void Read(const ContentNode& node, Reader& reader) { _assetReference.Read(node, reader); }

    const AssetReference& GetAssetReference() const override { return _assetReference; }
    Task<Ref<Object>> LoadAsync() const override { return Load(_assetReference); }

private:
    TypedAssetReference<std::remove_const_t<T>> _assetReference;
};

class ObjectInstantiateContractBase : public Object, public IAssetsContract, public InstanceSource
{
public:
    virtual const GameObject& AssetObject() const = 0;
    std::string AssetId() const override { return std::to_string(AssetObject().InstanceId()); }
    void CountInstances(int change) const override { SetObjectsCount(_objectsCount + change); }

    int ObjectsCount() const { return _objectsCount; }
    void SetObjectsCount(int count) const { _objectsCount = std::max(count, 0); }

private:
    mutable int _objectsCount = 0;
};

/// Copies of a template or of a scene object, made at once. Pooled when `T` is an `IAssetInstance`.
template <class T = GameObject>
class ObjectInstantiateContract : public ObjectInstantiateContractBase, public ITypedAssetsContract<T>
{
public:
    static void Describe(Type<ObjectInstantiateContract>& type)
    {
        type.Field("_assetObject", &ObjectInstantiateContract::_assetObject)
            .Field("_assetContainer", &ObjectInstantiateContract::_assetContainer);
    }

    void Read(const ContentNode& node, Reader& reader) { ReadNameOrMap(*this, _assetObject, node, reader); }

    bool IsSet() const { return _assetObject.IsSet(); }
    const GameObject& AssetObject() const override { return _assetObject.Source(); }
    bool IsPoolable() const override { return std::is_base_of_v<IAssetInstance, T>; }
    Object* ResultOf(GameObject& instance) const override { return PartOf<T>(instance); }

private:
    Template<T> _assetObject;
};

} // namespace Implementations::Assets

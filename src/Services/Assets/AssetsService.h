#pragma once

#include "Engine/Engine.h"
#include "Services/ClassRegistry.h"

namespace Services::Assets
{

/// Authored data that names something to obtain. Whoever implements it is an `Object`.
class IAssetsContract
{
public:
    virtual ~IAssetsContract() = default;
};

/// A contract whose result is a `T`.
template <class T>
class ITypedAssetsContract
{
public:
    using Result = T;
};

/// Takes the download progress, 0 to 1. May be empty.
using ProgressCallback = std::function<void(float)>;

class IAssetsProvider
{
public:
    virtual ~IAssetsProvider() = default;

    virtual RuntimeClass AssetsContractType() const = 0;
    virtual Task<Ref<Object>> ProvideAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                                           ProgressCallback progressCallback) = 0;
    virtual void ReleaseAsset(const IAssetsContract& assetsContract) = 0;
};

/// A provider of contracts of one class. It answers any other with nothing.
template <class Contract>
class AssetsProvider : public Object, public IAssetsProvider
{
public:
    RuntimeClass AssetsContractType() const override { return RuntimeClass::Of<Contract>(); }
};

class IAssetsService
{
public:
    virtual ~IAssetsService() = default;

    /// Empty when no provider serves the contract.
    virtual Task<Ref<Object>> GetAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                                       ProgressCallback progressCallback) = 0;
    virtual void RevokeAsset(const IAssetsContract& assetsContract) = 0;
};

/// Passes each contract to the provider of its class.
class AssetsService : public Object, public IAssetsService
{
public:
    explicit AssetsService(const std::vector<IAssetsProvider*>& providers);

    Task<Ref<Object>> GetAsset(Ref<const IAssetsContract> assetsContract, Transform* container,
                               ProgressCallback progressCallback) override;
    void RevokeAsset(const IAssetsContract& assetsContract) override;

private:
    IAssetsProvider* GetAssetsProvider(const IAssetsContract& contract) { return _assetsProviders.Find(contract); }

    ClassRegistry<IAssetsProvider> _assetsProviders;
};

} // namespace Services::Assets

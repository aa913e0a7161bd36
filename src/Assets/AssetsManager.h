#pragma once

#include "Assets/Contracts.h"

namespace Implementations::Assets
{

/// The task that awaits a request, once one does.
using Requester = std::optional<std::weak_ptr<TaskState>>;

/// A task that notes who awaits it, so that an instance is taken back when nobody is left to receive it.
template <class T>
class AssetRequest : public Task<Ref<T>>
{
public:
    AssetRequest(Task<Ref<T>> task, std::shared_ptr<Requester> requester)
        : Task<Ref<T>>(std::move(task)), _requester(std::move(requester))
    {
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const
    {
        *_requester = waiter.promise().state;
        Task<Ref<T>>::await_suspend(waiter);
    }

private:
    std::shared_ptr<Requester> _requester;
};

/// Where the game obtains what its contracts name: `Ref<Window> window = co_await _assets->GetAsset(_windowPrefab);`
class AssetsManager : public Object
{
public:
    void Construct(Services::Assets::IAssetsService& assetsService) { _assetsService = &assetsService; }

    /// An instance goes under `container`, else under the contract's own, else to the top of the active scene.
    template <class Contract, class T = typename Contract::Result>
    AssetRequest<T> GetAsset(const Contract& contract, Transform* container = nullptr)
    {
        auto requester = std::make_shared<Requester>();
        return {Deliver<T>(_assetsService->GetAsset(contract, container, {}), requester), requester};
    }

    /// Releases all that the contract made: at once what is idle or not pooled, the rest when it is handed back.
    void RevokeAsset(const IAssetsContract& contract) { _assetsService->RevokeAsset(contract); }

private:
    template <class T>
    Task<Ref<T>> Deliver(Task<Ref<Object>> request, std::shared_ptr<Requester> requester)
    {
        const Ref<Object> result = co_await request;
        TakeBackIfForsaken(result.Get(), *requester);
        co_return dynamic_cast<T*>(result.Get());
    }

    static void TakeBackIfForsaken(Object* result, const Requester& requester);

    Services::Assets::IAssetsService* _assetsService = nullptr;
};

} // namespace Implementations::Assets

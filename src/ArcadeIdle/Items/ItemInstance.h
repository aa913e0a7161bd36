#pragma once

#include "Rewards/Rewards.h"
#include "Services/Assets/IAssetInstance.h"

namespace Implementations::Arcade
{

/// A pooled object that stands for some of an item in the world. Disabling it releases it.
class ItemInstance : public Services::Assets::AssetInstance<>
{
public:
    const Rewards::ItemReward& Reward() const { return _reward; }

    virtual void Initialize(const Rewards::ItemReward& reward)
    {
        _reward = reward;
        OnInitialized.Invoke();
    }

    /// Hands it back to its pool.
    virtual void Release() { ReleaseInstance(); }

    Event<> OnInitialized;

private:
    void OnDisable() override { Release(); }

    Rewards::ItemReward _reward;
};

} // namespace Implementations::Arcade

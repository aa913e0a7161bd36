#pragma once

#include "ArcadeIdle/Advertisements/RewardedAdsProvider.h"
#include "ArcadeIdle/Items/PrefabParameters.h"
#include "Assets/AssetsManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/UI/Windows/CommonWindow.h"

namespace Implementations::Arcade
{
class PlayerBehaviour;
}

namespace Implementations::Arcade::UI
{

class RewardedItemsBonusView : public Implementations::UI::CommonWindow
{
public:
    static void Describe(Type<RewardedItemsBonusView>& type);

    /// Also drops the listeners of its last use.
    void Initialize(const Rewards::ItemReward& reward);
    void RequestReward() const { OnRewardRequested.Invoke(); }

    Event<> OnRewardRequested;

private:
    Ref<Image> _icon;
    Ref<Text> _amountText;
    std::string _startAmountText; // "<p1>" stands for the amount
};

/// A spot that, once only, pays for an advert with a shower of loot.
/// A save during the shower first grants what is still in the air, so the bonus is stored as taken exactly when all
/// of it is in the stored inventory.
class RewardedItemsBonus : public Component, public ::Game::SaveSystem::ISaveable
{
public:
    static void Describe(Type<RewardedItemsBonus>& type);
    void Construct(Assets::AssetsManager& assetsManager, ::Game::SaveSystem::SaveManager& saveManager,
                   ::Game::SaveSystem::GameManager& gameManager, ::Game::Loading::LevelsLoadingManager& loadingManager,
                   Inventory::StoreManager& storeManager, PlayerBehaviour& player);

    std::string Serialize() const;
    /// A malformed text is logged and changes nothing.
    void Deserialize(std::string_view text);
    void PopulateSaveData(::Game::SaveSystem::SaveData& record) override;
    void LoadFromSaveData(const ::Game::SaveSystem::SaveData& /*record*/) override {}

    ActionList<> OnInteracted;

private:
    void Awake() override;

    const CollectablePrefabParameter* Collectable() const;
    Task<> OpenWindow();
    void CloseWindow();
    Task<> RequestReward();
    Task<> Burst();
    void HandleShareGranted(IInteractable& share);
    void GrantRest();
    void SaveIfUnsaved();
    void HandleUnload();

    Ref<RewardedAdsProvider> _rewardProvider;
    Ref<IInteractable> _interaction;
    Rewards::ItemReward _reward;
    Assets::AddressableInstantiateContract<RewardedItemsBonusView> _viewPrefab;
    std::string _id;
    int _itemsAmount = 0; // about how many pieces it bursts into

    Assets::AssetsManager* _assetsManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    Inventory::StoreManager* _storeManager = nullptr;
    Ref<Transform> _player;

    Ref<RewardedItemsBonusView> _viewInstance;
    bool _wantsWindow = false;
    bool _collected = false;
    bool _isUnsaved = false;
    int _amountOwed = 0;
    std::vector<Ref<CollectableItem>> _sharesInTheAir;
    Task<> _burst;
};

} // namespace Implementations::Arcade::UI

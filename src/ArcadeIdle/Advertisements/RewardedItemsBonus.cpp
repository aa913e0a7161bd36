/*
 * Offers an item reward for watching an advert and throws it out as pieces that fly to the player.
 * Awake restores the collected flag and listens to the interaction, which opens and closes the
 * window; a request there leads through the advert to Burst. From then on _amountOwed holds what
 * has not yet arrived: HandleShareGranted lowers it piece by piece, and GrantRest pays the
 * remainder at once when a save comes first. _isUnsaved marks a claim that has not been written
 * yet.
 */
#include "ArcadeIdle/Advertisements/RewardedItemsBonus.h"

#include "ArcadeIdle/Saving/ISaveableJSON.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"
#include "Engine/Core/Application.h"
#include "Inventory/ItemParameters.h"

namespace Implementations::Arcade::UI
{

void RewardedItemsBonusView::Describe(Type<RewardedItemsBonusView>& type)
{
    type.Base<CommonWindow>()
        .Field("_icon", &RewardedItemsBonusView::_icon, Required)
        .Field("_amountText", &RewardedItemsBonusView::_amountText, Required)
        .Field("_startAmountText", &RewardedItemsBonusView::_startAmountText, Required)
        .Action("RequestReward", &RewardedItemsBonusView::RequestReward);
}

void RewardedItemsBonusView::Initialize(const Rewards::ItemReward& reward)
{
    constexpr std::string_view Slot = "<p1>";

    const auto* icon = reward.Data()->GetParameter<Inventory::DefaultIconParameter>();
    _icon->SetSprite(icon != nullptr ? icon->Icon() : nullptr);
    std::string text = _startAmountText;
    // Replaces each slot, so "<p1> of <p1>" with an amount of 50 becomes "50 of 50". The search
    // can resume at the same place because digits never form a new slot.
    for (size_t at = text.find(Slot); at != std::string::npos; at = text.find(Slot, at))
        text.replace(at, Slot.size(), std::to_string(reward.Amount()));
    _amountText->SetText(text);
    OnRewardRequested = {};
}

void RewardedItemsBonus::Describe(Type<RewardedItemsBonus>& type)
{
    type.Field("OnInteracted", &RewardedItemsBonus::OnInteracted)
        .Field("_rewardProvider", &RewardedItemsBonus::_rewardProvider, Required)
        .Field("_interaction", &RewardedItemsBonus::_interaction, Required)
        .Field("_reward", &RewardedItemsBonus::_reward, Required)
        .Field("_viewPrefab", &RewardedItemsBonus::_viewPrefab, Required)
        .Field("_id", &RewardedItemsBonus::_id, Required)
        .Field("_itemsAmount", &RewardedItemsBonus::_itemsAmount)
        .Check([](const RewardedItemsBonus& bonus) { return bonus.Collectable() != nullptr; },
               "the item of _reward has no CollectablePrefabParameter");
}

void RewardedItemsBonus::Construct(Assets::AssetsManager& assetsManager, ::Game::SaveSystem::SaveManager& saveManager,
                                   ::Game::SaveSystem::GameManager& gameManager,
                                   ::Game::Loading::LevelsLoadingManager& loadingManager,
                                   Inventory::StoreManager& storeManager, PlayerBehaviour& player)
{
    _assetsManager = &assetsManager;
    _saveManager = &saveManager;
    _gameManager = &gameManager;
    _storeManager = &storeManager;
    _player = player.GetTransform();

    gameManager.AddSaveable(*this);
    gameManager.OnSaving.Subscribe(this, &RewardedItemsBonus::GrantRest);
    loadingManager.OnUnload.Subscribe(this, &RewardedItemsBonus::HandleUnload);
    Application::Current().OnPause.Subscribe(this, &RewardedItemsBonus::SaveIfUnsaved);
    Application::Current().OnShutdown.Subscribe(this, &RewardedItemsBonus::SaveIfUnsaved);
}

std::string RewardedItemsBonus::Serialize() const
{
    return Json::Object({{"collected", _collected}}).ToText();
}

void RewardedItemsBonus::Deserialize(std::string_view text)
{
    LoadRecord(_id, text, [this](const Json& record) { _collected = record["collected"].AsBool(); });
}

void RewardedItemsBonus::PopulateSaveData(::Game::SaveSystem::SaveData& /*record*/)
{
    // Writes under its own key instead of into the record, and only once for a claim: the exchange
    // lowers the flag, so later saves skip it.
    if (std::exchange(_isUnsaved, false))
        _saveManager->SaveKeyData(_id, Serialize());
}

void RewardedItemsBonus::Awake()
{
    Deserialize(_saveManager->LoadKeyData(_id));
    // A bonus already taken hides itself and never subscribes, so its window cannot be opened by
    // an interaction.
    if (_collected)
    {
        GetGameObject().SetActive(false);
        return;
    }
    _interaction->OnInteractionStarted.Subscribe(this, &RewardedItemsBonus::OpenWindow);
    _interaction->OnInteractionStopped.Subscribe(this, &RewardedItemsBonus::CloseWindow);
}

const CollectablePrefabParameter* RewardedItemsBonus::Collectable() const
{
    return _reward.Data()->GetParameter<CollectablePrefabParameter>();
}

Task<> RewardedItemsBonus::OpenWindow()
{
    // Set before the wait, because CloseWindow may run while the view loads and has to be able to
    // cancel it.
    _wantsWindow = !_collected;
    const Ref<RewardedItemsBonusView> view = co_await _assetsManager->GetAsset(_viewPrefab);
    // The player may have left, or another opening may have finished first. Either way this view
    // is surplus and goes back, so that one window at most is held.
    if (!_wantsWindow || _viewInstance)
    {
        view->Release();
        co_return;
    }
    _viewInstance = view;
    view->GetTransform().SetLocalPosition({});
    view->GetTransform().SetLocalRotation({});
    // Must precede the subscription below, since it clears the listeners.
    view->Initialize(_reward);
    view->OnRewardRequested.Subscribe(this, &RewardedItemsBonus::RequestReward);
    OnInteracted.Invoke();
}

void RewardedItemsBonus::CloseWindow()
{
    _wantsWindow = false;
    if (const auto view = std::exchange(_viewInstance, nullptr))
        view->Release();
}

Task<> RewardedItemsBonus::RequestReward()
{
    constexpr int ShowerMilliseconds = 4000;

    // The second test comes after the wait because two requests may overlap; the one that finishes
    // later must not pay again.
    if (!co_await _rewardProvider->TryGetReward() || _collected)
        co_return;
    // These three are set together before any piece is launched, so a save at any later moment
    // finds the claim and the whole amount still owed.
    _collected = true;
    _isUnsaved = true;
    _amountOwed = _reward.Amount();
    CloseWindow();
    GetGameObject().SetActive(false);
    _burst = Burst();
    // Gives the pieces time to arrive before the save, which grants whatever is still flying.
    co_await Delay(ShowerMilliseconds);
    _gameManager->SaveAllData();
}

Task<> RewardedItemsBonus::Burst()
{
    // An amount of 10 with _itemsAmount 3 gives a delta of 3 and pieces of 3, 3, 3 and 1. For 2
    // with 5 the division yields 0, which is raised to 1, so the loop still advances and makes two
    // pieces. Zero for _itemsAmount means pieces of one.
    const int delta = std::max(_itemsAmount != 0 ? _reward.Amount() / _itemsAmount : 0, 1);
    for (int left = _reward.Amount(); left > 0; left -= delta)
    {
        const Ref<CollectableItem> share = co_await _assetsManager->GetAsset(Collectable()->Prefab());
        share->GetTransform().SetPosition(GetTransform().Position());
        share->Initialize({_reward.Data(), std::min(delta, left)});
        share->SetTarget(_player);
        share->OnInteractionStopped.Subscribe(this, &RewardedItemsBonus::HandleShareGranted);
        _sharesInTheAir.push_back(share);
    }
}

void RewardedItemsBonus::HandleShareGranted(IInteractable& share)
{
    auto& item = dynamic_cast<CollectableItem&>(share);
    _amountOwed -= item.Reward().Amount();
    item.OnInteractionStopped.Unsubscribe(this);
    std::erase(_sharesInTheAir, &item);
}

void RewardedItemsBonus::GrantRest()
{
    // Stopped first, so that no new piece is launched after the remainder has been paid.
    _burst.Stop();
    for (const Ref<CollectableItem>& share : std::exchange(_sharesInTheAir, {}))
    {
        if (!share)
            continue;
        // Unsubscribed before the release, so that giving a piece back cannot be counted as its
        // arrival.
        share->OnInteractionStopped.Unsubscribe(this);
        share->Release();
    }
    // With 10 owed and two pieces of 3 arrived, 4 are paid here. The exchange leaves 0, so the
    // next save pays nothing more.
    if (const int rest = std::exchange(_amountOwed, 0); rest > 0)
        _storeManager->TryReceiveReward(Rewards::ItemReward(_reward.Data(), rest));
}

void RewardedItemsBonus::SaveIfUnsaved()
{
    if (_isUnsaved)
        _gameManager->SaveAllData();
}

void RewardedItemsBonus::HandleUnload()
{
    // Comes before the prefabs are revoked, because saving may still release pieces made from
    // them.
    SaveIfUnsaved();
    _assetsManager->RevokeAsset(Collectable()->Prefab());
    _assetsManager->RevokeAsset(_viewPrefab);
}

} // namespace Implementations::Arcade::UI

/*
 * Sells a part of the world in small payments. Stepping in raises a flag and starts a loop that
 * buys one instalment at a time and sends an item flying from the player to the spot. The purchase
 * is made before the flight, while _amountLeft falls on landing, so _amountInFlight holds the
 * difference. When the loop ends, the spot waits for the last items, saves, and discovers its part
 * if nothing is left.
 */
#include "ArcadeIdle/WorldDiscovering/PurchasableDiscoverProvider.h"

#include "ArcadeIdle/Items/PrefabParameters.h"
#include "ArcadeIdle/Saving/ISaveableJSON.h"
#include "ArcadeIdle/Units/Player/PlayerBehaviour.h"

namespace Implementations::Arcade
{

namespace
{
/// Long enough for the last instalments to land.
constexpr int SettleMilliseconds = 1000;
} // namespace

void PurchasableDiscoverProvider::Describe(Type<PurchasableDiscoverProvider>& type)
{
    type.Base<SimpleDiscoverProvider>()
        .Field("_interactable", &PurchasableDiscoverProvider::_interactable, Required)
        .Field("_itemPrice", &PurchasableDiscoverProvider::_itemPrice, Required)
        .Field("_uuid", &PurchasableDiscoverProvider::_uuid, Required)
        .Field("_purchaseDelay", &PurchasableDiscoverProvider::_purchaseDelay)
        .Field("_multiplierCurve", &PurchasableDiscoverProvider::_multiplierCurve, Required)
        .Check([](const PurchasableDiscoverProvider& spot)
               { return spot._itemPrice.Data()->GetParameter<TradeItemPrefabParameter>() != nullptr; },
               "the item of _itemPrice has no TradeItemPrefabParameter");
}

void PurchasableDiscoverProvider::Contruct(Inventory::StoreManager& storeManager,
                                           Inventory::InventoryManager& inventoryManager,
                                           Assets::AssetsManager& assetsManager,
                                           ::Game::SaveSystem::SaveManager& saveManager,
                                           ::Game::SaveSystem::GameManager& gameManager,
                                           ::Game::Loading::LevelsLoadingManager& loadingManager,
                                           PlayerBehaviour& playerBehaviour)
{
    _storeManager = &storeManager;
    _inventoryManager = &inventoryManager;
    _assetsManager = &assetsManager;
    _saveManager = &saveManager;
    _gameManager = &gameManager;
    _playerBehaviour = playerBehaviour;
    // Relies on the check in Describe, which demands this parameter.
    _itemPrefab = &_itemPrice.Data()->GetParameter<TradeItemPrefabParameter>()->Prefab();
    gameManager.AddSaveable(*this);
    loadingManager.OnUnload.Subscribe(this, &PurchasableDiscoverProvider::HandleUnload);
}

std::string PurchasableDiscoverProvider::Serialize() const
{
    return Json::Object({{"amountLeft", Owed()}}).ToText();
}

void PurchasableDiscoverProvider::Deserialize(std::string_view text)
{
    LoadRecord(_uuid, text, [this](const Json& record) { _amountLeft = record["amountLeft"].AsInt(); });
}

void PurchasableDiscoverProvider::PopulateSaveData(::Game::SaveSystem::SaveData& /*record*/)
{
    // Clearing the flag here makes a second save write nothing until another instalment is bought.
    if (std::exchange(_hasUnsavedPayments, false))
        _saveManager->SaveKeyData(_uuid, Serialize());
}

Task<> PurchasableDiscoverProvider::StartPurchasing()
{
    // A player who steps back in before the running loop has noticed just carries on with it.
    if (_payments.IsRunning())
        co_return;
    const CancellationToken token = _cancellationSource.Token();
    _payments = PayInstalments(token);
    const int paymentsCount = co_await Task(_payments);
    if (token.IsCanceled())
        co_return;

    if (paymentsCount > 0)
    {
        // _amountLeft falls on landing, so testing it at once could miss a price that is fully
        // paid.
        co_await Delay(SettleMilliseconds, token);
        _gameManager->SaveAllData();
    }
    // Also reached with no payment made, as when a loaded record has nothing left to pay.
    if (_amountLeft <= 0)
        _discoverable->Discover();
}

int PurchasableDiscoverProvider::GetPriceAmount(int paymentNum, int amountLeft) const
{
    // With a curve value of 7.9, 20 owned and 5 left, the cast gives 7 and the minimum is 5. A
    // negative result becomes 0, which ends the loop.
    const auto wanted = static_cast<int>(_multiplierCurve.Evaluate(static_cast<float>(paymentNum)));
    return std::max(std::min({wanted, Owned(), amountLeft}), 0);
}

void PurchasableDiscoverProvider::Awake()
{
    _amountLeft = _itemPrice.Amount();
    Deserialize(_saveManager->LoadKeyData(_uuid));
    _interactable->OnInteractionStarted.Subscribe(this, &PurchasableDiscoverProvider::HandleInteractionStart);
    _interactable->OnInteractionStopped.Subscribe(this, &PurchasableDiscoverProvider::HandleInteractionStop);
}

void PurchasableDiscoverProvider::OnDisable()
{
    _cancellationSource.Cancel();
}

void PurchasableDiscoverProvider::OnDestroy()
{
    // The inventory outlives the spot, and would be saved without it.
    if (_hasUnsavedPayments)
        _gameManager->SaveAllData();
}

void PurchasableDiscoverProvider::HandleInteractionStart()
{
    if (_discoverable->Discovered())
        return;
    // Raised first, because the loop tests it before its first payment; a loop still running needs
    // nothing more.
    _isPurchasing = true;
    StartPurchasing();
}

void PurchasableDiscoverProvider::HandleInteractionStop()
{
    // Leaving cancels nothing: an instalment under way is completed, and the loop stops at its
    // next test.
    if (!_discoverable->Discovered())
        _isPurchasing = false;
}

void PurchasableDiscoverProvider::HandleUnload()
{
    // A payment waiting for its item then finds the token canceled, releases the item and buys
    // nothing.
    _cancellationSource.Cancel();
    _assetsManager->RevokeAsset(*_itemPrefab);
}

Task<int> PurchasableDiscoverProvider::PayInstalments(CancellationToken token)
{
    int paymentsCount = 0;
    // The count doubles as the curve index, so a new loop starts again from index 0.
    while (_isPurchasing && co_await PayInstalment(paymentsCount, token))
    {
        ++paymentsCount;
        co_await DelaySeconds(_purchaseDelay, token);
    }
    co_return paymentsCount;
}

Task<bool> PurchasableDiscoverProvider::PayInstalment(int paymentNum, CancellationToken token)
{
    // Owed leaves out what is in flight: with 10 left and 6 flying, at most 4 is asked for.
    const Purchases::ItemPrice instalment(_itemPrice.Data(), GetPriceAmount(paymentNum, Owed()));
    if (instalment.Amount() < 1)
        co_return false;

    // Obtained before paying, so that nothing is awaited between a successful purchase and its
    // bookkeeping.
    const Ref<TradeItem> item = co_await _assetsManager->GetAsset(*_itemPrefab);
    const Vector3 start = _playerBehaviour->GetTransform().Position() + Axis3::Up;
    item->GetTransform().SetPosition(start);
    if (token.IsCanceled() || !co_await _storeManager->TryPurchase(instalment))
    {
        item->Release();
        co_return false;
    }

    const int amount = instalment.Amount();
    _amountInFlight += amount;
    _hasUnsavedPayments = true;
    // The item may land after the spot is gone, so the item is released first and the spot is
    // tested.
    item->Initialize(start, GetTransform().Position(),
                     [spot = Ref(*this), item, amount]
                     {
                         item->Release();
                         if (spot)
                             spot->ReceiveInstalment(amount);
                     });
    co_return true;
}

void PurchasableDiscoverProvider::ReceiveInstalment(int amount)
{
    // Both fall together, so Owed stays the same: 10 left with 4 flying becomes 6 with none.
    _amountInFlight -= amount;
    _amountLeft -= amount;
    OnAmountChanged.Invoke();
}

} // namespace Implementations::Arcade

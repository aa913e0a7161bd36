#pragma once

#include "ArcadeIdle/Items/TradeItem.h"
#include "ArcadeIdle/WorldDiscovering/SimpleDiscoverProvider.h"
#include "Assets/AssetsManager.h"
#include "Game/Loading/LevelsLoadingManager.h"
#include "Game/Store/StoreManager.h"
#include "Inventory/InventoryManager.h"
#include "Purchases/Prices.h"

namespace Implementations::Arcade
{

class PlayerBehaviour;

/// A purchase spot: it takes its price in instalments while the player stands in it, and discovers once paid.
/// It is saved along with the inventory, so that no coin is ever stored as spent without its credit.
class PurchasableDiscoverProvider : public SimpleDiscoverProvider, public ::Game::SaveSystem::ISaveable
{
public:
    static void Describe(Type<PurchasableDiscoverProvider>& type);
    void Construct(Container& container) { container.Call(*this, &PurchasableDiscoverProvider::Contruct); }
    void Contruct(Inventory::StoreManager& storeManager, Inventory::InventoryManager& inventoryManager,
                  Assets::AssetsManager& assetsManager, ::Game::SaveSystem::SaveManager& saveManager,
                  ::Game::SaveSystem::GameManager& gameManager, ::Game::Loading::LevelsLoadingManager& loadingManager,
                  PlayerBehaviour& playerBehaviour);

    IInteractable& Interactable() const { return *_interactable; }
    const Purchases::ItemPrice& Price() const { return _itemPrice; }
    /// What is owed as the player sees it: an instalment counts once it has landed.
    int AmountLeft() const { return _amountLeft; }
    bool AbleToPurchase() const { return Owned() > 0; }

    /// Counts the instalments still in the air as paid.
    std::string Serialize() const;
    /// A malformed text is logged and changes nothing.
    void Deserialize(std::string_view text);
    void PopulateSaveData(::Game::SaveSystem::SaveData& record) override;
    void LoadFromSaveData(const ::Game::SaveSystem::SaveData& /*record*/) override {}

    Task<> StartPurchasing();
    /// The instalment of that index: what the curve says, but no more than is owned or owed.
    int GetPriceAmount(int paymentNum, int amountLeft) const;

    /// An instalment has landed.
    Event<> OnAmountChanged;

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void HandleInteractionStart();
    void HandleInteractionStop();
    void HandleUnload();
    /// Gives the number of instalments paid.
    Task<int> PayInstalments(CancellationToken token);
    /// False when nothing was taken.
    Task<bool> PayInstalment(int paymentNum, CancellationToken token);
    void ReceiveInstalment(int amount);
    int Owned() const { return _inventoryManager->GetItemAmount(_itemPrice.Data()->ID()); }
    int Owed() const { return _amountLeft - _amountInFlight; }

    Ref<IInteractable> _interactable;
    Purchases::ItemPrice _itemPrice;
    std::string _uuid;
    float _purchaseDelay = 0.08f; // seconds
    Curve _multiplierCurve;

    Inventory::StoreManager* _storeManager = nullptr;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    ::Game::SaveSystem::SaveManager* _saveManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    Ref<PlayerBehaviour> _playerBehaviour;
    const Assets::AddressableInstantiateContract<TradeItem>* _itemPrefab = nullptr;

    int _amountLeft = 0;
    int _amountInFlight = 0;
    bool _isPurchasing = false;
    bool _hasUnsavedPayments = false;
    Task<int> _payments;
    CancellationSource _cancellationSource;
};

} // namespace Implementations::Arcade

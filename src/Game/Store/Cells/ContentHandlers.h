#pragma once

#include "Assets/Contracts.h"
#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Store/StoreManager.h"
#include "Inventory/InventoryManager.h"
#include "Purchases/Prices.h"

namespace Implementations::UI
{

/// The buy widget of a cell. Each kind serves one class of price.
class UIContentHandler : public Component
{
public:
    static void Describe(Type<UIContentHandler>& type);

    virtual const TypeInfo& PriceType() const = 0;
    /// Ignores an offer with a price of another class.
    virtual void Initialize(const Inventory::OfferData* offer) = 0;

    /// The player has bought through it.
    Event<> OnInterracted;
    ActionList<> OnBought;

protected:
    void TriggerInteraction() const { OnInterracted.Invoke(); }

    Ref<Image> _iconImage;
    Ref<Text> _priceText;
    const Inventory::OfferData* _offer = nullptr;
    Inventory::StoreManager* _storeManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
};

/// A price in coins or gems.
class UIItemContentHandler : public UIContentHandler
{
public:
    static void Describe(Type<UIItemContentHandler>& type);
    void Construct(Inventory::StoreManager& storeManager, ::Game::SaveSystem::GameManager& gameManager,
                   Inventory::InventoryManager& inventoryManager);

    const TypeInfo& PriceType() const override { return TypeOf<Purchases::ItemPrice>(); }
    void Initialize(const Inventory::OfferData* offer) override;
    Task<> BuyItem();

    ActionList<> OnCanceled;

private:
    void OnEnable() override;

    const Inventory::InventoryManager* _inventoryManager = nullptr;
};

/// Counts shards, and buys by itself once the stack is full.
class UIShardsContentHandler : public UIContentHandler
{
public:
    static void Describe(Type<UIShardsContentHandler>& type);
    void Construct(Inventory::StoreManager& storeManager, ::Game::SaveSystem::GameManager& gameManager);

    const TypeInfo& PriceType() const override { return TypeOf<Purchases::ShardsPrice>(); }
    void Initialize(const Inventory::OfferData* offer) override;
    Task<> BuyItem();

private:
    void HandleChanges();

    Ref<Image> _progressImage;
    Ref<Inventory::ItemAmountParameter> _shardAmount;
};

/// Which widget serves which class of price.
class UIContentService
{
public:
    using Contract = Assets::AddressableInstantiateContract<UIContentHandler>;

    static void Describe(Type<UIContentService>& type);

    /// The entry of the price's class, else the first of a base of it, else null. Good until the next call.
    const Contract* GetContentHandler(const Purchases::IPrice& price);

private:
    static bool NamesKnownClasses(const UIContentService& service);

    OrderedMap<std::string, Contract> _contentHandlers;
};

} // namespace Implementations::UI

/*
 * Sells store offers through widgets matched to the class of the offer's price. UIContentService
 * looks up the contract for a price, and the handler, once given its managers by Construct, takes
 * the offer in Initialize and shows its icon and price. BuyItem has the store manager execute the
 * offer, then saves and reports the purchase. The item widget waits for its action, while the
 * shards widget also buys by itself when its count reaches the limit.
 */
#include "Game/Store/Cells/ContentHandlers.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Game/Store/Cells/OfferDisplay.h"

namespace Implementations::UI
{

void UIContentHandler::Describe(Type<UIContentHandler>& type)
{
    type.Field("OnBought", &UIContentHandler::OnBought)
        .Field("_iconImage", &UIContentHandler::_iconImage, Required)
        .Field("_priceText", &UIContentHandler::_priceText, Required);
}

void UIItemContentHandler::Describe(Type<UIItemContentHandler>& type)
{
    type.Base<UIContentHandler>()
        .Field("OnCanceled", &UIItemContentHandler::OnCanceled)
        .Action("BuyItem", &UIItemContentHandler::BuyItem);
}

void UIItemContentHandler::Construct(Inventory::StoreManager& storeManager,
                                     ::Game::SaveSystem::GameManager& gameManager,
                                     Inventory::InventoryManager& inventoryManager)
{
    // The managers are borrowed, so they must outlive the widget.
    _storeManager = &storeManager;
    _gameManager = &gameManager;
    _inventoryManager = &inventoryManager;
}

void UIItemContentHandler::Initialize(const Inventory::OfferData* offer)
{
    // The offer itself must not be null. With another class of price the cast gives null, and the
    // widget keeps whatever it had before.
    const auto* price = dynamic_cast<const Purchases::ItemPrice*>(&offer->Price());
    if (price == nullptr)
        return;
    _offer = offer;
    _iconImage->SetSprite(IconOf(*price->Data()));
    _priceText->SetText(std::to_string(price->Amount()));
}

Task<> UIItemContentHandler::BuyItem()
{
    // The null test comes first, so the store manager is never asked to execute a missing offer. A
    // refused purchase ends in the same cancel event.
    if (_offer == nullptr || !co_await _storeManager->TryExecuteOffer(_offer))
    {
        OnCanceled.Invoke();
        co_return;
    }
    TriggerInteraction();
    // Saving comes before OnBought, so its listeners run after the save call.
    _gameManager->SaveAllData();
    OnBought.Invoke();
}

void UIItemContentHandler::OnEnable()
{
    const Rewards::ItemReward* reward = ItemRewardOf(_offer);
    if (reward == nullptr || _offer->GetType() != Inventory::OfferType::Consumable)
        return;
    const int limit = reward->Data()->StackLimit();
    // Hides a consumable the player cannot stack further: with a limit of 5, holding 5 hides it
    // and holding 4 does not. The amount is looked up only when the widget is enabled.
    if (limit != Inventory::ItemData::NoLimit && _inventoryManager->GetItemAmount(reward->Data()->ID()) >= limit)
        GetGameObject().SetActive(false);
}

void UIShardsContentHandler::Describe(Type<UIShardsContentHandler>& type)
{
    type.Base<UIContentHandler>()
        .Field("_progressImage", &UIShardsContentHandler::_progressImage)
        .Action("BuyItem", &UIShardsContentHandler::BuyItem);
}

void UIShardsContentHandler::Construct(Inventory::StoreManager& storeManager,
                                       ::Game::SaveSystem::GameManager& gameManager)
{
    _storeManager = &storeManager;
    _gameManager = &gameManager;
}

void UIShardsContentHandler::Initialize(const Inventory::OfferData* offer)
{
    const auto* price = dynamic_cast<const Purchases::ShardsPrice*>(&offer->Price());
    if (price == nullptr)
        return;
    _offer = offer;
    _iconImage->SetSprite(IconOf(*price->Data()));

    const std::unique_ptr<Purchases::IPriceStatus> status = _storeManager->GetPriceStatus(offer);
    // A reference cast, so a status of another class throws instead of giving null. The status
    // object is gone when this method returns; only the amount parameter is kept.
    _shardAmount = dynamic_cast<Purchases::ShardsPriceStatus&>(*status).shardItem->AmountParameter();
    _shardAmount->OnChanged.Subscribe(this, &UIShardsContentHandler::HandleChanges);
    // Called once by hand to show the present amount, and to buy at once if the stack is already
    // full.
    HandleChanges();
}

Task<> UIShardsContentHandler::BuyItem()
{
    // Unlike the item widget, a failed purchase ends here without an event.
    if (_offer == nullptr || !co_await _storeManager->TryExecuteOffer(_offer))
        co_return;
    _gameManager->SaveAllData();
    OnBought.Invoke();
}

void UIShardsContentHandler::HandleChanges()
{
    const int amount = _shardAmount->Amount();
    const int limit = _shardAmount->Limit();
    _priceText->SetText(fmt::format("{0}/{1}", amount, limit));
    // The image is optional, and the limit test keeps the division from having a zero divisor. An
    // amount of 3 with a limit of 10 fills 0.3.
    if (_progressImage && limit > 0)
        _progressImage->SetFillAmount(static_cast<float>(amount) / static_cast<float>(limit));
    if (amount >= limit)
        BuyItem();
}

void UIContentService::Describe(Type<UIContentService>& type)
{
    type.Field("_contentHandlers", &UIContentService::_contentHandlers)
        .Check(&NamesKnownClasses, "_contentHandlers names an unknown class");
}

const UIContentService::Contract* UIContentService::GetContentHandler(const Purchases::IPrice& price)
{
    // Looks up the price's actual class, not the interface it is passed as. The cast throws if the
    // price is not also an Object.
    const TypeInfo& exact = GetSystem<TypeRegistry>().Of(dynamic_cast<const Object&>(price));
    if (const Contract* contract = _contentHandlers.Find(exact.name))
        return contract;

    // The order of the entries decides, not the closeness of the base: if a grandparent is listed
    // before the parent, the grandparent's contract wins. The result is stored under the exact
    // name, so the next price of that class is found directly. Inserting inside the loop works
    // because the method returns right after it.
    for (const auto& [name, contract] : _contentHandlers)
    {
        for (const TypeInfo* base = exact.base; base != nullptr; base = base->base)
        {
            // Copied first, because the new entry may move the old one.
            if (base->name == name)
                return &(_contentHandlers[std::string(exact.name)] = Contract(contract));
        }
    }
    // Neither the class nor a base of it has an entry, so the caller has to expect null.
    return nullptr;
}

bool UIContentService::NamesKnownClasses(const UIContentService& service)
{
    // An empty map passes, as there is no name to reject.
    return std::ranges::all_of(service._contentHandlers,
                               [](const auto& entry) { return GetSystem<TypeRegistry>().All().contains(entry.first); });
}

} // namespace Implementations::UI

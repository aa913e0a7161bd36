/*
 * Fills the store's offer cells and keeps them in step with what the player owns and wears. Setup
 * takes the item out of the offer's reward, draws it and fires OnInitialized last, so that
 * listeners find the offer in place. A bank cell hides its buy widget once the store manager has a
 * record of the offer, while a wearable cell redraws its marks when the item's amount, the hero or
 * the weapon changes. Construct must run before Setup, which uses the managers that it stores.
 */
#include "Game/Store/Cells/OfferCells.h"

#include "Game/Store/Cells/OfferDisplay.h"

namespace Implementations::UI
{

void UIOfferCell::Describe(Type<UIOfferCell>& type)
{
    type.Base<UIContentCell>()
        .Field("_outline", &UIOfferCell::_outline)
        .Field("_icon", &UIOfferCell::_icon, Required)
        .Field("_nameText", &UIOfferCell::_nameText);
}

void UIOfferCell::Select()
{
    Show(_outline, true);
    TriggerSelected();
}

void UIOfferCell::Show(const Ref<GameObject>& part, bool shown)
{
    if (part)
        part->SetActive(shown);
}

void UIItemOfferCell::Describe(Type<UIItemOfferCell>& type)
{
    type.Base<UIOfferCell>()
        .Field("_text", &UIItemOfferCell::_text, Required)
        .Field("_contentHandlerPrefab", &UIItemOfferCell::_contentHandlerPrefab);
}

void UIItemOfferCell::Setup(const Inventory::OfferData* data)
{
    const Rewards::ItemReward* reward = ItemRewardOf(data);
    if (reward == nullptr)
        throw std::invalid_argument(fmt::format("the offer '{}' has no item to show", data->ID()));

    _offer = data;
    _text->SetText(std::to_string(reward->Amount()));
    _icon->SetSprite(IconOf(*data));
    ShowName(_nameText, *reward->Data());
    if (_contentHandlerPrefab)
    {
        // An offer already taken gets no content in its widget, for HideWidgetIfTaken hides that
        // widget just below.
        if (!_storeManager->GetOfferExecution(data->ID()))
            _contentHandlerPrefab->Initialize(data);
        _contentHandlerPrefab->OnBought.Subscribe(this, &UIItemOfferCell::HideWidgetIfTaken);
        // Called once by hand, since OnBought tells only of later purchases and not of one made in
        // an earlier session.
        HideWidgetIfTaken();
    }
    OnInitialized.Invoke(*this);
}

void UIItemOfferCell::HideWidgetIfTaken()
{
    if (_storeManager->GetOfferExecution(_offer->ID()))
        _contentHandlerPrefab->GetGameObject().SetActive(false);
}

void UIWearableOfferCell::Describe(Type<UIWearableOfferCell>& type)
{
    type.Base<UIOfferCell>()
        .Field("OnObtained", &UIWearableOfferCell::OnObtained)
        .Field("OnWorn", &UIWearableOfferCell::OnWorn)
        .Field("_contentService", &UIWearableOfferCell::_contentService)
        .Field("_ownedMark", &UIWearableOfferCell::_ownedMark)
        .Field("_wornMark", &UIWearableOfferCell::_wornMark);
}

void UIWearableOfferCell::Construct(Inventory::InventoryManager& inventoryManager,
                                    UserParametersManager& userParameters, Assets::AssetsManager& assetsManager,
                                    ::Game::SaveSystem::GameManager& gameManager)
{
    _inventoryManager = &inventoryManager;
    _userParameters = &userParameters;
    _assetsManager = &assetsManager;
    _gameManager = &gameManager;
    // Both events are heard because this base serves heroes and blades alike. One that fires
    // before setup finds _item null, so the cell counts as neither owned nor worn.
    userParameters.OnCharacterSkinChanged.Subscribe(this, &UIWearableOfferCell::ShowOwnership);
    userParameters.OnWeaponChanged.Subscribe(this, &UIWearableOfferCell::ShowOwnership);
}

Task<> UIWearableOfferCell::SetupAsync(const Inventory::OfferData* data)
{
    // An offer without an item leaves the cell undrawn and Offer null, yet OnInitialized still
    // fires.
    if (const Rewards::ItemReward* reward = ItemRewardOf(data))
    {
        _offer = data;
        _item = reward->Data();
        _icon->SetSprite(IconOf(*_item));
        ShowName(_nameText, *_item);
        ShowOwnership();
        // Marks the worn item as selected from the start. Select wears it again, but since nothing
        // changes it neither saves nor fires OnWorn.
        if (IsWorn())
            Select();
        if (!IsOwned())
            co_await AddWidget();
    }
    OnInitialized.Invoke(*this);
}

Task<> UIWearableOfferCell::AddWidget()
{
    // The price decides which widget sells the item. A price without a contract leaves the cell
    // with no widget.
    const UIContentService::Contract* contract = _contentService.GetContentHandler(_offer->Price());
    if (contract == nullptr)
        co_return;
    // Kept as a member because OnDestroy needs the same contract to give the widget back.
    _contentHandlerPrefab = *contract;
    const Ref<UIContentHandler> widget = co_await _assetsManager->GetAsset(_contentHandlerPrefab);
    _widget = widget->GetGameObject();

    // The pack gives heroes and blades too, and no widget hears of that. An entry is not made here: the file would
    // then list every item that the store shows.
    if (const Inventory::Item* entry = _inventoryManager->GetItem(_item->ID(), false))
        ListenTo(*entry);
    else
        _inventoryManager->OnItemCreated.Subscribe(this, &UIWearableOfferCell::HandleItemCreated);
    widget->OnInterracted.Subscribe(this, &UIWearableOfferCell::HandleInterraction);
    widget->Initialize(_offer);
}

void UIWearableOfferCell::Select()
{
    if (IsOwned())
    {
        // Read before Wear, which may change the answer. With A worn, selecting B gives true, then
        // saves and fires OnWorn; selecting B again gives false and only renews the outline.
        const bool isChange = !IsWorn();
        Wear(*_item);
        if (isChange)
        {
            _gameManager->SaveAllData();
            OnWorn.Invoke();
        }
    }
    UIOfferCell::Select();
}

void UIWearableOfferCell::OnEnable()
{
    // Calls the base version on purpose: the outline and the selection event come back at each
    // showing, without wearing the item again. Before setup _item is null, so nothing happens.
    if (IsWorn())
        UIOfferCell::Select();
}

void UIWearableOfferCell::OnDestroy()
{
    // Set only if AddWidget found a contract, so a cell of an owned item has nothing to revoke.
    if (_contentHandlerPrefab.IsSet())
        _assetsManager->RevokeAsset(_contentHandlerPrefab);
}

void UIWearableOfferCell::HandleInterraction()
{
    // Using the widget selects the item only once it is owned; until then it must not be worn.
    if (IsOwned())
        Select();
}

void UIWearableOfferCell::ListenTo(const Inventory::Item& entry)
{
    entry.AmountParameter().OnChanged.Subscribe(this, &UIWearableOfferCell::HandleAmountChanges);
}

void UIWearableOfferCell::HandleItemCreated(Inventory::Item& entry)
{
    // The event fires for other items too. After the first match the cell stops listening for new
    // entries and follows the amount of this one.
    if (entry.ID() != _item->ID())
        return;
    _inventoryManager->OnItemCreated.Unsubscribe(this);
    ListenTo(entry);
    // The new entry may already hold its amount, in which case no change would be reported for it.
    HandleAmountChanges();
}

void UIWearableOfferCell::HandleAmountChanges()
{
    ShowOwnership();
    if (IsOwned())
        OnObtained.Invoke();
}

void UIWearableOfferCell::ShowOwnership()
{
    // At most one of the three parts is shown: the widget while not owned, then either the owned
    // or the worn mark. Show skips the widget while it has not been loaded.
    Show(_widget, !IsOwned());
    Show(_ownedMark, IsOwned() && !IsWorn());
    Show(_wornMark, IsOwned() && IsWorn());
}

void UIWeaponOfferCell::Wear(const Inventory::ItemData& item)
{
    if (const auto* weapon = dynamic_cast<const Inventory::WeaponItemData*>(&item))
        _userParameters->SetWeapon(weapon);
}

} // namespace Implementations::UI

void Implementations::UIHeroOfferCell::Wear(const Inventory::ItemData& item)
{
    if (const auto* skin = dynamic_cast<const Inventory::CharacterSkinData*>(&item))
        _userParameters->SetCharacterSkin(skin);
}

/*
 * Fills two kinds of store section. One sizes a grid from its number of offers and loads a cell
 * for each, passing selections on; the other shows a single pack with its rewards and price, and
 * buys it. A bought pack is worn, saved and collapsed, in that order, and the controller then
 * recalculates its size. The pack section also collapses when it is initialized or enabled with
 * its offer already taken.
 */
#include "Game/Store/Tabs/ContentProviders.h"

#include "Inventory/ItemParameters.h"

namespace Implementations::UI
{

void UIContentProvider::Describe(Type<UIContentProvider>& type)
{
    type.Field("_gridLayout", &UIContentProvider::_gridLayout, Required)
        .Field("_rect", &UIContentProvider::_rect, Required)
        .Field("_additionalHeight", &UIContentProvider::_additionalHeight)
        .Field("_cellPrefab", &UIContentProvider::_cellPrefab, Required)
        .Field("_offers", &UIContentProvider::_offers);
}

// The height depends on the number of offers alone, so it is right before the cells arrive; their
// loading is not awaited.
void UIContentProvider::Initialize(UIContentController&)
{
    Resize();
    CreateCells();
}

// A partly filled row counts as a whole one. If Columns is 3, then 7 offers make 3 rows and 2
// gaps; with cells 100 high, spacing 10 and an additional 50, the height is 50 + 300 + 20 = 370.
// The max keeps an empty list from giving -1 gaps.
void UIContentProvider::Resize() const
{
    const float rows = std::ceil(static_cast<float>(_offers.size()) / Columns);
    const float gaps = std::max(rows - 1, 0.0f);
    _rect->SetHeight(_additionalHeight + _gridLayout->CellSize().y * rows + _gridLayout->Spacing().y * gaps);
}

// Loads one cell at a time, which keeps the cells in the order of the offers.
Task<> UIContentProvider::CreateCells()
{
    for (const Inventory::OfferData* offer : _offers)
    {
        const Ref<UIContentCell> cell = co_await _assetManager->GetAsset(_cellPrefab, &_gridLayout->GetTransform());
        cell->OnSelected.Subscribe(this, &UIContentProvider::RelaySelection);
        // A cell that is no offer container still relays its selection, but is given no offer.
        if (auto* container = dynamic_cast<IOfferContainerUI*>(cell.Get()))
            container->Setup(offer);
    }
}

void UIPackContentProvider::Describe(Type<UIPackContentProvider>& type)
{
    type.Field("OnBought", &UIPackContentProvider::OnBought)
        .Field("OnCanceled", &UIPackContentProvider::OnCanceled)
        .Field("_rect", &UIPackContentProvider::_rect, Required)
        .Field("_priceText", &UIPackContentProvider::_priceText, Required)
        .Field("_offerData", &UIPackContentProvider::_offerData, Required)
        .Field("_cellPrefab", &UIPackContentProvider::_cellPrefab, Required)
        .Field("_contentHandlerPrefab", &UIPackContentProvider::_contentHandlerPrefab)
        .Check(&OffersAPack, "_offerData needs a ComplexReward and a PriceTextParameter")
        .Action("ExecuteOffer", &UIPackContentProvider::ExecuteOffer);
}

// Guards what the other methods rely on without testing: Pack casts to a reference, which throws
// on another type, and Initialize dereferences the price parameter. The null test has to come
// first.
bool UIPackContentProvider::OffersAPack(const UIPackContentProvider& section)
{
    const Inventory::OfferData* offer = section._offerData;
    return offer != nullptr && dynamic_cast<const Rewards::ComplexReward*>(&offer->Reward()) != nullptr &&
           offer->GetParameter<Inventory::PriceTextParameter>() != nullptr;
}

void UIPackContentProvider::Construct(Assets::AssetsManager& assetsManager, Inventory::StoreManager& storeManager,
                                      ::Game::SaveSystem::GameManager& gameManager,
                                      UserParametersManager& userParameters)
{
    _assetsManager = &assetsManager;
    _storeManager = &storeManager;
    _gameManager = &gameManager;
    _userParameters = &userParameters;
}

void UIPackContentProvider::Initialize(UIContentController& controller)
{
    // Stored before the early return, since ExecuteOffer needs it to recalculate the size.
    _contentController = controller;
    if (IsExecuted())
    {
        Collapse();
        return;
    }
    // Measured only for a pack still on sale; a taken one keeps the zero size from Collapse.
    _contentScale = _rect->Size();
    CreateItemViews();
    _priceText->SetText(_offerData->GetParameter<Inventory::PriceTextParameter>()->Price());
}

void UIPackContentProvider::Revoke()
{
    // This prefab is not a required field, so it may be unset.
    if (_contentHandlerPrefab.IsSet())
        _assetsManager->RevokeAsset(_contentHandlerPrefab);
}

// On failure nothing is worn or saved, and the section stays open for another try.
Task<> UIPackContentProvider::ExecuteOffer()
{
    if (!co_await _storeManager->TryExecuteOffer(_offerData))
    {
        OnCanceled.Invoke();
        co_return;
    }
    for (const std::shared_ptr<Rewards::IReward>& reward : Pack().Rewards())
    {
        if (const auto* item = dynamic_cast<const Rewards::ItemReward*>(reward.get()))
            Wear(item->Data());
    }
    // Saved after the loop, so that the purchase and the newly worn items go into the same save.
    _gameManager->SaveAllData();
    // Collapsed before the recalculation, so the controller finds this section already at zero
    // size and inactive.
    Collapse();
    _contentController->CalculateSize();
    OnBought.Invoke();
}

// The offer may have been taken while this section was disabled, so the state is checked again.
void UIPackContentProvider::OnEnable()
{
    if (IsExecuted())
        Collapse();
}

const Rewards::ComplexReward& UIPackContentProvider::Pack() const
{
    return dynamic_cast<const Rewards::ComplexReward&>(_offerData->Reward());
}

Task<> UIPackContentProvider::CreateItemViews()
{
    for (const std::shared_ptr<Rewards::IReward>& reward : Pack().Rewards())
    {
        const Ref<UIItemRewardView> view = co_await _assetsManager->GetAsset(_cellPrefab);
        // The view gets a plain pointer; the reward stays owned by the offer's pack.
        view->Initialize(reward.get());
    }
}

// A shard is replaced by its target before the skin test, so a pack with a hero's shard puts on
// that hero. As this runs for each item in turn, the last skin or weapon of a pack is the one
// worn.
void UIPackContentProvider::Wear(const Inventory::ItemData* item) const
{
    if (const auto* weapon = dynamic_cast<const Inventory::WeaponItemData*>(item))
        _userParameters->SetWeapon(weapon);
    if (const auto* shard = dynamic_cast<const Inventory::ItemShardData*>(item))
        item = shard->TargetData();
    if (const auto* skin = dynamic_cast<const Inventory::CharacterSkinData*>(item))
        _userParameters->SetCharacterSkin(skin);
}

// Can be repeated without harm, as happens when OnEnable finds the pack already taken.
void UIPackContentProvider::Collapse()
{
    _contentScale = {};
    GetGameObject().SetActive(false);
}

} // namespace Implementations::UI

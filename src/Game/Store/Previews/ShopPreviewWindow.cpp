/*
 * Shows the name, description and model of the item whose cell was selected last. A selection from
 * one of the controllers first gives back the previous model and then starts loading the next, so
 * that the window holds one contract at most.
 */
#include "Game/Store/Previews/ShopPreviewWindow.h"

#include "Game/Store/Cells/OfferDisplay.h"

namespace Implementations::UI
{

void ShopPreviewWindow::Describe(Type<ShopPreviewWindow>& type)
{
    type.Field("_contentController", &ShopPreviewWindow::_contentController)
        .Field("_container", &ShopPreviewWindow::_container, Required)
        .Field("_nameText", &ShopPreviewWindow::_nameText)
        .Field("_descriptionText", &ShopPreviewWindow::_descriptionText);
}

void ShopPreviewWindow::Awake()
{
    for (const Ref<UIContentController>& controller : _contentController)
        controller->OnCellSelected.Subscribe(this, &ShopPreviewWindow::HandleCellFocusing);
}

void ShopPreviewWindow::HandleCellFocusing(UIContentCell& cell)
{
    // A cell need not show an offer, and the cast then gives null. In that case the previous item
    // stays on show.
    const auto* container = dynamic_cast<const IOfferContainerUI*>(&cell);
    const Rewards::ItemReward* reward = container != nullptr ? ItemRewardOf(container->Offer()) : nullptr;
    if (reward == nullptr)
        return;

    const Inventory::ItemData& item = *reward->Data();
    ShowName(_nameText, item);
    ShowDescription(_descriptionText, item);
    RevokeModel();
    if (const auto* preview = item.GetParameter<Inventory::PreviewModelParameter>())
    {
        _lastPreviewModel = &preview->ModelPrefab();
        _loading = ShowModel();
    }
}

Task<> ShopPreviewWindow::ShowModel()
{
    const Ref<PreviewModel> model = co_await _assetsManager->GetAsset(*_lastPreviewModel, _container.Get());
    // Set after parenting, so the model sits at the container's origin with scale 1, whatever its
    // prefab says.
    model->GetTransform().SetLocalScale(Vector3(1));
    model->GetTransform().SetLocalPosition({});
}

void ShopPreviewWindow::RevokeModel()
{
    // A model that nobody awaits any more is taken back as it arrives.
    _loading.Stop();
    // The pointer is cleared as it is read, so a repeated call, such as OnDestroy after an item
    // without a model, revokes nothing twice.
    if (_lastPreviewModel != nullptr)
        _assetsManager->RevokeAsset(*std::exchange(_lastPreviewModel, nullptr));
}

} // namespace Implementations::UI

/*
 * Declares the preview window, which gets its selections from the listed controllers and its
 * models from the assets manager, so Construct must run before a cell is selected.
 */
#pragma once

#include "Assets/AssetsManager.h"
#include "Engine/UI/Text.h"
#include "Game/Store/Previews/PreviewModel.h"
#include "Game/Store/Tabs/UIContentController.h"

namespace Implementations::UI
{

/// Shows the model of the item that was selected last.
class ShopPreviewWindow : public Component
{
public:
    static void Describe(Type<ShopPreviewWindow>& type);
    void Construct(Assets::AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    void HandleCellFocusing(UIContentCell& cell);

private:
    void Awake() override;
    void OnDestroy() override { RevokeModel(); }
    Task<> ShowModel();
    void RevokeModel();

    std::vector<Ref<UIContentController>> _contentController;
    Ref<Transform> _container;
    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    // Null while no model is loading or shown. It points into the item's parameter, which this
    // window does not own.
    const Inventory::PreviewModelParameter::Contract* _lastPreviewModel = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    // Held so that a newer selection or OnDestroy can stop the wait.
    Task<> _loading;
};

} // namespace Implementations::UI

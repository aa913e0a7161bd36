/*
 * Two kinds of section for a tab's content: a grid of offers, and a single pack that is sold in
 * place. The tab's UIContentController drives both through IUIContentProvider: it calls Initialize
 * once it has subscribed to their selection event, adds up the heights from ContentScale, and
 * calls Revoke when it is destroyed. The grid is a plain Object and the pack section a Component,
 * and both get their managers through Construct, which has to run before the managers are used.
 */
#pragma once

#include "Assets/AssetsManager.h"
#include "Engine/UI/Layouts.h"
#include "Game/Store/Cells/ContentHandlers.h"
#include "Game/Store/Tabs/UIContentController.h"
#include "Game/UI/Windows/RewardView.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::UI
{

/// A grid with a cell for each offer.
class UIContentProvider : public Object, public IUIContentProvider
{
public:
    static void Describe(Type<UIContentProvider>& type);
    void Construct(Assets::AssetsManager& assetManager) { _assetManager = &assetManager; }

    // Read from the rect on each call, so a resized grid changes the tab's height at the
    // controller's next CalculateSize.
    Vector2 ContentScale() const override { return _rect->Size(); }
    void Initialize(UIContentController& controller) override;
    void Revoke() override {}

private:
    static constexpr size_t Columns = 3;

    void Resize() const;
    Task<> CreateCells();
    void RelaySelection(UIContentCell& cell) const { OnContentCellSelected.Invoke(cell); }

    Ref<GridLayout> _gridLayout;
    Ref<RectTransform> _rect;
    float _additionalHeight = 0;
    Assets::AddressableInstantiateContract<UIContentCell> _cellPrefab;
    // Plain pointers that the section does not own, so the offers have to outlive it.
    std::vector<const Inventory::OfferData*> _offers;
    Assets::AssetsManager* _assetManager = nullptr;
};

/// Shows the items of a pack and sells it. It goes once the pack is bought.
class UIPackContentProvider : public Component, public IUIContentProvider
{
public:
    static void Describe(Type<UIPackContentProvider>& type);
    void Construct(Assets::AssetsManager& assetsManager, Inventory::StoreManager& storeManager,
                   ::Game::SaveSystem::GameManager& gameManager, UserParametersManager& userParameters);

    // A stored value, not the rect's size. After a change to _contentScale the tab keeps its old
    // height until the controller's CalculateSize runs again.
    Vector2 ContentScale() const override { return _contentScale; }
    void Initialize(UIContentController& controller) override;
    void Revoke() override;
    Task<> ExecuteOffer();

    ActionList<> OnBought;
    ActionList<> OnCanceled;

private:
    static bool OffersAPack(const UIPackContentProvider& section);

    void OnEnable() override;
    const Rewards::ComplexReward& Pack() const;
    // Asks the store manager on each call and keeps no copy of the answer. _offerData is
    // dereferenced unchecked, so it must be set first.
    bool IsExecuted() const { return _storeManager->GetOfferExecution(_offerData->ID()); }
    Task<> CreateItemViews();
    void Wear(const Inventory::ItemData* item) const;
    void Collapse();

    Ref<RectTransform> _rect;
    Ref<Text> _priceText;
    const Inventory::OfferData* _offerData = nullptr;
    Assets::AddressableInstantiateContract<UIItemRewardView> _cellPrefab;
    Assets::AddressableInstantiateContract<UIContentHandler> _contentHandlerPrefab;
    Ref<UIContentController> _contentController;
    Assets::AssetsManager* _assetsManager = nullptr;
    Inventory::StoreManager* _storeManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    UserParametersManager* _userParameters = nullptr;
    Vector2 _contentScale;
};

} // namespace Implementations::UI

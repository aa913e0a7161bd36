#pragma once

#include "Assets/AssetsManager.h"
#include "Game/Store/Cells/ContentHandlers.h"
#include "Game/Store/Cells/UIContentCell.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::UI
{

/// What the cells of all offers have: an icon, and an outline while selected.
class UIOfferCell : public UIContentCell, public IOfferContainerUI
{
public:
    static void Describe(Type<UIOfferCell>& type);

    const Inventory::OfferData* Offer() const override { return _offer; }
    void Select() override;
    void Deselect() override { Show(_outline, false); }

protected:
    /// For the parts that a cell may go without.
    static void Show(const Ref<GameObject>& part, bool shown);

    Ref<GameObject> _outline;
    Ref<Image> _icon;
    Ref<Text> _nameText;
    const Inventory::OfferData* _offer = nullptr;
};

/// An amount of an item, in the bank.
class UIItemOfferCell : public UIOfferCell
{
public:
    static void Describe(Type<UIItemOfferCell>& type);
    void Construct(Inventory::StoreManager& storeManager) { _storeManager = &storeManager; }

    void Setup(const Inventory::OfferData* data) override;

private:
    void HideWidgetIfTaken();

    Ref<Text> _text;
    Ref<UIContentHandler> _contentHandlerPrefab;
    const Inventory::StoreManager* _storeManager = nullptr;
};

/// A hero or a blade: bought once, and from then on worn by selecting it.
class UIWearableOfferCell : public UIOfferCell
{
public:
    static void Describe(Type<UIWearableOfferCell>& type);
    void Construct(Inventory::InventoryManager& inventoryManager, UserParametersManager& userParameters,
                   Assets::AssetsManager& assetsManager, ::Game::SaveSystem::GameManager& gameManager);

    void Setup(const Inventory::OfferData* data) override { SetupAsync(data); }
    void Select() override;

    /// The item has become the player's, in whatever way.
    ActionList<> OnObtained;
    /// The player has changed to it.
    ActionList<> OnWorn;

protected:
    virtual const std::string& WornID() const = 0;
    /// Ignores an item of another kind.
    virtual void Wear(const Inventory::ItemData& item) = 0;

    UserParametersManager* _userParameters = nullptr;

private:
    void OnEnable() override;
    void OnDestroy() override;
    Task<> SetupAsync(const Inventory::OfferData* data);
    Task<> AddWidget();
    void HandleInterraction();
    void ListenTo(const Inventory::Item& entry);
    void HandleItemCreated(Inventory::Item& entry);
    void HandleAmountChanges();
    void ShowOwnership();
    bool IsOwned() const { return _item != nullptr && _inventoryManager->ContainsItem(_item->ID(), 1); }
    bool IsWorn() const { return _item != nullptr && _item->ID() == WornID(); }

    UIContentService _contentService;
    Ref<GameObject> _ownedMark; ///< Shown while it is owned but not worn.
    Ref<GameObject> _wornMark;
    Inventory::InventoryManager* _inventoryManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    ::Game::SaveSystem::GameManager* _gameManager = nullptr;
    const Inventory::ItemData* _item = nullptr;
    UIContentService::Contract _contentHandlerPrefab;
    Ref<GameObject> _widget;
};

class UIWeaponOfferCell : public UIWearableOfferCell
{
    const std::string& WornID() const override { return _userParameters->WeaponSkinID(); }
    void Wear(const Inventory::ItemData& item) override;
};

} // namespace Implementations::UI

namespace Implementations
{

class UIHeroOfferCell : public UI::UIWearableOfferCell
{
    const std::string& WornID() const override { return _userParameters->CharacterSkinID(); }
    void Wear(const Inventory::ItemData& item) override;
};

} // namespace Implementations

#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Text.h"
#include "Inventory/InventoryManager.h"

namespace Implementations::UI
{

/// Shows how much of a currency the player owns, and counts to each new amount.
class UIMoneyCounter : public Component
{
public:
    static void Describe(Type<UIMoneyCounter>& type);
    void Construct(Inventory::InventoryManager& inventory);

    virtual const std::string& OutputText() const { return _outputText; }

protected:
    virtual Task<> AddingMoney();
    void OnEnable() override;
    void OnDisable() override;

    Ref<Inventory::ItemAmountParameter> _targetCurrency;

private:
    void HandleMoneyChanges();
    void Show(int amount);

    Ref<Text> _moneyText;
    const Inventory::ItemData* _currency = nullptr;
    Task<> _routine;
    std::string _outputText;
    int _moneysAmount = 0;
};

/// A counter whose animator reacts to gains, payments and payments refused.
class UIAnimatedMoneyCounter : public UIMoneyCounter
{
public:
    static constexpr std::string_view MoneyAddedParam = "MoneyAdded";
    static constexpr std::string_view MoneyRemovedParam = "MoneyRemoved";

    static void Describe(Type<UIAnimatedMoneyCounter>& type);

    ActionList<> OnReceived;
    ActionList<> OnCancelled;

private:
    Task<> AddingMoney() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleAdded();
    void HandleCancelled();

    Ref<Animator> _animator;
    std::string_view _targetAnimation; ///< The trigger of the next count.
};

} // namespace Implementations::UI

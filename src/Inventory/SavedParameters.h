#pragma once

#include "Inventory/IItemParameter.h"

// The two parameters that change while playing. They are saved, never authored.
namespace Implementations::Inventory
{

/// How many of an item the player owns. Each change raises its own event and then `OnChanged`.
class ItemAmountParameter : public Object, public IItemParameter
{
public:
    ItemAmountParameter() = default;
    /// The amount is taken as it is. A limit of -1 is none.
    ItemAmountParameter(int startAmount, int limit);

    std::string_view Name() const override { return "Amount"; }
    int Amount() const { return _amount; }
    int Limit() const { return _amountLimit; }

    /// The sum is held between 0 and the limit.
    void Add(int amount);
    /// False, and no change, when less is owned.
    bool Remove(int amount);
    void SetAmount(int amount, bool clamp);
    void UpdateValues(int startAmount, int limit);

    Event<> OnAdded;
    Event<> OnRemoved;
    Event<> OnChanged;
    Event<> OnRemoveCancelled;

private:
    int _amount = 0;
    int _amountLimit = 0;
};

/// Whether an offer has been taken.
class OfferExecutionParameter : public Object, public IItemParameter
{
public:
    explicit OfferExecutionParameter(bool executed = false) : _executed(executed) {}

    std::string_view Name() const override { return "Execution"; }
    bool Executed() const { return _executed; }
    void SetExecution(bool executed);

    Event<> OnValueChanged;

private:
    bool _executed;
};

} // namespace Implementations::Inventory

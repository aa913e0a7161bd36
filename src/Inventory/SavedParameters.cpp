/*
 * Changes saved amounts and offer states, storing the new value before raising events so that
 * handlers read the result.
 */
#include "Inventory/SavedParameters.h"

#include <limits>

namespace Implementations::Inventory
{

namespace
{

constexpr int LargestAmount = std::numeric_limits<int>::max();

// No limit becomes the largest int, so Saturate needs no special case and its range is never
// reversed.
int StoredLimit(int limit)
{
    return limit < 0 ? LargestAmount : limit;
}

int Saturate(int64_t amount, int limit)
{
    return static_cast<int>(std::clamp<int64_t>(amount, 0, limit));
}

} // namespace

ItemAmountParameter::ItemAmountParameter(int startAmount, int limit)
    : _amount(startAmount), _amountLimit(StoredLimit(limit))
{
}

void ItemAmountParameter::Add(int amount)
{
    // Summed in 64 bits, so a large grant cannot overflow before it is clamped.
    _amount = Saturate(int64_t{_amount} + amount, _amountLimit);
    OnAdded.Invoke();
    OnChanged.Invoke();
}

bool ItemAmountParameter::Remove(int amount)
{
    if (_amount < amount)
    {
        OnRemoveCancelled.Invoke();
        return false;
    }
    // Clamped to the largest int, not the limit: taking 2 from 15 with a limit of 10 leaves 13.
    _amount = Saturate(int64_t{_amount} - amount, LargestAmount);
    OnRemoved.Invoke();
    OnChanged.Invoke();
    return true;
}

void ItemAmountParameter::SetAmount(int amount, bool clamp)
{
    _amount = clamp ? Saturate(amount, _amountLimit) : amount;
    OnChanged.Invoke();
}

void ItemAmountParameter::UpdateValues(int startAmount, int limit)
{
    _amountLimit = StoredLimit(limit);
    SetAmount(startAmount, false);
}

void OfferExecutionParameter::SetExecution(bool executed)
{
    _executed = executed;
    OnValueChanged.Invoke();
}

} // namespace Implementations::Inventory

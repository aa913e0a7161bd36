/*
 * Keeps a text in step with the amount of one currency. A change stops the count in progress and
 * starts another from the number on show, while enabling the counter jumps straight to the current
 * amount. The animated counter builds on this: it notes whether money came or went, and frames the
 * count with animator triggers.
 */
#include "Game/UI/Money/UIMoneyCounter.h"

#include "Game/UI/Money/CountUp.h"

namespace Implementations::UI
{

void UIMoneyCounter::Describe(Type<UIMoneyCounter>& type)
{
    type.Field("_moneyText", &UIMoneyCounter::_moneyText, Required)
        .Field("_currency", &UIMoneyCounter::_currency, Required);
}

void UIMoneyCounter::Construct(Inventory::InventoryManager& inventory)
{
    if (const Inventory::Item* item = inventory.GetItem(_currency->ID(), true))
        _targetCurrency = item->AmountParameter();
}

void UIMoneyCounter::OnEnable()
{
    // The amount may have changed while the counter was hidden.
    Show(_targetCurrency->Amount());
    _targetCurrency->OnChanged.Subscribe(this, &UIMoneyCounter::HandleMoneyChanges);
}

void UIMoneyCounter::OnDisable()
{
    if (_targetCurrency)
        _targetCurrency->OnChanged.Unsubscribe(this);
}

void UIMoneyCounter::HandleMoneyChanges()
{
    // Two counts at once would overwrite each other's text. The new one starts from the number on
    // show: if a count from 100 to 200 is caught at 140, a change to 250 goes on from 140.
    _routine.Stop();
    _routine = StartRoutine(AddingMoney());
}

Task<> UIMoneyCounter::AddingMoney()
{
    // The target is read once, at the start; a later change arrives through HandleMoneyChanges,
    // which starts a new count.
    for (CountUp count(_moneysAmount, _targetCurrency->Amount()); !count.IsDone();)
    {
        Show(count.Step());
        co_await NextFrame();
    }
}

void UIMoneyCounter::Show(int amount)
{
    // Remembered at each step, as the next count begins here.
    _moneysAmount = amount;
    _outputText = std::to_string(amount);
    _moneyText->SetText(OutputText());
}

void UIAnimatedMoneyCounter::Describe(Type<UIAnimatedMoneyCounter>& type)
{
    type.Base<UIMoneyCounter>()
        .Field("OnReceived", &UIAnimatedMoneyCounter::OnReceived)
        .Field("OnCancelled", &UIAnimatedMoneyCounter::OnCancelled)
        .Field("_animator", &UIAnimatedMoneyCounter::_animator, Required);
}

void UIAnimatedMoneyCounter::OnEnable()
{
    // The base shows the amount and subscribes to OnChanged; the events below only add to that.
    UIMoneyCounter::OnEnable();
    _targetCurrency->OnRemoveCancelled.Subscribe(this, &UIAnimatedMoneyCounter::HandleCancelled);
    _targetCurrency->OnAdded.Subscribe(this, &UIAnimatedMoneyCounter::HandleAdded);
    // This only notes the trigger, which AddingMoney then plays when it starts.
    _targetCurrency->OnRemoved.Subscribe(this, [this] { _targetAnimation = MoneyRemovedParam; });
}

void UIAnimatedMoneyCounter::OnDisable()
{
    UIMoneyCounter::OnDisable();
    if (!_targetCurrency)
        return;
    _targetCurrency->OnRemoveCancelled.Unsubscribe(this);
    _targetCurrency->OnAdded.Unsubscribe(this);
    // Unsubscribing goes by the subscriber, so it also removes the lambda, which has no name to
    // give.
    _targetCurrency->OnRemoved.Unsubscribe(this);
}

void UIAnimatedMoneyCounter::HandleAdded()
{
    _targetAnimation = MoneyAddedParam;
    OnReceived.Invoke();
}

void UIAnimatedMoneyCounter::HandleCancelled()
{
    _animator->SetTrigger("NEMoney");
    OnCancelled.Invoke();
}

Task<> UIAnimatedMoneyCounter::AddingMoney()
{
    // Empty until money has been added or removed while the counter was enabled; after that the
    // last trigger is kept.
    if (!_targetAnimation.empty())
        _animator->SetTrigger(_targetAnimation);
    // Awaited, so that the idle trigger comes only after the last number is shown.
    co_await StartRoutine(UIMoneyCounter::AddingMoney());
    _animator->SetTrigger("ToIdle");
}

} // namespace Implementations::UI

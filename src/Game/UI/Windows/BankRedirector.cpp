/*
 * Opens the bank window with a chosen item's entry scrolled into view. Redirect passes its item to
 * BankScroller, which finds the entry by item pointer and moves the scroll content. The lookup
 * takes the first match, so the check on _contents demands unique items.
 */
#include "Game/UI/Windows/BankRedirector.h"

#include "Game/Extensions/ScrollRectExtensions.h"

namespace Implementations::UI
{

void BankScroller::Content::Describe(Type<Content>& type)
{
    type.Field("transform", &Content::transform, Required).Field("data", &Content::data, Required);
}

void BankScroller::Describe(Type<BankScroller>& type)
{
    type.Field("_scroll", &BankScroller::_scroll, Required)
        .Field("_contents", &BankScroller::_contents)
        .Check(&ListsEachItemOnce, "an item may have only one entry")
        .Action("ScrollTo", &BankScroller::ScrollTo);
}

void BankScroller::ScrollTo(const Inventory::ItemData* data) const
{
    const auto entry = std::ranges::find(_contents, data, &Content::data);
    if (entry == _contents.end())
        return;
    const Vector2 position = ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(*_scroll, *entry->transform);
    _scroll->Content().GetTransform().SetLocalPosition(Vector3(position, 0));
}

bool BankScroller::ListsEachItemOnce(const BankScroller& scroller)
{
    // Each item's count includes its own entry, so 1 means unique: items A, B, A give A a count of
    // 2 and fail.
    return std::ranges::all_of(scroller._contents, [&](const Content& entry)
                               { return std::ranges::count(scroller._contents, entry.data, &Content::data) == 1; });
}

void BankRedirector::Describe(Type<BankRedirector>& type)
{
    type.Field("_bankWindow", &BankRedirector::_bankWindow, Required)
        .Field("_scroller", &BankRedirector::_scroller, Required)
        .Field("_targetItem", &BankRedirector::_targetItem)
        .Action("Redirect", &BankRedirector::Redirect);
}

void BankRedirector::Redirect() const
{
    // Activation comes first, so the scroll position is computed with the window already active.
    _bankWindow->SetActive(true);
    _scroller->ScrollTo(_targetItem);
}

} // namespace Implementations::UI

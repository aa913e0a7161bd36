#pragma once

#include "Engine/UI/ScrollRect.h"
#include "Inventory/ItemData.h"

namespace Implementations::UI
{

/// Knows where in the bank each item is sold.
class BankScroller : public Component
{
public:
    struct Content
    {
        static void Describe(Type<Content>& type);

        Ref<RectTransform> transform;
        const Inventory::ItemData* data = nullptr;
    };

    static void Describe(Type<BankScroller>& type);

    /// Does nothing for an item that the bank does not sell.
    void ScrollTo(const Inventory::ItemData* data) const;

private:
    static bool ListsEachItemOnce(const BankScroller& scroller);

    Ref<ScrollRect> _scroll;
    std::vector<Content> _contents;
};

/// A button's target that opens the bank at an item.
class BankRedirector : public Component
{
public:
    static void Describe(Type<BankRedirector>& type);

    void Redirect() const;

private:
    Ref<GameObject> _bankWindow;
    Ref<BankScroller> _scroller;
    const Inventory::ItemData* _targetItem = nullptr;
};

} // namespace Implementations::UI

#pragma once

#include "Engine/Engine.h"
#include "Purchases/Prices.h"

namespace Implementations::Arcade
{

/// An island with a flag that is not saved. The world's regions are discoverables instead.
class IslandBehaviour : public Component
{
public:
    bool Discovered() const { return _discovered; }

    void Discover()
    {
        _discovered = true;
        OnDiscovered.Invoke();
    }

    Event<> OnDiscovered;

private:
    bool _discovered = false;
};

class PurchaseableIsland : public IslandBehaviour
{
public:
    static void Describe(Type<PurchaseableIsland>& type)
    {
        type.Field("_price", &PurchaseableIsland::_price, Required);
    }

    int AmountLeft() const { return _amountLeft; }

private:
    void Awake() override { _amountLeft = _price.Amount(); }

    Purchases::ItemPrice _price;
    int _amountLeft = 0;
};

} // namespace Implementations::Arcade

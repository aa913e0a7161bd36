#pragma once

#include "Inventory/ItemData.h"

namespace Implementations::Inventory
{

/// A blade as the economy knows it: something to own and to choose. What is thrown is a derived class's business.
class WeaponItemData : public ItemData
{
};

} // namespace Implementations::Inventory

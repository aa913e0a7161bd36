/*
 * Binds the authored fields of items and shards and states which stack limits are valid.
 */
#include "Inventory/ItemData.h"

namespace Implementations::Inventory
{

void ItemData::Describe(Type<ItemData>& type)
{
    type.Field("_id", &ItemData::_id, Required)
        .Field("_stackLimit", &ItemData::_stackLimit)
        .Field("_parameters", &ItemData::_parameters)
        .Check([](const ItemData& item) { return item._stackLimit >= NoLimit; }, "_stackLimit is below -1");
}

void ItemShardData::Describe(Type<ItemShardData>& type)
{
    // Limits of -1 and 0 pass the check in ItemData but fail here, as neither gives a stack that
    // can be filled.
    type.Base<ItemData>()
        .Field("_targetData", &ItemShardData::_targetData, Required)
        .Check([](const ItemShardData& shard) { return shard.StackLimit() > 0; }, "a shard needs a _stackLimit");
}

} // namespace Implementations::Inventory

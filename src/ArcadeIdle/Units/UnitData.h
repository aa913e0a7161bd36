#pragma once

#include "ArcadeIdle/Stats/IStatsAttribute.h"
#include "Inventory/IItemParameter.h"

namespace Implementations::Arcade
{

/// The numbers of a kind of unit. All units of one asset share its stat objects, and with them their levels.
class UnitData : public Asset, private Inventory::ParameterOwner
{
public:
    static void Describe(Type<UnitData>& type);

    std::vector<IStatsAttribute*> Stats() const;

    /// The first stat of exactly that class, or null.
    template <class Stat>
    Stat* GetStat() const
    {
        for (const std::unique_ptr<IStatsAttribute>& entry : _stats)
        {
            if (IStatsAttribute* stat = entry.get(); stat != nullptr && typeid(*stat) == typeid(Stat))
                return static_cast<Stat*>(stat);
        }
        return nullptr;
    }

    using ParameterOwner::GetParameter;

private:
    friend Type<UnitData>;

    std::vector<std::unique_ptr<IStatsAttribute>> _stats;
};

} // namespace Implementations::Arcade

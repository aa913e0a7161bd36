#pragma once

#include "Engine/Engine.h"

#include <typeinfo>

namespace Implementations::Arcade
{

class IStatsAttribute
{
public:
    virtual ~IStatsAttribute() = default;

    /// Fixed for each class.
    virtual std::string_view ID() const = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int level) = 0;
};

class ITemporaryAttribute
{
public:
    virtual ~ITemporaryAttribute() = default;

    /// The seconds that a boost lasts.
    virtual float CoolDown() const = 0;
};

/// Stats that something else owns. A lookup gives the first match, by exact class or by id, or null.
class StatList
{
public:
    explicit StatList(std::vector<IStatsAttribute*> stats) : _stats(std::move(stats)) {}

    IStatsAttribute* GetStat(const std::type_info& type) const
    {
        const auto found = std::ranges::find_if(_stats, [&](IStatsAttribute* stat) { return typeid(*stat) == type; });
        return found != _stats.end() ? *found : nullptr;
    }

    IStatsAttribute* GetStat(std::string_view id) const
    {
        const auto found = std::ranges::find(_stats, id, &IStatsAttribute::ID);
        return found != _stats.end() ? *found : nullptr;
    }

    template <class Stat>
    Stat* GetStat() const
    {
        return static_cast<Stat*>(GetStat(typeid(Stat)));
    }

protected:
    std::vector<IStatsAttribute*> _stats;
};

} // namespace Implementations::Arcade

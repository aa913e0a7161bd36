/*
 * Links a stat's id to what the player is told about it. StatsConfig lists the StatData assets and
 * finds one by id, and the installer binds the configured instance into its container, so that
 * other classes can be handed the same one.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/Injection/Installer.h"
#include "Inventory/IItemParameter.h"

namespace Implementations::Arcade
{

/// Describes the stat of the same id to the player.
class StatData : public Asset, public Inventory::ParameterOwner
{
public:
    static void Describe(Type<StatData>& type)
    {
        type.Field("_id", &StatData::_id, Required).Field("_parameters", &StatData::_parameters);
    }
};

class StatsConfig : public Asset
{
public:
    static void Describe(Type<StatsConfig>& type) { type.Field("_stats", &StatsConfig::_stats); }

    /// Null when no stat has the id.
    const StatData* GetStatByID(std::string_view id) const { return Inventory::FindByID(_stats, id); }

private:
    // Raw pointers: the config refers to these assets and does not delete them.
    std::vector<const StatData*> _stats;
};

class StatsConfigInstaller : public ComponentInstaller
{
public:
    static void Describe(Type<StatsConfigInstaller>& type)
    {
        type.Field("_config", &StatsConfigInstaller::_config, Required);
    }
    void InstallBindings() override { GetContainer().BindInstance(*_config); }

private:
    StatsConfig* _config = nullptr;
};

} // namespace Implementations::Arcade

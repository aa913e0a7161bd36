#pragma once

#include "Inventory/IItemParameter.h"

namespace Implementations::Arcade
{

/// How a quest is shown: its icon and description are parameters.
class QuestData : public Asset, public Inventory::ParameterOwner
{
public:
    static void Describe(Type<QuestData>& type)
    {
        type.Field("_id", &QuestData::_id).Field("_parameters", &QuestData::_parameters);
    }
};

class QuestsConfig : public Asset
{
public:
    static void Describe(Type<QuestsConfig>& type)
    {
        type.Field("_id", &QuestsConfig::_id, Required)
            .Field("_quests", &QuestsConfig::_quests)
            .Field("_pathToItems", &QuestsConfig::_pathToItems);
    }

    /// The key under which the progress of all quests is stored.
    const std::string& ID() const { return _id; }
    /// The quest of that id, or null.
    const QuestData* GetTokenByID(std::string_view id) const { return Inventory::FindByID(_quests, id); }

private:
    std::string _id;
    std::vector<const QuestData*> _quests;
    std::string _pathToItems; // for authoring tools
};

} // namespace Implementations::Arcade

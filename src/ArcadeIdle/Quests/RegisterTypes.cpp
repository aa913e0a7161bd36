/*
 * Registers the concrete quest kinds, their assets and the controller. QuestInstance is abstract
 * and cannot be created, so only its subclasses are listed.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/Quests/Quests.h"
#include "ArcadeIdle/Quests/QuestsController.h"

void RegisterQuestsTypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade;
    types.Add<CollectItemsQuest>();
    types.Add<DestroyDestroyableQuest>();
    types.Add<DiscoveringQuest>();
    types.Add<KillEnemiesQuest>();
    types.Add<QuestData>();
    types.Add<QuestsConfig>();
    types.Add<QuestsController>();
    types.Add<UpgradePlayerStatQuest>();
}

#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/UI/ActiveQuestView.h"
#include "ArcadeIdle/UI/ContextWindowSpawner.h"
#include "ArcadeIdle/UI/StatUpgradeView.h"

void RegisterArcadeUITypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade::UI;
    types.Add<ActiveQuestView>();
    types.Add<ContextWindowSpawner>();
    types.Add<StatUpgradeView>();
}

/*
 * Enters this folder's UI classes in the type registry, one `Add` for each class.
 */
#include "ArcadeIdle/RegisterTypes.h"

#include "ArcadeIdle/UI/ActiveQuestView.h"
#include "ArcadeIdle/UI/BoosterViews.h"
#include "ArcadeIdle/UI/ContextWindowSpawner.h"
#include "ArcadeIdle/UI/HudWidgets.h"
#include "ArcadeIdle/UI/StatUpgradeView.h"

// A new UI class needs its own line here, and its header above, to be registered with the others.
void RegisterArcadeUITypes(TypeRegistry& types)
{
    using namespace Implementations::Arcade::UI;
    types.Add<ActiveBoostersView>();
    types.Add<ActiveQuestView>();
    types.Add<AttackGuide>();
    types.Add<BoosterCoolDownView>();
    types.Add<CommonEnemyLevelView>();
    types.Add<ContextWindowSpawner>();
    types.Add<ExitButtonBehaviour>();
    types.Add<RewardedBoosterView>();
    types.Add<StatUpgradeView>();
}

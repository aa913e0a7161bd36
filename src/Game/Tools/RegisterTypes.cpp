/*
 * Enters the tool components in the registry that the caller passes in, one Add for each type, and
 * keeps no state of its own.
 */
#include "Game/RegisterTypes.h"

#include "Game/Tools/Animation/AnimationEventsContainer.h"
#include "Game/Tools/Animation/AnimatorEventsListener.h"
#include "Game/Tools/AuthoringTools.h"
#include "Game/Tools/EnablingDelayed.h"
#include "Game/Tools/SceneObjectEvents.h"

void RegisterToolsTypes(TypeRegistry& types)
{
    types.Add<AnimationEventsContainer>();
    types.Add<AnimatorEventsListener>();
    types.Add<ComponentTools>();
    types.Add<EnablingDelayed>();
    types.Add<PrefabPoseSetter>();
    types.Add<SkinBonesFix>();
    types.Add<SceneObjectEvents>();
}

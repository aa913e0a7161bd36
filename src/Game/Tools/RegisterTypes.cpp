#include "Game/RegisterTypes.h"

#include "Game/Tools/EnablingDelayed.h"
#include "Game/Tools/SceneObjectEvents.h"

void RegisterToolsTypes(TypeRegistry& types)
{
    types.Add<EnablingDelayed>();
    types.Add<SceneObjectEvents>();
}

/*
 * Enters the guide components in the caller's registry, the base UIGameGuidePanel before the
 * UIDisposableGuide that derives from it.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Guides/UIArcadeTutotrialCreator.h"
#include "Game/UI/Guides/UIGameGuidePanel.h"

void RegisterGuidesTypes(TypeRegistry& types)
{
    types.Add<Implementations::UI::UIGameGuidePanel>();
    types.Add<Implementations::UI::UIDisposableGuide>();
    types.Add<Implementations::UI::UIArcadeTutotrialCreator>();
}

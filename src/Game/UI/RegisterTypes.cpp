/*
 * Adds the widget components to the type registry; PeriodicAnimation is left out because it is
 * abstract, and its fields come in through its derived classes.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/CanvasBinder.h"
#include "Game/UI/ElementAdjusters.h"
#include "Game/UI/PopUpAnimation.h"
#include "Game/UI/UIHighlight.h"
#include "Game/UI/UIToggle.h"

void RegisterWidgetTypes(TypeRegistry& types)
{
    types.Add<CanvasBinder>();
    types.Add<Implementation::UI::UIHighlight>();
    types.Add<UIToggle>();
    types.Add<Implementations::PopUpAnimation>();
    types.Add<Implementations::UI::ElementPerspectiveAspect>();
    types.Add<Implementations::UI::ImageAlphaTestThreshold>();
}

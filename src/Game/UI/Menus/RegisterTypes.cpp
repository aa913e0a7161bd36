/*
 * Adds the rating controller and its window, the settings screen and the message box to the
 * caller's registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Menus/MessageBox.h"
#include "Game/UI/Menus/RateUsController.h"
#include "Game/UI/Menus/RateUsWindow.h"
#include "Game/UI/Menus/SettingsScreen.h"

void RegisterMenusTypes(TypeRegistry& types)
{
    types.Add<Implementations::UI::RateUsController>();
    types.Add<Implementations::UI::RateUsWindow>();
    types.Add<Implementations::UI::SettingsScreen>();
    types.Add<Implementations::UI::MessageBox>();
}

/*
 * Enters the HUD components in the caller's registry. They come from several namespaces, hence the
 * full names. UILevelSwitch shares a header with UIController, so it has no include of its own.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Hud/RestartButton.h"
#include "Game/UI/Hud/UIAimDrawer.h"
#include "Game/UI/Hud/UIController.h"
#include "Game/UI/Hud/UIDebug.h"
#include "Game/UI/Hud/UIFPSCounter.h"
#include "Game/UI/Hud/UILevelStarter.h"
#include "Game/UI/Hud/UILevelText.h"

void RegisterHudTypes(TypeRegistry& types)
{
    types.Add<Game::UIAimDrawer>();
    types.Add<Game::UI::UIController>();
    types.Add<Game::UI::UILevelSwitch>();
    types.Add<Game::UI::UILevelStarter>();
    types.Add<Game::UI::UIDebug>();
    types.Add<Game::Levels::UILevelText>();
    types.Add<Game::PlayerUI::RestartButton>();
    types.Add<Implementations::UIFPSCounter>();
}

/*
 * Enters the bar components in the caller's registry, the base ProgressBar before EntityHealthBar.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Bars/KillProgressBar.h"
#include "Game/UI/Bars/ProgressBar.h"

void RegisterBarsTypes(TypeRegistry& types)
{
    types.Add<Game::UI::ProgressBar>();
    types.Add<Game::UI::EntityHealthBar>();
    types.Add<Game::UI::KillProgressBar>();
}

/*
 * Adds the UI's component types to the registry it is given.
 */
#include "Engine/RegisterTypes.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Layouts.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

void RegisterUITypes(Engine::TypeRegistry& types)
{
    // The bases Joystick and LineLayout are not added: their constructors are protected, so
    // objects are made from the derived classes, which pass in what sets them apart.
    types.Add<Engine::AnchoredJoystick>();
    types.Add<Engine::Button>();
    types.Add<Engine::Canvas>();
    types.Add<Engine::CanvasGroup>();
    types.Add<Engine::ColumnLayout>();
    types.Add<Engine::FollowingJoystick>();
    types.Add<Engine::GridLayout>();
    types.Add<Engine::Image>();
    types.Add<Engine::InputField>();
    types.Add<Engine::RectMask>();
    types.Add<Engine::RectTransform>();
    types.Add<Engine::RowLayout>();
    types.Add<Engine::ScrollRect>();
    types.Add<Engine::Text>();
}

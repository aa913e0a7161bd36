/*
 * Keeps the image's enabled state equal to _checked: Awake applies the stored value, and later
 * calls touch the image only on a change.
 */
#include "Game/UI/UIToggle.h"

void UIToggle::Describe(Type<UIToggle>& type)
{
    type.Field("_targetGraphics", &UIToggle::_targetGraphics, Required)
        .Field("_checked", &UIToggle::_checked)
        .Action("SetChecked", &UIToggle::SetChecked)
        .Action("Check", &UIToggle::Check)
        .Action("Uncheck", &UIToggle::Uncheck);
}

void UIToggle::SetChecked(bool checked)
{
    if (std::exchange(_checked, checked) != checked)
        _targetGraphics->SetEnabled(checked);
}

void UIToggle::Awake()
{
    _targetGraphics->SetEnabled(_checked);
}

/*
 * Routes Check and Uncheck through SetChecked, so that after Awake the flag and the image change
 * together in one place.
 */
#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"

/// Shows an image while it is checked.
class UIToggle : public Component
{
public:
    static void Describe(Type<UIToggle>& type);

    bool Checked() const { return _checked; }
    void SetChecked(bool checked);
    void Check() { SetChecked(true); }
    void Uncheck() { SetChecked(false); }

private:
    void Awake() override;

    Ref<Image> _targetGraphics;
    bool _checked = false;
};

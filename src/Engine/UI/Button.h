#pragma once

#include "Engine/Content/ActionList.h"
#include "Engine/UI/Control.h"

namespace Engine
{

/// Dips under the finger, which leaves its transform to animations, and is dimmed with all below it while it is not
/// interactable.
class Button : public Control
{
public:
    static void Describe(Type<Button>& type);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void Influence(UIContext& context) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp() override;
    void OnPointerClick() override;

    ActionList<> onClick;

private:
    void Update() override;
    void OnDisable() override;

    bool _interactable = true;
    bool _once = false; ///< The first click makes it not interactable.
    float _pressedScale = 0.93f;
    Color _disabledTint{0.55f, 0.53f, 0.6f, 1};
    bool _pressed = false;
    float _dip = 0;
};

} // namespace Engine

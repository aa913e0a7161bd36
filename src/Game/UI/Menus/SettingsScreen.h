#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"

namespace Implementations::UI
{

/// The settings panel, from which the two consent questions can be answered anew.
class SettingsScreen : public Component
{
public:
    static void Describe(Type<SettingsScreen>& type);

    void ShowWindow() const { ShowPanel(true); }
    void HideWindow() const { ShowPanel(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowPanel(bool shown) const;
    void HandleGdprButtonClick();
    Task<> HandleCmpButtonClick();
    void SetCmpInteractable(bool interactable) const;

    Ref<GameObject> _androidSettings;
    Ref<GameObject> _iosSettings; ///< Optional, and never shown.
    std::vector<Ref<Button>> _gdprButtons;
    std::vector<Ref<Button>> _cmpButtons;
    int _cmpPauseMilliseconds = 1500;
};

} // namespace Implementations::UI

/*
 * Shows and hides the settings panel and leads its consent buttons to the consent manager. The
 * clicks are subscribed in OnEnable and dropped in OnDisable, so both have to cover the same two
 * button lists. A click on a CMP button locks all of that list until the manager's task is done
 * and a pause has passed.
 */
#include "Game/UI/Menus/SettingsScreen.h"

#include "Advertisements/Consent/UserConsentManager.h"

namespace Implementations::UI
{

void SettingsScreen::Describe(Type<SettingsScreen>& type)
{
    type.Field("_androidSettings", &SettingsScreen::_androidSettings, Required)
        .Field("_iosSettings", &SettingsScreen::_iosSettings)
        .Field("_gdprButtons", &SettingsScreen::_gdprButtons)
        .Field("_cmpButtons", &SettingsScreen::_cmpButtons)
        .Field("_cmpPauseMilliseconds", &SettingsScreen::_cmpPauseMilliseconds)
        .Action("ShowWindow", &SettingsScreen::ShowWindow)
        .Action("HideWindow", &SettingsScreen::HideWindow);
}

void SettingsScreen::OnEnable()
{
    for (const Ref<Button>& button : _gdprButtons)
        button->onClick.Subscribe(this, &SettingsScreen::HandleGdprButtonClick);
    for (const Ref<Button>& button : _cmpButtons)
    {
        // Asked at each enabling, so a changed answer shows only when the screen is enabled again.
        button->GetGameObject().SetActive(Tavrel::UserConsentManager::Instance().NeedShowCmpButton());
        button->onClick.Subscribe(this, &SettingsScreen::HandleCmpButtonClick);
    }
}

void SettingsScreen::OnDisable()
{
    for (const auto* buttons : {&_gdprButtons, &_cmpButtons})
    {
        // Without this, enabling the screen again would subscribe the same handlers a second time.
        for (const Ref<Button>& button : *buttons)
            button->onClick.Unsubscribe(this);
    }
}

void SettingsScreen::ShowPanel(bool shown) const
{
    _androidSettings->SetActive(shown);
    // Unlike the Android panel this one is not a required field, hence the check.
    if (_iosSettings)
        _iosSettings->SetActive(false);
}

void SettingsScreen::HandleGdprButtonClick()
{
    Tavrel::UserConsentManager::Instance().ShowGdprInGameUI(true);
}

Task<> SettingsScreen::HandleCmpButtonClick()
{
    // Locked before the first wait, so that a second click cannot open the form again meanwhile.
    SetCmpInteractable(false);
    co_await Tavrel::UserConsentManager::Instance().ShowCmpFromSettings();
    // With the default of 1500 the buttons stay locked for another 1.5 seconds.
    co_await DelayRealtime(_cmpPauseMilliseconds);
    SetCmpInteractable(true);
}

void SettingsScreen::SetCmpInteractable(bool interactable) const
{
    for (const Ref<Button>& button : _cmpButtons)
        button->SetInteractable(interactable);
}

} // namespace Implementations::UI

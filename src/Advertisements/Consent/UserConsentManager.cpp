/*
 * Runs the consent flow and opens its dialogs again on request from the game. StartFlow awaits the
 * initial step and then the steps from the settings in their order, each through RunStep, so a
 * step can rely on what earlier ones left in _context.
 */
#include "Advertisements/Consent/UserConsentManager.h"

#include "Advertisements/Consent/Steps.h"
#include "Engine/Content/ContentLibrary.h"
#include "Engine/Scene/SceneManager.h"

namespace Tavrel
{

namespace
{

void WriteTagged(LogLevel level, std::string_view text)
{
    Log::Write(level, fmt::format("[Consent] {}", text));
}

} // namespace

UserConsentManager& UserConsentManager::Instance()
{
    return GetSystem<UserConsentManager>();
}

UserConsentManager::UserConsentManager()
    : _settings(GetSystem<ContentLibrary>().Load<UserConsentSettings>("Consent/Settings")),
      _context(GetSystem<SceneManager>().RootContainer().Resolve<External::IConsentManagement>())
{
}

Task<> UserConsentManager::StartFlow(std::function<void()> flowFinished)
{
    _flowRunning = true;
    co_await RunStep(_settings.initStep);
    for (const BaseStep* step : _settings.steps)
        co_await RunStep(step);
    // Cleared before the callback, so that code called from it sees the flow as ended. The
    // callback must not be empty, as calling an empty std::function throws.
    _flowRunning = false;
    flowFinished();
}

Task<> UserConsentManager::RunStep(const BaseStep* step)
{
    try
    {
        // Asked just before the step runs, so it sees changes made by the steps before it. It
        // stands inside the try, so a failing check is reported like a failing step.
        if (step->IsStepReadyToDo(_context))
            co_await step->DoStep(&_settings, _settings.localization, &_context);
    }
    catch (...)
    {
        // The game waits for the end of the flow, so a broken step must not stop it.
        ReportException(std::current_exception(), step);
    }
}

bool UserConsentManager::NeedShowCmpButton() const
{
    const auto& status = _context.ReadyStatus;
    // No button until a status with at least one consent has arrived. A dialog shown once keeps
    // the button even in a country that is not supported.
    return status && !status->consents.empty() &&
           (UserConsentContext::CmpEverShown() || _settings.Supports(status->countryCode));
}

Task<> UserConsentManager::ShowCmpFromSettings()
{
    return _context.ShowCmp(External::ConsentOccasion::Settings);
}

Task<> UserConsentManager::ShowGdprInGameUI(bool fromSettings, std::string languageCode)
{
    using enum External::ConsentOccasion;
    co_await _context.ShowGdpr(_settings.localization->PrivacyQuestion(languageCode),
                               fromSettings ? Settings : StartUp);
    // Raised after ShowGdpr has stored the answer, so listeners that call GdprConsent get the new
    // one.
    OnGdprConsentChanged.Invoke();
}

void UserConsentManager::Log(std::string_view text)
{
    WriteTagged(LogLevel::Info, text);
}

void UserConsentManager::LogWarning(std::string_view text)
{
    WriteTagged(LogLevel::Warning, text);
}

void UserConsentManager::LogError(std::string_view text)
{
    WriteTagged(LogLevel::Error, text);
}

} // namespace Tavrel

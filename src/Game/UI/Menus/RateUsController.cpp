/*
 * Opens the rating window from Awake when the conditions hold, and tidies up after it. The window
 * is fetched asynchronously, and its OnClosed event leads back to HandleWindowsClosing, which
 * saves, gives the asset back and tells the subscribers. The level at which the run began lives in
 * a system object, so it outlasts the single controller.
 */
#include "Game/UI/Menus/RateUsController.h"

#include "Engine/Core/Application.h"

namespace Implementations::UI
{
namespace
{

struct RatingRun : Object
{
    int StartLevelNumber = 0; ///< Of the first level of this run that had a controller.
};

} // namespace

void RateUsController::Describe(Type<RateUsController>& type)
{
    type.Field("OnOpened", &RateUsController::OnOpened)
        .Field("OnClosed", &RateUsController::OnClosed)
        .Field("_windowPrefab", &RateUsController::_windowPrefab, Required);
}

void RateUsController::Construct(Assets::AssetsManager& assetsManager, Game::Levels::LevelManager& levelManager,
                                 UserParametersManager& userParameters, Game::SaveSystem::GameManager& gameManager)
{
    _assetsManager = &assetsManager;
    _levelManager = levelManager;
    _userParameters = &userParameters;
    _gameManager = &gameManager;
    // Zero stands for not yet set, so a later controller leaves the stored number as it is.
    if (auto& run = GetSystem<RatingRun>(); run.StartLevelNumber == 0)
        run.StartLevelNumber = levelManager.LevelNumber();
}

bool RateUsController::CheckVisualizationCondition() const
{
    const int startLevel = GetSystem<RatingRun>().StartLevelNumber;
    const int level = _levelManager->LevelNumber();
    // A run that began at level 4 can ask at level 5 but not at 4, and only if the last showing is
    // at least 24 hours past.
    return !_userParameters->appRated &&
           CurrentDateTime() - _userParameters->lastRatingTime >= std::chrono::hours(24) && startLevel != 0 &&
           startLevel != level && level > 1;
}

void RateUsController::Awake()
{
    if (!CheckVisualizationCondition())
        return;
    // The task is not awaited, so OnOpened does not wait for the window to arrive.
    ObtainWindow();
    OnOpened.Invoke();
}

Task<> RateUsController::ObtainWindow()
{
    const Ref<RateUsWindow> window = co_await _assetsManager->GetAsset(_windowPrefab);
    window->OnClosed.Subscribe(this, &RateUsController::HandleWindowsClosing);
}

void RateUsController::HandleWindowsClosing()
{
    // This also stores the appRated mark, which the window sets before it invokes OnClosed.
    _gameManager->SaveAllData();
    _assetsManager->RevokeAsset(_windowPrefab);
    OnClosed.Invoke();
}

} // namespace Implementations::UI

/*
 * Takes a grade from the player and ends in an answer, be it a rating or a cancellation. SetGrade
 * stores the grade and unlocks the rate button; Rate and CancleRating both finish through Answer,
 * which reports, hides the window and invokes OnClosed.
 */
#include "Game/UI/Menus/RateUsWindow.h"

#include "Engine/Core/Application.h"
#include "Engine/Host/Links.h"

namespace Implementations::UI
{

void RateUsWindow::Describe(Type<RateUsWindow>& type)
{
    type.Field("_toggles", &RateUsWindow::_toggles, Required)
        .Field("_rateButton", &RateUsWindow::_rateButton, Required)
        .Field("_rateAnimator", &RateUsWindow::_rateAnimator, Required)
        .Field("_links", &RateUsWindow::_links, Required)
        .Action("SetGrade", &RateUsWindow::SetGrade)
        .Action("Rate", &RateUsWindow::Rate)
        .Action("CancleRating", &RateUsWindow::CancleRating);
}

void RateUsWindow::Construct(UserParametersManager& userParameters, AnalyticsManager& analyticsManager,
                             Game::SaveSystem::GameManager& gameManager)
{
    _userParameters = &userParameters;
    _analyticsManager = &analyticsManager;
    // Recorded and saved on creation, so the showing counts even if the app ends before an answer.
    userParameters.lastRatingTime = CurrentDateTime();
    ++userParameters.rateUsShowCount;
    gameManager.SaveAllData();
}

void RateUsWindow::SetGrade(int grade)
{
    _currentGrade = grade;
    // The toggles fill up from the first: grade 3 checks indices 0, 1 and 2 and clears the rest.
    for (int index = 0; const Ref<UIToggle>& toggle : _toggles)
        toggle->SetChecked(index++ < grade);
    _rateButton->SetInteractable(grade > 0);
    _rateAnimator->SetEnabled(grade > 0);
}

void RateUsWindow::Rate()
{
    constexpr int TopGrade = 5;
    if (_currentGrade == TopGrade)
        OpenStoreURL();
    // Set before Answer, because the OnClosed handler that runs from there saves the data.
    _userParameters->appRated = true;
    Answer(_currentGrade);
}

void RateUsWindow::CancleRating()
{
    // A cancellation is reported as grade 0 and leaves appRated alone, so the question can come
    // again.
    Answer(0);
}

void RateUsWindow::OpenStoreURL() const
{
    GetSystem<Links>().Open(_links->storePage);
}

void RateUsWindow::Answer(int grade)
{
    _analyticsManager->SendRateUs(grade, _userParameters->rateUsShowCount);
    GetGameObject().SetActive(false);
    OnClosed.Invoke();
}

} // namespace Implementations::UI

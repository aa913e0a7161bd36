/*
 * Declares the rating window, in which a grade goes from SetGrade by way of Rate to Answer.
 */
#pragma once

#include "Analytics/AnalyticsManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Button.h"
#include "Game/Installers/AppLinks.h"
#include "Game/UI/UIToggle.h"
#include "Game/UserParameters/UserParametersManager.h"

namespace Implementations::UI
{

/// Asks for a grade. Making one counts as a showing.
class RateUsWindow : public Component
{
public:
    static void Describe(Type<RateUsWindow>& type);
    void Construct(UserParametersManager& userParameters, AnalyticsManager& analyticsManager,
                   Game::SaveSystem::GameManager& gameManager);

    void SetGrade(int grade);
    void Rate();
    void CancleRating();
    void OpenStoreURL() const;

    // Invoked by Answer after the window has been hidden, for a rating and a cancellation alike.
    Event<> OnClosed;

private:
    // The common end of both answers; a grade of 0 means cancelled.
    void Answer(int grade);

    std::vector<Ref<UIToggle>> _toggles; ///< In the order of their grades.
    Ref<Button> _rateButton;
    Ref<Animator> _rateAnimator;
    const AppLinks* _links = nullptr;
    UserParametersManager* _userParameters = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;
    // Zero as long as no grade is chosen, and changed only by SetGrade.
    int _currentGrade = 0;
};

} // namespace Implementations::UI

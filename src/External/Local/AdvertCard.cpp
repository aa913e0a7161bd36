/*
 * Runs an advert's countdown on unscaled time, so that it goes on while the overlay holds the game
 * still. Start shows the full length; Update advances the time, invokes the finish actions once
 * and may then close the card. Close tells its subscribers whether the countdown had run out.
 */
#include "External/Local/AdvertCard.h"

#include <cmath>

namespace External
{

void AdvertCard::Describe(Type<AdvertCard>& type)
{
    type.Field("_seconds", &AdvertCard::_seconds)
        .Field("_countdown", &AdvertCard::_countdown, Required)
        .Field("_countdownFill", &AdvertCard::_countdownFill, Required)
        .Field("_spinner", &AdvertCard::_spinner, Required)
        .Field("_spinSpeed", &AdvertCard::_spinSpeed)
        .Field("_onFinished", &AdvertCard::_onFinished)
        .Action("Click", &AdvertCard::Click)
        .Action("Close", &AdvertCard::Close)
        .Check([](const AdvertCard& card) { return card._seconds > 0; }, "an advert needs a length");
}

void AdvertCard::Start()
{
    ShowCountdown(static_cast<int>(std::ceil(_seconds)));
}

void AdvertCard::Update()
{
    // Taken before the time advances, so the finish below runs in the one frame that reaches
    // `_seconds`. After that only the spinner goes on.
    const bool wasFinished = IsFinished();
    _elapsed += Time::UnscaledDelta();
    _spinner->SetLocalRotation(Euler({0, 0, _elapsed * _spinSpeed}));
    if (wasFinished)
        return;

    _countdownFill->SetFillAmount(_elapsed / _seconds);
    // Rounds up: with 5 seconds and 1.2 elapsed, 3.8 shows as 4, and 0 appears only at the end.
    ShowCountdown(static_cast<int>(std::ceil(std::max(_seconds - _elapsed, 0.0f))));
    if (!IsFinished())
        return;
    _onFinished.Invoke();
    if (_closesItself)
        Close();
}

void AdvertCard::Click()
{
    OnClicked.Invoke();
}

void AdvertCard::Close()
{
    Dismiss();
    OnClosed.Invoke(IsFinished());
}

void AdvertCard::ShowCountdown(int seconds)
{
    if (std::exchange(_secondsShown, seconds) != seconds)
        _countdown->SetText(std::to_string(seconds));
}

} // namespace External

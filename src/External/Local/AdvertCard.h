#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "External/Local/Overlay.h"

namespace External
{

/// A full-screen advert with a countdown. It can be closed at any time.
class AdvertCard : public Overlay
{
public:
    static void Describe(Type<AdvertCard>& type);

    void CloseWhenFinished() { _closesItself = true; }

    Event<> OnClicked;
    /// True when the countdown had run out.
    Event<bool> OnClosed;

private:
    void Start() override;
    void Update() override;
    void Click();
    void Close();
    void ShowCountdown(int seconds);
    bool IsFinished() const { return _elapsed >= _seconds; }

    float _seconds = 0;
    Ref<Text> _countdown;
    Ref<Image> _countdownFill;
    Ref<Transform> _spinner;
    float _spinSpeed = 0; ///< Degrees a second.
    ActionList<> _onFinished;

    float _elapsed = 0;
    int _secondsShown = 0;
    bool _closesItself = false;
};

} // namespace External

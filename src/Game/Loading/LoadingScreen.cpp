/*
 * Shows loading operations one after another on a progress bar. An operation's callback sets a
 * target, Update moves the fill over the following frames, and Load holds each step until the bar
 * has caught up.
 */
#include "Game/Loading/LoadingScreen.h"

namespace Game::Loading
{

namespace
{
constexpr int StepPauseMilliseconds = 150;
}

void LoadingScreen::Describe(Type<LoadingScreen>& type)
{
    // A bar speed of zero or less would never raise the fill, and WaitForBar would not end.
    type.Field("_container", &LoadingScreen::_container, Required)
        .Field("_progressFill", &LoadingScreen::_progressFill, Required)
        .Field("_loadingInfo", &LoadingScreen::_loadingInfo, Required)
        .Field("_barSpeed", &LoadingScreen::_barSpeed)
        .Field("_barScale", &LoadingScreen::_barScale)
        .Check([](const LoadingScreen& screen) { return screen._barSpeed > 0; }, "_barSpeed must be above 0");
}

Task<> LoadingScreen::Load(std::vector<std::shared_ptr<ILoadingOperation>> operations)
{
    // Must come before the first wait, because Update moves the bar only while the container is
    // active.
    _container->SetActive(true);
    for (const auto& operation : operations)
    {
        // Two operations give 0.5 each. An empty list never reaches this division.
        _barScale = 1 / static_cast<float>(operations.size());
        _loadingInfo->SetText(operation->Description());
        co_await operation->Load([this](float progress) { OnProgress(progress); });
        co_await WaitForBar();
    }
    _container->SetActive(false);
}

void LoadingScreen::ResetFill()
{
    _progressFill->SetFillAmount(0);
    _targetProgress = 0;
}

void LoadingScreen::Update()
{
    const float fill = _progressFill->FillAmount();
    if (_container->IsActiveSelf() && _targetProgress > fill * _barScale)
        _progressFill->SetFillAmount(fill + Time::UnscaledDelta() * _barSpeed);
}

Task<> LoadingScreen::WaitForBar()
{
    // The fill moves in frame-sized steps and may overshoot the target, so this doesn't test for
    // equality.
    while (_progressFill->FillAmount() < _targetProgress)
        co_await NextFrame();
    co_await DelayRealtime(StepPauseMilliseconds);
}

} // namespace Game::Loading

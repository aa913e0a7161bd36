/*
 * Extends the frame counter with a label that it rewrites on each update, as a whole number.
 */
#pragma once

#include "Game/FPSCounter/FpsCounter.h"

namespace Implementations
{

/// A frame counter that writes its own label.
class UIFPSCounter : public FpsCounter
{
public:
    static void Describe(Type<UIFPSCounter>& type)
    {
        type.Base<FpsCounter>().Field("_text", &UIFPSCounter::_text, Required);
    }

    // frameRange belongs to the base, so it is assigned here and not initialized in place.
    UIFPSCounter() { frameRange = 69; }

    // The cast drops the fraction: 59.9 reads as 59.
    int FPS() const { return static_cast<int>(AverageFps()); }

private:
    void Update() override
    {
        // The override replaces the base's update, so the counting has to be called explicitly.
        FpsCounter::Update();
        _text->SetText(fmt::format("FPS: {}", FPS()));
    }

    Ref<Text> _text;
};

} // namespace Implementations

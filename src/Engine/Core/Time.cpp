/*
 * Reads and adjusts the frame clock of the current application, and counts the holds on game time.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Application.h"

#include <cmath>

namespace Engine
{

namespace
{

float NonNegative(float value)
{
    return std::isfinite(value) && value > 0 ? value : 0;
}

} // namespace

const FrameClock& Time::Clock()
{
    return Application::Current().Clock();
}

void Time::SetScale(float scale)
{
    Application::Current().Clock().scale = NonNegative(scale);
}

void Time::SetFixedStep(float seconds)
{
    Application::Current().Clock().fixedStep = NonNegative(seconds);
}

TimeHold::TimeHold() : _clock(Application::Current().Clock())
{
    ++_clock->holds;
}

TimeHold::~TimeHold()
{
    // The application and its clock may be gone before the hold is, in which case there is nothing
    // to count down.
    if (FrameClock* clock = _clock.Get())
        --clock->holds;
}

} // namespace Engine

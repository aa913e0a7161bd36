#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>

namespace Engine
{

/// The frame clock, kept by the application and read through `Time`. Times are in seconds.
struct FrameClock : Object
{
    uint64_t frame = 0;
    uint64_t physicsStep = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    double stepFraction = 0; ///< How far the frame is into the next physics step, 0 to 1.
    bool inPhysicsStep = false;
    int holds = 0;
};

namespace Time
{

const FrameClock& Clock();

/// Scaled length of this frame; inside a physics step, the step's length.
inline float Delta()
{
    return Clock().inPhysicsStep ? Clock().fixedStep : Clock().delta;
}

inline float UnscaledDelta()
{
    return Clock().unscaledDelta;
}

/// Game time, which runs with the time scale.
inline double Now()
{
    return Clock().now;
}

inline double UnscaledNow()
{
    return Clock().unscaledNow;
}

inline uint64_t Frame()
{
    return Clock().frame;
}

inline float Scale()
{
    return Clock().scale;
}

inline float FixedStep()
{
    return Clock().fixedStep;
}

inline bool IsHeld()
{
    return Clock().holds > 0;
}

/// Both take a negative or non-finite value as 0.
void SetScale(float scale);
void SetFixedStep(float seconds);

} // namespace Time

/// Keeps game time still for as long as it exists, and leaves the time scale alone. For adverts and dialogs.
class TimeHold
{
public:
    TimeHold();
    ~TimeHold();
    TimeHold(const TimeHold&) = delete;
    TimeHold& operator=(const TimeHold&) = delete;

private:
    Ref<FrameClock> _clock;
};

} // namespace Engine

#pragma once

#include "Engine/Engine.h"

namespace Implementations::UI
{

/// A number on its way to another. It takes the same real time whatever the distance.
class CountUp
{
public:
    CountUp(double start, double target) : _value(start), _target(target), _rate(std::abs(target - start) / Seconds) {}

    bool IsDone() const { return _value == _target; }

    /// Moves on by this frame, and gives the number to show.
    int Step()
    {
        const double reach = _rate * Time::UnscaledDelta();
        _value = std::clamp(_target, _value - reach, _value + reach);
        return static_cast<int>(std::nearbyint(_value));
    }

private:
    static constexpr double Seconds = 0.75;

    // Doubles, because a float would never arrive at a large amount by small steps.
    double _value;
    double _target;
    double _rate;
};

} // namespace Implementations::UI

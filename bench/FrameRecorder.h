#pragma once

#include "Engine/Core/Object.h"

#include <cstdint>
#include <vector>

class Driver;

/// Notes what each frame of the running application costs, from its first phase to its last, so that whatever drives
/// the game between frames is left out.
class FrameRecorder : public Engine::Object
{
public:
    FrameRecorder();

    /// Forgets the frames so far.
    void Clear();

    /// Of the frames so far; `fraction` is 0.5 for the median and 1 for the worst.
    double Milliseconds(double fraction) const;
    double Allocations(double fraction) const;
    double TotalMilliseconds() const;
    const std::vector<double>& Frames() const { return _milliseconds; }

private:
    std::vector<double> _milliseconds;
    std::vector<double> _allocations;
    double _frameStart = 0;
    uint64_t _allocationsAtStart = 0;
};

/// `fraction` is 0.5 for the median and 1 for the greatest.
double Quantile(std::vector<double> values, double fraction);

/// Frames a second, by the wall clock: the software rasteriser works on threads of its own.
double DrawingRate(Driver& game);

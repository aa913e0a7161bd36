#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>

namespace Engine
{

/// A small seeded generator (PCG32) that gives the same numbers on every platform.
class RandomGenerator
{
public:
    explicit RandomGenerator(uint64_t seed = 0);

    uint32_t Next();
    /// 0 to 1.
    float Value();
    float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The application's generator, for game rules: `Random().Range(0, count)`.
RandomGenerator& Random();

} // namespace Engine

#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Engine
{

inline uint8_t ToByte(float fraction)
{
    // Rounds half to even as `lrint` does, without its call: adding 2^23 leaves no bits below the point.
    constexpr float Shift = 8388608.0f;
    const float scaled = Clamp01(fraction) * 255;
    return scaled >= 0 ? static_cast<uint8_t>((scaled + Shift) - Shift) : 0;
}

inline std::array<uint8_t, 4> ToBytes(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine

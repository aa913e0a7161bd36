#pragma once

#include "Engine/Core/Math.h"

#include <array>

namespace Engine
{

inline uint8_t ToByte(float fraction)
{
    return static_cast<uint8_t>(std::lrint(Clamp01(fraction) * 255));
}

inline std::array<uint8_t, 4> ToBytes(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine

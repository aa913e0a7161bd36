/*
 * Steps a 64-bit state and draws the other shapes of number from `Next`, so equal seeds repeat a
 * sequence only while the calls keep their order and kind.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/Application.h"

#include <bit>

namespace Engine
{

RandomGenerator::RandomGenerator(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ULL + 1)
{
    Next();
}

uint32_t RandomGenerator::Next()
{
    const uint64_t state = _state;
    _state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

float RandomGenerator::Value()
{
    // 24 bits fit a float exactly, and dividing by the largest of them makes 1 reachable.
    return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1);
}

float RandomGenerator::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomGenerator::Range(int min, int max)
{
    if (max <= min)
        return min;
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    // Scales by the high half of the product: with a count of 10, a draw of 2^31 gives 5.
    return static_cast<int>(min + static_cast<int64_t>((Next() * count) >> 32));
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly over the area instead of crowding the centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere()
{
    while (true)
    {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1)
            return point;
    }
}

RandomGenerator& Random()
{
    return Application::Current().GetRandom();
}

} // namespace Engine

#pragma once

#include "Engine/Engine.h"

namespace ListExtensions
{

template <class T>
void Shuffle(std::vector<T>& list)
{
    // Seeded from the game's generator, so that a run can be repeated.
    RandomGenerator generator(Random().Next());
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[generator.Range(0, count)], list[count - 1]);
}

} // namespace ListExtensions

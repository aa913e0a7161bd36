#pragma once

#include <cstddef>

/// Memory for the objects of a scene, which a frame walks through one after another: each size of object is handed
/// places from large blocks of its own in the order they are asked for, the freed ones first, so that what is made
/// together lies together. Sizes are counted in cache lines, and a place starts one.
namespace Engine::Places
{

void* Take(size_t size);
void Give(void* place, size_t size);

} // namespace Engine::Places

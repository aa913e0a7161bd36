#include "Engine/Core/Places.h"

#include <array>
#include <new>
#include <utility>

namespace Engine::Places
{

namespace
{

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_PLACES_WATCHED 1
#endif
#endif
#ifdef ENGINE_PLACES_WATCHED
// The sanitizers watch the heap, so there each object keeps a place of its own.
constexpr bool IsWatched = true;
#else
constexpr bool IsWatched = false;
#endif

constexpr size_t LineSize = 64;
constexpr size_t LargestPooled = 16 * LineSize;
constexpr size_t BlockSize = 64 * 1024;

size_t LinesOf(size_t size)
{
    return (size + LineSize - 1) / LineSize;
}

/// Places of one size. Like the heap it belongs to the process, and its blocks are never given back.
class Pool
{
public:
    void* Take(size_t placeSize)
    {
        if (_free != nullptr)
            return std::exchange(_free, _free->next);
        if (_left < placeSize)
        {
            _next = static_cast<std::byte*>(::operator new(BlockSize, std::align_val_t{LineSize}));
            _left = BlockSize;
        }
        _left -= placeSize;
        return std::exchange(_next, _next + placeSize);
    }

    void Give(void* place) { _free = new (place) Free{_free}; }

private:
    struct Free
    {
        Free* next;
    };

    Free* _free = nullptr;
    std::byte* _next = nullptr;
    size_t _left = 0;
};

std::array<Pool, LargestPooled / LineSize + 1>& Pools()
{
    static auto* const pools = new std::array<Pool, LargestPooled / LineSize + 1>();
    return *pools;
}

} // namespace

void* Take(size_t size)
{
    if (IsWatched || size > LargestPooled)
        return ::operator new(size);
    const size_t lines = LinesOf(size);
    return Pools()[lines].Take(lines * LineSize);
}

void Give(void* place, size_t size)
{
    if (place == nullptr)
        return;
    if (IsWatched || size > LargestPooled)
        return ::operator delete(place, size);
    Pools()[LinesOf(size)].Give(place);
}

} // namespace Engine::Places

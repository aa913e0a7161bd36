#include "Engine/Core/Object.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace Engine
{

namespace
{

/// Slots belong to the process, as the heap does, so that a `Ref` may outlive the application it was made in. The
/// lowest free slot goes first, so the slots of objects made together lie together, as the objects do, and a frame that
/// checks the refs of a character reads few cache lines.
class SlotPool
{
public:
    static SlotPool& Instance()
    {
        static auto* const pool = new SlotPool();
        return *pool;
    }

    Lifetime::Slot* Take()
    {
        for (; _lowestHasFree < _hasFree.size(); ++_lowestHasFree)
        {
            if (_hasFree[_lowestHasFree] == 0)
                continue;
            const size_t word = _lowestHasFree * 64 + static_cast<size_t>(std::countr_zero(_hasFree[_lowestHasFree]));
            const size_t bit = static_cast<size_t>(std::countr_zero(_free[word]));
            _free[word] &= _free[word] - 1;
            if (_free[word] == 0)
                _hasFree[_lowestHasFree] &= ~(uint64_t{1} << (word % 64));
            return &_slots[word * 64 + bit];
        }
        Lifetime::Slot& slot = _slots.emplace_back();
        slot.index = static_cast<uint32_t>(_slots.size() - 1);
        if (slot.index % 64 == 0)
            _free.push_back(0);
        if (slot.index % (64 * 64) == 0)
            _hasFree.push_back(0);
        return &slot;
    }

    void Return(Lifetime::Slot* slot)
    {
        ++slot->generation;
        const size_t word = slot->index / 64;
        _free[word] |= uint64_t{1} << (slot->index % 64);
        _hasFree[word / 64] |= uint64_t{1} << (word % 64);
        _lowestHasFree = std::min(_lowestHasFree, word / 64);
    }

private:
    std::deque<Lifetime::Slot> _slots;
    std::vector<uint64_t> _free;    ///< A bit for each slot, set while it is free.
    std::vector<uint64_t> _hasFree; ///< A bit for each word of `_free` that has a free slot, so a search stays short.
    size_t _lowestHasFree = 0;      ///< No word of `_hasFree` before this has a bit set.
};

} // namespace

Object::~Object()
{
    EndLifetime();
}

Lifetime Object::GetLifetime() const
{
    if (_ended)
        return {};
    if (_slot == nullptr)
        _slot = SlotPool::Instance().Take();
    return Lifetime(*_slot);
}

std::string Object::DebugName() const
{
    return ClassNameOf(*this);
}

void Object::EndLifetime()
{
    _ended = true;
    if (_slot != nullptr)
        SlotPool::Instance().Return(std::exchange(_slot, nullptr));
}

std::string ClassNameOf(const Object& object)
{
    const char* mangled = typeid(object).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return std::string(Detail::Unqualified(name ? name.get() : mangled));
}

void Detail::ThrowEmptyRef(TypeId type)
{
    throw std::logic_error(fmt::format("Use of an empty Ref<{}>", *type));
}

} // namespace Engine

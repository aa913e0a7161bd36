#include "Engine/Core/Object.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cxxabi.h>
#include <deque>
#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace Engine
{

namespace
{

/// Slots belong to the process, as the heap does, so that a `Ref` may outlive the application it was made in.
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
        if (_firstFree == nullptr)
            return &_slots.emplace_back();
        return std::exchange(_firstFree, _firstFree->nextFree);
    }

    void Return(Lifetime::Slot* slot)
    {
        ++slot->generation;
        slot->nextFree = std::exchange(_firstFree, slot);
    }

private:
    std::deque<Lifetime::Slot> _slots;
    Lifetime::Slot* _firstFree = nullptr;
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

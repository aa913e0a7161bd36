#pragma once

#include "Engine/Core/Task.h"

namespace Engine
{

/// For an operation that callers may await, but that knows its answer at once.
template <class T>
Task<T> CompletedTask(T result)
{
    co_return result;
}

} // namespace Engine

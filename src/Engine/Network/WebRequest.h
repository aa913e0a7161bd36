#pragma once

#include "Engine/Core/Task.h"

#include <stdexcept>
#include <string>

namespace Engine
{

/// A request that could not be sent, or got no answer in time.
class WebError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Sends a GET from another thread and gives the HTTP status; the body is dropped. Throws `WebError`.
/// Stopping the task, or ending the application, gives the request up at once.
Task<int> WebGet(std::string url, int timeoutMilliseconds);

} // namespace Engine

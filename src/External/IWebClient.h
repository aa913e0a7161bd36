#pragma once

#include "Engine/Engine.h"

namespace External
{

class IWebClient
{
public:
    virtual ~IWebClient() = default;

    /// Sends one GET and gives the status of the answer. Throws when none comes.
    virtual Task<int> Get(std::string url, int timeoutMilliseconds) = 0;
};

} // namespace External

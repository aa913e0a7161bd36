/*
 * Logs a web address and passes it to the event's subscribers.
 */
#include "Engine/Host/Links.h"

#include "Engine/Core/Log.h"

namespace Engine
{

void Links::Open(const std::string& url) const
{
    Log::Info("Opening {}", url);
    OnOpen.Invoke(url);
}

} // namespace Engine

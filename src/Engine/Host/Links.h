#pragma once

#include "Engine/Core/Event.h"

namespace Engine
{

/// Opens web addresses. Reach it with `GetSystem<Links>()`.
class Links : public Object
{
public:
    void Open(const std::string& url) const;

    /// The window's host hands these to the browser; in a run without one they are only logged.
    Event<const std::string&> OnOpen;
};

} // namespace Engine

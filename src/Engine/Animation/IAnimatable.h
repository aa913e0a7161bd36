#pragma once

namespace Engine
{

/// Clips write straight into authored fields. A component that derives something from such a field implements this.
class IAnimatable
{
public:
    virtual ~IAnimatable() = default;

    /// A clip has changed one of the fields.
    virtual void OnAnimated() = 0;
};

} // namespace Engine

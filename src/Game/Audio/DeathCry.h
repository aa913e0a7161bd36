#pragma once

#include <string>

namespace Implementations::Audio
{

/// The part of a hero's sound player, in either mode, that the worn skin may change.
class DeathCry
{
public:
    virtual ~DeathCry() = default;

    /// Empty for the player's usual death sound.
    std::string deathKey;
};

} // namespace Implementations::Audio

#pragma once

#include "ArcadeIdle/Items/ItemInstance.h"

namespace Implementations::Arcade
{

/// The coin that flies from the player to what they are paying for.
class TradeItem : public ItemInstance
{
public:
    static void Describe(Type<TradeItem>& type);

    using ItemInstance::Initialize;
    /// Starts the flight. Releasing the item afterwards is up to the caller.
    void Initialize(Vector3 from, Vector3 to, std::function<void()> onArrived);

private:
    float _moveSpeed = 0.4f; // the flight's length in seconds
};

} // namespace Implementations::Arcade

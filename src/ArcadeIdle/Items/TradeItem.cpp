/*
 * Flies an item along a raised curve and calls back on arrival.
 */
#include "ArcadeIdle/Items/TradeItem.h"

#include "Engine/Tweens/Tween.h"

namespace Implementations::Arcade
{

void TradeItem::Describe(Type<TradeItem>& type)
{
    type.Base<ItemInstance>().Field("_moveSpeed", &TradeItem::_moveSpeed);
}

void TradeItem::Initialize(Vector3 from, Vector3 to, std::function<void()> onArrived)
{
    // The midpoint only shapes the curve and is not on it. From (0,0,0) to (4,0,0) it is (2,1,0),
    // giving inner points (1,1.5,0) and (3,1.5,0).
    const Vector3 middle = (from + to) / 2.0f + Axis3::Up;
    const std::array path{from, (from + middle) / 2.0f + Axis3::Up, (middle + to) / 2.0f + Axis3::Up, to};
    Sequence flight;
    flight.Append(Tween::Path(GetTransform(), path, _moveSpeed, Ease::InSine));
    // An empty function would throw when called, so it is not appended.
    if (onArrived)
        flight.AppendCallback(std::move(onArrived));
    flight.Play(*this);
}

} // namespace Implementations::Arcade

/*
 * Runs a piece of loot from drop to reward. Initialize throws it to a random spot, Land opens it
 * to contact, and a touch or a target set earlier makes Interact start the flight, which ends in
 * GrantReward and Release. The _isPicking flag keeps a second flight from starting, and Release
 * resets the state for the next use.
 */
#include "ArcadeIdle/Items/CollectableItem.h"

namespace Implementations::Arcade
{

namespace
{
// Compared with a squared length, so the pick-up distance is about 0.71 units.
constexpr float SqrPickDistance = 0.5f;
}

void CollectableItem::Describe(Type<CollectableItem>& type)
{
    type.Base<ItemInstance>()
        .Field("_collider", &CollectableItem::_collider, Required)
        .Field("_interractionMask", &CollectableItem::_interractionMask)
        .Field("_disableTime", &CollectableItem::_disableTime)
        .Field("_height", &CollectableItem::_height)
        .Field("_distance", &CollectableItem::_distance)
        .Field("_fallTime", &CollectableItem::_fallTime)
        .Field("_followSpeed", &CollectableItem::_followSpeed);
}

void CollectableItem::Initialize(const Rewards::ItemReward& reward)
{
    ItemInstance::Initialize(reward);

    // Normalized so that the random distance alone decides how far the item lands, between
    // _distance.x and _distance.y.
    const Vector2 direction = Normalized(Random().InsideUnitCircle());
    const float distance = Random().Range(_distance.x, _distance.y);
    const Vector3 end = GetTransform().Position() + Vector3(direction.x, 0, direction.y) * distance;
    _drop = Sequence()
                .Append(Tween::Jump(GetTransform(), end, _height, _fallTime))
                .AppendCallback([this] { Land(); })
                .Play(*this);
}

void CollectableItem::Release()
{
    // The tween goes first so that Land cannot enable the collider again afterwards. Cancelling
    // the token ends a flight that is waiting for its next frame.
    _drop.Kill();
    _cancellationSource.Cancel();
    _isPicking = false;
    _collider->SetEnabled(false);
    ItemInstance::Release();
}

void CollectableItem::Interact()
{
    if (_isPicking || !_pickTarget)
        return;
    // Raised before the flight begins, since FlyToPicker itself lowers it when the picker is gone.
    _isPicking = true;
    FlyToPicker();
    OnInteractionStarted.Invoke(*this);
}

void CollectableItem::OnTriggerEnter(Collider& other)
{
    if (_isPicking || !_collider->IsEnabled() || !_interractionMask.Contains(other.GetGameObject().Layer()))
        return;
    _pickTarget = other.GetTransform();
    Interact();
}

void CollectableItem::Land()
{
    _collider->SetEnabled(true);
    OnDropped.Invoke();
    Interact();
}

Task<> CollectableItem::FlyToPicker()
{
    const CancellationToken token = _cancellationSource.Token();
    Transform& transform = GetTransform();
    // The picker's position is read anew each frame, so the item follows a moving one. If the
    // picker is destroyed, the item stops where it is and can be touched again.
    while (_pickTarget && SqrLength(_pickTarget->Position() - transform.Position()) > SqrPickDistance)
    {
        transform.SetPosition(MoveTowards(transform.Position(), _pickTarget->Position(), _followSpeed * Time::Delta()));
        co_await NextFrame(token);
    }
    if (_pickTarget)
        co_await GrantReward();
    else
        _isPicking = false;
}

Task<> CollectableItem::GrantReward()
{
    co_await _storeManager->TryReceiveReward(Reward());
    Release();
    OnInteractionStopped.Invoke(*this);
}

} // namespace Implementations::Arcade

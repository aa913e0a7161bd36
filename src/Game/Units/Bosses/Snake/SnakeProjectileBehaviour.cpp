/*
 * Flies a projectile to a fixed point, opens its kill box there and hands the instance back after
 * a delay. Launch sets the course, FixedUpdate carries it out, and _explode marks the time between
 * arrival and release, when the projectile stands still.
 */
#include "Game/Units/Bosses/Snake/SnakeProjectileBehaviour.h"

namespace Implementations
{

void SnakeProjectileBehaviour::Describe(Type<SnakeProjectileBehaviour>& type)
{
    type.Field("_killBoxAnimator", &SnakeProjectileBehaviour::_killBoxAnimator, Required)
        .Field("_movementSpeed", &SnakeProjectileBehaviour::_movementSpeed)
        .Field("_releaseTime", &SnakeProjectileBehaviour::_releaseTime);
}

void SnakeProjectileBehaviour::Launch(Vector3 startPoint, Vector3 targetPoint)
{
    SetMovementDirection(targetPoint - startPoint);
    _targetPoint = targetPoint;
    OnLaunched.Invoke();
}

void SnakeProjectileBehaviour::Release()
{
    // The instance is used again; with the flag still set, its next flight would never leave the
    // spot.
    _explode = false;
    ReleaseInstance();
}

void SnakeProjectileBehaviour::FixedUpdate()
{
    if (_explode)
        return;
    Transform& transform = GetTransform();
    // Compares squares, so the limit is a distance of 0.00001. MoveTowards does not overshoot, so
    // the explosion comes in the step after the arrival.
    if (SqrLength(_targetPoint - transform.Position()) < 1e-10f)
        Explode();
    // Still facing its flight, so that the kill box it opens lies along the shot.
    transform.SetPosition(MoveTowards(transform.Position(), _targetPoint, _movementSpeed * Time::Delta()));
    transform.SetRotation(LookRotation(MovementDirection()));
}

Task<> SnakeProjectileBehaviour::Explode()
{
    _killBoxAnimator->SetTrigger("Enable");
    // Set before the wait, so that the following fixed steps do not explode it again.
    _explode = true;
    OnHitted.Invoke();
    co_await Delay(static_cast<int>(_releaseTime * 1000));
    Release();
}

} // namespace Implementations

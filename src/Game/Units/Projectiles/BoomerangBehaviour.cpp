/*
 * Launch builds a curve from the points and starts the flight; each physics step then moves the
 * body further along it, until it reaches the end or strikes a surface.
 */
#include "Game/Units/Projectiles/BoomerangBehaviour.h"

namespace Game
{

void BoomerangBehaviour::SetMovementDirection(Vector3 /*direction*/)
{
    Log::Info("Can't change movement direction in BoomerangBehaviour!");
}

void BoomerangBehaviour::Launch(std::span<const Vector3> points)
{
    _path = BezierPath(points);
    _launched = true;
    OnLaunched.Invoke();
}

void BoomerangBehaviour::Vanish() const
{
    GetGameObject().SetActive(false);
    GetGameObject().Destroy();
}

void BoomerangBehaviour::FixedUpdate()
{
    if (!_launched)
        return;
    _distance += Time::Delta() * _velocity;
    // Distance becomes a share of the curve: 3 units along a length of 12 gives 0.25.
    const float progress = InverseLerp(0, _path.Length(), _distance);
    _rigidbody->MovePosition(_path.PointAt(progress));
    if (progress < 1)
        return;
    OnReturned.Invoke();
    Vanish();
}

void BoomerangBehaviour::OnCollisionEnter(const Collision& collision)
{
    // A target with health is hurt and flown through; one without health ends the flight.
    if (!IsTarget(collision.other) || TryHurt(collision.other))
        return;
    OnHitted.Invoke();
    Vanish();
}

} // namespace Game

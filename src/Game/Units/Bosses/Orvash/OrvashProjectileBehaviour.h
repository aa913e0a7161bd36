/*
 * Times the flight of a slash and turns it to face its course. Launch starts the countdown, and
 * either its end or an outside call leads to Release; a hit only raises OnHitted.
 */
#pragma once

#include "Game/Units/Bosses/ConjuredProjectile.h"

namespace Implementations
{

/// A slash that flies on through whatever it hurts, until its time is up.
class OrvashProjectileBehaviour final : public ::Game::ConjuredProjectile
{
public:
    void Launch(Vector3 direction) override
    {
        constexpr float FlightSeconds = 3;
        SetAutoDisable(FlightSeconds);
        ConjuredProjectile::Launch(direction);
        FaceForward();
    }

    void Release() override
    {
        // An early release must also end the countdown, or it would run on and release the
        // projectile during a later flight.
        _routine.Stop();
        ConjuredProjectile::Release();
    }

    void SetAutoDisable(float seconds)
    {
        // The new time replaces the old one. Launch sets its own, so another duration has to be
        // set after it.
        _routine.Stop();
        _routine = StartRoutine(ReleaseAfter(seconds));
    }

private:
    void OnTriggerEnter(Collider& other) override
    {
        if (Strike(other.GetGameObject()))
            OnHitted.Invoke();
    }

    void FaceForward() const
    {
        const Vector3 direction = MovementDirection();
        // The up vector is at right angles to both the course and Forward, so the direction must
        // not be parallel to Forward: the cross product would be zero.
        GetTransform().SetRotation(LookRotation(direction, glm::cross(Axis3::Forward, direction)));
    }

    Task<> ReleaseAfter(float seconds)
    {
        co_await DelaySeconds(seconds);
        Release();
    }

    Task<> _routine;
};

} // namespace Implementations

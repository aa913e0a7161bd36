#pragma once

#include "Engine/Paths/BezierPath.h"
#include "Game/Units/Projectiles/ContactProjectile.h"

namespace Game
{

/// Flies a curve through points, once: it is destroyed when it returns or strikes a surface.
class BoomerangBehaviour final : public SpinningProjectile
{
public:
    /// Refused: a boomerang follows its path.
    void SetMovementDirection(Vector3 direction) override;

    using SpinningProjectile::Launch;
    void Launch(std::span<const Vector3> points);
    /// Removes it, and tells nobody.
    void Vanish() const;

    Event<> OnReturned;

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

    BezierPath _path;
    float _distance = 0;
    bool _launched = false;
};

} // namespace Game

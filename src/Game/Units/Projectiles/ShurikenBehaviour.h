#pragma once

#include "Game/Units/Projectiles/ContactProjectile.h"

namespace Game
{

/// Pushed once, it flies until its first collision, and then stays in the scene, inactive.
class ShurikenBehaviour final : public SpinningProjectile
{
public:
    void Launch(Vector3 direction) override;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

} // namespace Game

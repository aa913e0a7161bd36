/*
 * Ties a particle effect to a rope by subscribing to the collider's cut event on Awake, after
 * which HandleCutting does the rest.
 */
#pragma once

#include "Game/Effects/ParticlesController.h"
#include "Game/Rope/RopeCollider.h"

namespace Implementations::Effects
{

class RopeEffects : public Game::Effects::ParticlesController
{
public:
    static void Describe(Type<RopeEffects>& type);

private:
    void Awake() override { _rope->OnCut.Subscribe(this, &RopeEffects::HandleCutting); }
    void HandleCutting();

    Ref<RopeCollider> _rope;
    Ref<ParticleSystem> _cutFX;
};

} // namespace Implementations::Effects

#pragma once

#include "Engine/Rendering/Renderer.h"
#include "Game/Effects/ParticlesController.h"
#include "Game/Units/Enemies/Frog/FrogBegaviour.h"

namespace Implementations::Effects
{

/// The glow of a frog that is about to burst, and the burst.
class FrogEffects final : public Game::Effects::ParticlesController
{
public:
    static void Describe(Type<FrogEffects>& type);

private:
    void Awake() override;
    void HandleExplosion();
    Task<> Glow();

    Ref<FrogBegaviour> _frog;
    Ref<ParticleSystem> _explousionFX;
    Ref<Renderer> _renderer;
    float _preparingSpeed = 0; // of the full glow, a second
    Color _preparedColor;
    Task<> _lastRoutine;
};

} // namespace Implementations::Effects

/*
 * Turns three events of the frog into visuals. OnPrepare starts a coroutine that blends the
 * emission colour frame by frame, OnAttack plays the burst, and OnDeath stops the coroutine kept
 * in `_lastRoutine`.
 */
#include "Game/Units/Enemies/Frog/FrogEffects.h"

namespace Implementations::Effects
{

void FrogEffects::Describe(Type<FrogEffects>& type)
{
    type.Field("_frog", &FrogEffects::_frog, Required)
        .Field("_explousionFX", &FrogEffects::_explousionFX, Required)
        .Field("_renderer", &FrogEffects::_renderer, Required)
        .Field("_preparingSpeed", &FrogEffects::_preparingSpeed)
        .Field("_preparedColor", &FrogEffects::_preparedColor);
}

void FrogEffects::Awake()
{
    _frog->OnAttack.Subscribe(this, &FrogEffects::HandleExplosion);
    _frog->OnDeath.Subscribe(this, [this] { _lastRoutine.Stop(); });
    _frog->OnPrepare.Subscribe(this, [this] { _lastRoutine = StartRoutine(Glow()); });
}

void FrogEffects::HandleExplosion()
{
    PlayParticles(_explousionFX);
    Transform& place = _explousionFX->GetTransform();
    // Detached, so that whatever happens to its former parent no longer moves or removes the
    // burst.
    place.SetParent(nullptr);
    place.SetRotation(FromToRotation(Axis3::Up, -Axis3::Forward));
}

Task<> FrogEffects::Glow()
{
    const Color start = _renderer->GetPropertyBlock().GetColor("_Emission");
    for (float progress = 0; progress < 1;)
    {
        // Scaled by frame time: a speed of 2 reaches the full colour in half a second.
        progress = MoveTowards(progress, 1, _preparingSpeed * Time::Delta());
        _renderer->Properties().SetColor("_Emission", Lerp(start, _preparedColor, progress));
        co_await NextFrame();
    }
}

} // namespace Implementations::Effects

#pragma once

#include "Engine/Engine.h"
#include "Engine/Rendering/Renderer.h"
#include "Game/Units/Health/Health.h"

namespace Implementations::Arcade
{

/// Flashes a renderer white at each hit.
class DamageEffect : public Component
{
public:
    static void Describe(Type<DamageEffect>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Flash();
    Task<> Fade();
    void SetWhiteness(float value) const { _renderer->Properties().SetFloat("_Whiteness", value); }

    Ref<Renderer> _renderer;
    Ref<Health> _health;
    float _speed = 1; // of the fade, a second
    Task<> _lastRoutine;
};

} // namespace Implementations::Arcade

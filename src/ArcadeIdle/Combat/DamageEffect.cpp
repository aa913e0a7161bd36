/*
 * A hit makes the renderer white, and a routine then lowers that whiteness to zero, a step each
 * frame. OnEnable starts from no whiteness and OnDisable stops listening.
 */
#include "ArcadeIdle/Combat/DamageEffect.h"

namespace Implementations::Arcade
{

void DamageEffect::Describe(Type<DamageEffect>& type)
{
    type.Field("_renderer", &DamageEffect::_renderer, Required)
        .Field("_health", &DamageEffect::_health, Required)
        .Field("_speed", &DamageEffect::_speed);
}

void DamageEffect::OnEnable()
{
    SetWhiteness(0);
    _health->OnDamageTaken.Subscribe(this, &DamageEffect::Flash);
}

void DamageEffect::OnDisable()
{
    if (_health)
        _health->OnDamageTaken.Unsubscribe(this);
}

void DamageEffect::Flash()
{
    // Two fades at once would write the same property in turn, and the older would darken the new
    // flash.
    _lastRoutine.Stop();
    _lastRoutine = StartRoutine(Fade());
}

Task<> DamageEffect::Fade()
{
    float whiteness = 1;
    while (whiteness > 0)
    {
        whiteness = MoveTowards(whiteness, 0, _speed * Time::Delta());
        SetWhiteness(whiteness);
        co_await NextFrame();
    }
}

} // namespace Implementations::Arcade

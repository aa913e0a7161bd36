/*
 * Keeps hit points between zero and the maximum and announces every accepted change through
 * events.
 */
#include "Game/Units/Health/Health.h"

void Health::Describe(Type<Health>& type)
{
    type.Field("_max", &Health::_max);
}

void Health::Setup(int maxHealth)
{
    _max = maxHealth;
    Restore();
}

void Health::Restore()
{
    _current = _max;
    OnChanged.Invoke(_max);
    OnHealthChanged.Invoke();
}

void Health::ChangeHealth(int amount, Ref<GameObject> source)
{
    if (_isImmortal || IsDead())
        return;
    // At 30 of 100, a hit of -50 is clamped to -30 and a heal of 90 to 70, while LastAttack keeps
    // the unclamped amount.
    _current += std::clamp(amount, -_current, _max - _current);
    _lastAttack = {source, amount};

    // Damage reactions rely on running before the death that OnOver starts.
    if (amount < 0)
        OnDamageTaken.Invoke();
    OnChanged.Invoke(amount);
    OnHealthChanged.Invoke();
    if (IsDead())
        OnOver.Invoke();
}

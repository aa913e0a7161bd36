#pragma once

#include "Game/Units/Enemies/Legacy/Enemy.h"

/// Lets content react to the death of an `Enemy`, which the effects and sound players of a `BaseEnemy` cannot hear.
class EnemyEvents final : public Component
{
public:
    static void Describe(Type<EnemyEvents>& type)
    {
        type.Field("_enemy", &EnemyEvents::_enemy, Required).Field("OnDeath", &EnemyEvents::OnDeath);
    }

    ActionList<> OnDeath;

private:
    void Awake() override
    {
        _enemy->OnDeath.Subscribe(this, [this] { OnDeath.Invoke(); });
    }

    Ref<Enemy> _enemy;
};

#pragma once

#include "Engine/Engine.h"

/// Marks what kills the player by touch.
class DeathDealer : public Component
{
public:
    static void Describe(Type<DeathDealer>& type) { type.Field("Damageable", &DeathDealer::Damageable); }

    bool Damageable = true;
};

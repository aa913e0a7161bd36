/*
 * Adds both money counters and the coin effect to the registry that the caller passes in.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Money/MoneyClaimFX.h"
#include "Game/UI/Money/UIMoneyCounter.h"

void RegisterMoneyTypes(TypeRegistry& types)
{
    types.Add<Implementations::UI::UIMoneyCounter>();
    types.Add<Implementations::UI::UIAnimatedMoneyCounter>();
    types.Add<Game::Effects::MoneyClaimFX>();
}

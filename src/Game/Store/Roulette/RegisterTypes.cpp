/*
 * Adds the item roulette, its reward window and its moving strip to the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/Roulette/ItemsRoulette.h"

void RegisterRouletteTypes(TypeRegistry& types)
{
    types.Add<Implementations::Inventory::ItemsRoulette>();
    types.Add<Implementations::UI::UIItemRawardWindow>();
    types.Add<Implementations::UI::UIRouletteView>();
}

/*
 * Adds the store's cells, content handlers and rarity visualizer to the registry; UIOfferCell and
 * UIWearableOfferCell are absent, being abstract bases that cannot be created.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/Cells/OfferCells.h"
#include "Game/Store/Cells/UIRewardRarityVisualizer.h"

void RegisterStoreCellTypes(TypeRegistry& types)
{
    types.Add<Implementations::UIHeroOfferCell>();
    types.Add<Implementations::UI::UIItemContentHandler>();
    types.Add<Implementations::UI::UIItemOfferCell>();
    types.Add<Implementations::UI::UIRewardRarityVisualizer>();
    types.Add<Implementations::UI::UIShardsContentHandler>();
    types.Add<Implementations::UI::UIWeaponOfferCell>();
}

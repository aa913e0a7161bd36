/*
 * Adds the six store tab types, among them both kinds of content section, to the registry that is
 * passed in.
 */
#include "Game/RegisterTypes.h"

#include "Game/Store/Tabs/ContentProviders.h"
#include "Game/Store/Tabs/UITab.h"

void RegisterStoreTabTypes(TypeRegistry& types)
{
    types.Add<Implementations::UI::UIContentController>();
    types.Add<Implementations::UI::UIContentProvider>();
    types.Add<Implementations::UI::UIPackContentProvider>();
    types.Add<Implementations::UI::UIShopTabVisualizer>();
    types.Add<Implementations::UI::UITab>();
    types.Add<Implementations::UI::UITabGroup>();
}

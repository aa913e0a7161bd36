/*
 * Adds the components used by windows to the type registry; RewardView and ItemRewardView are left
 * out because they are abstract and serve only as bases.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/Windows/BankRedirector.h"
#include "Game/UI/Windows/CommonWindow.h"
#include "Game/UI/Windows/RewardView.h"
#include "Game/UI/Windows/URLContainer.h"

void RegisterWindowsTypes(TypeRegistry& types)
{
    types.Add<Implementations::UI::CommonWindow>();
    types.Add<Implementations::UI::UIItemRewardView>();
    types.Add<Implementations::UI::CustomItemRewardView>();
    types.Add<Implementations::UI::RouletteItemView>();
    types.Add<Implementations::UI::BankScroller>();
    types.Add<Implementations::UI::BankRedirector>();
    types.Add<Implementations::URLContainer>();
}

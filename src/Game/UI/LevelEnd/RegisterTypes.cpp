/*
 * Adds the four components of the level's end to the registry that the caller passes in.
 */
#include "Game/RegisterTypes.h"

#include "Game/UI/LevelEnd/GetAdsReward.h"
#include "Game/UI/LevelEnd/UIBossWindow.h"
#include "Game/UI/LevelEnd/UILevelCommonReward.h"
#include "Game/UI/LevelEnd/UISkipReward.h"

void RegisterLevelEndTypes(TypeRegistry& types)
{
    types.Add<Implementations::UISkipReward>();
    types.Add<Implementations::GetAdsReward>();
    types.Add<Implementations::UI::UILevelCommonReward>();
    types.Add<Implementations::UI::UIBossWindow>();
}

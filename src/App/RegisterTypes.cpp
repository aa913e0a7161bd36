/*
 * Passes one registry through the registration function of each included module, from the engine
 * up to the arcade island, so that content can name the classes they add. A module whose function
 * is not called here contributes nothing through this entry point.
 */
#include "App/RegisterTypes.h"

#include "Advertisements/RegisterTypes.h"
#include "Analytics/RegisterTypes.h"
#include "ArcadeIdle/RegisterTypes.h"
#include "Assets/RegisterTypes.h"
#include "Engine/RegisterTypes.h"
#include "External/RegisterTypes.h"
#include "Game/RegisterTypes.h"
#include "Inventory/RegisterTypes.h"
#include "Purchases/RegisterTypes.h"
#include "Rewards/RegisterTypes.h"
#include "SaveSystem/RegisterTypes.h"
#include "Services/RegisterTypes.h"

void RegisterAppTypes(Engine::TypeRegistry& types)
{
    RegisterEngineTypes(types);
    RegisterExternalTypes(types);
    RegisterServicesTypes(types);
    RegisterSaveSystemTypes(types);
    RegisterAssetsTypes(types);
    RegisterAnalyticsTypes(types);
    RegisterAdvertisementsTypes(types);
    RegisterInventoryTypes(types);
    RegisterPurchasesTypes(types);
    RegisterRewardsTypes(types);
    RegisterGameTypes(types);
    RegisterArcadeIdleTypes(types);
}

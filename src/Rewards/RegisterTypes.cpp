#include "Rewards/RegisterTypes.h"

void RegisterRewardsTypes([[maybe_unused]] Engine::TypeRegistry& types)
{
}

/*
 * Enters the snake, its movement along the path, its projectile and the components that react to
 * it in the type registry.
 */
#include "Game/RegisterTypes.h"

#include "Game/Units/Bosses/Snake/SnakeParts.h"

void RegisterSnakeTypes(TypeRegistry& types)
{
    using namespace Implementations;
    types.Add<PlayerSnakeDetector>();
    types.Add<SnakeBehaviour>();
    types.Add<SnakeDeathDealer>();
    types.Add<SnakeDeathHandler>();
    types.Add<SnakeMovementController>();
    types.Add<SnakeProjectileBehaviour>();
    types.Add<Audio::SnakeAudioPlayer>();
    types.Add<Effects::SnakeEffects>();
    types.Add<UI::UISnakeProgressBar>();
}

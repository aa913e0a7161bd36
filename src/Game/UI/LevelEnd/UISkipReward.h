#pragma once

#include "Game/Levels/LevelManager.h"

namespace Implementations
{

/// Offers to skip a level once it has been lost often enough.
class UISkipReward : public Component
{
public:
    static void Describe(Type<UISkipReward>& type);
    void Construct(Game::Levels::LevelManager& levelManager);

    void SkipCurrentLevel() const { _levelManager->SkipLevel(); }

private:
    void HandleLevelFinish(bool won) const;

    Ref<GameObject> _target;
    int _losesToActive = 0;
    Ref<Game::Levels::LevelManager> _levelManager;
};

} // namespace Implementations

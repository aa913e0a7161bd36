#pragma once

#include "Engine/UI/RectTransform.h"
#include "Game/Systems/GameplayController.h"
#include "Game/UI/UIToggle.h"

namespace Game::UI
{

/// A row with an icon for each counted enemy. A death ticks off the first free icon of its kind.
class KillProgressBar : public Component
{
public:
    static void Describe(Type<KillProgressBar>& type);
    void Construct(GameplayController& gameplayController);

private:
    void HandleGameplayInitialization();
    void HandleEnemyDeath(const EnemyData& enemy);

    Ref<RectTransform> _container;
    float _maxWidth = 0;
    float _minWidth = 0;
    float _iconWidth = 125;
    OrderedMap<const GameObject*, std::vector<Ref<UIToggle>>> _toggles; ///< By icon template.
    size_t _listed = 0; ///< How many of the referee's records have been seen.
    Ref<GameplayController> _gameplayController;
};

} // namespace Game::UI

#pragma once

#include "Assets/AssetsManager.h"
#include "Assets/Contracts.h"
#include "Game/Levels/LevelManager.h"
#include "Game/UI/Menus/RateUsWindow.h"

namespace Implementations::UI
{

/// Decides, as it is created, whether to ask for a rating: once a day at most, and never in a run's first level.
class RateUsController : public Component
{
public:
    static void Describe(Type<RateUsController>& type);
    void Construct(Assets::AssetsManager& assetsManager, Game::Levels::LevelManager& levelManager,
                   UserParametersManager& userParameters, Game::SaveSystem::GameManager& gameManager);

    bool CheckVisualizationCondition() const;

    ActionList<> OnOpened;
    ActionList<> OnClosed;

private:
    void Awake() override;
    Task<> ObtainWindow();
    void HandleWindowsClosing();

    Assets::AddressableInstantiateContract<RateUsWindow> _windowPrefab;
    const UserParametersManager* _userParameters = nullptr;
    Game::SaveSystem::GameManager* _gameManager = nullptr;
    Assets::AssetsManager* _assetsManager = nullptr;
    Ref<Game::Levels::LevelManager> _levelManager;
};

} // namespace Implementations::UI

/*
 * Keeps a row of enemy icons in step with the gameplay controller. Initialization creates an icon
 * for each enemy record that has one, and files its toggle under the icon's template. A death
 * looks up the same template and checks one toggle there.
 */
#include "Game/UI/Bars/KillProgressBar.h"

namespace Game::UI
{

void KillProgressBar::Describe(Type<KillProgressBar>& type)
{
    type.Field("_container", &KillProgressBar::_container, Required)
        .Field("_maxWidth", &KillProgressBar::_maxWidth, Required)
        .Field("_minWidth", &KillProgressBar::_minWidth)
        .Field("_iconWidth", &KillProgressBar::_iconWidth)
        .Check([](const KillProgressBar& bar) { return bar._minWidth <= bar._maxWidth; },
               "_minWidth may not exceed _maxWidth");
}

void KillProgressBar::Construct(GameplayController& gameplayController)
{
    _gameplayController = gameplayController;
    gameplayController.OnInitialized.Subscribe(this, &KillProgressBar::HandleGameplayInitialization);
    gameplayController.OnEnemyDead.Subscribe(this, &KillProgressBar::HandleEnemyDeath);
    // The event may have been raised before this subscription, so the row is then filled at once.
    if (gameplayController.Initialized())
        HandleGameplayInitialization();
}

void KillProgressBar::HandleGameplayInitialization()
{
    const std::vector<const EnemyData*>& enemies = _gameplayController->EnemyConfigs();
    // _listed outlives the call, so a repeated call adds only new records: with 3 seen and 5
    // present, it handles indices 3 and 4.
    for (; _listed < enemies.size(); ++_listed)
    {
        const Template<>& icon = enemies[_listed]->GameplayIconPrefab();
        if (icon.IsSet())
            _toggles[&icon.Source()].emplace_back(
                icon.Instantiate(&_container->GetTransform()).RequireComponent<UIToggle>());
    }
    // With an icon width of 125, 4 records ask for 500, which a _maxWidth of 400 cuts to 400.
    // std::clamp needs _minWidth <= _maxWidth, which the check in Describe demands.
    _container->SetWidth(std::clamp(static_cast<float>(enemies.size()) * _iconWidth, _minWidth, _maxWidth));
}

void KillProgressBar::HandleEnemyDeath(const EnemyData& enemy)
{
    if (!enemy.GameplayIconPrefab().IsSet())
        return;
    const std::vector<Ref<UIToggle>>& icons = _toggles[&enemy.GameplayIconPrefab().Source()];
    // Enemies that share a template share its icons, so any unchecked one will do. If none is
    // left, the death changes nothing.
    const auto free = std::ranges::find_if(icons, [](const Ref<UIToggle>& icon) { return !icon->Checked(); });
    if (free != icons.end())
        (*free)->Check();
}

} // namespace Game::UI

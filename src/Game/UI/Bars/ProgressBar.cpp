/*
 * Drives a fill bar from a health component: EntityHealthBar subscribes as it awakes, and each
 * change sets the fill and the container's visibility.
 */
#include "Game/UI/Bars/ProgressBar.h"

namespace Game::UI
{

void ProgressBar::Describe(Type<ProgressBar>& type)
{
    type.Field("targetBar", &ProgressBar::targetBar, Required);
}

void EntityHealthBar::Describe(Type<EntityHealthBar>& type)
{
    type.Base<ProgressBar>()
        .Field("_health", &EntityHealthBar::_health, Required)
        .Field("_container", &EntityHealthBar::_container, Required);
}

void EntityHealthBar::Awake()
{
    _health->OnHealthChanged.Subscribe(this, &EntityHealthBar::HandleHealthChange);
}

void EntityHealthBar::HandleHealthChange()
{
    // Current health as a share of the maximum: 25 of 100 fills 0.25.
    SetAmount(0, _health->MaxHealth(), _health->CurrentHealth());
    _container->SetActive(_health->CurrentHealth() > 0);
}

} // namespace Game::UI

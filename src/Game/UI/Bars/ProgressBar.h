#pragma once

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Game/Units/Health/IHealth.h"

namespace Game::UI
{

/// Base of the fill bars.
class ProgressBar : public Component
{
public:
    static void Describe(Type<ProgressBar>& type);

    void SetAmount(float amount) { targetBar->SetFillAmount(amount); }
    /// Empty when the two bounds are equal.
    void SetAmount(float minVal, float maxVal, float amount) { SetAmount(InverseLerp(minVal, maxVal, amount)); }

protected:
    Ref<Image> targetBar;
};

/// Follows a health, and hides once that is gone.
class EntityHealthBar : public ProgressBar
{
public:
    static void Describe(Type<EntityHealthBar>& type);

protected:
    void Awake() override;
    virtual void HandleHealthChange();

    Ref<IHealth> _health;
    Ref<GameObject> _container;
};

} // namespace Game::UI

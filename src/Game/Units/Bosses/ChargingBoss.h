/*
 * Holds a boss back until his level has started, and carries the events of his charge to a bar.
 * Update and FixedUpdate reach BaseEnemy only while the level manager reports a started level. A
 * derived boss raises the events through the Trigger methods and SetAttackProgress, and ChargeBar
 * answers them by showing, hiding and filling.
 */
#pragma once

#include "Assets/AssetsManager.h"
#include "Game/Levels/LevelManager.h"
#include "Game/UI/Bars/ProgressBar.h"
#include "Game/Units/Enemies/BaseEnemy.h"

namespace Game
{

/// A boss that waits for the level to start, and charges each attack where the player can see it.
class ChargingBoss : public BaseEnemy
{
public:
    static void Describe(Type<ChargingBoss>& type) { type.Base<BaseEnemy>(); }

    // Has to run before the first Update, which reads the level manager without a check.
    void Construct(Implementations::Assets::AssetsManager& assetsManager, Levels::LevelManager& levelManager)
    {
        _assetsManager = &assetsManager;
        _levelManager = levelManager;
    }

    void TriggerPreparingStart() const { OnPreparingStarted.Invoke(); }
    void TriggerPreparingFinish() const { OnPreparingFinished.Invoke(); }
    void SetAttackProgress(float progress) const { OnAttackProgressChanged.Invoke(progress); }
    /// The centre of the hero's body.
    Vector3 PlayerPosition() const { return _playerDetector->GetPlayerTransform().Position(); }

    Event<> OnPreparingStarted;
    Event<> OnPreparingFinished;
    Event<float> OnAttackProgressChanged;

protected:
    Implementations::Assets::AssetsManager* _assetsManager = nullptr;
    Ref<Levels::LevelManager> _levelManager;

private:
    // Final, so that no derived boss can step round the wait.
    void Update() final
    {
        if (_levelManager->LevelStarted())
            BaseEnemy::Update();
    }

    void FixedUpdate() final
    {
        if (_levelManager->LevelStarted())
            BaseEnemy::FixedUpdate();
    }
};

namespace UI
{

/// Shows and fills while its boss charges.
class ChargeBar : public ProgressBar
{
public:
    static void Describe(Type<ChargeBar>& type)
    {
        type.Base<ProgressBar>()
            .Field("_boss", &ChargeBar::_boss, Required)
            .Field("_container", &ChargeBar::_container, Required);
    }

private:
    void Awake() override
    {
        // Used for death too, as a boss killed in mid-charge need not have raised
        // OnPreparingFinished.
        const auto hide = [this] { _container->SetActive(false); };
        _boss->OnPreparingStarted.Subscribe(this, [this] { _container->SetActive(true); });
        _boss->OnPreparingFinished.Subscribe(this, hide);
        _boss->OnDeath.Subscribe(this, hide);
        // Showing the bar leaves its fill alone, so a boss sends 0 himself when a new charge
        // starts.
        _boss->OnAttackProgressChanged.Subscribe(this, [this](float progress) { SetAmount(progress); });
    }

    Ref<ChargingBoss> _boss;
    Ref<GameObject> _container;
};

} // namespace UI

} // namespace Game

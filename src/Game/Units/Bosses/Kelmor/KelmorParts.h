/*
 * Ties two bars and an audio player to Kelmor's events. When he turns into a fireball, both bars
 * hide and the roar starts; when he turns human, the bars return and the roar stops. His death
 * hides both bars.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/UI/Bars/ProgressBar.h"
#include "Game/Units/Bosses/Kelmor/KelmorBossBehaviour.h"

namespace Game::UI
{

/// Hidden while the boss cannot be hurt.
class BossHealthBar final : public EntityHealthBar
{
public:
    static void Describe(Type<BossHealthBar>& type)
    {
        type.Base<EntityHealthBar>().Field("_enemy", &BossHealthBar::_enemy, Required);
    }

private:
    void Awake() override
    {
        EntityHealthBar::Awake();
        // Both changes of form pass through ToggleImmortal, so turning human sends false and
        // brings the bar back.
        _enemy->OnImmortalChanges.Subscribe(this, [this](bool immortal) { _container->SetActive(!immortal); });
        // Death does not make him immortal, so it needs a handler of its own.
        _enemy->OnDeath.Subscribe(this, [this] { _container->SetActive(false); });
    }

    Ref<KelmorBossBehaviour> _enemy;
};

/// The charge of the next dash.
class UIBossAttackProgressBar final : public ProgressBar
{
public:
    static void Describe(Type<UIBossAttackProgressBar>& type)
    {
        type.Base<ProgressBar>()
            .Field("_boss", &UIBossAttackProgressBar::_boss, Required)
            .Field("_container", &UIBossAttackProgressBar::_container, Required);
    }

private:
    void Awake() override
    {
        const auto hide = [this] { _container->SetActive(false); };
        // He is human while idle as well as while charging, so the bar is up before a charge
        // begins.
        _boss->OnBecameHuman.Subscribe(this, [this] { _container->SetActive(true); });
        _boss->OnBecameFireball.Subscribe(this, hide);
        _boss->OnDeath.Subscribe(this, hide);
        // The aggro state sends 0 as it exits, so the bar is already empty when he next turns
        // human.
        _boss->OnAttackProgressChanged.Subscribe(this, [this](float progress) { SetAmount(progress); });
    }

    Ref<KelmorBossBehaviour> _boss;
    Ref<GameObject> _container;
};

} // namespace Game::UI

namespace Implementations::Audio
{

/// Roars for as long as the boss is a fireball.
class KelmorBossAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<KelmorBossAudioPlayer>& type)
    {
        type.Base<SimpleAudioPlayer>().Field("_boss", &KelmorBossAudioPlayer::_boss, Required);
    }

private:
    void Awake() override
    {
        _boss->OnBecameFireball.Subscribe(this, &KelmorBossAudioPlayer::Play);
        // The key is read when the event fires, not here. Entering idle turns him human too, so
        // this can run before any roar.
        _boss->OnBecameHuman.Subscribe(this, [this] { Manager().StopAll(_lastKey); });
    }

    Ref<::Game::KelmorBossBehaviour> _boss;
};

} // namespace Implementations::Audio

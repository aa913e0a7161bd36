/*
 * Plays one sound per wound and two at death, all driven by one enemy's events. The fields named
 * as handlers are audio keys passed to PlayKey. Subscriptions are made on enable and dropped on
 * disable, so a disabled player does not react to the enemy.
 */
#pragma once

#include "Game/Audio/AudioPlayer.h"
#include "Game/Units/Enemies/BaseEnemy.h"

namespace Implementations::Audio
{

/// The rider's wounds, and the death of rider and owl.
class BrennixAudioPlayer final : public SimpleAudioPlayer
{
public:
    static void Describe(Type<BrennixAudioPlayer>& type)
    {
        type.Base<SimpleAudioPlayer>()
            .Field("_enemy", &BrennixAudioPlayer::_enemy, Required)
            .Field("_enemyDeathHandler", &BrennixAudioPlayer::_enemyDeathHandler)
            .Field("_owlDeathHandler", &BrennixAudioPlayer::_owlDeathHandler)
            .Field("_enemyHitHandler", &BrennixAudioPlayer::_enemyHitHandler);
    }

private:
    void OnEnable() override
    {
        _enemy->OnDeath.Subscribe(this, [this] { PlayKey(_enemyDeathHandler); });
        // The owl's sound has a key of its own but shares the rider's death event.
        _enemy->OnDeath.Subscribe(this, [this] { PlayKey(_owlDeathHandler); });
        _enemy->OnDamaged.Subscribe(this, [this] { PlayKey(_enemyHitHandler); });
    }

    void OnDisable() override
    {
        _enemy->OnDeath.Unsubscribe(this);
        _enemy->OnDamaged.Unsubscribe(this);
    }

    Ref<::Game::BaseEnemy> _enemy;
    AudioKey _enemyDeathHandler;
    AudioKey _owlDeathHandler;
    AudioKey _enemyHitHandler;
};

} // namespace Implementations::Audio

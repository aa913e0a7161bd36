/*
 * Plays the frog's sounds in answer to its events and its animation clips. Subscriptions are made
 * on enable and dropped on disable, so a player switched off and on again does not sound twice.
 * Footsteps come as named animation messages, the other sounds from enemy events.
 */
#include "Game/Units/Enemies/Frog/FrogAudioPlayer.h"

namespace Implementations::Audio
{

void FrogAudioPlayer::Describe(Type<FrogAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_enemy", &FrogAudioPlayer::_enemy, Required)
        .Field("_eventsListener", &FrogAudioPlayer::_eventsListener, Required)
        .Field("_enemyDeathHandler", &FrogAudioPlayer::_enemyDeathHandler)
        .Field("_enemyExplousionHandler", &FrogAudioPlayer::_enemyExplousionHandler)
        .Field("_enemyHitHandler", &FrogAudioPlayer::_enemyHitHandler)
        .Field("_enemyPreparingHandler", &FrogAudioPlayer::_enemyPreparingHandler)
        .Field("_footstepHandler", &FrogAudioPlayer::_footstepHandler);
}

void FrogAudioPlayer::OnEnable()
{
    _enemy->OnDeath.Subscribe(this, [this] { PlayKey(_enemyDeathHandler); });
    _enemy->OnAttack.Subscribe(this, [this] { PlayKey(_enemyExplousionHandler); });
    _enemy->OnDamaged.Subscribe(this, [this] { PlayKey(_enemyHitHandler); });
    _enemy->OnPrepare.Subscribe(this, [this] { PlayKey(_enemyPreparingHandler); });
    _eventsListener->OnEventReceived.Subscribe(this, &FrogAudioPlayer::HandleAnimationEvent);
}

void FrogAudioPlayer::OnDisable()
{
    // The enemy may be gone before this player is disabled, and then there are no events to
    // unsubscribe from.
    if (!_enemy)
        return;
    _enemy->OnDeath.Unsubscribe(this);
    _enemy->OnAttack.Unsubscribe(this);
    _enemy->OnDamaged.Unsubscribe(this);
    _enemy->OnPrepare.Unsubscribe(this);
    _eventsListener->OnEventReceived.Unsubscribe(this);
}

void FrogAudioPlayer::HandleAnimationEvent(const std::string& message) const
{
    // A clip can still send footsteps after death, so those of a dead frog are dropped.
    if (message == "Footstep" && !_enemy->IsDead())
        PlayKey(_footstepHandler);
}

} // namespace Implementations::Audio

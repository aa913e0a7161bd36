/*
 * Ties game events to sounds: each player subscribes to one source and plays the key set for the
 * event through PlayKey. Those for units and the player subscribe in OnEnable and unsubscribe in
 * OnDisable, so they are silent while disabled. The players for destroyables and purchases
 * subscribe once in Awake. Two cases choose further: the player's death may have its own key, and
 * footsteps are filtered by clip weight.
 */
#include "ArcadeIdle/Audio/AudioPlayers.h"

#include "ArcadeIdle/Units/Enemies/CommonEnemyBehaviour.h"
#include "Game/Audio/AudioManager.h"

namespace Implementations::Arcade::Audio
{

void UnitAudioPlayer::Describe(Type<UnitAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_unit", &UnitAudioPlayer::_unit, Required)
        .Field("_hitSound", &UnitAudioPlayer::_hitSound)
        .Field("_deathSound", &UnitAudioPlayer::_deathSound);
}

void UnitAudioPlayer::OnEnable()
{
    // The lambdas are subscribed with this as their owner, which is what lets OnDisable remove
    // them without keeping a handle.
    _unit->OnDamageTaken.Subscribe(this, [this] { PlayKey(_hitSound); });
    _unit->OnDied.Subscribe(this, [this] { PlayKey(_deathSound); });
}

void UnitAudioPlayer::OnDisable()
{
    // The unit may be gone by the time this component is disabled, and then there is nothing to
    // unsubscribe from.
    if (!_unit)
        return;
    _unit->OnDamageTaken.Unsubscribe(this);
    _unit->OnDied.Unsubscribe(this);
}

void CommonEnemyAudioPlayer::Describe(Type<CommonEnemyAudioPlayer>& type)
{
    type.Base<UnitAudioPlayer>().Field("_agroSound", &CommonEnemyAudioPlayer::_agroSound);
}

void CommonEnemyAudioPlayer::OnEnable()
{
    UnitAudioPlayer::OnEnable();
    // The agro event exists only on CommonEnemyBehaviour. For another kind of unit the cast gives
    // null, and the hit and death sounds of the base still work.
    if (auto* enemy = dynamic_cast<CommonEnemyBehaviour*>(_unit.Get()))
        enemy->OnAgroTriggered.Subscribe(this, [this] { PlayKey(_agroSound); });
}

void CommonEnemyAudioPlayer::OnDisable()
{
    UnitAudioPlayer::OnDisable();
    // A cast from null gives null as well, so this also covers a unit that is already gone,
    // without a guard of its own.
    if (auto* enemy = dynamic_cast<CommonEnemyBehaviour*>(_unit.Get()))
        enemy->OnAgroTriggered.Unsubscribe(this);
}

void PlayerAudioPlayer::Describe(Type<PlayerAudioPlayer>& type)
{
    // Content uses this name rather than that of the class, so changing it would break content
    // that refers to it.
    type.Name("ArcadePlayerAudioPlayer")
        .Base<SimpleAudioPlayer>()
        .Field("_player", &PlayerAudioPlayer::_player, Required)
        .Field("_hitSound", &PlayerAudioPlayer::_hitSound)
        .Field("_deathSound", &PlayerAudioPlayer::_deathSound)
        .Field("_dashSound", &PlayerAudioPlayer::_dashSound)
        .Field("_upgradeSound", &PlayerAudioPlayer::_upgradeSound);
}

void PlayerAudioPlayer::OnEnable()
{
    _player->OnDamageTaken.Subscribe(this, [this] { PlayKey(_hitSound); });
    _player->OnDied.Subscribe(this, &PlayerAudioPlayer::HandleDeath);
    _player->Stats().OnStatUpgraded.Subscribe(this, [this] { PlayKey(_upgradeSound); });
    _player->OnDash.Subscribe(this, [this] { PlayKey(_dashSound); });
}

void PlayerAudioPlayer::OnDisable()
{
    if (!_player)
        return;
    _player->OnDamageTaken.Unsubscribe(this);
    _player->OnDied.Unsubscribe(this);
    // The stats are reached through the player, so this too depends on the guard above.
    _player->Stats().OnStatUpgraded.Unsubscribe(this);
    _player->OnDash.Unsubscribe(this);
}

void PlayerAudioPlayer::HandleDeath() const
{
    // A deathKey that is set replaces _deathSound and goes straight to the audio manager;
    // _deathSound is the fallback.
    if (deathKey.empty())
        PlayKey(_deathSound);
    else
        Manager().Play(deathKey);
}

void FootstepAudioPlayer::Describe(Type<FootstepAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_listener", &FootstepAudioPlayer::_listener, Required)
        .Field("_stepSound", &FootstepAudioPlayer::_stepSound);
}

void FootstepAudioPlayer::HandleEvent(const AnimationEvent& event) const
{
    // In a blend of 0.7 and 0.3 only the first clip sounds. The comparison is strict, so at
    // exactly 0.5 each neither does, and a step is never doubled.
    if (event.clipWeight > 0.5f && event.stringParameter == "Step")
        PlayKey(_stepSound);
}

void DestroyableAudioPlayer::Describe(Type<DestroyableAudioPlayer>& type)
{
    type.Name("ArcadeDestroyableAudioPlayer")
        .Base<SimpleAudioPlayer>()
        .Field("_destroyable", &DestroyableAudioPlayer::_destroyable, Required)
        .Field("_destroySound", &DestroyableAudioPlayer::_destroySound);
}

void DestroyableAudioPlayer::Awake()
{
    // Subscribed once and not tied to being enabled, unlike the players for units.
    _destroyable->OnDestroyed.Subscribe(this, [this] { PlayKey(_destroySound); });
}

void DiscoverableAudioPlayer::Describe(Type<DiscoverableAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_discoverable", &DiscoverableAudioPlayer::_discoverable, Required)
        .Field("_discoverSound", &DiscoverableAudioPlayer::_discoverSound);
}

void DiscoverableAudioPlayer::HandleDiscovery() const
{
    // Asked at each discovery rather than at subscription, so the same listener falls silent
    // during the level's start and sounds afterwards.
    if (_levelManager->Initialized())
        PlayKey(_discoverSound);
}

void PurchasableDiscoverAudioPlayer::Describe(Type<PurchasableDiscoverAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_provider", &PurchasableDiscoverAudioPlayer::_provider, Required)
        .Field("_dropSound", &PurchasableDiscoverAudioPlayer::_dropSound);
}

void PurchasableDiscoverAudioPlayer::Awake()
{
    // Plays on each change of the amount, without looking at its size or direction.
    _provider->OnAmountChanged.Subscribe(this, [this] { PlayKey(_dropSound); });
}

} // namespace Implementations::Arcade::Audio

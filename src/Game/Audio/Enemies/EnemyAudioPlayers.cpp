/*
 * Ties sounds to the events of enemies, projectiles and shields, and to animation events. The
 * enemy and projectile players subscribe while they are enabled and play separate keys, whereas
 * the shield players subscribe once on waking and play their inherited key. The rolling player
 * turns two events into a flag that its update reads each frame. The footstep player owns no
 * sound: it finds another player by the event's text and asks that one to play.
 */
#include "Game/Audio/Enemies/EnemyAudioPlayers.h"

#include "Game/Units/Enemies/Sentinels/RollingEnemyBehaviour.h"
#include "Game/Units/Health/Shield.h"
#include "Game/Units/Projectiles/ProjectileBehaviour.h"

namespace Implementations::Audio
{

void EnemyAudioPlayer::Describe(Type<EnemyAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_enemy", &EnemyAudioPlayer::_enemy, Required)
        .Field("_enemyAttackHandler", &EnemyAudioPlayer::_enemyAttackHandler)
        .Field("_enemyDeathHandler", &EnemyAudioPlayer::_enemyDeathHandler)
        .Field("_enemyHitHandler", &EnemyAudioPlayer::_enemyHitHandler);
}

void EnemyAudioPlayer::OnEnable()
{
    // `PlayKey` does not keep track of these sounds, so the inherited Pause and Stop do not reach
    // them.
    _enemy->OnAttack.Subscribe(this, [this] { PlayKey(_enemyAttackHandler); });
    _enemy->OnDeath.Subscribe(this, [this] { PlayKey(_enemyDeathHandler); });
    _enemy->OnDamaged.Subscribe(this, [this] { PlayKey(_enemyHitHandler); });
}

void EnemyAudioPlayer::OnDisable()
{
    // The enemy may already be gone when this player is disabled.
    if (!_enemy)
        return;
    _enemy->OnAttack.Unsubscribe(this);
    _enemy->OnDeath.Unsubscribe(this);
    _enemy->OnDamaged.Unsubscribe(this);
}

void ProjectileAudioPlayer::Describe(Type<ProjectileAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>()
        .Field("_projectile", &ProjectileAudioPlayer::_projectile, Required)
        .Field("_launchSound", &ProjectileAudioPlayer::_launchSound)
        .Field("_hitSound", &ProjectileAudioPlayer::_hitSound);
}

void ProjectileAudioPlayer::OnEnable()
{
    _projectile->OnLaunched.Subscribe(this, [this] { PlayKey(_launchSound); });
    _projectile->OnHitted.Subscribe(this, [this] { PlayKey(_hitSound); });
}

void ProjectileAudioPlayer::OnDisable()
{
    if (!_projectile)
        return;
    _projectile->OnLaunched.Unsubscribe(this);
    _projectile->OnHitted.Unsubscribe(this);
}

void ShieldAudioPlayer::Describe(Type<ShieldAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>().Field("_shield", &ShieldAudioPlayer::_shield, Required);
}

void ShieldAudioPlayer::Awake()
{
    _shield->OnHitted.Subscribe(this, &ShieldAudioPlayer::Play);
}

void MultipleShieldsAudioPlayer::Describe(Type<MultipleShieldsAudioPlayer>& type)
{
    type.Base<SimpleAudioPlayer>().Field("_shield", &MultipleShieldsAudioPlayer::_shield);
}

void MultipleShieldsAudioPlayer::Awake()
{
    // The shields share one key, and an empty list subscribes to nothing.
    for (const Ref<Shield>& shield : _shield)
        shield->OnHitted.Subscribe(this, &MultipleShieldsAudioPlayer::Play);
}

void RollingEnemyAudio::Describe(Type<RollingEnemyAudio>& type)
{
    type.Base<RapidAudioPlayer>().Field("_rolling", &RollingEnemyAudio::_rolling, Required);
}

void RollingEnemyAudio::Awake()
{
    // Only the flag is set here; the sound itself starts in Update.
    _rolling->OnBeacmeWheel.Subscribe(this, [this] { _play = true; });
    _rolling->OnBeacmeHuman.Subscribe(this, &RollingEnemyAudio::HandleBecomingHuman);
}

void RollingEnemyAudio::Update()
{
    // The base ticks the stopwatch that limits the play rate, so without this call its time would
    // not advance.
    RapidAudioPlayer::Update();
    // Asked every frame, though the base lets through at most one play in each interval. At a rate
    // of 0.5 seconds and 60 frames a second, that is about one call in 30.
    if (_play)
        Play();
}

void RollingEnemyAudio::HandleBecomingHuman()
{
    // If the flag stayed set, the next Update would start the sound again.
    _play = false;
    Stop();
}

void FootestepAudioPlayer::EventSound::Describe(Type<EventSound>& type)
{
    type.Field("_key", &EventSound::_key).Field("_player", &EventSound::_player, Required);
}

void FootestepAudioPlayer::Describe(Type<FootestepAudioPlayer>& type)
{
    type.Field("_sounds", &FootestepAudioPlayer::_sounds)
        .Action("TriggerFootstep", &FootestepAudioPlayer::TriggerFootstep)
        .Check(&HasDistinctKeys, "a key may have only one sound");
}

void FootestepAudioPlayer::TriggerFootstep(const AnimationEvent& animEvent) const
{
    const EventSound* sound = Find(animEvent.stringParameter);
    // In a blend of 0.7 and 0.3 only the first clip is heard; at 0.5 each, neither is. A key
    // without an entry is silent too.
    if (sound != nullptr && animEvent.clipWeight > 0.5f)
        sound->Player().Play();
}

const FootestepAudioPlayer::EventSound* FootestepAudioPlayer::Find(const std::string& key) const
{
    // Gives the address of the first match inside `_sounds`, which holds only while the vector is
    // unchanged. The check below compares these addresses.
    const auto found = std::ranges::find(_sounds, key, &EventSound::Key);
    return found != _sounds.end() ? &*found : nullptr;
}

bool FootestepAudioPlayer::HasDistinctKeys(const FootestepAudioPlayer& player)
{
    // Each entry must be the one that `Find` returns for its key. With keys a, b, a, the third
    // entry finds the first, the addresses differ and the check fails. An empty list passes.
    return std::ranges::all_of(player._sounds,
                               [&](const EventSound& sound) { return player.Find(sound.Key()) == &sound; });
}

} // namespace Implementations::Audio

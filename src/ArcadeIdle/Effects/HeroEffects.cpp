/*
 * Plays the hero's particles for stat upgrades and boosts. PlayerEffects listens while enabled and
 * plays one effect at each upgrade. BoosterFX listens from Awake on, shows the effect filed for a
 * boost's stat and hides it when the boost goes. Its added-boost handler and OnEnable both go
 * through Show, where the HeldEffect of that id sorts out repeated calls.
 */
#include "ArcadeIdle/Effects/HeroEffects.h"

namespace Implementations::Arcade::Effects
{

void PlayerEffects::Describe(Type<PlayerEffects>& type)
{
    type.Name("ArcadePlayerEffects")
        .Field("_player", &PlayerEffects::_player, Required)
        .Field("_upgradeParticles", &PlayerEffects::_upgradeParticles);
}

void PlayerEffects::OnEnable()
{
    _player->Stats().OnStatUpgraded.Subscribe(this, [this] { PlayParticles(_upgradeParticles); });
}

void PlayerEffects::OnDisable()
{
    if (_player)
        _player->Stats().OnStatUpgraded.Unsubscribe(this);
}

void BoosterFX::Construct(Assets::AssetsManager& assetsManager, BoostsManager& boostsManager, StatsConfig& statsConfig)
{
    _assetsManager = &assetsManager;
    _boostsManager = boostsManager;
    _statsConfig = &statsConfig;
}

void BoosterFX::Awake()
{
    _boostsManager->OnBoostAdded.Subscribe(this, [this](const TemproraryBoost& boost)
                                           { Show(std::string(boost.Stat().ID())); });
    _boostsManager->OnBoostRemoved.Subscribe(this, &BoosterFX::HandleBoostRemoved);
}

// A respawn switches the hero off and on, which hands back the effects of boosts that go on.
void BoosterFX::OnEnable()
{
    for (const auto& [stat, contract] : _particles)
    {
        if (_boostsManager->GetBoost(stat->ID()) != nullptr)
            Show(stat->ID());
    }
}

void BoosterFX::OnDestroy()
{
    for (const auto& [stat, contract] : _particles)
        _assetsManager->RevokeAsset(contract);
}

// The id is a copy because it is read again after the wait, when the caller's string may be gone.
Task<> BoosterFX::Show(std::string id)
{
    const auto entry = std::ranges::find(_particles, id, [](const auto& pair) { return pair.first->ID(); });
    if (entry == _particles.end() || _statsConfig->GetStatByID(id) == nullptr)
        co_return;
    // The first use of an id creates its entry. Entries of a std::map keep their address, so
    // others may be added during the wait.
    if (co_await _activeParticles[id].Show(_assetsManager, &entry->second))
        Log::Info("{} added.", id);
}

void BoosterFX::HandleBoostRemoved(const TemproraryBoost& boost)
{
    const std::string_view id = boost.Stat().ID();
    Log::Info("{} ready to delete.", id);
    // Hide also cancels an effect still on its way, but returns false then, so no removal is
    // logged.
    if (const auto active = _activeParticles.find(id); active != _activeParticles.end() && active->second.Hide())
        Log::Info("{} removed.", id);
}

} // namespace Implementations::Arcade::Effects

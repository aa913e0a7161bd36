/*
 * Keeps the chosen hero and blade, with some bookkeeping, in step with the save record. The
 * constructor starts from the configured choices, signs up for saving and loads the current record
 * at once, so an object that has been built is ready to read. Setters change an id and raise an
 * event, while loading changes the ids silently. The installer binds the manager together with its
 * config.
 */
#include "Game/UserParameters/UserParametersManager.h"

using Implementations::Inventory::CharacterSkinData;
using Implementations::Inventory::WeaponItemData;

void UserParametersConfig::Describe(Type<UserParametersConfig>& type)
{
    type.Field("_startCharacterSkin", &UserParametersConfig::_startCharacterSkin, Required)
        .Field("_startWeaponSkin", &UserParametersConfig::_startWeaponSkin, Required)
        .Field("_noAdsItem", &UserParametersConfig::_noAdsItem, Required);
}

UserParametersManager::UserParametersManager(Game::SaveSystem::GameManager& gameManager,
                                             Game::SaveSystem::SaveManager& saveManager,
                                             const Implementations::Inventory::InventoryManager& inventory,
                                             const Implementations::Inventory::ItemsManager& items,
                                             const UserParametersConfig& config)
    : _inventory(inventory), _items(items), _config(config), _characterSkinID(config.StartCharacterSkin().ID()),
      _weaponSkinID(config.StartWeaponSkin().ID())
{
    gameManager.AddSaveable(*this);
    // Comes after the start ids are set, since a saved id that fails its check leaves them
    // standing. The inventory must already hold its items here, because ownership is asked of it.
    LoadFromSaveData(*saveManager.ActualData());
}

void UserParametersManager::SetCharacterSkin(const CharacterSkinData* data)
{
    if (data != nullptr)
        _characterSkinID = data->ID();
    OnCharacterSkinChanged.Invoke();
}

void UserParametersManager::SetWeapon(const WeaponItemData* weaponData)
{
    if (weaponData != nullptr)
        _weaponSkinID = weaponData->ID();
    OnWeaponChanged.Invoke();
}

void UserParametersManager::PopulateSaveData(Game::SaveSystem::SaveData& record)
{
    // The whole block is replaced, so a field left out here would be saved with its default. A new
    // one needs a line both here and in LoadFromSaveData.
    record.playerParameters = {.cachedShardsToDrop = cachedShardsToDrop,
                               .characterSkinID = _characterSkinID,
                               .weaponSkinID = _weaponSkinID,
                               .lastRatingTime = ToIso8601(lastRatingTime),
                               .rateUsShowCount = rateUsShowCount,
                               .appRated = appRated};
}

void UserParametersManager::LoadFromSaveData(const Game::SaveSystem::SaveData& record)
{
    const Game::SaveSystem::PlayerParameters& saved = record.playerParameters;
    // An id that names no hero or no blade would leave the player without one; and one that the inventory lacks,
    // its file lost or older than this record, would let him wear what he does not own: both keep the start one.
    if (IsOwned<CharacterSkinData>(saved.characterSkinID))
        _characterSkinID = saved.characterSkinID;
    // On a later load, a failed check keeps the id held at that moment, which need not be the
    // start one.
    if (IsOwned<WeaponItemData>(saved.weaponSkinID))
        _weaponSkinID = saved.weaponSkinID;
    cachedShardsToDrop = saved.cachedShardsToDrop;
    // Text that does not parse keeps the present time; on the first load that is 24 hours before
    // construction.
    lastRatingTime = ParseIso8601(saved.lastRatingTime).value_or(lastRatingTime);
    rateUsShowCount = saved.rateUsShowCount;
    appRated = saved.appRated;
}

void UserParametersManagerInstaller::Describe(Type<UserParametersManagerInstaller>& type)
{
    type.Base<Installer>().Field("_config", &UserParametersManagerInstaller::_config, Required);
}

void UserParametersManagerInstaller::InstallBindings()
{
    GetContainer().Bind<UserParametersManager>().As<Game::SaveSystem::ISaveable>();
    // The manager's constructor takes the config by reference, so the container needs this very
    // instance to build it.
    GetContainer().BindInstance(*_config);
}

#pragma once

#include "Engine/Storage/DataFolder.h"
#include "External/StandIns.h"
#include "Game/Levels/LevelDataManager.h"
#include "Game/Store/StoreManager.h"
#include "Game/Tokens/TokensManager.h"
#include "Game/UserParameters/UserParametersManager.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

/// The saved services and the economy, on a small catalogue of their own.
class EconomyWorld : public testing::Test
{
protected:
    using InventoryManager = Implementations::Inventory::InventoryManager;
    using ItemData = Implementations::Inventory::ItemData;
    using StoreManager = Implementations::Inventory::StoreManager;
    using SaveManager = Game::SaveSystem::SaveManager;

    // Only writes the catalogue, which has to be there before Start loads the wiring from it.
    // Nothing runs yet, so a derived test can first put save files in place.
    EconomyWorld() { world.Content().Write("catalogues/Test.yaml", Catalogue); }

    /// Starts the game on the files that are there.
    void Start(std::function<bool()> failFileOperation = nullptr)
    {
        world.Restart();
        // Set after the restart and before any service exists, so that a failure can hit even the
        // first read. Without an argument, no operation is made to fail.
        GetSystem<DataFolder>().FailWhen(std::move(failFileOperation));
        // The catalogue's !Wiring entry is loaded below, and its type has to be known by then.
        world.Register<Wiring>();
        Container& root = world.Root();
        External::InstallStandIns(root, {.useNetwork = false});
        Service<SignalBus>().Declare<TokenReceivedSignal>();
        for (const auto& installer : Authored<Wiring>("Wiring").installers)
        {
            // The installers come from the catalogue and not from the container, so what they
            // depend on is injected here, before InstallBindings can need it.
            root.Inject(*installer);
            installer->InstallBindings();
        }
        root.Start();
        // The result is not used; the call is there so that each saveable exists from the start,
        // even if no other service asks for it.
        root.ResolveAll<Game::SaveSystem::ISaveable>();
    }

    template <class T>
    T& Service() const
    {
        return world.Root().Resolve<T>();
    }

    template <class T = ItemData>
    static const T& Authored(const std::string& name)
    {
        // The prefix is the catalogue's file name: Authored("Axe") loads the entry Axe from
        // Test.yaml.
        return GetSystem<ContentLibrary>().Load<T>("Test/" + name);
    }

    // Goes through the inventory, so limits apply: 50 shards come out as 30.
    void Give(const std::string& id, int amount) const { Service<InventoryManager>().AddItem(id, amount); }
    int Owned(std::string_view id) const { return Service<InventoryManager>().GetItemAmount(id); }
    void SaveAll() const { Service<Game::SaveSystem::GameManager>().SaveAllData(); }

    // True means that the price was paid and the reward granted. The result is read straight from
    // the returned task, with no frame run in between.
    bool Buy(const std::string& offer) const
    {
        return Service<StoreManager>()
            .TryExecuteOffer(&Authored<Implementations::Inventory::OfferData>(offer))
            .Result();
    }

    TestWorld world;

private:
    // Lets the list of installers be written as catalogue data. The loaded asset owns the
    // installers; Start only borrows them.
    struct Wiring : Asset
    {
        static void Describe(Type<Wiring>& type) { type.Field("installers", &Wiring::installers); }
        std::vector<std::unique_ptr<Installer>> installers;
    };

    // An offer with a base takes over the fields it does not name: BuyStray still costs 100 coins
    // and OncePack 10. What is left out matters to the tests: Stray is not in the inventory's
    // list, and RandomItemReward has no handler. Hero and Blade are the skins a player falls back
    // to. The save tests also rely on the ids and limits, which end up in the files' exact text.
    static constexpr const char* Catalogue = R"(
Coins: !ItemData {_id: coins}
Gems: !ItemData {_id: gems}
NoAds: !ItemData {_id: no_ads, _stackLimit: 1}
Stray: !ItemData {_id: stray}
Hero: !CharacterSkinData {_id: hero, _stackLimit: 1}
Monk: !CharacterSkinData {_id: monk, _stackLimit: 1, _parameters: [!RarityParameter {_rarity: Epic}]}
Shard: !ItemShardData {_id: shard, _stackLimit: 30, _targetData: Test/Monk}
Blade: !WeaponItemData {_id: blade, _stackLimit: 1}
Axe: !WeaponItemData {_id: axe, _stackLimit: 1}
Island: !Token {_id: island}

BuyAxe: !OfferData
  _id: buy_axe
  _type: NonConsumable
  _price: !ItemPrice {_data: Test/Coins, _amount: 100}
  _reward: !ItemReward {_data: Test/Axe, _amount: 1}
BuyMonk: !OfferData {_id: buy_monk, _price: !ShardsPrice {_data: Test/Shard}, _reward: !ItemReward {_data: Test/Monk, _amount: 1}}
BuyStray: !OfferData {base: Test/BuyAxe, _id: buy_stray, _reward: !ItemReward {_data: Test/Stray, _amount: 1}}
PayStray: !OfferData {base: Test/BuyAxe, _id: pay_stray, _price: !ItemPrice {_data: Test/Stray, _amount: 0}}
Draw: !OfferData {base: Test/BuyAxe, _id: draw, _reward: !RandomItemReward {_rewards: [{data: Test/Coins, amount: [10, 12]}]}}
Pack: !OfferData
  _id: pack
  _price: !ItemPrice {_data: Test/Coins, _amount: 10}
  _reward: !ComplexReward
    _rewards:
      - !ItemReward {_data: Test/Shard, _amount: 5}
      - !ItemReward {_data: Test/Hero, _amount: 1}
      - !ComplexReward {_rewards: [!ItemReward {_data: Test/Axe, _amount: 1}]}
OncePack: !OfferData
  base: Test/Pack
  _id: once_pack
  _type: NonConsumable
  _reward: !ComplexReward {_rewards: [!ItemReward {_data: Test/Shard, _amount: 5}]}
KnightPack: !OfferData
  _id: knight_pack
  _type: NonConsumable
  _price: !ItemPrice {_data: Test/Gems, _amount: 60}
  _reward: !ComplexReward
    _rewards:
      - !ItemReward {_data: Test/Monk, _amount: 1}
      - !ItemReward {_data: Test/Axe, _amount: 1}
      - !ItemReward {_data: Test/Coins, _amount: 500}

Wiring: !Wiring
  installers:
    - !SaveManagerInstaller {}
    - !GameManagerInstaller {}
    - !LevelManagerDataInstaller {}
    - !AnalyticsServiceInstaller {}
    - !AnalyticsManagerInstaller {_connectivity: {address: "http://127.0.0.1"}}
    - !InventoryInstaller
      _config:
        _items: [Test/Coins, Test/Gems, Test/NoAds, Test/Hero, Test/Monk, Test/Shard, Test/Blade, Test/Axe]
        _startItems: [Test/Hero]
    - !PurchasesServiceInstaller {}
    - !RewardsServiceInstaller {}
    - !PurchaseManagerInstaller {_priceHandlers: [!ItemPriceHandler {}, !ShardsPriceHandler {}]}
    - !RewardsManagerInstaller {_rewardHandlers: [!ItemRewardHandler {}, !ComplexRewardHandler {}]}
    - !StoreManagerInstaller {_config: {_offers: [Test/BuyAxe, Test/BuyMonk, Test/Pack, Test/OncePack, Test/KnightPack]}}
    - !TokensManagerInstaller {_config: {_tokens: [Test/Island]}}
    - !UserParametersManagerInstaller
      _config: {_startCharacterSkin: Test/Hero, _startWeaponSkin: Test/Blade, _noAdsItem: Test/NoAds}
)";
};

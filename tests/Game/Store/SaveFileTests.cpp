/*
 * Checks the exact text of the four save files, and that the game starts when some of them are
 * damaged, missing, older than the others or not files at all. The usual path is to put files on
 * disk, start, act through the services, save, and compare the folder with an expected map. Play
 * brings the game to one fixed state and the played map is the text of that state, so the two must
 * change together. The last two tests mix files from before and after a purchase.
 */
#include "Game/Store/EconomyWorld.h"
#include "Support/Pipes.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <map>

class SaveFiles : public EconomyWorld
{
protected:
    using Files = std::map<std::string, std::string>;

    /// What `Play` leaves behind.
    const Files played{
        {"SaveData.dat",
         R"({"levelsData":[{"Name":"Common","CurrentLevelNumber":7,"LevelLoopNumber":0,"LevelStartsCount":1}],)"
         R"("enemiesDifficulty":[{"id":"Zarvok","level":2}],"playerParameters":{"cachedShardsToDrop":["shard"],)"
         R"("characterSkinID":"hero","weaponSkinID":"axe","lastRatingTime":"2027-01-14T09:00:00Z",)"
         R"("rateUsShowCount":3,"appRated":true},"aviableTokens":["island"]})"},
        {"InventorySaveData.dat",
         "{" + ItemEntry("hero", 1, 1) + "," + ItemEntry("coins", 50, 2147483647) + "," + ItemEntry("axe", 1, 1) + "}"},
        {"OffersSaveData.dat",
         R"({"buy_axe":{"_parameters":[{"$type":"Implementations.Inventory.OfferExecutionParameter, Throwblade",)"
         R"("_executed":true}],"_id":"buy_axe"}})"},
        {"KeysSaveData.dat", R"({"spot":"{\"amountLeft\":4}"})"}};

    // Static, because the initialiser of played calls it while the object is still being built.
    // Doubled braces come out as single ones, and the id is used twice, as the key and as _id.
    static std::string ItemEntry(std::string_view id, int amount, int limit)
    {
        return fmt::format(R"("{0}":{{"_parameters":[{{"$type":"Implementations.Inventory.ItemAmountParameter, )"
                           R"(Throwblade","_amount":{1},"_amountLimit":{2}}}],"_id":"{0}"}})",
                           id, amount, limit);
    }

    // Leads to the numbers in played: 150 coins less 100 for the axe leave 50, one increase gives
    // a starts count of 1, and an hour on top of the first start's 08:00 gives 09:00. The hero is
    // there as the start item.
    void Play() const
    {
        Service<Game::Levels::LevelDataManager>().GetLevelCycle("Common").CurrentLevelNumber = 7;
        Service<Game::Levels::LevelDataManager>().IncreaseStartsCount();
        Service<SaveManager>().ActualData()->enemiesDifficulty = {{"Zarvok", 2}};
        Service<TokensManager>().AddToken(Authored<Token>("Island"));
        Give("coins", 150);
        Buy("BuyAxe");
        auto& user = Service<UserParametersManager>();
        user.SetWeapon(&Authored<Implementations::Inventory::WeaponItemData>("Axe"));
        user.cachedShardsToDrop = {"shard"};
        user.lastRatingTime += std::chrono::hours(1);
        user.rateUsShowCount = 3;
        user.appRated = true;
        Service<SaveManager>().SaveKeyData("spot", R"({"amountLeft":4})");
        SaveAll();
    }

    Files OnDisk() const
    {
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(world.Data().Path()))
        {
            const std::string name = entry.path().filename();
            // The name only has to contain this text, so files set aside and drafts left behind
            // are listed too, and a comparison with played fails on them. Folders, pipes and
            // sockets are skipped.
            if (name.find("SaveData.dat") != std::string::npos && entry.is_regular_file())
                files[name] = world.Data().Read(name);
        }
        return files;
    }

    // Leaves exactly the given save files. Files set aside by an earlier round go as well, since
    // OnDisk lists them, so the helper can be used again and again in one test; an empty map
    // clears them all.
    void PutOnDisk(const Files& files) const
    {
        for (const auto& [name, text] : OnDisk())
            std::filesystem::remove(world.Data().Path() + "/" + name);
        for (const auto& [name, text] : files)
            world.Data().Write(name, text);
    }

    // Starts with one damaged file among three good ones and saves. The damaged bytes must be kept
    // unchanged under the new name, and the other files must come out as they were.
    void ExpectSetAside(const std::string& name, const std::string& damage)
    {
        SCOPED_TRACE(name + ": " + damage.substr(0, 200));
        PutOnDisk(played);
        world.Data().Write(name, damage);
        Start();
        SaveAll();

        Files after = OnDisk();
        EXPECT_TRUE(after.contains(name + ".damaged"));
        EXPECT_EQ(after[name + ".damaged"], damage);
        Files kept = played;
        // Without its inventory the blade is no longer owned, so it is no longer worn.
        if (name == "InventorySaveData.dat")
            kept["SaveData.dat"].replace(kept["SaveData.dat"].find("axe"), 3, "blade");
        // The damaged file itself has to differ from its played text, because its state began
        // anew. A file that was not written again counts as different too, since the lookup then
        // gives an empty text.
        for (const auto& [other, text] : kept)
            EXPECT_EQ(after[other] == text, other != name) << other;
    }
};

TEST_F(SaveFiles, AFirstStartWritesOnlyAnEmptyRecord)
{
    Start();
    // No save is asked for here: the record comes from Start alone, and the other three files do
    // not exist yet.
    EXPECT_EQ(OnDisk(),
              (Files{{"SaveData.dat",
                      R"({"levelsData":[],"enemiesDifficulty":[],"playerParameters":{"cachedShardsToDrop":[],)"
                      R"("characterSkinID":"","weaponSkinID":"","lastRatingTime":"","rateUsShowCount":0,)"
                      R"("appRated":false},"aviableTokens":[]})"}}));
}

TEST_F(SaveFiles, AKnownStateIsWrittenToTheByteAndReadsBack)
{
    Start();
    Play();
    EXPECT_EQ(OnDisk(), played);

    Start();
    EXPECT_TRUE(Service<TokensManager>().CheckToken("island"));
    EXPECT_TRUE(Service<StoreManager>().GetOfferExecution("buy_axe"));
    // With the files gone, the text can only come from what the second start read into memory, so
    // anything lost in reading would show. The second save must not change a byte.
    PutOnDisk({});
    SaveAll();
    SaveAll();
    EXPECT_EQ(OnDisk(), played);
}

TEST_F(SaveFiles, WhicheverOperationFailsEachFileIsOldOrNewAndTheNextSaveHasEverything)
{
    // The old state must already consist of all four files, because the loop compares the number
    // of files and looks each name up with at, which throws if it is missing.
    Start();
    Service<SaveManager>().SaveKeyData("spot", "old");
    SaveAll();
    const Files old = OnDisk();

    // In the first pass a single operation fails and the later ones work; in the second, all
    // operations after it fail too.
    for (const bool forGood : {false, true})
    {
        int failing = 0;
        // Each round makes the next operation fail and counts how many Play used. The loop ends
        // with the first round whose failing number lies beyond that count, which is a round where
        // nothing failed.
        for (int operations = 0; operations >= failing;)
        {
            SCOPED_TRACE(fmt::format("operation {}, for good: {}", ++failing, forGood));
            PutOnDisk(old);
            Start();
            // Start has used the folder as well, so the count begins anew here and only the
            // operations of Play are numbered.
            operations = 0;
            // The left side is evaluated first and does the counting, so the right side already
            // sees the new number.
            GetSystem<DataFolder>().FailWhen([&]
                                             { return ++operations == failing || (forGood && operations > failing); });
            Play();
            GetSystem<DataFolder>().FailWhen(nullptr);

            const Files after = OnDisk();
            // An equal number of files also means that no draft is left lying beside them.
            ASSERT_EQ(after.size(), old.size());
            for (const auto& [name, text] : after)
                EXPECT_TRUE(text == old.at(name) || text == played.at(name)) << name << ": " << text;
            // Nothing fails any more, and a single save has to bring up to date whatever the
            // failure had left old.
            SaveAll();
            EXPECT_EQ(OnDisk(), played);
        }
        // Four files with four operations each make 16, and the last round without a failure makes
        // at least 17.
        EXPECT_GT(failing, 16) << "four files are each opened, written, synced and renamed";
    }
}

TEST_F(SaveFiles, WithoutAWritableFolderTheGameRunsFromMemory)
{
    // Every operation fails from the start on, reading included, so Play has nothing but memory to
    // work with.
    Start([] { return true; });
    Play();
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_TRUE(world.Logged("Failed to write to " + world.Data().Path() + "/SaveData.dat with exception"));

    GetSystem<DataFolder>().FailWhen(nullptr);
    // Once the folder works again, one save must write everything that happened in the meantime.
    SaveAll();
    EXPECT_EQ(OnDisk(), played);
}

TEST_F(SaveFiles, ADamagedFileIsSetAsideAndTheOthersStay)
{
    for (const auto& [name, text] : played)
    {
        // The length is given because the text holds a zero byte, at which it would otherwise end.
        const std::string noise("\x93{\0\xff", 4);
        // In turn: an empty file, one that lacks its last character, bytes that are no text, and
        // sound JSON with a list where an object belongs.
        for (const std::string& damage : {std::string(), text.substr(0, text.size() - 1), noise, "[" + text + "]"})
            ExpectSetAside(name, damage);
    }

    // From here on the JSON can be parsed, but a value has the wrong type or does not fit: a
    // number in quotes, 4294967296 where 32 bits are too few, a text for a list, an object for a
    // text, an unknown $type, the offers in the inventory's place, and null for an offer. One such
    // value sets the whole file aside.
    ExpectSetAside("SaveData.dat", R"({"levelsData":[{"Name":"Common","CurrentLevelNumber":"7"}]})");
    ExpectSetAside("SaveData.dat", R"({"playerParameters":{"rateUsShowCount":4294967296}})");
    ExpectSetAside("SaveData.dat", R"({"aviableTokens":"island"})");
    ExpectSetAside("KeysSaveData.dat", R"({"spot":{"amountLeft":4}})");
    ExpectSetAside("InventorySaveData.dat", R"({"coins":{"_parameters":[{"$type":"Other, Throwblade"}]}})");
    ExpectSetAside("InventorySaveData.dat", played.at("OffersSaveData.dat"));
    ExpectSetAside("OffersSaveData.dat", R"({"buy_axe":null})");
}

// Puts a pipe, a socket and a link to an endless device where three of the saves belong. Opening a
// pipe for reading normally waits for a writer, and reading /dev/zero to its end never finishes,
// so a plain read would hang the start.
TEST_F(SaveFiles, WhatIsNoFileInASavesPlaceIsSetAsideWithoutWaitingAndTheGameStarts)
{
    PutOnDisk(played);
    const std::string folder = world.Data().Path() + "/";
    MakePipes({folder + "SaveData.dat"});
    std::filesystem::remove(folder + "InventorySaveData.dat");
    sockaddr_un address{.sun_family = AF_UNIX};
    const std::string socketPath = folder + "InventorySaveData.dat";
    // The path goes into an array of fixed size. Being strictly shorter leaves room for the
    // closing zero, which is there because the rest of the address is zero-initialised.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    std::filesystem::remove(folder + "OffersSaveData.dat");
    std::filesystem::create_symlink("/dev/zero", folder + "OffersSaveData.dat");

    // The outcome is kept and asserted only after the listener is closed, because a failed
    // assertion leaves the function at once.
    const bool startedInTime = EndsWithoutWaitingOnPipes({folder + "SaveData.dat"}, [this] { Start(); });
    ::close(listener);
    ASSERT_TRUE(startedInTime);

    for (const std::string name : {"SaveData.dat", "InventorySaveData.dat", "OffersSaveData.dat"})
    {
        EXPECT_TRUE(world.Logged("Failed to read from " + folder + name + " with exception")) << name;
        // The link itself is looked at and not its target. Each thing must have been moved as what
        // it was, and not copied into a regular file.
        const auto aside = std::filesystem::symlink_status(folder + name + ".damaged").type();
        EXPECT_NE(aside, std::filesystem::file_type::not_found) << name;
        EXPECT_NE(aside, std::filesystem::file_type::regular) << name;
    }
    EXPECT_TRUE(Service<Game::SaveSystem::GameManager>().Initialized());
    // The fourth file was left intact, so its data has to be read although the other three could
    // not be.
    EXPECT_EQ(Service<SaveManager>().LoadKeyData("spot"), R"({"amountLeft":4})");
    Give("coins", 5);
    SaveAll();
    const Files after = OnDisk();
    EXPECT_EQ(after.at("KeysSaveData.dat"), played.at("KeysSaveData.dat"));
    EXPECT_TRUE(after.contains("SaveData.dat") && after.contains("InventorySaveData.dat"));
    // The 50 coins of the played inventory could not be read, so only the five given since then
    // count.
    EXPECT_EQ(Owned("coins"), 5);
}

TEST_F(SaveFiles, FoldersWhereTheDraftsAreWrittenHoldNoSaveUp)
{
    // Writing a file below name.tmp makes a folder of it, right where the draft of that save is to
    // be written. The file inside keeps it from being empty.
    for (const auto& [name, text] : played)
        world.Data().Write(name + ".tmp/" + name, "theirs");
    Start();
    Play();
    EXPECT_EQ(OnDisk(), played);
    // The folder has to be moved aside whole, with what it holds.
    for (const auto& [name, text] : played)
        EXPECT_EQ(world.Data().Read(name + ".tmp.damaged/" + name), "theirs") << name;

    Start();
    EXPECT_EQ(Service<Game::Levels::LevelDataManager>().GetLevelCycle("Common").CurrentLevelNumber, 7);
    EXPECT_EQ(Owned("coins"), 50);
}

// Unlike the damaged files, these have values of the right type that only make no sense. Each is
// replaced or dropped by itself, and the sound ones beside it, such as the island token and
// appRated, are kept.
TEST_F(SaveFiles, ValuesThatMakeNoSenseGiveWayAndTheRestLoads)
{
    PutOnDisk(
        {{"SaveData.dat", R"({"extra":1,"aviableTokens":["gone","island"],)"
                          R"("levelsData":[{"Name":"Common","LevelLoopNumber":-4,"LevelStartsCount":2147483647}],)"
                          R"("playerParameters":{"characterSkinID":"coins","weaponSkinID":"gone",)"
                          R"("lastRatingTime":"yesterday","appRated":true}})"},
         {"InventorySaveData.dat", "{" + ItemEntry("coins", -5, 0) + "," + ItemEntry("shard", 40, 50) + "}"}});
    Start();

    auto& levels = Service<Game::Levels::LevelDataManager>();
    // The count was saved as 2147483647, the largest int, so one more must not turn it negative.
    levels.IncreaseStartsCount();
    EXPECT_GT(levels.LevelsStartsCount(), 0);
    EXPECT_EQ(levels.GetLevelCycle("Common").LevelLoopNumber, 0);
    EXPECT_TRUE(Service<TokensManager>().CheckToken("island"));
    EXPECT_FALSE(Service<TokensManager>().CheckToken("gone"));

    const auto& user = Service<UserParametersManager>();
    // "coins" is an item but no character skin, and "gone" is nothing at all; both give way to the
    // start skins.
    EXPECT_EQ(user.CharacterSkinID() + " " + user.WeaponSkinID(), "hero blade");
    // A time that cannot be read falls back to the same 08:00 that Play adds its hour to.
    EXPECT_EQ(ToIso8601(user.lastRatingTime), "2027-01-14T08:00:00Z");
    EXPECT_TRUE(user.appRated);

    // Limits follow the catalogue; an amount above a lowered one lasts until it changes.
    EXPECT_EQ(Owned("shard"), 40);
    // 40 and 1 more are held to the catalogue's 30, so this gift lowers the amount. The coins,
    // saved as -5 with a limit of 0, count from 0 under the catalogue's limit and come to 7.
    Give("shard", 1);
    Give("coins", 7);
    EXPECT_EQ(std::pair(Owned("shard"), Owned("coins")), std::pair(30, 7));
}

// Loads one store file in a state that does not match the other, and checks that the axe and the
// monk are either still owned or can be bought again, but not both.
TEST_F(SaveFiles, WhicheverStoreFileIsDamagedLostOrOldWhatWasPaidForIsOwnedOrForSaleOnce)
{
    Start();
    Give("coins", 100);
    Give("shard", 30);
    SaveAll();
    const Files before = OnDisk();
    ASSERT_TRUE(Buy("BuyAxe") && Buy("BuyMonk"));
    auto& user = Service<UserParametersManager>();
    user.SetWeapon(&Authored<Implementations::Inventory::WeaponItemData>("Axe"));
    user.SetCharacterSkin(&Authored<Implementations::Inventory::CharacterSkinData>("Monk"));
    SaveAll();
    const Files after = OnDisk();

    // One file and what becomes of it: damaged cuts it in half, lost removes it, and old puts back
    // the text from before the purchases. If there was no such file then, old removes it as well.
    struct Change
    {
        const char* file;
        const char* how;
    };
    for (const auto& [file, how] : {Change{"InventorySaveData.dat", "damaged"}, Change{"InventorySaveData.dat", "lost"},
                                    Change{"InventorySaveData.dat", "old"}, Change{"OffersSaveData.dat", "damaged"},
                                    Change{"OffersSaveData.dat", "lost"}, Change{"OffersSaveData.dat", "old"}})
    {
        SCOPED_TRACE(fmt::format("{} {}", file, how));
        Files files = after;
        if (std::string_view(how) == "damaged")
            files[file].resize(files[file].size() / 2);
        else if (std::string_view(how) == "lost" || !before.contains(file))
            files.erase(file);
        else
            files[file] = before.at(file);
        PutOnDisk(files);
        Start();

        // The inventory's file holds the purchase, or the purchase can be made again and is paid for once.
        const bool kept = std::string_view(file) == "OffersSaveData.dat";
        EXPECT_EQ(Owned("axe"), kept ? 1 : 0);
        // The inventory decides. Without the offers file the purchase is still known, and without
        // the inventory an offer marked as bought is for sale again.
        EXPECT_EQ(Service<StoreManager>().GetOfferExecution("buy_axe"), kept);
        EXPECT_EQ(Service<UserParametersManager>().WeaponSkinID(), kept ? "axe" : "blade");
        EXPECT_EQ(Service<UserParametersManager>().CharacterSkinID(), kept ? "monk" : "hero");

        // Makes sure that a refusal is not for want of money. With the old inventory there are 200
        // coins, so after paying once another 100 are left, and the second attempt must still be
        // refused.
        Give("coins", 100);
        const int coins = Owned("coins");
        EXPECT_EQ(Buy("BuyAxe"), !kept);
        EXPECT_FALSE(Buy("BuyAxe"));
        EXPECT_EQ(Owned("coins"), kept ? coins : coins - 100);
        EXPECT_EQ(Owned("axe"), 1);
        EXPECT_TRUE(Service<StoreManager>().GetOfferExecution("buy_axe"));
    }
}

// The same check for a pack of several items, where owning one of them must not be taken for
// having bought the pack.
TEST_F(SaveFiles, WhicheverStoreFileIsDamagedLostOrOldAOneTimePackIsPaidForOnce)
{
    // The empty name with "kept" matches none of the branches below, so that round starts on the
    // untouched files.
    struct Change
    {
        const char* file;
        const char* how;
    };
    // With the blade bought beforehand, the offers file was there before the pack, and one of its items owned.
    for (const bool bladeFirst : {false, true})
    {
        // The second pass must not find the files of the first.
        PutOnDisk({});
        Start();
        Give("gems", 60);
        if (bladeFirst)
        {
            Give("coins", 100);
            ASSERT_TRUE(Buy("BuyAxe"));
        }
        SaveAll();
        // Taken after the gems are given and before the pack is bought, so the old inventory still
        // has the 60 gems and no monk.
        const Files before = OnDisk();
        ASSERT_TRUE(Buy("KnightPack"));
        SaveAll();
        const Files after = OnDisk();

        for (const auto& [file, how] :
             {Change{"", "kept"}, Change{"OffersSaveData.dat", "damaged"}, Change{"OffersSaveData.dat", "lost"},
              Change{"OffersSaveData.dat", "old"}, Change{"InventorySaveData.dat", "damaged"},
              Change{"InventorySaveData.dat", "lost"}, Change{"InventorySaveData.dat", "old"}})
        {
            SCOPED_TRACE(fmt::format("blade first: {}, {} {}", bladeFirst, file, how));
            Files files = after;
            if (std::string_view(how) == "damaged")
                files[file].resize(files[file].size() / 2);
            else if (std::string_view(how) == "lost" || (std::string_view(how) == "old" && !before.contains(file)))
                files.erase(file);
            else if (std::string_view(how) == "old")
                files[file] = before.at(file);
            PutOnDisk(files);
            Start();

            // The pack is owned as the inventory's file says, which also holds the gems that paid for it.
            const bool kept = std::string_view(file) != "InventorySaveData.dat";
            EXPECT_EQ(Owned("monk"), kept ? 1 : 0);
            // The hardest case is the old inventory with the axe bought beforehand: the axe is
            // owned and the offers file lists the pack, yet the pack must count as not bought.
            EXPECT_EQ(Service<StoreManager>().GetOfferExecution("knight_pack"), kept);

            // Enough for one more pack in each case; with the old inventory there are 120 gems, so
            // 60 remain when the second attempt is refused.
            Give("gems", 60);
            const int gems = Owned("gems");
            EXPECT_EQ(Buy("KnightPack"), !kept);
            EXPECT_FALSE(Buy("KnightPack"));
            EXPECT_EQ(Owned("gems"), kept ? gems : gems - 60);
            // Either way the pack was granted exactly once. An axe bought beforehand stays at its
            // limit of 1 without blocking the pack, and its price had used up the 100 coins, so
            // only the pack's 500 are there.
            EXPECT_EQ((std::array{Owned("monk"), Owned("axe"), Owned("coins")}), (std::array{1, 1, 500}));
            EXPECT_TRUE(Service<StoreManager>().GetOfferExecution("knight_pack"));
        }
    }
}

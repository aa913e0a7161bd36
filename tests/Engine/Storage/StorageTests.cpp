/*
 * Checks that JSON text survives a round trip and that files on disk keep their contents when
 * reading or writing goes wrong. The file tests act through the DataFolder and Preferences
 * systems, then inspect the outcome through world.Data(), which looks at the same folder. FailWhen
 * takes a predicate that makes file operations fail while it returns true, and passing nullptr
 * ends that. Two name patterns run through the tests: a replacement is drafted under the name plus
 * ".tmp", and whatever must not be lost moves to the name plus ".damaged", with a number added
 * when that is taken.
 */
#include "Engine/Storage/DataFolder.h"
#include "Engine/Storage/DateTime.h"
#include "Engine/Storage/Preferences.h"
#include "Support/Pipes.h"
#include "Support/TemporaryFolder.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

TEST(JsonText, KeepsOrderAndNestsTextsThatAreThemselvesJson)
{
    const std::string inner = Json::Object({{"level", 3}}).ToText();
    // Neither the byte 0xFF nor NAN has a JSON form, so the first is written as the replacement
    // character and the second as null instead of failing the whole text.
    const std::string text = Json::Object({{"z", inner}, {"a", true}, {"bad", "\xff"}, {"nan", NAN}}).ToText();
    EXPECT_EQ(text, R"({"z":"{\"level\":3}","a":true,"bad":"�","nan":null})");
    // The nested text was escaped as a plain string, so it takes a second Parse to reach the 3
    // inside it.
    EXPECT_EQ(Json::Parse(Json::Parse(text)["z"].AsText())["level"].IntOr(0), 3);
}

TEST(JsonText, RefusesHostileText)
{
    // The brackets balance, so depth is the sole reason to refuse this text. A parser that
    // recursed once per bracket without a limit could run out of stack here.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The explicit length 4 keeps the zero byte and the x behind it. Without it the string would
    // end at the zero byte and be the valid text "{}".
    for (const std::string& text : std::vector<std::string>{"", "{", "{}x", {"{}\0x", 4}, "\"\xff\"", "1e999", deep})
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    // The first two lie one step outside the 32-bit range, and 18446744073709551615 would turn
    // into -1 if its low 32 bits were simply kept. The last is a string that holds a digit, which
    // does not count as a number.
    for (const char* number : {"2147483648", "-2147483649", "18446744073709551615", "1.5", "1e300", "\"1\""})
    {
        EXPECT_THROW(Json::Parse(number).AsInt(), JsonError) << number;
        EXPECT_EQ(Json::Parse(number).IntOr(7), 7);
    }
    // 1e300 fits a double but not a float, whose largest value is about 3.4e38, so the fallback is
    // returned rather than infinity.
    EXPECT_EQ(Json::Parse("1e300").FloatOr(7), 7);
}

TEST(Storage, DatesReadBackAndImpossibleOnesDoNot)
{
    const TestWorld world;
    // A new TestWorld starts its clock at this fixed moment, which is why the expected text can be
    // written out.
    EXPECT_EQ(ToIso8601(CurrentDateTime()), "2027-01-15T08:00:00Z");
    EXPECT_EQ(ParseIso8601("2027-01-15T08:00:00Z"), CurrentDateTime());
    // In turn: no text, a day February lacks, an hour past 23, and a space where the T belongs.
    for (const char* text : {"", "2027-02-30T08:00:00Z", "2027-01-15T25:00:00Z", "2027-01-15 08:00:00Z"})
        EXPECT_FALSE(ParseIso8601(text)) << text;
}

TEST(Storage, PreferencesOutlastARestartAndAFailedWrite)
{
    TestWorld world;
    // An array that is cut off stands in for a damaged preferences file. It has to be in place
    // before Preferences is first used below.
    world.Data().Write(Preferences::FileName, "[1");
    GetSystem<Preferences>().SetString("Name", "value");
    GetSystem<DataFolder>().FailWhen([] { return true; });
    // This write fails, yet the value must stay in memory and reach the file once writing works
    // again, as the check after the restart shows.
    GetSystem<Preferences>().SetInt("Guide", 1);
    GetSystem<DataFolder>().FailWhen(nullptr);
    GetSystem<Preferences>().SetFloat("Time", 0.1f);

    world.Restart();
    EXPECT_EQ(GetSystem<Preferences>().GetInt("Guide"), 1);
    EXPECT_EQ(GetSystem<Preferences>().GetFloat("Time"), 0.1f);
    EXPECT_EQ(GetSystem<Preferences>().GetString("Name"), "value");
    // "Name" holds a string, so asking for a number yields the fallback.
    EXPECT_EQ(GetSystem<Preferences>().GetInt("Name", 5), 5);
    EXPECT_EQ(world.Data().Read("Preferences.json.damaged"), "[1");
}

TEST(Storage, AnUnreadableFileIsNeverOverwritten)
{
    const TestWorld world;
    world.Data().Write("Save", "precious");
    // Occupies the first name for files set aside, so the unread save has to go to "Save.damaged2"
    // instead of replacing this one.
    world.Data().Write("Save.damaged", "earlier");
    auto& folder = GetSystem<DataFolder>();
    folder.FailWhen([] { return true; });
    // Load fails because the file can't be read, which says nothing about its contents. They must
    // therefore outlive the Replace that follows.
    EXPECT_FALSE(folder.Load("Save", [](const std::string&) {}));
    folder.FailWhen(nullptr);

    EXPECT_TRUE(folder.Replace("Save", "fresh"));
    EXPECT_EQ(world.Data().Read("Save.damaged"), "earlier");
    EXPECT_EQ(world.Data().Read("Save.damaged2"), "precious");
}

TEST(Storage, APipeWhereAFileIsWrittenHoldsNothingUp)
{
    const TestWorld world;
    const std::string folder = world.Data().Path() + "/";
    // Opening a pipe to write normally waits until someone reads from it, so a careless open would
    // hang the game.
    MakePipes({folder + "Save.tmp", folder + "log"});
    auto& data = GetSystem<DataFolder>();
    // Both flags start as the opposite of what is expected, so a lambda that never ran would be
    // noticed.
    bool replaced = false;
    bool appended = true;
    ASSERT_TRUE(EndsWithoutWaitingOnPipes({folder + "Save.tmp", folder + "log"},
                                          [&]
                                          {
                                              replaced = data.Replace("Save", "fresh");
                                              appended = data.Append("log", "line\n", 1000);
                                          }));

    // The draft is the folder's own, whatever stands in its place; the log is not.
    EXPECT_TRUE(replaced);
    EXPECT_EQ(world.Data().Read("Save"), "fresh");
    EXPECT_FALSE(appended);
    EXPECT_TRUE(world.Logged("Failed to write to " + folder + "log with exception"));
    // The status is taken of the entry itself, without following links, and shows that the failed
    // Append left the pipe in place.
    EXPECT_EQ(std::filesystem::symlink_status(folder + "log").type(), std::filesystem::file_type::fifo);
}

TEST(Storage, WithoutADataFolderNothingWhereTheGameWasStartedIsTouched)
{
    const TemporaryFolder start;
    // These are names that storage would use for a save, a log and their drafts, so a path that
    // wrongly became relative would hit one of them.
    const std::vector<std::string> theirs{"Save", "Save.tmp", "Save.damaged", "log", "log.tmp", "Preferences.json.tmp"};
    for (const std::string& name : theirs)
        start.Write(name, "theirs");
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::current_path(start.Path());
    {
        // The inner block destroys the application before the working directory is put back, so
        // anything written at shutdown would still land in the watched folder.
        const Application application({.logToConsole = false});
        auto& data = GetSystem<DataFolder>();
        EXPECT_FALSE(data.Exists("Save"));
        EXPECT_FALSE(data.Read("Save"));
        EXPECT_FALSE(data.Load("Save", [](const std::string&) {}));
        EXPECT_FALSE(data.Replace("Save", "ours"));
        EXPECT_FALSE(data.Append("log", "line\n", 1000));
        // The line has 5 bytes and the limit is 4, so this also covers an append that goes over
        // its cap.
        EXPECT_FALSE(data.Append("log", "line\n", 4));
        GetSystem<Preferences>().SetInt("Guide", 1);
        EXPECT_EQ(GetSystem<Preferences>().GetInt("Guide"), 1);
    }
    std::filesystem::current_path(startedIn);

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(start.Path()))
        left.push_back(entry.path().filename());
    // Directory iteration has no guaranteed order. Sorting by bytes puts capitals first, as in the
    // expected list.
    std::ranges::sort(left);
    EXPECT_EQ(left,
              (std::vector<std::string>{"Preferences.json.tmp", "Save", "Save.damaged", "Save.tmp", "log", "log.tmp"}));
    for (const std::string& name : theirs)
        EXPECT_EQ(start.Read(name), "theirs") << name;
}

TEST(Storage, AFolderWhereADraftIsWrittenIsSetAsideWithWhatItHolds)
{
    const TestWorld world;
    const std::string folder = world.Data().Path() + "/";
    world.Data().Write("Save.tmp/kept", "theirs");
    // An empty folder gets the same treatment as a full one, and its first set-aside name is
    // already taken by the next line.
    std::filesystem::create_directory(folder + "Other.tmp");
    world.Data().Write("Other.tmp.damaged", "earlier");
    auto& data = GetSystem<DataFolder>();

    for (const char* name : {"Save", "Other"})
    {
        // The first round meets the folder in the draft's place, the second an unobstructed path.
        for (const char* text : {"fresh", "fresher"})
        {
            EXPECT_TRUE(data.Replace(name, text)) << name;
            EXPECT_EQ(world.Data().Read(name), text) << name;
        }
        EXPECT_FALSE(std::filesystem::exists(folder + name + ".tmp")) << name;
    }
    EXPECT_EQ(world.Data().Read("Save.tmp.damaged/kept"), "theirs");
    EXPECT_TRUE(world.Logged(folder + "Save.tmp was set aside as Save.tmp.damaged\n"));
    EXPECT_EQ(world.Data().Read("Other.tmp.damaged"), "earlier");
    EXPECT_TRUE(std::filesystem::is_directory(folder + "Other.tmp.damaged2"));
    EXPECT_TRUE(world.Logged(folder + "Other.tmp was set aside as Other.tmp.damaged2\n"));
    EXPECT_FALSE(world.Logged("Failed to write"));
}

TEST(Storage, ACappedLogKeepsItsLatestLinesWhole)
{
    const TestWorld world;
    for (int line = 100; line < 200; ++line)
    {
        GetSystem<DataFolder>().Append("log", fmt::format("{}\n", line), 50);
        const std::string log = world.Data().Read("log");
        EXPECT_LE(log.size(), 50);
        // Lines are 4 bytes long with their line break, so a remainder would mean that one was
        // cut. Under the cap of 50 at most 12 whole lines fit, which is 48 bytes.
        EXPECT_EQ(log.size() % 4, 0);
    }
    EXPECT_TRUE(world.Data().Read("log").ends_with("197\n198\n199\n"));
}

/*
 * Tests the driver that plays the game, both by script and by direct calls such as `Click` and
 * `Tap`. `DriverTest` loads a small menu scene without services, and `Answers` feeds it commands
 * as text and returns the JSON replies. Each of its tests gets a new game at frame 0, which the
 * frame counts depend on. The last test plays the real game to check that a consent answer
 * survives a restart.
 */
#include "App/Playtest/Script.h"
#include "Support/IgnoredLeaks.h"
#include "Support/Playthrough.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{

using testing::HasSubstr;
using testing::Not;

// `Open` shows the dialog and `Close` hides it. While shown, the dialog covers `Open`, so the
// tests can tell a hidden button from a covered one.
constexpr const char* MenuScene = R"(
- {name: Camera, position: [0, 0, -10], Camera: {orthographicSize: 10}}
- {name: Marker, position: [0, 5, 0], active: false, AudioSource: {}}
- template: UI/Canvas
  children:
    - name: Open
      template: UI/GreenButton
      set:
        RectTransform: {position: [0, -480]}
        Button: {onClick: [/Dialog GameObject.SetActive true]}
        ./Label: {Text: {text: "<color=gold>Show</color> more"}}
    - name: Dialog
      template: UI/Blocker
      active: false
      children:
        - template: UI/Window
          set:
            ./Title: {Text: {text: Greetings}}
            ./Close: {Button: {onClick: [/Dialog GameObject.SetActive false]}}
)";

DriverSettings MenuSettings()
{
    DriverSettings settings;
    settings.scene = "Menu";
    settings.withServices = false;
    return settings;
}

class DriverTest : public testing::Test
{
protected:
    std::string Answers(const std::string& script, OnFailure onFailure = OnFailure::GoOn)
    {
        std::istringstream commands(script);
        std::ostringstream answers;
        RunScript(game, commands, answers, onFailure);
        return answers.str();
    }

    Playthrough game{MenuSettings(), {}, {{"scenes/Menu.yaml", MenuScene}}};
};

TEST_F(DriverTest, ClicksWhatAPlayerCouldAndNothingElse)
{
    game.Wait(0);
    EXPECT_THAT(Answers("click Close"), HasSubstr("nothing visible"));
    // The label's colour tags don't count in the match, and `until` accepts part of a text, here
    // `Greet` for `Greetings`.
    EXPECT_THAT(Answers("click \"Show more\"\nuntil Greet 0"), Not(HasSubstr("false")));
    EXPECT_THAT(Answers("click Open"), HasSubstr("covered by /Canvas/Dialog"));
    game.Click("Close");
    EXPECT_FALSE(game.Sees("Greetings"));
    // This point is where `Open` lies, so the tap reaches it now that the dialog is closed.
    game.Tap({0.5f, 0.75f});
    EXPECT_TRUE(game.Sees("Greetings"));
}

TEST_F(DriverTest, GoingToTheBackgroundIsNoClick)
{
    game.Wait(0);
    game.Press({0.5f, 0.75f});
    game.Background();
    game.Foreground();
    game.Release();
    EXPECT_FALSE(game.Sees("Greetings"));
}

TEST_F(DriverTest, UntilSeesALogLineOnceAndGivesUpInTime)
{
    Log::Info("The gate opens");
    EXPECT_EQ(Answers("until \"gate opens\""), "{\"ok\":true}\n");
    // The first `until` used up the log line, so this one waits its full 0.5 seconds, which at 60
    // frames a second gives the 30 frames below.
    EXPECT_THAT(Answers("until \"gate opens\" 0.5"), HasSubstr("\"ok\":false"));
    EXPECT_THAT(Answers("state"),
                HasSubstr(R"({"ok":true,"frame":30,"scenes":["Menu"],"timeScale":1.0,"fixedStep":0.02,)"));
}

TEST_F(DriverTest, ListsObjectsWithTheirPlaceOnTheScreen)
{
    game.Wait(0);
    // Screen positions run downwards from 0 to 1. With the camera at height 0 and a half-height of
    // 10, the marker at height 5 lies at 0.5 - 5 / 20 = 0.25.
    EXPECT_EQ(Answers("objects AudioSource"),
              R"({"ok":true,"objects":[{"path":"/Marker","active":false,"position":[0.0,5.0,0.0],)"
              R"("screen":[0.5,0.25],"components":["AudioSource"]}]})"
              "\n");
    EXPECT_THAT(Answers("objects Button"), HasSubstr(R"("screen":[0.5,0.75])"));
    EXPECT_THAT(Answers("objects Text"), HasSubstr(R"("text":"Show more")"));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndRunsNoFrame)
{
    const IgnoredLeaks graphicsDriver;
    for (const char* command : {"fly", "wait", "wait soon", "wait -1", "wait nan", "wait 1e30", "tap 0.5", "tap 1 2x",
                                "drag 0 0", "state now", "click \"\xff\"", "shot /no/such/folder.png"})
    {
        // If the script went on, `wait 1` would run frames and add a second reply, so a single
        // error line and frame 0 prove that it stopped.
        const std::string answers = Answers(command + std::string("\nwait 1"), OnFailure::Stop);
        EXPECT_THAT(answers, testing::MatchesRegex("\\{\"ok\":false,\"error\":\"[^\n]+\"\\}\n")) << command;
    }
    EXPECT_EQ(game.State().frame, 0);
}

TEST_F(DriverTest, AShotIsTheSameAfterARestart)
{
    const IgnoredLeaks graphicsDriver;
    for (const char* file : {"first.png", "second.png"})
    {
        game.Wait(0.1f);
        EXPECT_GT(game.Shot(game.Data().Path() + "/" + file).triangles, 0);
        game.Restart();
    }
    EXPECT_THAT(game.Data().Read("first.png"), testing::StartsWith("\x89PNG"));
    // Comparing inside `EXPECT_TRUE` keeps a mismatch from printing two binary files.
    EXPECT_TRUE(game.Data().Read("first.png") == game.Data().Read("second.png"));
}

TEST(Playthrough, TheFirstButtonOfTheGameClicksAndItsAnswerOutlastsARestart)
{
    DriverSettings settings;
    settings.standIns.consent = External::ConsentMode::Ask;
    Playthrough game(settings);
    ASSERT_TRUE(game.RunUntil([&] { return game.CanClick("Accept"); }));
    game.Wait(0.5f);
    game.Click("Accept");
    game.Wait(0.1f);
    EXPECT_EQ(game.TimesHeard("click"), 1);
    game.Until("Level 1");

    game.Restart();
    // Reaching the level without another click shows that the earlier answer was kept.
    game.Until("Level 1");
    EXPECT_FALSE(game.CanClick("Accept"));
}

} // namespace

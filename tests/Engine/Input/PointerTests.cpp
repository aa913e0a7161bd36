/*
 * Feeds presses, moves and releases to the pointer between frames and spells what the game then
 * sees as one letter a frame. Events that arrive together are spread over later frames, and the
 * tests also cover extra fingers, pausing and a hold on time.
 */
#include "Engine/Input/Pointer.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

class PointerTest : public testing::Test
{
protected:
    /// Runs frames and gives what the game saw in each: Down, Held, Up or nothing.
    std::string Touches(int frames)
    {
        std::string seen;
        for (int frame = 0; frame < frames; ++frame)
        {
            world.RunFrames(1);
            // Down is asked first, so a frame that counts as both down and held reads D.
            seen += pointer.TouchDown() ? 'D' : pointer.TouchHold() ? 'H' : pointer.TouchUp() ? 'U' : '-';
        }
        return seen;
    }

    TestWorld world;
    // Declared after world, so the lookup runs once the world is made.
    Pointer& pointer = GetSystem<Pointer>();
};

TEST_F(PointerTest, TapsWithinOneFrameAreAllSeenWhereTheyHappened)
{
    pointer.Press({10, 20});
    pointer.Move({15, 20});
    pointer.Release();
    pointer.Press({300, 400});
    pointer.Release();

    EXPECT_EQ(Touches(1), "D");
    EXPECT_EQ(pointer.Position(), Vector2(10, 20));
    // The first tap's release shows a frame after its press, with the moved position; the second
    // tap follows in the next two frames.
    EXPECT_EQ(Touches(1), "U");
    EXPECT_EQ(pointer.Position(), Vector2(15, 20));
    EXPECT_EQ(Touches(3), "DU-");
}

TEST_F(PointerTest, ASecondFingerIsIgnored)
{
    pointer.Press({10, 20}, 1);
    pointer.Press({90, 90}, 2);
    pointer.Move({80, 80}, 2);
    pointer.Release(2);
    EXPECT_EQ(Touches(3), "DHH");
    EXPECT_EQ(pointer.Position(), Vector2(10, 20));
}

TEST_F(PointerTest, GoingToTheBackgroundCancelsTheTouch)
{
    pointer.Press({10, 20});
    EXPECT_EQ(Touches(1), "D");
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    pointer.Release();
    EXPECT_EQ(Touches(1), "U");
    EXPECT_TRUE(pointer.WasCanceled());
    EXPECT_EQ(Touches(1), "-");
}

TEST_F(PointerTest, TheTouchThatClosesADialogNeverReachesTheGame)
{
    std::optional<TimeHold> dialog(std::in_place);
    pointer.Press({10, 20});
    EXPECT_EQ(Touches(1), "-");
    // WentDown still reports the press that TouchDown hides.
    EXPECT_TRUE(pointer.WentDown());

    dialog.reset();
    EXPECT_EQ(Touches(1), "-");
    pointer.Release();
    pointer.Press({10, 20});
    // The first frame only ends the hidden touch; the new press shows in the second.
    EXPECT_EQ(Touches(3), "-DH");
}

} // namespace

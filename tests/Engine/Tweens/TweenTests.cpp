/*
 * Runs sequences against a simulated clock and checks positions and callback counts at chosen
 * moments. Sink builds the shared sequence: one second of waiting, a callback, a one-second move
 * to y = -4 and a second callback, all owned by "Owner". The fixture's world must be declared
 * before scene and body, since their initializers use it.
 */
#include "Engine/Tweens/Tween.h"
#include "Support/TestWorld.h"

#include <gtest/gtest.h>

class Tweens : public testing::Test
{
protected:
    TweenHandle Sink()
    {
        const auto count = [this] { ++calls; };
        Sequence sink;
        sink.AppendInterval(1).AppendCallback(count).Append(Tween::MoveY(*body, -4, 1)).AppendCallback(count);
        return sink.Play(world.Find("Owner"));
    }

    TestWorld world;
    Scene& scene = world.Load("[{name: Owner}, {name: Body}]");
    Ref<Transform> body = world.Find("Body").GetTransform();
    int calls = 0;
};

TEST_F(Tweens, StepsRunInGameTimeEachFromWhereItBegins)
{
    const TweenHandle sink = Sink();
    Time::SetScale(0.5f);
    world.RunSeconds(1);
    body->SetPosition({1, 4, 0});
    // At half speed 1.5 game seconds have passed, so the move is halfway. It starts from the y = 4
    // set during the wait, and its default easing has covered three quarters: 4 - 0.75 * 8 = -2.
    world.RunSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(body->Position().y, -2, 1e-3);

    // One frame now spans more than the rest of the sequence, which must still end exactly on its
    // target.
    Time::SetScale(200);
    world.RunFrames(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(body->Position(), Vector3(1, -4, 0));
    EXPECT_FALSE(sink.IsPlaying());
}

TEST_F(Tweens, KillStopsInPlace)
{
    Sink().Kill();
    world.RunSeconds(3);
    EXPECT_EQ(body->Position().y, 0);
    EXPECT_EQ(calls, 0);
}

TEST_F(Tweens, EndWithTheirTargetOrOwner)
{
    Sink();
    world.RunSeconds(1.5f);
    Sink();
    // The first sequence has fired one callback and is mid-move, so losing its target ends it. The
    // second is still waiting and loses its owner at 0.75 seconds, before its first callback.
    world.Find("Body").Destroy();
    world.RunSeconds(0.75f);
    world.Find("Owner").Destroy();
    world.RunSeconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, ShapesHaveTheirMiddlesAndEnds)
{
    Sequence()
        .Append(Tween::Jump(*body, {4, 0, 0}, 3, 1))
        .Append(Tween::Path(*body, std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 1, Ease::InSine))
        .Append(Tween::Scale(*body, 2, 0))
        .Play(world);
    world.RunSeconds(0.5f);
    EXPECT_LT(glm::distance(body->Position(), Vector3(2, 3, 0)), 1e-3f);
    world.RunSeconds(1);
    // InSine at half time gives 1 - cos(45°) = 0.293. Applied to the path's length of 10 that is
    // 2.93, so progress follows distance, not the number of points.
    EXPECT_NEAR(body->Position().x, 2.93, 0.01);
    world.RunSeconds(1);
    EXPECT_EQ(body->Position(), Vector3(10, 0, 0));
    EXPECT_EQ(body->LocalScale(), Vector3(2));
}

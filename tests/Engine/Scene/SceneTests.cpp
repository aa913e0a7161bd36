/*
 * Checks the life of scene objects: the order of their callbacks, the end of tasks and routines,
 * bindings between stacked scenes, interpolated motion and the transform hierarchy. Probes receive
 * a journal by injection and write each step into it, and the tests take the text and compare it
 * with the expected order. The transform tests use no probes for this but read poses and count the
 * change events of children.
 */
#include "Support/TestWorld.h"

#include "Engine/Assets/AssetReference.h"

#include <gtest/gtest.h>

namespace
{

struct Journal : Object
{
    // Taking empties the journal, so that each check sees only the steps since the one before.
    std::string Take() { return std::exchange(text, ""); }
    std::string text;
};

class Probe : public Component
{
public:
    // Injection comes before every other callback, also for inactive objects, so the journal is
    // set by the time any other step is noted.
    void Construct(Journal& journal)
    {
        _journal = &journal;
        Note("inject");
    }

    // This never returns by itself: it ends only when whatever runs it is stopped, which is what
    // the task tests look for.
    Task<> Tick()
    {
        while (true)
        {
            co_await NextFrame();
            Note("tick");
        }
    }

    Task<> Nested() { co_await Tick(); }

private:
    void Note(std::string_view step) { _journal->text += fmt::format("{}.{} ", GetGameObject().Name(), step); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Journal* _journal = nullptr;
};

class Follower : public Component
{
public:
    // The test leaves this unset on purpose, so that Update fails on it.
    Ref<Transform> target;

private:
    void Update() override { GetTransform().SetPosition(target->Position()); }
};

class Mover : public Component
{
    void FixedUpdate() override
    {
        // One unit a second along x, applied in physics steps and therefore in jumps that do not
        // line up with frames.
        GetTransform().SetPosition(GetTransform().Position() + Axis3::Right * Time::Delta());
    }
};

class Scenes : public testing::Test
{
protected:
    Scenes()
    {
        world.Register<Probe, Follower, Mover>();
        world.Root().BindInstance(journal);
    }

    // Declared before the world and so destroyed after it, which lets probes still write while the
    // world is torn down.
    Journal journal;
    TestWorld world;
};

} // namespace

TEST_F(Scenes, StepsRunInOrderAndAnInactiveObjectGetsItsOwnWhenActivated)
{
    world.Load("[{name: A, Probe: {}}, {name: B, active: false, Probe: {}}]");
    // Both probes are injected, but only the active one wakes up.
    EXPECT_EQ(journal.Take(), "A.inject B.inject A.awake A.enable ");
    world.RunFrames(1);
    EXPECT_EQ(journal.Take(), "A.start A.update ");

    world.Find("B").SetActive(true);
    world.Find("A").Destroy();
    world.RunFrames(1);
    // Destruction waits for the end of the frame: A still gets its update before it is disabled
    // and destroyed. B catches up on its missed steps and updates in the same frame.
    EXPECT_EQ(journal.Take(), "B.awake B.enable B.start A.update B.update A.disable A.destroy ");
}

TEST_F(Scenes, DeactivationStopsRoutinesButNotTasksAndUnloadingStopsBoth)
{
    world.Load("[{name: A, Probe: {}}]");
    auto& probe = world.Find<Probe>("A");
    // The bare call starts a task that outlives the deactivation, while the routine, with the Tick
    // it awaits, belongs to the active object. A single tick afterwards shows that only the
    // routine has stopped.
    probe.Tick();
    probe.StartRoutine(probe.Nested());
    probe.GetGameObject().SetActive(false);
    journal.Take();
    world.RunFrames(1);
    EXPECT_EQ(journal.Take(), "A.tick ");

    world.Load("[]");
    world.RunFrames(2);
    // No disable is noted, since that happened at the deactivation. The second frame would show a
    // tick if the task were still running.
    EXPECT_EQ(journal.Take(), "A.destroy ");
    EXPECT_EQ(Application::Current().Tasks().LiveTasks(), 0U);
}

TEST_F(Scenes, AnEmptyRefIsLoggedWithThePathAndTheFrameGoesOn)
{
    world.Load("[{name: Top, children: [{name: Lost, Follower: {}}]}, {name: A, Probe: {}}]");
    world.RunFrames(1);
    EXPECT_EQ(world.TakeExceptions(), 1);
    EXPECT_TRUE(world.Logged("/Top/Lost Follower"));
    EXPECT_TRUE(journal.text.ends_with("A.update "));
}

TEST_F(Scenes, ASceneOnTopSeesTheBindingsBelowAndClosesWithThemWhileKeptObjectsStay)
{
    // Bound in the lower scene, this journal takes precedence over the one bound at the root for
    // the scene loaded on top.
    Journal local;
    Scene& level = world.Load("[{name: Kept}]");
    level.GetContainer().BindInstance(local);
    const Ref<GameObject> kept = world.Find("Kept");
    kept->KeepAcrossScenes();
    const Ref<Scene> top = world.Load("[{name: A, Probe: {}}]", LoadMode::Additive);
    EXPECT_EQ(local.Take(), "A.inject A.awake A.enable ");

    world.Content().Write("templates/Late.yaml", "Probe: {}");
    GetSystem<SceneManager>().UnloadScene(level);
    // The instantiation starts after the scene below was told to unload but before the frame runs,
    // so it has to be cancelled rather than leave an object behind. The one live object at the end
    // is the kept one.
    const auto late = TemplateReference("Late").InstantiateAsync(nullptr);
    world.RunFrames(1);
    EXPECT_FALSE(top);
    EXPECT_THROW(late.Result(), TaskCanceled);
    EXPECT_TRUE(kept->IsActiveInHierarchy());
    EXPECT_EQ(GetSystem<SceneManager>().LiveObjects(), 1U);
}

TEST_F(Scenes, MotionInPhysicsStepsIsDrawnEvenlyAlsoIntoSlowMotion)
{
    world.Load("[{name: A, Mover: {}, children: [{name: Child}]}]");
    const Transform& child = world.Find("Child").GetTransform();
    world.RunFrames(10);
    // A frame lasts 1/60 s and a physics step 0.02 s, so some frames contain no step and the raw
    // position would stand still in them. The drawn pose has to advance by scale / 60 each frame,
    // and the child shows that it inherits this from its parent.
    for (const float scale : {1.0f, 0.4f})
    {
        Time::SetScale(scale);
        Time::SetFixedStep(0.02f * scale);
        // Two frames pass before measuring, so that the change of scale is not part of the
        // measured motion.
        world.RunFrames(2);
        for (int frame = 0; frame < 12; ++frame)
        {
            const float before = child.DrawnPose().position.x;
            world.RunFrames(1);
            EXPECT_NEAR(child.DrawnPose().position.x - before, scale / 60, 1e-4f);
        }
    }
}

TEST_F(Scenes, ReparentingKeepsTheWorldPoseAndFollowsTheNewParentsActivity)
{
    world.Load("[{name: Hand, active: false, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2},"
               " {name: A, position: [5, 0, 0], Probe: {}}]");
    Transform& transform = world.Find("A").GetTransform();
    transform.SetParent(&world.Find("Hand").GetTransform());
    EXPECT_LT(glm::distance(transform.Position(), Vector3(5, 0, 0)), 1e-5f);
    // The parent's scale of 2 has to be made up for in the local scale. Since the new parent is
    // inactive, A is disabled by the move.
    EXPECT_EQ(transform.WorldScale(), Vector3(1));
    EXPECT_TRUE(journal.text.ends_with("A.disable "));
    // The hand is now A's parent, so hanging it below A would close a circle.
    EXPECT_THROW(world.Find("Hand").GetTransform().SetParent(&transform), std::logic_error);
}

// A reader of an arrangement learns of every move below it, however often it and others look, and of nothing above.
TEST_F(Scenes, AnArrangementChangesWithEveryMoveBelowAndNotWithMovesAbove)
{
    world.Load("[{name: Top, children: [{name: Middle, children: [{name: Leaf}]}, {name: Other}]}]");
    Transform& top = world.Find("Top").GetTransform();
    Transform& middle = world.Find("Middle").GetTransform();
    Transform& leaf = world.Find("Leaf").GetTransform();
    uint64_t topSeen = top.ArrangementVersion();
    uint64_t middleSeen = middle.ArrangementVersion();
    const auto changed = [](const Transform& transform, uint64_t& seen)
    { return std::exchange(seen, transform.ArrangementVersion()) != seen; };

    // Moving the top leaves the arrangement under the middle as it was, and the middle's own move
    // counts only for the top.
    top.SetPosition({1, 0, 0});
    middle.SetPosition({0, 1, 0});
    EXPECT_FALSE(changed(middle, middleSeen)) << "a move of itself or above";
    EXPECT_TRUE(changed(top, topSeen));
    for (int turn = 1; turn <= 3; ++turn)
    {
        // The middle is looked at after each move and the top only after both, so one reader's
        // look must not use up the news for the other. The last look finds nothing, as nothing
        // moved since.
        leaf.SetLocalRotation(Euler({0, 10.0f * turn, 0}));
        EXPECT_TRUE(changed(middle, middleSeen)) << turn;
        leaf.SetLocalScale({1, 1, 1.0f + turn});
        EXPECT_TRUE(changed(top, topSeen)) << turn;
        EXPECT_TRUE(changed(middle, middleSeen)) << turn;
        EXPECT_FALSE(changed(top, topSeen)) << turn;
    }
    world.Find("Other").GetTransform().SetParent(&middle);
    EXPECT_TRUE(changed(middle, middleSeen)) << "an object joins";
    EXPECT_TRUE(changed(top, topSeen));

    // A move reaches a child that was read after its parent last moved, and not one that was not.
    EXPECT_LT(glm::distance(leaf.Position(), Vector3(0, 1, 0)), 1e-5f);
    // The middle sits at (-1, 1, 0) below the top, so with the top at x = 3 the leaf is at (2, 1,
    // 0). The leaf is not read between the two moves, and the second must still count.
    top.SetPosition({2, 0, 0});
    top.SetPosition({3, 0, 0});
    EXPECT_LT(glm::distance(leaf.Position(), Vector3(2, 1, 0)), 1e-5f);
    middle.SetLocalPosition({0, 2, 0});
    top.SetPosition({4, 0, 0});
    EXPECT_LT(glm::distance(leaf.Position(), Vector3(4, 2, 0)), 1e-5f);
}

// Children that leave, wherever they stood among those read since the last move, hear no more of their old parent's
// moves; those that stay or join hear each move once, and a child that nobody read again hears nothing more.
TEST_F(Scenes, AMoveReachesTheChildrenThatStayOrJoin)
{
    world.Load("[{name: Top, children: [{name: A}, {name: B}, {name: C}, {name: D}]}, {name: Elsewhere}]");
    Transform& top = world.Find("Top").GetTransform();
    std::string heard;
    for (const char* name : {"A", "B", "C", "D"})
    {
        Transform& child = world.Find(name).GetTransform();
        child.OnPlacementChanged.Subscribe(&child, [&heard, name] { heard += name; });
    }
    // Reads the named children, then moves the top twice and returns who heard of it, in sorted
    // order. A letter appears once because nobody is read between the moves. Clearing comes after
    // the reads, so that events from earlier reparenting are left out.
    const auto move = [&](float x, std::string_view read)
    {
        for (const char name : read)
            world.Find(std::string(1, name)).GetTransform().Position();
        heard.clear();
        top.SetPosition({x, 0, 0});
        top.SetPosition({x, 1, 0});
        std::ranges::sort(heard);
        return heard;
    };
    Transform& elsewhere = world.Find("Elsewhere").GetTransform();
    EXPECT_EQ(move(1, "ABCD"), "ABCD");
    EXPECT_EQ(move(2, "DCBA"), "ABCD");
    // A and C have not been read since the last move, so they are not told again.
    EXPECT_EQ(move(3, "BD"), "BD");
    move(4, "ABCD");
    // Reading in reverse order and then removing A and C takes children from the end and from the
    // middle of those waiting for news. The next call reads nobody, so B and D hear because of
    // this loop.
    for (const char* name : {"D", "C", "B", "A"})
        world.Find(name).GetTransform().Position();
    world.Find("A").GetTransform().SetParent(&elsewhere);
    world.Find("C").GetTransform().SetParent(&elsewhere);
    EXPECT_EQ(move(5, ""), "BD");
    world.Find("A").GetTransform().SetParent(&top);
    world.Find("D").GetTransform().SetParent(&elsewhere);
    EXPECT_EQ(move(6, "ABCD"), "AB");
    // A left at x = 4 and rejoined when the top was at 5, which puts it at -1 below the top. With
    // the top at 6 that gives 5.
    EXPECT_LT(glm::distance(world.Find("A").GetTransform().Position(), Vector3(5, 1, 0)), 1e-5f) << "joined at 4";
    EXPECT_LT(glm::distance(world.Find("D").GetTransform().Position(), Vector3(5, 1, 0)), 1e-5f) << "left at 5";
}

// A pose set in world space is kept as it was asked for; what hangs below it, and what it hangs from, move it still.
TEST_F(Scenes, AWorldPoseSetAtOnceAgreesWithOneSetInTurnAndFollowsItsParentAfterwards)
{
    world.Load(
        "[{name: Arm, position: [1, 2, 3], rotation: [10, 70, 0], scale: [2, 2, 2], children: [{name: A}, {name: "
        "B, children: [{name: Tip, position: [0, 1, 0]}]}]}]");
    Transform& arm = world.Find("Arm").GetTransform();
    Transform& inTurn = world.Find("A").GetTransform();
    Transform& atOnce = world.Find("B").GetTransform();
    Transform& tip = world.Find("Tip").GetTransform();
    const Vector3 place(4, -1, 2);
    const Quaternion turn = Euler({20, -30, 45});
    int heard = 0;
    // The read is needed for its effect, not its value: only a child that was read hears of the
    // next move.
    tip.Position();
    tip.OnPlacementChanged.Subscribe(&world.Find("Tip").GetTransform(), [&] { ++heard; });

    inTurn.SetPosition(place);
    inTurn.SetRotation(turn);
    atOnce.SetPositionAndRotation(place, turn);
    // Exact equality is asked for, so both ways have to arrive at the same local values and not
    // merely close ones.
    EXPECT_EQ(atOnce.LocalPosition(), inTurn.LocalPosition());
    EXPECT_EQ(atOnce.LocalRotation(), inTurn.LocalRotation());
    EXPECT_LT(glm::distance(atOnce.Position(), place), 1e-5f);
    // The tip is one unit up in its parent, which the arm's scale doubles to two. It heard once,
    // although position and rotation both changed. This read also makes it hear the arm's move
    // below.
    EXPECT_LT(glm::distance(tip.Position(), place + turn * Vector3(0, 2, 0)), 1e-4f);
    EXPECT_EQ(heard, 1);

    arm.SetPosition(arm.Position() + Vector3(0, 5, 0));
    EXPECT_LT(glm::distance(atOnce.Position(), inTurn.Position()), 1e-5f);
    EXPECT_LT(glm::distance(atOnce.Position(), place + Vector3(0, 5, 0)), 1e-4f);
    EXPECT_EQ(heard, 2);
}

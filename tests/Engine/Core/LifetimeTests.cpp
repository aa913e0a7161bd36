/*
 * Tests what happens to events, references and tasks when the objects behind them die, along with
 * the rotation and rounding helpers. Listener records the calls it receives; Worker owns
 * coroutines that wait, fail, catch or sleep, so a test can destroy an owner while its work is
 * pending. The task tests need a TestWorld, whose frames move the waits forward, while the event,
 * reference and math tests run without one.
 */
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

struct Listener : Object
{
    void Add(int amount) { total += amount; }
    void Count() { ++total; }
    int total = 0;
};

struct Worker : Object
{
    Task<int> AnswerAfter(int milliseconds)
    {
        co_await Delay(milliseconds);
        ++finished;
        co_return 42;
    }

    // The result is shared with the test, so it can still be read after this worker has been
    // destroyed.
    Task<> Await(Task<int> task, std::shared_ptr<int> result) { *result = co_await task; }

    Task<> Throw(bool afterWait)
    {
        // Lets the same error come either before the first wait or from a frame that resumes the
        // coroutine later.
        if (afterWait)
            co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Task<> Catch(Task<> task)
    {
        try
        {
            co_await task;
        }
        catch (const std::exception& error)
        {
            caught = error.what();
        }
    }

    // Far longer than the test runs, so a sleep that ends must have been cancelled.
    Task<> Sleep(CancellationToken token) { co_await Delay(10000, token); }

    int finished = 0;
    std::string caught;
};

} // namespace

TEST(Event, ListenersMayChangeSubscriptionsAndDestroyEachOtherAndTheSource)
{
    auto event = std::make_unique<Event<int>>();
    Listener first;
    auto doomed = std::make_unique<Listener>();
    Listener last;
    event->Subscribe(&first,
                     [&]
                     {
                         // The handler destroys the next listener in line, adds a subscription and
                         // finally destroys the event that is calling it.
                         doomed.reset();
                         event->Subscribe(&first, &Listener::Count);
                         event.reset();
                     });
    event->Subscribe(doomed.get(), &Listener::Add);
    event->Subscribe(&last, &Listener::Add);

    event->Invoke(5);
    // What is subscribed during a call is not called in the same round, so Count has not run. The
    // last listener is still reached although the event is gone.
    EXPECT_EQ(first.total, 0);
    EXPECT_EQ(last.total, 5);
}

TEST(Event, UnsubscribesOneMethodOrAWholeListener)
{
    Event<int> event;
    Listener listener;
    event.Subscribe(&listener, &Listener::Add);
    event.Subscribe(&listener, &Listener::Count);
    event.Unsubscribe(&listener, &Listener::Add);
    event.Invoke(10);
    // Count ignores the argument and adds 1; had Add stayed subscribed, the total would be 11.
    EXPECT_EQ(listener.total, 1);
    event.Unsubscribe(&listener);
    EXPECT_FALSE(event.HasListeners());
}

// The first subscription is kept apart from the others, and copies share a list until one of them changes.
TEST(Event, KeepsTheOrderOfSubscriptionsThroughRemovalsAndCopies)
{
    std::vector<std::string> heard;
    const auto heardFrom = [&](const Event<>& event)
    {
        heard.clear();
        event.Invoke();
        return heard;
    };
    std::array<Listener, 4> listeners;
    const std::array names{"a", "b", "c", "d"};
    Event<> event;
    const auto subscribe = [&](Event<>& to, size_t index)
    { to.Subscribe(&listeners[index], [&heard, name = names[index]] { heard.emplace_back(name); }); };
    for (size_t index = 0; index < 3; ++index)
        subscribe(event, index);
    // Removing the one kept apart means another has to take its place without changing the order;
    // a listener that comes back joins at the end.
    event.Unsubscribe(&listeners[0]);
    EXPECT_THAT(heardFrom(event), ElementsAre("b", "c"));
    subscribe(event, 0);
    EXPECT_THAT(heardFrom(event), ElementsAre("b", "c", "a"));

    Event<> copy = event;
    subscribe(copy, 3);
    // The copy was taken while b was still subscribed and must go on calling it.
    event.Unsubscribe(&listeners[1]);
    EXPECT_THAT(heardFrom(event), ElementsAre("c", "a"));
    EXPECT_THAT(heardFrom(copy), ElementsAre("b", "c", "a", "d"));

    // This includes b, which is already gone, and d, which joined only the copy; removing what is
    // not there changes nothing.
    for (Listener& listener : listeners)
        event.Unsubscribe(&listener);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_TRUE(heardFrom(event).empty());
    EXPECT_THAT(heardFrom(copy), ElementsAre("b", "c", "a", "d"));
}

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain)
{
    auto target = std::make_unique<Listener>();
    const Ref<Listener> reference = target.get();
    target = std::make_unique<Listener>();
    const Ref<Listener> next = target.get();
    EXPECT_TRUE(next);
    EXPECT_FALSE(reference);
    // Using an empty reference throws instead of reaching the destroyed object.
    EXPECT_THROW(reference->Count(), std::logic_error);
}

// Slots are used again lowest first, across the words of the pool's map, while refs to the living keep theirs.
TEST(Ref, TellsTheLivingFromTheDeadAmongManyWhoseSlotsAreUsedAgain)
{
    std::vector<std::unique_ptr<Listener>> targets;
    std::vector<Ref<Listener>> references;
    const auto make = [&](size_t count)
    {
        for (size_t index = 0; index < count; ++index)
        {
            targets.push_back(std::make_unique<Listener>());
            references.emplace_back(*targets.back());
        }
    };
    make(9000);
    // The steps of 1, 3 and 3 destroy the indices that leave 0, 1 or 4 when divided by 7, which is
    // 3858 of the 9000.
    for (size_t index = 0; index < targets.size(); index += index % 7 == 0 ? 1 : 3)
        targets[index].reset();
    // More than were destroyed, so the new ones fill the gaps and go on beyond the old end.
    make(5000);
    for (size_t index = 0; index < targets.size(); ++index)
        ASSERT_EQ(static_cast<bool>(references[index]), targets[index] != nullptr) << index;
    // Some of these are empty already, for which reset does nothing. The check that follows
    // compares addresses, so a reference leading to the wrong living object fails too.
    for (size_t index = 1; index < targets.size(); index += 2)
        targets[index].reset();
    for (size_t index = 0; index < targets.size(); ++index)
        ASSERT_EQ(references[index].Get(), targets[index].get()) << index;
}

TEST(Task, DelaysCountGameTimeAndLastAtLeastAFrame)
{
    TestWorld world;
    Worker worker;
    const Task<int> instant = worker.AnswerAfter(0);
    const Task<int> later = worker.AnswerAfter(100);
    EXPECT_FALSE(instant.IsDone());
    {
        // Game time stands still for these 30 frames, half a second that the 100 ms wait must not
        // count. The wait of 0 ms ends all the same, as it needs just a frame.
        const TimeHold hold;
        world.RunFrames(30);
    }
    EXPECT_EQ(instant.Result(), 42);
    // Five frames are 83 ms and six are 100 ms, so the wait ends with the sixth.
    world.RunFrames(5);
    EXPECT_FALSE(later.IsDone());
    world.RunFrames(1);
    EXPECT_TRUE(later.IsDone());
}

TEST(Task, AServiceTaskOutlivesItsCallerAndACallerOutlivesTheTaskOfADeadOwner)
{
    TestWorld world;
    const auto result = std::make_shared<int>(0);
    Worker service;
    auto shortLived = std::make_unique<Worker>();
    // In the first pair the caller dies and the service's task goes on; in the second the owner of
    // the awaited task dies and the caller is left waiting.
    shortLived->Await(service.AnswerAfter(50), result);
    service.Await(shortLived->AnswerAfter(50), result);
    shortLived.reset();

    world.RunFrames(10);
    // The service finished its own work, but nobody wrote the result: one caller was dead and the
    // other got no answer. No task may be left hanging either.
    EXPECT_EQ(service.finished, 1);
    EXPECT_EQ(*result, 0);
    EXPECT_EQ(Application::Current().Tasks().LiveTasks(), 0U);
}

TEST(Task, AnErrorGoesToWhoeverAwaitsItOrElseToTheLog)
{
    TestWorld world;
    for (const bool afterWait : {false, true})
    {
        Worker worker;
        worker.Catch(worker.Throw(afterWait));
        world.RunFrames(2);
        EXPECT_EQ(worker.caught, "broken");
        EXPECT_EQ(world.TakeExceptions(), 0);

        // Nobody awaits this one, so its error has to end up in the log, with the owner's type
        // beside the message.
        worker.Throw(afterWait);
        world.RunFrames(2);
        EXPECT_EQ(world.TakeExceptions(), 1);
    }
    EXPECT_TRUE(world.Logged("broken (in Worker)"));
}

TEST(Task, CancellationEndsAWaitQuietlyAndSparesLaterTokens)
{
    TestWorld world;
    Worker worker;
    CancellationSource source;
    const Task<> canceled = worker.Sleep(source.Token());
    source.Cancel();
    // Taken from the same source after the cancel, this token counts as new and its sleep goes on.
    const Task<> later = worker.Sleep(source.Token());
    world.RunFrames(1);
    EXPECT_THROW(canceled.Result(), TaskCanceled);
    EXPECT_TRUE(later.IsRunning());
}

TEST(Task, ACompletionSourceResumesAtOnceAndCancelsWhenDropped)
{
    TestWorld world;
    Worker worker;
    const auto result = std::make_shared<int>(0);
    const CompletionSource<int> source;
    worker.Await(source.GetTask(), result);
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    // No frame has run since the result was set, so the waiting coroutine was resumed within that
    // call. The second attempt is refused and leaves the 7 in place.
    EXPECT_EQ(*result, 7);

    // The source is a temporary and is gone at the end of this statement, with its task still
    // unanswered; the waiting side sees a cancellation.
    worker.Catch(CompletionSource<>().GetTask());
    world.RunFrames(1);
    EXPECT_EQ(worker.caught, TaskCanceled().what());
}

TEST(Math, EulerAnglesApplyZThenXThenYAndReadBack)
{
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * Axis3::Forward, Axis3::Right), 1e-5f);
    // Z first turns right into up, then X turns up into forward. In the opposite order X would
    // leave right unchanged and the result would be up.
    EXPECT_LT(glm::distance(Euler({90, 0, 90}) * Axis3::Right, Axis3::Forward), 1e-5f);
    // The last one looks straight down, where Y and Z turn about the same axis; the reading back
    // is expected to put the whole turn into Y.
    for (const Vector3& angles : {Vector3(10, 200, 30), Vector3(300, 45, 190), Vector3(90, 270, 0)})
        EXPECT_LT(glm::distance(ToEuler(Euler(angles)), angles), 0.1f);
    // Straight up leaves a look rotation without a usable up direction, and straight back is the
    // half turn, for which many axes would do.
    for (const Vector3& direction : {Vector3(0, 1, 0), Vector3(0, 0, -1), Normalized(Vector3(1, -2, 3))})
    {
        EXPECT_LT(glm::distance(LookRotation(direction) * Axis3::Forward, direction), 1e-5f);
        EXPECT_LT(glm::distance(FromToRotation(Axis3::Forward, direction) * Axis3::Forward, direction), 1e-5f);
    }
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_THAT((std::array{RoundToInt(2.5f), RoundToInt(3.5f)}), ElementsAre(2, 4));
}

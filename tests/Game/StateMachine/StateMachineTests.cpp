/*
 * Writes each enter and exit into one string, to show their order when a state changes the machine
 * from within its own Enter.
 */
#include "Game/StateMachine/StateMachine.h"

#include <gtest/gtest.h>

namespace
{

struct TracedState : BaseState
{
    TracedState(std::string& trace, std::string name) : trace(trace), name(std::move(name)) {}

    void Enter() override
    {
        trace += "+" + name;
        if (next != nullptr)
            GetStateMachine().ChangeState(next);
    }

    void Exit() override { trace += "-" + name; }

    std::string& trace;
    std::string name;
    IState* next = nullptr;
};

TEST(StateMachine, ExitsAndEntersOnEveryChangeEvenFromInsideEnter)
{
    std::string trace;
    TracedState idle(trace, "idle");
    TracedState notice(trace, "notice");
    notice.next = &idle;

    StateMachine machine;
    // Changing to the current state exits and enters it again, and null only exits. The last call
    // has no space before +idle because the inner change ends before the outer one returns.
    for (IState* state : std::initializer_list<IState*>{&idle, &idle, nullptr, &notice})
    {
        machine.ChangeState(state);
        trace += " ";
    }
    EXPECT_EQ(trace, "+idle -idle+idle -idle +notice-notice+idle ");
    EXPECT_EQ(machine.CurrentState(), &idle);
}

} // namespace

/*
 * Drives automata built from journaling states and checks which state is current after each tick,
 * and in what order states are left, entered and ticked. A test describes the transitions with an
 * AutomatonBuilder, builds from a start state and then ticks. Guards that capture local variables
 * let a test open or close a transition between ticks. The states live outside the automaton,
 * which hands back the same objects, so they can be compared by address. DropOutStack, a history
 * of limited size, is also tested alone.
 */
#include "commons/automaton/Automaton.h"

#include <gmock/gmock.h>

namespace fortsack {
namespace {

using ::testing::ElementsAre;

// Writes each call into a shared journal under the state's name.
struct Named : IState {
    Named(std::string name, std::vector<std::string>& journal) : name(std::move(name)), journal(&journal) {}
    void OnEntry() override { journal->push_back("enter " + name); }
    void OnExit() override { journal->push_back("exit " + name); }
    void OnTick() override { journal->push_back("tick " + name); }

    std::string name;
    // States of one test point at the same vector, so the order of calls across different states
    // can be read from it. The vector has to outlive them.
    std::vector<std::string>* journal;
};

const Guard always = [] { return true; };

class AutomatonTest : public ::testing::Test {
protected:
    std::vector<std::string> journal;
    Named a{"A", journal}, b{"B", journal}, c{"C", journal}, d{"D", journal}, x{"X", journal};

    // Records the state after each tick, so the start state appears only if the automaton stays in
    // it or returns to it. The cast relies on every state used here being a Named.
    std::vector<std::string> Visits(Automaton& automaton, int ticks) {
        std::vector<std::string> visited;
        for (int i = 0; i < ticks; ++i) {
            automaton.Tick();
            visited.push_back(static_cast<Named&>(automaton.CurrentState()).name);
        }
        return visited;
    }
};

TEST_F(AutomatonTest, ABackTransitionReturnsToTheStateThatWasLeft) {
    AutomatonBuilder builder;
    builder.From(a).To(b, always);
    builder.From(b).ToPrevious(always);
    Automaton automaton = builder.Build(a);
    int transitions = 0;
    // Added before the first tick, so the four counted transitions are that tick's and the three
    // made by Visits.
    automaton.onTransitioned.Add([&] { ++transitions; });
    automaton.Tick();
    // The new state is ticked in the same tick that enters it, while A is left without a tick.
    // Building the automaton didn't journal an entry into A.
    EXPECT_THAT(journal, ElementsAre("exit A", "enter B", "tick B"));
    EXPECT_THAT(Visits(automaton, 3), ElementsAre("A", "B", "A"));
    EXPECT_EQ(transitions, 4);
}

TEST_F(AutomatonTest, ABackTransitionWithoutHistoryGivesWayToTheNext) {
    AutomatonBuilder builder;
    // Order matters: the way back is tried first and its guard holds, but with no state to return
    // to it is passed over and C is taken.
    builder.From(a).ToPrevious(always).To(c, always);
    Automaton automaton = builder.Build(a);
    automaton.Tick();
    EXPECT_EQ(&automaton.CurrentState(), &c);
    IState* previous = nullptr;
    ASSERT_TRUE(automaton.TryGetPreviousState(previous));
    EXPECT_EQ(previous, &a);
    // Resetting returns to the start state and also clears the history.
    automaton.Reset();
    EXPECT_FALSE(automaton.TryGetPreviousState(previous));
    EXPECT_EQ(&automaton.CurrentState(), &a);
}

TEST_F(AutomatonTest, GuardsMustAllHoldAndAnEmptyOneHolds) {
    bool open = false;
    AutomatonBuilder builder;
    // The lambda captures by reference, so the change to open below is seen at the next tick
    // without rebuilding.
    builder.From(a).To(b, always, {[&] { return open; }});
    builder.From(b).To(c, Guard());
    Automaton automaton = builder.Build(a);
    EXPECT_THAT(Visits(automaton, 2), ElementsAre("A", "A"));
    open = true;
    EXPECT_THAT(Visits(automaton, 2), ElementsAre("B", "C"));
}

TEST_F(AutomatonTest, ADropOutHistoryForgetsItsOldestStates) {
    AutomatonBuilder builder;
    bool forward = true;
    const Guard ahead = [&] { return forward; };
    const Guard back = [&] { return !forward; };
    builder.From(a).To(b, ahead);
    builder.From(b).To(c, ahead).ToPrevious(back);
    builder.From(c).To(d, ahead).ToPrevious(back);
    builder.From(d).ToPrevious(back);
    // The history holds two states. Going forward pushes A, B and C, and pushing C drops A,
    // leaving B and C.
    Automaton automaton = builder.Build(a, 2);
    EXPECT_THAT(Visits(automaton, 3), ElementsAre("B", "C", "D"));
    forward = false;
    // Going back takes C, then B, and doesn't record the states it leaves. The third tick finds
    // the history empty and stays in B.
    EXPECT_THAT(Visits(automaton, 3), ElementsAre("C", "B", "B")) << "A was forgotten";
}

TEST_F(AutomatonTest, FromAnyCoversEveryKnownStateButTheExcepted) {
    AutomatonBuilder builder;
    bool toX = false;
    // C is mentioned only after this call and is covered all the same, and its transition to X
    // comes ahead of its own.
    builder.FromAny({&b}).To(x, [&] { return toX; });
    builder.From(c).To(d, always);
    Automaton fromC = builder.Build(c);
    fromC.Tick();
    EXPECT_EQ(&fromC.CurrentState(), &d) << "C's list is the transition to X, then the one to D";
    toX = true;
    fromC.Tick();
    EXPECT_EQ(&fromC.CurrentState(), &x);
    fromC.Tick();
    EXPECT_EQ(&fromC.CurrentState(), &x) << "X holds its own transition to X and takes it";
    IState* previous = nullptr;
    // The result isn't checked, but the pointer starts null, so the comparison fails if there is
    // no previous state.
    fromC.TryGetPreviousState(previous);
    EXPECT_EQ(previous, &x);

    AutomatonBuilder again;
    again.FromAny({&b}).To(x, always);
    again.From(c).To(d, always);
    Automaton fromB = again.Build(b);
    // B has no transitions at all here, so the tick leaves it current even though the guard holds.
    fromB.Tick();
    EXPECT_EQ(&fromB.CurrentState(), &b) << "B was excepted";
}

TEST(DropOutStack, KeepsAtMostItsCapacity) {
    std::vector<std::string> journal;
    Named a{"A", journal}, b{"B", journal}, c{"C", journal};
    DropOutStack stack(2);
    for (Named* state : {&a, &b, &c})
        stack.Push(*state);
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_EQ(&stack.Peek(), &c);
    EXPECT_EQ(&stack.Pop(), &c);
    EXPECT_EQ(&stack.Pop(), &b);
    EXPECT_THROW(stack.Pop(), std::logic_error);
    // A negative capacity acts as zero: the push is accepted without an error and nothing is kept.
    DropOutStack none(-3);
    none.Push(a);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_THROW(none.Peek(), std::logic_error);
    EXPECT_THROW(Automaton(nullptr, nullptr, nullptr), std::invalid_argument);
}

} // namespace
} // namespace fortsack

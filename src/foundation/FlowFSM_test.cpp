/*
 * Drives FlowFSM with states that write their calls into a log, so the exact order of enter,
 * execute and exit can be compared. The machine's entity is a pointer to that log and reaches the
 * states with each call. A table runs each sequence of changes on a new machine and then checks
 * the log and both state pointers; a second test covers the comparison by class.
 */
#include "foundation/FlowFSM.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace FlowFSM_test {

using Log = std::vector<std::string>;

// All states of a machine write to the one log they receive as entity, which makes the order
// between two states visible.
class Recording : public FlowFSMState<Log*> {
public:
    explicit Recording(std::string name) : name_(std::move(name)) {}
    void Enter(Log* log) override { log->push_back("enter " + name_); }
    void Execute(Log* log) override { log->push_back("execute " + name_); }
    void Exit(Log* log) override { log->push_back("exit " + name_); }

private:
    std::string name_;
};

// Behaves like its base and differs in type alone, which is what typeid looks at.
class Other : public Recording {
public:
    using Recording::Recording;
};

TEST(FlowFSMTest, Transitions) {
    struct Case {
        const char* what;
        std::function<void(FlowFSM<Log*>&, Recording& a, Recording& b)> act;
        Log expected;
        // For this and the next field "-" stands for a null pointer.
        const char* current;
        const char* previous;
    };
    const std::vector<Case> cases = {
        {"a requested change runs exit and enter but no execute",
         [](auto& m, auto& a, auto& b) {
             m.ChangeState(&a);
             m.AutoChangeState(&b);
             m.Update();
         },
         {"enter a", "exit a", "enter b"}, "b", "a"},
        {"the update after a change executes",
         [](auto& m, auto& a, auto& b) {
             m.ChangeState(&a);
             m.AutoChangeState(&b);
             m.Update();
             // The first Update used up the request, so this one reaches Execute.
             m.Update();
         },
         {"enter a", "exit a", "enter b", "execute b"}, "b", "a"},
        {"a later request replaces an earlier one",
         [](auto& m, auto& a, auto& b) {
             m.AutoChangeState(&a);
             m.AutoChangeState(&b);
             m.Update();
         },
         {"enter b"}, "b", "-"},
        {"changing to the current state exits, enters and keeps the previous",
         [](auto& m, auto& a, auto& b) {
             m.ChangeState(&a);
             m.ChangeState(&b);
             // b is already current, so previousState is not touched and stays a; otherwise it
             // would become b.
             m.ChangeState(&b);
         },
         {"enter a", "exit a", "enter b", "exit b", "enter b"}, "b", "a"},
        {"a direct change clears a pending request",
         [](auto& m, auto& a, auto& b) {
             m.AutoChangeState(&b);
             // ChangeState clears the pending b, so the Update below executes a.
             m.ChangeState(&a);
             m.Update();
         },
         {"enter a", "execute a"}, "a", "-"},
        {"an absent state changes nothing and keeps the request",
         [](auto& m, auto& a, auto&) {
             m.AutoChangeState(&a);
             // The null check returns before the request is cleared, so a is still pending for
             // Update.
             m.ChangeState(nullptr);
             m.Update();
         },
         {"enter a"}, "a", "-"},
        {"two reverts return to the start",
         [](auto& m, auto& a, auto& b) {
             m.ChangeState(&a);
             m.ChangeState(&b);
             m.RevertToPreviousState();
             // After the first revert a is current and b previous, so reverting again goes back to
             // b. Two reverts swap back and forth; there is no longer history.
             m.RevertToPreviousState();
         },
         {"enter a", "exit a", "enter b", "exit b", "enter a", "exit a", "enter b"}, "b", "a"},
        {"setters run no action",
         [](auto& m, auto& a, auto& b) {
             m.SetCurrentState(&a);
             m.SetPreviousState(&b);
         },
         {}, "a", "b"},
        {"dispose forgets every state",
         [](auto& m, auto& a, auto& b) {
             m.ChangeState(&a);
             m.AutoChangeState(&b);
             // a gets no exit call here: the pointers are dropped without running the state's
             // actions.
             m.Dispose();
             m.Update();
         },
         {"enter a"}, "-", "-"},
    };
    for (const Case& k : cases) {
        Log log;
        FlowFSM<Log*> machine(&log);
        Recording a("a");
        Recording b("b");
        k.act(machine, a, b);
        EXPECT_EQ(log, k.expected) << k.what;
        // "?" would reveal a pointer that is neither of the two states nor null.
        auto name = [&](FlowFSMState<Log*>* s) { return std::string(s == &a ? "a" : s == &b ? "b" : s ? "?" : "-"); };
        EXPECT_EQ(name(machine.CurrentState()), k.current) << k.what;
        EXPECT_EQ(name(machine.PreviousState()), k.previous) << k.what;
    }
}

TEST(FlowFSMTest, IsInStateComparesClasses) {
    Log log;
    FlowFSM<Log*> machine(&log);
    Recording a("a");
    Recording sameClass("again");
    Other other("other");
    // Without a current state the answer is false for whatever is asked.
    EXPECT_FALSE(machine.IsInState(&a));
    machine.ChangeState(&a);
    // sameClass was never given to the machine; sharing the class of the current state is enough.
    EXPECT_TRUE(machine.IsInState(&sameClass));
    EXPECT_FALSE(machine.IsInState(&other));
    EXPECT_FALSE(machine.IsInState(nullptr));
    machine.ChangeState(&other);
    // Other derives from Recording, but the classes must be identical, so a base class does not
    // match.
    EXPECT_FALSE(machine.IsInState(&a));
}

}  // namespace FlowFSM_test

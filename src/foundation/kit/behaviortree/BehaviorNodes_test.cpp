#include "foundation/kit/behaviortree/BehaviorNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/StaticResets.h"
#include "foundation/kit/behaviortree/BTDebugger.h"

namespace BehaviorNodes_test {

using BehaviorTree::BTDebugger;
using BehaviorTree::Node;
using BehaviorTree::RunningStatus;
using BehaviorTree::TPrecondition;
constexpr RunningStatus kRun = RunningStatus::Executing;
constexpr RunningStatus kDone = RunningStatus::Finish;

// A terminal whose execute answers from a script (the last answer repeats); it counts its exit hooks.
class ScriptedLeaf : public BehaviorTree::NodeTerminal {
public:
    ScriptedLeaf(std::string name, std::vector<RunningStatus> answers, std::unique_ptr<BehaviorTree::Precondition> p = nullptr)
        : NodeTerminal(std::move(p), std::move(name)), answers_(std::move(answers)) {}

    std::vector<RunningStatus> exits;

protected:
    RunningStatus DoExecute(const std::any&, std::any&) override {
        const RunningStatus answer = answers_[std::min(next_, answers_.size() - 1)];
        ++next_;
        return answer;
    }
    void DoExit(const std::any&, RunningStatus exitId) override {
        exits.push_back(exitId);
        next_ = 0;
    }

private:
    std::vector<RunningStatus> answers_;
    std::size_t next_ = 0;
};

struct BtTick {
    bool flag;  // the answer of the scenario's switchable precondition
    RunningStatus status;
    std::string trace;
};

struct BtScenario {
    const char* name;
    std::function<std::unique_ptr<Node>(const bool& flag)> build;
    std::vector<BtTick> ticks;
};

std::unique_ptr<BehaviorTree::Precondition> WhenFlag(const bool& flag) {
    return std::make_unique<TPrecondition>([&flag](const std::any&) { return flag; });
}

std::unique_ptr<Node> TwoChoice(std::unique_ptr<Node> selector, const bool& flag) {
    selector->AddChild(std::make_unique<ScriptedLeaf>("A", std::vector{kRun}, WhenFlag(flag)))
        .AddChild(std::make_unique<ScriptedLeaf>("B", std::vector{kRun}));
    return selector;
}

template <class N, class... A>
std::unique_ptr<Node> Over(std::vector<std::unique_ptr<Node>> children, A&&... args) {
    auto node = std::make_unique<N>(nullptr, std::forward<A>(args)...);
    for (auto& c : children) node->AddChild(std::move(c));
    return node;
}

std::vector<std::unique_ptr<Node>> Leaves(std::vector<std::pair<std::string, std::vector<RunningStatus>>> specs) {
    std::vector<std::unique_ptr<Node>> out;
    for (auto& [name, answers] : specs) out.push_back(std::make_unique<ScriptedLeaf>(name, answers));
    return out;
}

class BehaviorNodesTest : public ::testing::Test {
protected:
    BehaviorNodesTest() {
        engine::StaticResets::ResetAll();
        BTDebugger::enabled(true);
    }
    ~BehaviorNodesTest() override { engine::StaticResets::ResetAll(); }
};

TEST_F(BehaviorNodesTest, TicksFollowEachCompositesRules) {
    const std::string enterB = "Node [B] DoEnter\nNode [B] DoExecute\n";
    const std::vector<BtScenario> scenarios = {
        {"priority selector",
         [](const bool& f) { return TwoChoice(std::make_unique<BehaviorTree::PrioritySelector>(nullptr, "sel"), f); },
         {{false, kRun, "PrioritySelector[sel] select B\n" + enterB},
          {false, kRun, "PrioritySelector[sel] select B\nNode [B] DoExecute\n"},
          {true, kRun, "PrioritySelector[sel] select A\nNode [B] DoExit ERROR_Transition\nNode [A] DoEnter\nNode [A] DoExecute\n"}}},
        {"none-priority selector",
         [](const bool& f) { return TwoChoice(std::make_unique<BehaviorTree::NonePrioritySelector>(nullptr, "sel"), f); },
         {{false, kRun, "PrioritySelector[sel] select B\n" + enterB},
          {true, kRun, "Node [B] DoExecute\n"},
          {true, kRun, "Node [B] DoExecute\n"}}},
        {"sequence",
         [](const bool&) { return Over<BehaviorTree::Sequence>(Leaves({{"s1", {kDone}}, {"s2", {kDone}}}), "seq"); },
         {{false, kRun, "Node [s1] DoEnter\nNode [s1] DoExecute\nNode [s1] DoExit Finish\n"},
          {false, kDone, "Node [s2] DoEnter\nNode [s2] DoExecute\nNode [s2] DoExit Finish\n"},
          {false, kRun, "Node [s1] DoEnter\nNode [s1] DoExecute\nNode [s1] DoExit Finish\n"}}},
        {"sequence ends on an error",
         [](const bool&) {
             return Over<BehaviorTree::Sequence>(Leaves({{"e", {RunningStatus::ERROR_Transition}}, {"s2", {kDone}}}), "seq");
         },
         {{false, RunningStatus::ERROR_Transition, "Node [e] DoEnter\nNode [e] DoExecute\nNode [e] DoExit ERROR_Transition\n"},
          {false, RunningStatus::ERROR_Transition, "Node [e] DoEnter\nNode [e] DoExecute\nNode [e] DoExit ERROR_Transition\n"}}},
        {"loop of three",
         [](const bool&) { return Over<BehaviorTree::NodeLoop>(Leaves({{"l", {kDone}}}), "loop", 3); },
         {{false, kRun, "Node [l] DoEnter\nNode [l] DoExecute\nNode [l] DoExit Finish\n"},
          {false, kRun, "Node [l] DoEnter\nNode [l] DoExecute\nNode [l] DoExit Finish\n"},
          {false, kDone, "Node [l] DoEnter\nNode [l] DoExecute\nNode [l] DoExit Finish\n"},
          {false, kRun, "Node [l] DoEnter\nNode [l] DoExecute\nNode [l] DoExit Finish\n"}}},
        {"parallel and",
         [](const bool&) {
             auto p = Over<BehaviorTree::NodeParallel>(Leaves({{"quick", {kDone}}, {"slow", {kRun, kDone}}}), "par");
             static_cast<BehaviorTree::NodeParallel&>(*p).SetFinishCondition(BehaviorTree::ParallelFinishCondition::And);
             return p;
         },
         {{false, kRun,
           "Node [quick] DoEnter\nNode [quick] DoExecute\nNode [quick] DoExit Finish\nNode [slow] DoEnter\nNode [slow] DoExecute\n"},
          {false, kDone, "Node [slow] DoExecute\nNode [slow] DoExit Finish\n"}}},
        {"parallel or",
         [](const bool&) { return Over<BehaviorTree::NodeParallel>(Leaves({{"quick", {kDone}}, {"slow", {kRun, kDone}}}), "par"); },
         {{false, kDone, "Node [quick] DoEnter\nNode [quick] DoExecute\nNode [quick] DoExit Finish\n"}}},
        {"terminal over three ticks",
         [](const bool&) { return std::make_unique<ScriptedLeaf>("T", std::vector{kRun, kRun, kDone}); },
         {{false, kRun, "Node [T] DoEnter\nNode [T] DoExecute\n"},
          {false, kRun, "Node [T] DoExecute\n"},
          {false, kDone, "Node [T] DoExecute\nNode [T] DoExit Finish\n"}}},
    };
    for (const BtScenario& s : scenarios) {
        bool flag = false;
        std::unique_ptr<Node> root = s.build(flag);
        const std::any input;
        std::any output;
        for (std::size_t i = 0; i < s.ticks.size(); ++i) {
            flag = s.ticks[i].flag;
            BTDebugger::BeginSample();
            ASSERT_TRUE(root->Evaluate(input)) << s.name << " tick " << i;
            EXPECT_EQ(root->Tick(input, output), s.ticks[i].status) << s.name << " tick " << i;
            EXPECT_EQ(BTDebugger::EndSample(), s.ticks[i].trace) << s.name << " tick " << i;
        }
    }
}

TEST_F(BehaviorNodesTest, ActiveNodesExitHooksAndTheTraceSwitch) {
    bool flag = false;
    std::unique_ptr<Node> root = TwoChoice(std::make_unique<BehaviorTree::PrioritySelector>(nullptr, "sel"), flag);
    auto* a = static_cast<ScriptedLeaf*>(root->Child(0));
    auto* b = static_cast<ScriptedLeaf*>(root->Child(1));
    const std::any input;
    std::any output;
    ASSERT_TRUE(root->Evaluate(input));
    root->Tick(input, output);
    EXPECT_EQ(root->activeNode(), b);
    EXPECT_EQ(b->activeNode(), b);
    flag = true;
    ASSERT_TRUE(root->Evaluate(input));
    root->Tick(input, output);
    EXPECT_EQ(b->exits, (std::vector{RunningStatus::ERROR_Transition}));
    EXPECT_EQ(root->activeNode(), a);
    EXPECT_EQ(root->lastActiveNode(), a);  // set again by A's execute
    root->Transition(input);
    EXPECT_EQ(a->exits, (std::vector{RunningStatus::ERROR_Transition}));
    EXPECT_EQ(root->activeNode(), nullptr);
    EXPECT_EQ(root->lastActiveNode(), a);

    ScriptedLeaf three("T", {kRun, kRun, kDone});
    for (int i = 0; i < 3; ++i) {
        three.Tick(input, output);
        EXPECT_EQ(three.exits.size(), i == 2 ? 1u : 0u);
    }

    BTDebugger::enabled(false);
    BTDebugger::BeginSample();
    three.Tick(input, output);
    EXPECT_EQ(BTDebugger::EndSample(), "");
    BTDebugger::enabled(true);
    EXPECT_EQ(BTDebugger::EndSample(), "");  // nothing was recorded while disabled

    EXPECT_TRUE(TPrecondition().Evaluate(input));
    BehaviorTree::PreconditionXOR bothTrue(std::make_unique<BehaviorTree::PreconditionTRUE>(),
                                           std::make_unique<BehaviorTree::PreconditionTRUE>());
    EXPECT_FALSE(bothTrue.Evaluate(input));
    BehaviorTree::PreconditionNOT notFalse(std::make_unique<BehaviorTree::PreconditionFALSE>());
    EXPECT_TRUE(notFalse.Evaluate(input));
    EXPECT_EQ(Node().name(), "");
    EXPECT_EQ(BehaviorTree::RunningStatusName(static_cast<RunningStatus>(7)), "7");
}

}  // namespace BehaviorNodes_test

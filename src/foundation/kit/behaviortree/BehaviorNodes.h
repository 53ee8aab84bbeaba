#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kit/behaviortree/Precondition.h"

namespace BehaviorTree {

enum class RunningStatus : std::int32_t { Executing = 0, Finish = 1, ERROR_Transition = -1 };
enum class TerminalNodeStatus : std::int32_t { Ready = 1, Running = 2, Finish = 3 };
enum class ParallelFinishCondition : std::int32_t { Or = 1, And = 2 };

// The name of a status, or its number when it is none of the named ones.
std::string RunningStatusName(RunningStatus status);

// A node of a behaviour tree. Its owner evaluates it before each tick and ticks it only when the
// evaluation holds; a node the owner stops choosing is transitioned back to its start. A node owns its
// children and its precondition; parent and active-node links are plain pointers within the tree.
class Node {
public:
    using Children = std::vector<std::unique_ptr<Node>>;

    explicit Node(std::unique_ptr<Precondition> precondition = nullptr, std::string name = {},
                  Children children = {});
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Node* parent() const { return m_parent; }
    void parent(Node* value) { m_parent = value; }
    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    Node* activeNode() const { return m_activeNode; }
    Node* lastActiveNode() const { return m_lastActiveNode; }
    std::size_t ChildCount() const { return m_children.size(); }
    Node* Child(std::size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }

    // Appends and adopts the child; returns this node, so calls chain.
    Node& AddChild(std::unique_ptr<Node> n);
    Node& SetPrecondition(std::unique_ptr<Precondition> p);
    // For this node and every ancestor: the active node becomes the last one, and `n` the active one.
    void SetActiveNode(Node* n);

    bool Evaluate(const std::any& input);
    void Transition(const std::any& input);
    RunningStatus Tick(const std::any& input, std::any& output);

protected:
    virtual bool DoEvaluate(const std::any& input);
    virtual void DoTransition(const std::any& input);
    virtual RunningStatus DoTick(const std::any& input, std::any& output);
    bool CheckIndex(std::int32_t index) const;

    std::string m_name;
    Children m_children;
    Node* m_parent = nullptr;
    Node* m_activeNode = nullptr;
    Node* m_lastActiveNode = nullptr;
    std::unique_ptr<Precondition> m_precondition;
};

// Ticks the first child whose evaluation holds; a higher child that starts to hold takes over at the next
// tick, and the one it replaces is transitioned.
class PrioritySelector : public Node {
public:
    using Node::Node;

protected:
    bool DoEvaluate(const std::any& input) override;
    void DoTransition(const std::any& input) override;
    RunningStatus DoTick(const std::any& input, std::any& output) override;

    std::int32_t m_curSelectedIndex = -1;
    std::int32_t m_lastSelectedIndex = -1;
};

// Keeps its current child while that child's evaluation holds.
class NonePrioritySelector : public PrioritySelector {
public:
    using PrioritySelector::PrioritySelector;

protected:
    bool DoEvaluate(const std::any& input) override;
};

// Ticks its children one after the other, one child per tick.
class Sequence : public Node {
public:
    using Node::Node;

protected:
    bool DoEvaluate(const std::any& input) override;
    void DoTransition(const std::any& input) override;
    RunningStatus DoTick(const std::any& input, std::any& output) override;

    std::int32_t m_currentNodeIndex = -1;
};

// Ticks every unfinished child each tick; ends when one child (Or) or all children (And) have ended.
class NodeParallel : public Node {
public:
    using Node::Node;

    NodeParallel& SetFinishCondition(ParallelFinishCondition cond) {
        m_finishCondition = cond;
        return *this;
    }

protected:
    bool DoEvaluate(const std::any& input) override;
    void DoTransition(const std::any& input) override;
    RunningStatus DoTick(const std::any& input, std::any& output) override;

    ParallelFinishCondition m_finishCondition = ParallelFinishCondition::Or;
    std::vector<RunningStatus> m_childNodeStatus;
};

// Runs its first child a set number of times, or forever.
class NodeLoop : public Node {
public:
    static constexpr std::int32_t InfiniteLoop = -1;

    explicit NodeLoop(std::unique_ptr<Precondition> precondition = nullptr, std::string name = {},
                      std::int32_t loopCount = InfiniteLoop, Children children = {})
        : Node(std::move(precondition), std::move(name), std::move(children)), m_loopCount(loopCount) {}

protected:
    bool DoEvaluate(const std::any& input) override;
    void DoTransition(const std::any& input) override;
    RunningStatus DoTick(const std::any& input, std::any& output) override;

    std::int32_t m_loopCount = InfiniteLoop;
    std::int32_t m_curCount = 0;
};

// A leaf that does the work through its enter, execute and exit hooks.
class NodeTerminal : public Node {
public:
    using Node::Node;

    TerminalNodeStatus status() const { return m_status; }

protected:
    void DoTransition(const std::any& input) override;
    RunningStatus DoTick(const std::any& input, std::any& output) override;

    virtual void DoEnter(const std::any& input);
    virtual RunningStatus DoExecute(const std::any& input, std::any& output);
    virtual void DoExit(const std::any& input, RunningStatus exitId);

    TerminalNodeStatus m_status = TerminalNodeStatus::Ready;
    bool m_needExit = false;
};

}  // namespace BehaviorTree

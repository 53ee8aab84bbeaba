#include "foundation/kit/behaviortree/BehaviorNodes.h"

#include "foundation/kit/behaviortree/BTDebugger.h"

namespace BehaviorTree {

std::string RunningStatusName(RunningStatus status) {
    switch (status) {
        case RunningStatus::Executing: return "Executing";
        case RunningStatus::Finish: return "Finish";
        case RunningStatus::ERROR_Transition: return "ERROR_Transition";
    }
    return std::to_string(static_cast<std::int32_t>(status));
}

namespace {

bool IsBehaviorError(RunningStatus status) { return static_cast<std::int32_t>(status) < 0; }

}  // namespace

// --- Node

Node::Node(std::unique_ptr<Precondition> precondition, std::string name, Children children)
    : m_name(std::move(name)), m_precondition(std::move(precondition)) {
    for (auto& child : children) {
        if (child) AddChild(std::move(child));
    }
}

Node& Node::AddChild(std::unique_ptr<Node> n) {
    if (n) {
        n->m_parent = this;
        m_children.push_back(std::move(n));
    }
    return *this;
}

Node& Node::SetPrecondition(std::unique_ptr<Precondition> p) {
    m_precondition = std::move(p);
    return *this;
}

void Node::SetActiveNode(Node* n) {
    for (Node* node = this; node != nullptr; node = node->m_parent) {
        node->m_lastActiveNode = node->m_activeNode;
        node->m_activeNode = n;
    }
}

bool Node::Evaluate(const std::any& input) {
    if (m_precondition && !m_precondition->Evaluate(input)) return false;
    return DoEvaluate(input);
}

void Node::Transition(const std::any& input) { DoTransition(input); }

RunningStatus Node::Tick(const std::any& input, std::any& output) { return DoTick(input, output); }

bool Node::DoEvaluate(const std::any&) { return true; }
void Node::DoTransition(const std::any&) {}
RunningStatus Node::DoTick(const std::any&, std::any&) { return RunningStatus::Finish; }

bool Node::CheckIndex(std::int32_t index) const {
    return !m_children.empty() && index >= 0 && static_cast<std::size_t>(index) < m_children.size();
}

// --- PrioritySelector

bool PrioritySelector::DoEvaluate(const std::any& input) {
    m_curSelectedIndex = -1;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i]->Evaluate(input)) {
            m_curSelectedIndex = static_cast<std::int32_t>(i);
            BTDebugger::Record("PrioritySelector[" + m_name + "] select " + m_children[i]->name() + "\n");
            return true;
        }
    }
    return false;
}

RunningStatus PrioritySelector::DoTick(const std::any& input, std::any& output) {
    if (CheckIndex(m_curSelectedIndex) && m_curSelectedIndex != m_lastSelectedIndex) {
        if (CheckIndex(m_lastSelectedIndex)) m_children[static_cast<std::size_t>(m_lastSelectedIndex)]->Transition(input);
        m_lastSelectedIndex = m_curSelectedIndex;
    }
    if (!CheckIndex(m_lastSelectedIndex)) return RunningStatus::Finish;
    const RunningStatus status = m_children[static_cast<std::size_t>(m_lastSelectedIndex)]->Tick(input, output);
    if (status == RunningStatus::Executing) return status;
    m_lastSelectedIndex = -1;
    return status;
}

void PrioritySelector::DoTransition(const std::any& input) {
    if (CheckIndex(m_lastSelectedIndex)) m_children[static_cast<std::size_t>(m_lastSelectedIndex)]->Transition(input);
    m_lastSelectedIndex = -1;
}

bool NonePrioritySelector::DoEvaluate(const std::any& input) {
    if (CheckIndex(m_curSelectedIndex) && m_children[static_cast<std::size_t>(m_curSelectedIndex)]->Evaluate(input)) {
        return true;
    }
    return PrioritySelector::DoEvaluate(input);
}

// --- Sequence

bool Sequence::DoEvaluate(const std::any& input) {
    const std::int32_t index = m_currentNodeIndex < 0 ? 0 : m_currentNodeIndex;
    return CheckIndex(index) && m_children[static_cast<std::size_t>(index)]->Evaluate(input);
}

RunningStatus Sequence::DoTick(const std::any& input, std::any& output) {
    if (m_currentNodeIndex < 0) m_currentNodeIndex = 0;
    if (m_children.empty()) {
        m_currentNodeIndex = -1;
        return RunningStatus::Finish;
    }
    if (!CheckIndex(m_currentNodeIndex)) {
        m_currentNodeIndex = -1;
        return RunningStatus::Finish;
    }
    const RunningStatus status = m_children[static_cast<std::size_t>(m_currentNodeIndex)]->Tick(input, output);
    if (status == RunningStatus::Executing) return status;
    if (IsBehaviorError(status)) {
        m_currentNodeIndex = -1;
        return status;
    }
    ++m_currentNodeIndex;
    if (CheckIndex(m_currentNodeIndex)) return RunningStatus::Executing;
    m_currentNodeIndex = -1;
    return RunningStatus::Finish;
}

void Sequence::DoTransition(const std::any& input) {
    if (CheckIndex(m_currentNodeIndex)) m_children[static_cast<std::size_t>(m_currentNodeIndex)]->Transition(input);
    m_currentNodeIndex = -1;
}

// --- NodeParallel

bool NodeParallel::DoEvaluate(const std::any& input) {
    for (auto& child : m_children) {
        if (!child->Evaluate(input)) return false;
    }
    return true;
}

RunningStatus NodeParallel::DoTick(const std::any& input, std::any& output) {
    if (m_children.empty()) return RunningStatus::Finish;
    m_childNodeStatus.resize(m_children.size(), RunningStatus::Executing);
    std::size_t ended = 0;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_childNodeStatus[i] == RunningStatus::Executing) m_childNodeStatus[i] = m_children[i]->Tick(input, output);
        if (m_childNodeStatus[i] == RunningStatus::Executing) continue;
        if (m_finishCondition == ParallelFinishCondition::Or) {
            m_childNodeStatus.assign(m_children.size(), RunningStatus::Executing);
            return RunningStatus::Finish;
        }
        ++ended;
    }
    if (m_finishCondition == ParallelFinishCondition::And && ended == m_children.size()) {
        m_childNodeStatus.assign(m_children.size(), RunningStatus::Executing);
        return RunningStatus::Finish;
    }
    return RunningStatus::Executing;
}

void NodeParallel::DoTransition(const std::any& input) {
    if (m_children.empty()) return;
    m_childNodeStatus.resize(m_children.size(), RunningStatus::Executing);
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        m_childNodeStatus[i] = RunningStatus::Executing;
        m_children[i]->Transition(input);
    }
}

// --- NodeLoop

bool NodeLoop::DoEvaluate(const std::any& input) {
    const bool more = m_loopCount == InfiniteLoop || m_curCount < m_loopCount;
    return more && CheckIndex(0) && m_children[0]->Evaluate(input);
}

RunningStatus NodeLoop::DoTick(const std::any& input, std::any& output) {
    if (!CheckIndex(0)) {
        m_curCount = 0;
        return RunningStatus::Finish;
    }
    const RunningStatus status = m_children[0]->Tick(input, output);
    if (status == RunningStatus::Executing) return status;
    if (IsBehaviorError(status)) {
        m_curCount = 0;
        return status;
    }
    if (m_loopCount == InfiniteLoop) return RunningStatus::Executing;
    ++m_curCount;
    if (m_curCount < m_loopCount) return RunningStatus::Executing;
    m_curCount = 0;
    return RunningStatus::Finish;
}

void NodeLoop::DoTransition(const std::any& input) {
    if (CheckIndex(0)) m_children[0]->Transition(input);
    m_curCount = 0;
}

// --- NodeTerminal

void NodeTerminal::DoEnter(const std::any&) {}
RunningStatus NodeTerminal::DoExecute(const std::any&, std::any&) { return RunningStatus::Finish; }
void NodeTerminal::DoExit(const std::any&, RunningStatus) {}

RunningStatus NodeTerminal::DoTick(const std::any& input, std::any& output) {
    RunningStatus exitId = RunningStatus::Finish;
    if (m_status == TerminalNodeStatus::Ready) {
        BTDebugger::Record("Node [" + m_name + "] DoEnter\n");
        DoEnter(input);
        m_needExit = true;
        m_status = TerminalNodeStatus::Running;
        SetActiveNode(this);
    }
    if (m_status == TerminalNodeStatus::Running) {
        BTDebugger::Record("Node [" + m_name + "] DoExecute\n");
        exitId = DoExecute(input, output);
        SetActiveNode(this);
        if (exitId == RunningStatus::Executing) return exitId;
        m_status = TerminalNodeStatus::Finish;
    }
    if (m_needExit) {
        BTDebugger::Record("Node [" + m_name + "] DoExit " + RunningStatusName(exitId) + "\n");
        DoExit(input, exitId);
    }
    m_status = TerminalNodeStatus::Ready;
    m_needExit = false;
    SetActiveNode(nullptr);
    return exitId;
}

void NodeTerminal::DoTransition(const std::any& input) {
    if (m_needExit) {
        BTDebugger::Record("Node [" + m_name + "] DoExit " + RunningStatusName(RunningStatus::ERROR_Transition) + "\n");
        DoExit(input, RunningStatus::ERROR_Transition);
    }
    SetActiveNode(nullptr);
    m_status = TerminalNodeStatus::Ready;
    m_needExit = false;
}

}  // namespace BehaviorTree

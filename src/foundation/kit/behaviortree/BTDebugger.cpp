#include "foundation/kit/behaviortree/BTDebugger.h"

#include "engine/runtime/StaticResets.h"

namespace BehaviorTree {

namespace {

struct BTDebuggerState {
    bool enabled = false;
    std::string frameRecord;
};

BTDebuggerState& BTDebuggerSlot() {
    static const bool registered = [] {
        engine::StaticResets::Register("kit.behaviortree", &BTDebugger::ResetStatics);
        return true;
    }();
    (void)registered;
    static BTDebuggerState state;
    return state;
}

}  // namespace

bool BTDebugger::enabled() { return BTDebuggerSlot().enabled; }
void BTDebugger::enabled(bool value) { BTDebuggerSlot().enabled = value; }
void BTDebugger::BeginSample() { BTDebuggerSlot().frameRecord.clear(); }

std::string BTDebugger::EndSample() {
    BTDebuggerState& state = BTDebuggerSlot();
    if (!state.enabled) return {};
    std::string text = std::move(state.frameRecord);
    state.frameRecord.clear();
    return text;
}

void BTDebugger::Record(std::string_view line) {
    BTDebuggerState& state = BTDebuggerSlot();
    if (state.enabled) state.frameRecord.append(line);
}

void BTDebugger::ResetStatics() {
    BTDebuggerState& state = BTDebuggerSlot();
    state.enabled = false;
    state.frameRecord.clear();
}

}  // namespace BehaviorTree

/*
 * Keeps a list of what was asked of the animators, held by the current runtime, and adds to it
 * while recording is on.
 */
#include "engine/animation/AnimatorLog.h"

#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace engine::test {

// Starting again keeps the entries already there; Clear empties them.
AnimatorLog& AnimatorLog::Start() {
    Runtime& runtime = Runtime::Require("the animator log needs a running engine runtime");
    AnimatorLog& log = runtime.Extension<AnimatorLog>();
    log.recording_ = true;
    return log;
}

AnimatorLog* AnimatorLog::Active() {
    AnimatorLog* log = Runtime::FindCurrent<AnimatorLog>();
    return log && log->recording_ ? log : nullptr;
}

void AnimatorLog::Record(const Animator& animator, std::string line) {
    AnimatorLog* log = Active();
    if (!log) return;
    auto* self = const_cast<Animator*>(&animator);
    // The path is stored as text, so it tells where the animator was at that moment even if the
    // object goes away later; without an owner it is empty.
    log->entries_.push_back({Ref<Animator>(self), animator.Owner() ? animator.Owner()->Path() : "", std::move(line)});
}

std::vector<std::string> AnimatorLog::Lines(const Animator* animator) const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        if (!animator || e.animator == RefBase(animator)) out.push_back(e.line);
    }
    return out;
}

}  // namespace engine::test

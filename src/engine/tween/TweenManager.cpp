#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

TweenManager::~TweenManager() {
    // Handles kept past the runtime read as killed; nothing runs any more, so no callback is called.
    for (auto& t : tweens_) t->KillInternal(true);
    for (auto& t : tweens_) t->ReleaseContent();
}

TweenManager& TweenManager::Current() {
    Runtime& runtime = Runtime::Require("tweens need a running engine runtime");
    TweenManager& manager = runtime.Extension<TweenManager>();
    if (!manager.attached_) manager.Attach(runtime);
    return manager;
}

TweenManager* TweenManager::Find() {
    return Runtime::FindCurrent<TweenManager>();
}

void TweenManager::Attach(Runtime& runtime) {
    attached_ = true;
    // The manager lives as long as the runtime's extensions, which outlive every frame.
    runtime.AddStageHook(FrameStage::FixedStep, [this] { Run(UpdateType::Fixed); });
    runtime.AddStageHook(FrameStage::Animation, [this] { Run(UpdateType::Normal); });
    runtime.AddStageHook(FrameStage::LateHooks, [this] { Run(UpdateType::Late); });
}

void TweenManager::Add(TweenPtr tween) {
    if (tween) tweens_.push_back(std::move(tween));
}

void TweenManager::Run(UpdateType type) {
    if (walking_ || tweens_.empty()) return;
    const double scaled = type == UpdateType::Fixed ? Time::FixedDelta() : Time::Delta();
    const double unscaled = type == UpdateType::Fixed ? Time::FixedDelta() : Time::UnscaledDelta();
    snapshot_.clear();
    bool anyDead = false;
    for (const auto& t : tweens_) {
        if (t->killed_ || t->sequenced_) {
            anyDead = true;
            continue;
        }
        if (t->updateType_ == type) snapshot_.push_back(t.get());
    }
    walking_ = true;
    for (Tween* t : snapshot_) {
        if (t->killed_) continue;
        t->Update(t->unscaled_ ? unscaled : scaled);
        if (t->killed_) anyDead = true;
    }
    walking_ = false;
    snapshot_.clear();
    if (anyDead) Compact();
}

void TweenManager::Compact() {
    // Releasing a killed sequence's items may drop handles to other tweens; those still listed stay alive
    // through the list, so it is only trimmed afterwards.
    for (const auto& t : tweens_) {
        if (t->killed_) t->ReleaseContent();
    }
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->sequenced_; });
}

void TweenManager::ForEachActive(const std::function<void(Tween&)>& visit) {
    // By index, and over the tweens present at the start: a visit may add tweens.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenPtr keep = tweens_[i];
        if (keep->killed_ || keep->sequenced_) continue;
        visit(*keep);
    }
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& t : tweens_) n += (!t->killed_ && !t->sequenced_) ? 1 : 0;
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (const auto& t : tweens_) n += (!t->sequenced_ && t->IsPlaying()) ? 1 : 0;
    return n;
}

}  // namespace engine

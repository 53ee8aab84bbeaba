#include "engine/platform/PlatformAnswers.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Errors.h"
#include "engine/runtime/PlatformMessages.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

PlatformAnswers::PlatformAnswers() {
    Runtime& runtime = Runtime::Require("platform answers need a running engine runtime");
    runtime.AddStageHook(FrameStage::EndOfFrame, [this] { Flush(); });
}

PlatformAnswers& PlatformAnswers::Current() {
    return Runtime::Require("platform answers need a running engine runtime").Extension<PlatformAnswers>();
}

void PlatformAnswers::Schedule(double delaySeconds, std::string receiver, std::string method, std::string text) {
    if (!std::isfinite(delaySeconds) || delaySeconds <= 0) {
        PlatformMessages::Send(receiver, method, text);
        return;
    }
    pending_.push_back({Time::NowPrecise() + delaySeconds, next_++, std::move(receiver), std::move(method),
                        std::move(text)});
}

void PlatformAnswers::Flush() {
    if (pending_.empty()) return;
    const double now = Time::NowPrecise();
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due > now + 1e-9; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due) PlatformMessages::Send(p.receiver, p.method, p.text);
}

}  // namespace engine

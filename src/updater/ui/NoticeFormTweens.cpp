/*
 * Passes panel moves to a registered mover, or queues them while there is none. Complete then
 * plays the queue out by hand: it jumps each target to its end and runs the completion, without
 * regard to the duration.
 */
#include "updater/ui/NoticeFormTweens.h"

#include <deque>
#include <mutex>

#include "updater/UpdaterSetup.h"

namespace Quorvan::Update {

namespace notice_tweens_detail {

// Main thread only, like the form.
struct Statics {
    std::shared_ptr<NoticeFormTweens::Mover> mover;
    std::deque<NoticeFormTweens::Move> pending;
};
Statics& State() {
    static Statics state;
    return state;
}

}  // namespace notice_tweens_detail

void NoticeFormTweens::Create(engine::Transform* target, engine::Vector3 endPos, float duration,
                              std::function<void()> callback) {
    RegisterUpdaterStatics();
    auto& state = notice_tweens_detail::State();
    if (state.mover) {
        state.mover->Create(target, endPos, duration, std::move(callback));
        return;
    }
    state.pending.push_back(Move{engine::Ref<engine::Transform>(target), endPos, duration, std::move(callback)});
}

// Moves already queued stay queued; the new mover gets only later calls.
void NoticeFormTweens::SetMover(std::shared_ptr<Mover> mover) {
    RegisterUpdaterStatics();
    notice_tweens_detail::State().mover = std::move(mover);
}

std::vector<NoticeFormTweens::Move> NoticeFormTweens::Pending() {
    const auto& pending = notice_tweens_detail::State().pending;
    return {pending.begin(), pending.end()};
}

void NoticeFormTweens::Complete() {
    auto& pending = notice_tweens_detail::State().pending;
    while (!pending.empty()) {
        Move move = std::move(pending.front());
        // Removed before its completion runs, so a move started there joins the back of the queue
        // and this loop reaches it.
        pending.pop_front();
        // A destroyed target only skips the position; the completion still runs.
        if (engine::Transform* target = move.target.TryGet()) target->SetLocalPosition(move.endPos);
        if (move.callback) move.callback();
    }
}

void NoticeFormTweens::ResetStatics() {
    auto& state = notice_tweens_detail::State();
    state.mover.reset();
    state.pending.clear();
}

}  // namespace Quorvan::Update

/*
 * Turns each call into a request and gives it to the registered presenter, or stores it when there
 * is none. One lock guards both the presenter and the stored requests.
 */
#include "updater/ui/UIMsgBoxForm.h"

#include <mutex>

#include "updater/UpdaterSetup.h"

namespace Quorvan::Update {

namespace msg_box_detail {

struct Statics {
    std::mutex lock;
    std::shared_ptr<UIMsgBoxForm::Presenter> presenter;
    std::vector<UIMsgBoxForm::Request> recorded;
};
Statics& State() {
    static Statics state;
    return state;
}

}  // namespace msg_box_detail

void UIMsgBoxForm::Open(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                        std::function<void()> okAction, std::function<void()> noAction, bool closed) {
    RegisterUpdaterStatics();
    Request request{msg, okbtnStr, nobtnStr, std::move(okAction), std::move(noAction), closed};
    std::shared_ptr<Presenter> presenter;
    {
        auto& state = msg_box_detail::State();
        std::lock_guard guard(state.lock);
        // Copied under the lock and called after it is released: the mutex is not recursive, so a
        // presenter that opens another box would otherwise block itself. The copy also keeps the
        // presenter alive if it is replaced meanwhile.
        presenter = state.presenter;
        if (!presenter) state.recorded.push_back(request);
    }
    if (presenter) presenter->Open(request);
}

void UIMsgBoxForm::SetPresenter(std::shared_ptr<Presenter> presenter) {
    RegisterUpdaterStatics();
    auto& state = msg_box_detail::State();
    std::lock_guard guard(state.lock);
    state.presenter = std::move(presenter);
}

// Returns a copy, so the caller can run a request's actions without holding the lock.
std::vector<UIMsgBoxForm::Request> UIMsgBoxForm::Recorded() {
    auto& state = msg_box_detail::State();
    std::lock_guard guard(state.lock);
    return state.recorded;
}

void UIMsgBoxForm::ResetStatics() {
    auto& state = msg_box_detail::State();
    std::lock_guard guard(state.lock);
    state.presenter.reset();
    state.recorded.clear();
}

}  // namespace Quorvan::Update

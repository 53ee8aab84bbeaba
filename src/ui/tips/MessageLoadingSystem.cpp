/*
 * Runs one wait at a time. BeginLoading arms it, Update moves it through the delay and the
 * time-out, and EndLoading finishes it once no awaited id is open. Without regular Update calls
 * the overlay neither appears nor times out.
 */
#include "ui/tips/MessageLoadingSystem.h"

#include "ui/tips/MessageTipControl.h"

namespace {

void Overlay(bool shown) {
    MessageTipControl* control = MessageTipControl::Instance.TryGet();
    if (control == nullptr) return;
    if (shown) {
        control->ShowLoading();
    } else {
        control->HideLoading();
    }
}

}  // namespace

void MessageLoadingSystem::BeginLoading(std::int32_t signID, Callback<> back) {
    isBegin = true;
    isDelay = true;
    fTiem = 0;
    ParameterMap.Clear();
    ParameterMap.SetItem(signID, false);
    callback = std::move(back);
}

void MessageLoadingSystem::EndLoading(std::int32_t parameter) {
    if (!ParameterMap.ContainsKey(parameter)) return;
    ParameterMap.SetItem(parameter, true);
    for (bool arrived : ParameterMap.Values()) {
        if (!arrived) return;
    }
    isBegin = false;
    isDelay = false;
    fTiem = 0;
    Overlay(false);
    ParameterMap.Clear();
    // Taken out first: the callback may begin the next wait.
    Callback<> done = std::move(callback);
    callback = Callback<>();
    if (done) done();
}

void MessageLoadingSystem::Update(float deltaTime) {
    if (!isBegin) return;
    fTiem += deltaTime;
    // One call takes one branch: a single 5 s step shows the overlay, and the next call gives up.
    // Showing does not reset the time, so both limits count from BeginLoading.
    if (isDelay && fTiem >= kShowDelay) {
        Overlay(true);
        isDelay = false;
    } else if (fTiem >= kTimeOut) {
        Overlay(false);
        // The awaited id stays in the map, so a late response still gets through EndLoading but
        // finds no callback to run.
        callback = Callback<>();
        isBegin = false;
        fTiem = 0;
    }
}

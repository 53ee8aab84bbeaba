/*
 * Keeps a shared list of tweens and steps them once per call of Update. Creating a position tween
 * lists it and fills it in; later passes derive the position from the elapsed time, and the last
 * one snaps to the end and runs the completion. Completions run in the middle of a pass, so tweens
 * they create wait in a second list until it is over.
 */
#include "updater/tween/MyTween.h"

#include <utility>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace my_tween_detail {

struct Statics {
    std::vector<std::shared_ptr<MyTween>> tweenList;  // oldest first
    std::vector<std::shared_ptr<MyTween>> pending;    // added during a walk
    bool walking = false;
};
Statics& State() {
    static Statics state;
    return state;
}

}  // namespace my_tween_detail

void MyTween::Add(std::shared_ptr<MyTween> tween) {
    if (!tween) return;
    RegisterUpdaterStatics();
    auto& state = my_tween_detail::State();
    (state.walking ? state.pending : state.tweenList).push_back(std::move(tween));
}

void MyTween::Update() {
    auto& state = my_tween_detail::State();
    if (state.walking) return;  // a completion that ticks the list again would walk it twice
    state.walking = true;
    std::vector<std::shared_ptr<MyTween>> kept;
    kept.reserve(state.tweenList.size());
    for (std::size_t i = 0; i < state.tweenList.size(); ++i) {
        // Held here, so a reset from inside a completion cannot free the tween under its own call.
        std::shared_ptr<MyTween> tween = state.tweenList[i];
        // A tween that ended in an earlier pass is dropped here; one that ends in this pass still
        // goes into kept and is counted until the next.
        if (!tween->Enable) continue;
        tween->OnUpdate();
        kept.push_back(std::move(tween));
    }
    state.walking = false;
    state.tweenList = std::move(kept);
    for (auto& added : state.pending) state.tweenList.push_back(std::move(added));
    state.pending.clear();
}

std::size_t MyTween::Count() {
    const auto& state = my_tween_detail::State();
    return state.tweenList.size() + state.pending.size();
}

void MyTween::ResetStatics() {
    auto& state = my_tween_detail::State();
    state.tweenList.clear();
    state.pending.clear();
    state.walking = false;
}

std::shared_ptr<MyTweenPosition> MyTweenPosition::Create(engine::SceneObject* go, engine::Vector3 endPos,
                                                         float duration, std::function<void()> action) {
    const engine::Vector3 from = go ? go->GetTransform()->LocalPosition() : engine::Vector3{};
    return Create(go, from, endPos, duration, std::move(action));
}

std::shared_ptr<MyTweenPosition> MyTweenPosition::Create(engine::SceneObject* go, engine::Vector3 startPos,
                                                         engine::Vector3 endPos, float duration,
                                                         std::function<void()> action) {
    auto tween = std::make_shared<MyTweenPosition>();
    // Nothing steps the list between here and the return, so a half-filled tween is never moved.
    Add(tween);
    tween->targetGO = go;
    tween->startPos = startPos;
    tween->endPos = endPos;
    // A zero or negative duration becomes 0.01, which keeps the speed division away from zero: 10
    // units over 0 seconds gives a speed of 1000.
    tween->duration = duration > 0 ? duration : 0.01f;
    tween->Enable = true;
    tween->Callback = std::move(action);
    tween->deltaTime = 0;
    tween->speed = (endPos - startPos) / tween->duration;
    return tween;
}

void MyTweenPosition::OnUpdate() {
    if (!Enable) return;
    engine::SceneObject* go = targetGO.TryGet();
    if (!go) {
        // The object went with its scene: the move ends without its completion.
        Enable = false;
        Callback = nullptr;
        return;
    }
    deltaTime += engine::Time::Delta();
    // Worked out from the start, not from the last position: 0 to 100 in 1 second stands at 25
    // after 0.25 seconds.
    go->GetTransform()->SetLocalPosition(startPos + speed * deltaTime);
    if (duration <= deltaTime) {
        Enable = false;
        deltaTime = 0;
        // The step above can overshoot, to 105 after 1.05 seconds in that example, so the exact
        // end is set before the completion runs.
        go->GetTransform()->SetLocalPosition(endPos);
        // Moved out and cleared before the call, so the completion may set a new Callback without
        // it being wiped afterwards.
        std::function<void()> done = std::move(Callback);
        Callback = nullptr;
        if (done) done();
    }
}

}  // namespace Quorvan::Update

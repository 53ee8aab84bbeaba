/*
 * Shows the updater's question box and runs the action of the button that was tapped. OnCreated
 * finds the controls, remembers the OK button's place, hooks both buttons and hides the box. The
 * static Open and Close reach the live box through one shared reference; Open fills the controls
 * and stores the two actions, which OnClick later picks from. OnCreated must therefore have run
 * before Open can show anything.
 */
#include "updater/screens/UIMsgBoxForm.h"

#include <utility>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "updater/UpdaterServices.h"

namespace Quorvan::Update {
namespace msg_box_detail {

// Holds a Ref instead of a bare pointer, so users go through TryGet and have to handle there being
// no box.
engine::Ref<UIMsgBoxForm>& Live() {
    static engine::Ref<UIMsgBoxForm> live;
    return live;
}

}  // namespace msg_box_detail

UIMsgBoxForm* UIMsgBoxForm::Instance() { return msg_box_detail::Live().TryGet(); }

void UIMsgBoxForm::ResetStatics() { msg_box_detail::Live() = engine::Ref<UIMsgBoxForm>(); }

// A missing control is logged and gives null; the code that uses the controls checks for that, so
// an incomplete template still yields a working box without that part.
template <class T>
T* UIMsgBoxForm::Find(const std::string& path) {
    engine::Transform* child = GetTransform()->Find(path);
    if (!child) {
        engine::Console::Error("UIMsgBoxForm: no control at " + path);
        return nullptr;
    }
    return child->Owner()->GetComponent<T>();
}

void UIMsgBoxForm::OnCreated() {
    RegisterUpdaterStatics();
    _uploadUI = Owner();
    msg_box_detail::Live() = engine::Ref<UIMsgBoxForm>(this);
    _msgLabel = Find<engine::Text>("Label");
    _okBtn = Find<engine::Button>("OkBtn");
    _noBtn = Find<engine::Button>("NoBtn");
    _okLabel = Find<engine::Text>("OkBtn/Label");
    _noLabel = Find<engine::Text>("NoBtn/Label");
    // Both places are worked out once from the template: its own, and the same one with x at 0 for
    // a box with a single button.
    if (_okBtn) {
        _okBtnOldPos = _okBtn->GetTransform()->LocalPosition();
        _okBtnXZeroPos = engine::Vector3(0, _okBtnOldPos.y, _okBtnOldPos.z);
    }
    // The listeners capture a Ref and not `this`, so a click that comes after the box has gone
    // does nothing.
    const engine::Ref<UIMsgBoxForm> self(this);
    auto hook = [&](engine::Button* button, bool ok) {
        if (!button) return;
        Own(button->onClick.AddListener(engine::Signal<>::Listener::FromClosure([self, ok] {
            if (UIMsgBoxForm* box = self.TryGet()) box->OnClick(ok);
        })));
    };
    hook(_okBtn, true);
    hook(_noBtn, false);
    // Comes last, once the controls have been found and hooked; the box stays hidden until showUI.
    Owner()->SetActive(false);
}

void UIMsgBoxForm::OnDestroyed() {
    // Cleared only when it still points at this box, so the end of an old box does not drop a
    // newer one.
    if (msg_box_detail::Live().TryGet() == this) msg_box_detail::Live() = engine::Ref<UIMsgBoxForm>();
    _uploadUI = engine::Ref<engine::SceneObject>();
}

void UIMsgBoxForm::Open(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                        std::function<void()> okAction, std::function<void()> noAction, bool closed) {
    UIMsgBoxForm* box = Instance();
    if (!box) {
        // The root template makes the box before any caller runs; a question without it would never be
        // answered, so say so rather than lose it silently.
        engine::Console::Error("UIMsgBoxForm.Open without a box: " + msg);
        return;
    }
    box->showUI(msg, okbtnStr, nobtnStr, std::move(okAction), std::move(noAction), closed);
}

void UIMsgBoxForm::Close() {
    if (UIMsgBoxForm* box = Instance()) box->hideUI();
}

bool UIMsgBoxForm::IsShown() const {
    const engine::SceneObject* ui = _uploadUI.TryGet();
    return ui && ui->ActiveSelf();
}

void UIMsgBoxForm::showUI(const std::string& msg, const std::string& okbtnStr, const std::string& nobtnStr,
                          std::function<void()> okAction, std::function<void()> noAction, bool closed) {
    _isClose = closed;
    if (_msgLabel) _msgLabel->SetText(msg);
    if (_okLabel) {
        _okLabel->SetText(okbtnStr);
        // An empty caption hides the OK label, not the button itself.
        _okLabel->Owner()->SetActive(!okbtnStr.empty());
    }
    // Put back on each opening, because an earlier question with one button may have left it at x
    // = 0.
    if (_okBtn) _okBtn->GetTransform()->SetLocalPosition(_okBtnOldPos);
    if (nobtnStr.empty()) {
        if (_noBtn) _noBtn->Owner()->SetActive(false);
        if (_okBtn) _okBtn->GetTransform()->SetLocalPosition(_okBtnXZeroPos);
    } else {
        if (_noLabel) _noLabel->SetText(nobtnStr);
        if (_noBtn) _noBtn->Owner()->SetActive(true);
    }
    _okCallback = std::move(okAction);
    _noCallback = std::move(noAction);
    if (engine::SceneObject* ui = _uploadUI.TryGet()) ui->SetActive(true);
}

void UIMsgBoxForm::hideUI() {
    if (engine::SceneObject* ui = _uploadUI.TryGet()) ui->SetActive(false);
}

void UIMsgBoxForm::OnClick(bool ok) {
    // Copied first: the action may open the box again with actions of its own.
    std::function<void()> action = ok ? _okCallback : _noCallback;
    // Hiding comes before the action: in the other order, a question opened by the action would be
    // hidden at once.
    if (!ok || _isClose) hideUI();
    if (action) action();
}

}  // namespace Quorvan::Update

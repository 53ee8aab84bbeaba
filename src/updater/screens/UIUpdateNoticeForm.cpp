/*
 * Runs the download overlay: a centre box asks about a scene's resources, and two sliding panels
 * report scene and base-resource progress. OnFirstShow finds the controls and hooks the buttons;
 * until it has run OnFrame does nothing, so Open and OnOpen run it when needed. Show picks the
 * starting state, the OK click hands over from the base panel to the scene panel, and OnFrame
 * hands back once the scene is complete. The flags _showCurSceneProgress and _showBaseResProgress
 * choose which panel the one-second tick refreshes; both are false during a handover.
 */
#include "updater/screens/UIUpdateNoticeForm.h"

#include "engine/console/Console.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "updater/UpdaterServices.h"
#include "updater/screens/UpdateSystem.h"
#include "updater/tween/MyTween.h"

namespace notice_form_detail {

// Built on the first call, so it does not depend on the order in which static objects start. It
// holds one Ref, so a form created later replaces the earlier one.
engine::Ref<UIUpdateNoticeForm>& Registered() {
    static engine::Ref<UIUpdateNoticeForm> instance;
    return instance;
}

void SetActive(engine::Component* control, bool active) {
    if (control) control->Owner()->SetActive(active);
}

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetY(engine::Transform* panel, float y) {
    if (!panel) return;
    engine::Vector3 position = panel->LocalPosition();
    position.y = y;
    panel->SetLocalPosition(position);
}

float MegaBytes(std::int64_t bytes) { return static_cast<float>(bytes) / 1024.0f / 1024.0f; }

}  // namespace notice_form_detail

using notice_form_detail::SetActive;
using notice_form_detail::SetText;
using notice_form_detail::SetY;

// The figures come from UpdateSystem's current scene and not from this request, so two requests
// open at once would report the same numbers.
void UpdateInfo::GetCurSceneProgress(std::int64_t& total, std::int64_t& downloaded) const {
    UpdateSystem::Instance().GetCurSceneTotalResSize(total, downloaded);
}

UIUpdateNoticeForm* UIUpdateNoticeForm::Instance() { return notice_form_detail::Registered().TryGet(); }

void UIUpdateNoticeForm::ResetStatics() { notice_form_detail::Registered() = engine::Ref<UIUpdateNoticeForm>(); }

void UIUpdateNoticeForm::OnCreated() {
    RegisterUpdaterStatics();
    notice_form_detail::Registered() = engine::Ref<UIUpdateNoticeForm>(this);
}

// A missing component is added, so null here means only that the path does not exist. Callers keep
// that null, and the rest of the form tests its controls before using them.
template <class T>
T* UIUpdateNoticeForm::FindUI(const std::string& name) {
    engine::Transform* child = GetTransform()->Find(name);
    if (!child) {
        engine::Console::Error("找不到节点 " + name);
        return nullptr;
    }
    if (T* found = child->Owner()->GetComponent<T>()) return found;
    return child->Owner()->AddComponent<T>();
}

// Find already yields the transform, so there is no component to look up or add. This
// specialization has to stay above OnFirstShow, which uses it.
template <>
engine::Transform* UIUpdateNoticeForm::FindUI<engine::Transform>(const std::string& name) {
    engine::Transform* child = GetTransform()->Find(name);
    if (!child) engine::Console::Error("找不到节点 " + name);
    return child;
}

void UIUpdateNoticeForm::Hook(engine::Button* button, void (UIUpdateNoticeForm::*handler)()) {
    if (!button) return;
    Own(button->onClick.AddListener(engine::Signal<>::Listener::FromClosure(Bound([handler](UIUpdateNoticeForm& form) {
        (form.*handler)();
    }))));
}

// Captures a Ref instead of `this`, because a click or the end of a move can arrive after the form
// is gone; the action is then dropped.
std::function<void()> UIUpdateNoticeForm::Bound(std::function<void(UIUpdateNoticeForm&)> action) {
    return [self = engine::Ref<UIUpdateNoticeForm>(this), action = std::move(action)] {
        if (UIUpdateNoticeForm* form = self.TryGet()) action(*form);
    };
}

// The guard matters because a second run would hook every button again, and one click would then
// call its handler twice.
void UIUpdateNoticeForm::OnFirstShow() {
    if (_firstShowed) return;
    using engine::Button;
    using engine::Image;
    using engine::Text;
    using engine::Transform;
    _centerTrans = FindUI<Transform>("Center");
    _msgLabel = FindUI<Text>("Center/MsgLabel");
    _okBtn = FindUI<Button>("Center/OkBtn");
    _noBtn = FindUI<Button>("Center/NoBtn");
    _noLabel = FindUI<Text>("Center/NoBtn/Cancel");
    _returnLabel = FindUI<Text>("Center/NoBtn/Return");
    _4GNoticeLabel = FindUI<Text>("Center/WarningLabel");
    _topTrans = FindUI<Transform>("Top");
    _curPgrTrans = FindUI<Transform>("Top/CurSceneProgress");
    _curPgrLabel = FindUI<Text>("Top/CurSceneProgress/ProgressLabel");
    _curNoticeIcon = FindUI<Image>("Top/CurSceneProgress/Sprite");
    _curPgrBar = FindUI<Image>("Top/CurSceneProgress/ValueBG/ProgressBar");
    _curPgrValue = FindUI<Text>("Top/CurSceneProgress/ValueBG/Label");
    _basePrgTrans = FindUI<Transform>("Top/BaseResProgress");
    _baseValueBGTrans = FindUI<Transform>("Top/BaseResProgress/ValueBG");
    _basePgrLabel = FindUI<Text>("Top/BaseResProgress/ValueBG/Label");
    _basePgrBar = FindUI<Image>("Top/BaseResProgress/ValueBG/ProgressBar");
    _stopBtn = FindUI<Button>("Top/BaseResProgress/ValueBG/StopPlay/Stop");
    _playBtn = FindUI<Button>("Top/BaseResProgress/ValueBG/StopPlay/Play");
    _baseNoticeIcon = FindUI<Image>("Top/BaseResProgress/NoticeIcon");
    _baseNoticeBtn = FindUI<Button>("Top/BaseResProgress/NoticeIcon");
    _baseNoticeLabel = FindUI<Text>("Top/BaseResProgress/NoticeIcon/Label");
    Hook(_okBtn, &UIUpdateNoticeForm::OnClickOkBtn);
    Hook(_noBtn, &UIUpdateNoticeForm::OnClickNoBtn);
    Hook(_playBtn, &UIUpdateNoticeForm::OnClickPlayBtn);
    Hook(_stopBtn, &UIUpdateNoticeForm::OnClickStopBtn);
    Hook(_baseNoticeBtn, &UIUpdateNoticeForm::OnClickNoticeIconBtn);
    _firstShowed = true;
}

// A null request is logged even when it is let through. It passes only while base bytes are
// outstanding: 0 of 3.5 MB passes, 0 of 0 does not.
bool UIUpdateNoticeForm::Admit(const std::shared_ptr<UpdateInfo>& info) {
    if (info) return true;
    engine::Console::Error("UIUpdateNoticeForm:OnOpen -> updateInfo is null!!");
    UpdateSystem& system = UpdateSystem::Instance();
    return system.GetTotalDownloadedSize() < system.GetBaseResTotalSize();
}

void UIUpdateNoticeForm::Open(std::shared_ptr<UpdateInfo> info) {
    // The one-time set-up runs before the first showing when nothing ran it earlier.
    if (!_firstShowed) OnFirstShow();
    // Tested before activation, so a refused opening leaves the form's object as it was.
    if (!Admit(info)) return;
    Owner()->SetActive(true);
    Show(std::move(info));
}

void UIUpdateNoticeForm::OnOpen(std::shared_ptr<UpdateInfo> info) {
    if (!_firstShowed) OnFirstShow();
    if (Admit(info)) Show(std::move(info));
}

void UIUpdateNoticeForm::Show(std::shared_ptr<UpdateInfo> info) {
    UpdateSystem& system = UpdateSystem::Instance();
    _updateInfo = std::move(info);
    // Without a request the tick refreshes the base panel at once. With one, the base figures wait
    // until the scene download has ended.
    _showBaseResProgress = !_updateInfo;
    if (_centerTrans) {
        _centerTrans->SetLocalPosition({0, 0, 0});
        _centerTrans->SetLocalScale({1, 1, 1});
        _centerTrans->Owner()->SetActive(_updateInfo != nullptr);
    }
    if (_updateInfo) {
        SetText(_msgLabel, _updateInfo->GetMessage());
        SetActive(_4GNoticeLabel, system.Is4G());
    }
    _showCurSceneProgress = false;
    if (_curPgrTrans) _curPgrTrans->Owner()->SetActive(false);
    // Having a no-action at all selects the return caption in place of the cancel caption; the
    // action itself is not run here.
    const bool returnToLogin = _updateInfo && _updateInfo->GetNoAction();
    SetActive(_returnLabel, returnToLogin);
    SetActive(_noLabel, !returnToLogin);
    ShowPlayOrStop();
    if (_basePrgTrans) _basePrgTrans->Owner()->SetActive(true);
    MoveDown(_basePrgTrans);
}

void UIUpdateNoticeForm::Close() { Owner()->SetActive(false); }

// Either kind of pause offers Play, and exactly one of the two buttons is left active.
void UIUpdateNoticeForm::ShowPlayOrStop() {
    UpdateSystem& system = UpdateSystem::Instance();
    const bool paused = system.IsPaused() || system.IsBaseResPaused();
    SetActive(_playBtn, paused);
    SetActive(_stopBtn, !paused);
}

void UIUpdateNoticeForm::MoveDown(engine::Transform* panel, std::function<void()> then) {
    if (!panel) {
        // With no panel to move, the follow-up still runs at once, so a missing control cannot
        // stall a handover between panels.
        if (then) then();
        return;
    }
    SetY(panel, kUpY);
    engine::Vector3 end = panel->LocalPosition();
    end.y = 0;
    Quorvan::Update::MyTweenPosition::Create(panel->Owner(), end, kMoveSeconds, std::move(then));
}

// Starts from wherever the panel is now, unlike MoveDown, which first jumps to the top.
void UIUpdateNoticeForm::MoveUp(engine::Transform* panel, std::function<void()> then) {
    if (!panel) {
        if (then) then();
        return;
    }
    engine::Vector3 end = panel->LocalPosition();
    end.y = kUpY;
    Quorvan::Update::MyTweenPosition::Create(panel->Owner(), end, kMoveSeconds, std::move(then));
}

std::string UIUpdateNoticeForm::SizeText(std::int64_t done, std::int64_t total, std::int32_t speedPerS) {
    using engine::Boxed;
    const float doneMb = notice_form_detail::MegaBytes(done);
    const float totalMb = notice_form_detail::MegaBytes(total);
    if (speedPerS > 1000) {
        // Integer division, so the rate shows whole megabytes: 1500 / 1024 is 1 and prints as
        // 1.0MB/s.
        return Format("{0:F1}MB/{1:F1}MB ({2:F1}MB/s)", {Boxed(doneMb), Boxed(totalMb), Boxed(speedPerS / 1024)});
    }
    return Format("{0:F1}MB/{1:F1}MB ({2:F0}KB/s)", {Boxed(doneMb), Boxed(totalMb), Boxed(speedPerS)});
}

void UIUpdateNoticeForm::FillCurScene() {
    if (!_updateInfo) return;
    std::int64_t total = 0, downloaded = 0;
    _updateInfo->GetCurSceneProgress(total, downloaded);
    // A total of zero or less counts as 0% and avoids dividing by zero. For 10 of 40 MB the label
    // reads 25.0% and the bar is filled to 0.25.
    const float percent = total <= 0 ? 0.0f : static_cast<float>(downloaded) * 100.0f / static_cast<float>(total);
    SetText(_curPgrLabel, Format("{0:F1}%", {engine::Boxed(percent)}));
    SetText(_curPgrValue, SizeText(downloaded, total, _speedPerS));
    if (_curPgrBar) _curPgrBar->SetFillAmount(total <= 0 ? 0.0f : static_cast<float>(downloaded) / static_cast<float>(total));
}

void UIUpdateNoticeForm::FillBase() {
    UpdateSystem& system = UpdateSystem::Instance();
    const std::int64_t total = system.GetBaseResTotalSize();
    const std::int64_t done = system.GetTotalDownloadedSize();
    SetText(_basePgrLabel, SizeText(done, total, _speedPerS));
    const float fill = total < 1 ? 0.0f : static_cast<float>(done) / static_cast<float>(total);
    if (_basePgrBar) _basePgrBar->SetFillAmount(fill);
    // The cast cuts off the fraction, so 2 of 3 bytes reads 66, and 100 appears only when the fill
    // reaches 1.
    SetText(_baseNoticeLabel, std::to_string(static_cast<std::int32_t>(fill * 100.0f)));
}

void UIUpdateNoticeForm::OnFrame(float delta) {
    if (!_firstShowed) return;
    UpdateSystem& system = UpdateSystem::Instance();
    _timeDelta += delta;
    if (_timeDelta >= 1.0f) {
        _speedPerS = system.GetDownloadSpeed();
        // Degrees per second follow the download rate: 800 gives 160, and anything below 5 gives
        // 0, which stops the icon. The starting value of the field applies until the first tick.
        _rotateSpeed = static_cast<float>(_speedPerS / 5);
        // Reset to zero, not reduced by one, so the excess is dropped: frames of 0.4 s tick every
        // 1.2 s.
        _timeDelta = 0;
        if (_showCurSceneProgress) {
            FillCurScene();
            if (system.IsCurSceneDownloadFinish()) {
                _showCurSceneProgress = false;
                // The detail strip may have been slid away earlier; it is put back in place before
                // its parent panel returns with the detail flag set.
                if (_baseValueBGTrans) _baseValueBGTrans->SetLocalPosition({0, 0, 0});
                MoveUp(_curPgrTrans, Bound([](UIUpdateNoticeForm& form) {
                    form.MoveDown(form._basePrgTrans);
                    form._showBaseResProgress = true;
                    form._showBaseResDetail = true;
                }));
                engine::Console::Log("当前场景资源下载完成");
            }
        } else if (_showBaseResProgress) {
            // Show hides the scene panel without moving it, so it can still rest at 0. Once the
            // move has left 0 this test fails, and later ticks do not start it again.
            if (_curPgrTrans && _curPgrTrans->LocalPosition().y == 0.0f) MoveUp(_curPgrTrans);
            FillBase();
            if (system.IsBaseResDownloadFinish()) {
                _showBaseResProgress = false;
                MoveUp(_basePrgTrans);
                engine::Console::Log("静默更新下载完成");
            }
        }
    }
    // Counts only while the base panel is live and its strip is out. Zeroing the count on hiding
    // gives the strip a full ten seconds when it next comes down.
    if (_showBaseResProgress && _showBaseResDetail) {
        _autoHideDetail += delta;
        if (_autoHideDetail >= AUTO_HIDE_LIMIT) {
            _autoHideDetail = 0;
            _showBaseResDetail = false;
            MoveUp(_baseValueBGTrans);
        }
    }
    _rotateDeltaZ += _rotateSpeed * delta;
    if (_rotateDeltaZ >= 360.0f) _rotateDeltaZ = 0;
    if (_baseNoticeIcon) _baseNoticeIcon->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, -_rotateDeltaZ));
    if (!_clickEnable) {
        _clickEnableTimeDown += delta;
        if (_clickEnableTimeDown >= kClickCooldown) {
            _clickEnable = true;
            _clickEnableTimeDown = 0;
        }
    }
}

// Hands over from the base panel to the scene panel. The base flag is cleared first so that the
// tick stops refreshing a panel that is leaving.
void UIUpdateNoticeForm::OnClickOkBtn() {
    UpdateSystem& system = UpdateSystem::Instance();
    _showBaseResProgress = false;
    if (system.IsPaused()) system.ResumeAll();
    if (_centerTrans) _centerTrans->Owner()->SetActive(false);
    // Raised before it is activated, so the panel does not appear in view ahead of its slide.
    SetY(_curPgrTrans, kUpY);
    if (_curPgrTrans) _curPgrTrans->Owner()->SetActive(true);
    // The scene flag is set only after the base panel has left; otherwise a tick could find the
    // scene finished and start the way back in the middle of this move.
    MoveUp(_basePrgTrans, Bound([](UIUpdateNoticeForm& form) {
        form.MoveDown(form._curPgrTrans);
        form._showCurSceneProgress = true;
    }));
    // Runs before FillCurScene, so the first figures are read after whatever the action has
    // started.
    if (_updateInfo && _updateInfo->GetOkAction()) _updateInfo->GetOkAction()();
    FillCurScene();
    ShowPlayOrStop();
}

void UIUpdateNoticeForm::OnClickNoBtn() {
    if (_updateInfo && _updateInfo->GetNoAction()) _updateInfo->GetNoAction()();
    if (_centerTrans) _centerTrans->Owner()->SetActive(false);
}

void UIUpdateNoticeForm::OnClickStopBtn() { PauseDownloads(true); }

void UIUpdateNoticeForm::OnClickPlayBtn() { PauseDownloads(false); }

// A click during the cooldown is dropped, not queued, and does not restart the wait. The buttons
// are swapped directly, without asking UpdateSystem for its state again.
void UIUpdateNoticeForm::PauseDownloads(bool pause) {
    if (!_clickEnable) return;
    if (pause) {
        UpdateSystem::Instance().PauseAll();
    } else {
        UpdateSystem::Instance().ResumeAll();
    }
    SetActive(pause ? _playBtn : _stopBtn, true);
    SetActive(pause ? _stopBtn : _playBtn, false);
    _clickEnable = false;
    _clickEnableTimeDown = 0;
}

void UIUpdateNoticeForm::OnClickNoticeIconBtn() {
    if (!_showBaseResDetail) {
        MoveDown(_baseValueBGTrans);
        _showBaseResDetail = true;
    } else {
        // Pushes the timer to its limit instead of moving the strip here, so OnFrame does the
        // hiding on its next pass, with the same clean-up as a timeout.
        _autoHideDetail = AUTO_HIDE_LIMIT;
    }
}

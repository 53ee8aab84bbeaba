/*
 * Walks the tutorial script step by step on two streams of reports: battle events enter through
 * DoGuide, screen events through DoGuideUI. Indices into _GuideInfos wait in queue and pass
 * through _NextGuideInfo into _NowGuideInfo, and this one step of look-ahead helps decide when the
 * tap mask goes up. mType, the kind of the current step, gates the streams: a Battle step ignores
 * screen reports and a UI step ignores battle ones. PlayGuide and PlayUIGuide run a step's handle
 * types in order, then save its id and send it. OnCreated resumes from that saved id.
 */
#include "tutorial/UIGuideManagerForm.h"

#include <algorithm>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/SendThrough.h"
#include "protocol/player/PlayerMessages.h"
#include "tutorial/GuideNumbers.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/TutorialServices.h"
#include "ui/tool/UITool.h"

namespace guidedriver_detail {

// Missing player data reads as 0, the same as a player with no saved step, and the overload below
// then drops the write.
std::int32_t SavedId() { return Player::PlayerData ? Player::PlayerData->GuideId : 0; }
void SavedId(std::int32_t id) {
    if (Player::PlayerData) Player::PlayerData->GuideId = id;
}

BattleGuideHook* Controller() { return BattleServices::Current().GuideController(); }

// An absent trigger matches nothing, not even 0 or -1.
bool Is(const std::optional<std::int32_t>& trigger, std::int32_t value) { return trigger && *trigger == value; }

// The handle type of entry k, parsed when played.
std::int32_t HandleOf(const GuideInfo& step, std::size_t k) {
    std::int32_t value = 0;
    // The exception is caught in PlayGuide and PlayUIGuide, so entries before the unreadable one
    // have already taken effect while the rest of the step is dropped.
    if (!guidenumbers::Parse(step.handleType[k], value)) throw GuideParamError(k, step.handleType[k]);
    return value;
}

}  // namespace guidedriver_detail

namespace gdd = guidedriver_detail;

// These statics outlive a single form, so they need a reset of their own.
void UIGuideManagerForm::ResetStatics() {
    Instance.Reset();
    ID = 0;
    IsLoadFinsh = false;
    SendHook = nullptr;
}

// ---------------------------------------------------------------- creation

void UIGuideManagerForm::OnCreated() {
    Instance.Set(this);
    isCanUseVornValue = true;
    // Steps are copied in table order, and the queue and both step slots refer to them by index,
    // so the vector must not be reordered or shortened afterwards.
    if (auto table = SrcFactory::t_guideContainer) {
        for (const auto& row : table->GetList()) {
            if (row) _GuideInfos.emplace_back(*row);
        }
    }
    battleIDs = {kFirstBattle};
    BindControls();

    ID = 0;
    // A returning player restarts at part 1 of a group, not at the exact saved step: one saved at
    // group 3, part 4 goes back to group 3, part 1, provided that group is still resumable.
    const std::int32_t saved = gdd::SavedId();
    if (saved > 0) {
        std::vector<std::size_t> later;
        for (std::size_t i = 0; i < _GuideInfos.size(); ++i) {
            if (_GuideInfos[i].ID >= saved) later.push_back(i);
        }
        if (!later.empty()) {
            // Takes the first later step whose group is at most kLastResumableGroup. If there is
            // none, the bound on the index stops the walk at the last later step.
            std::size_t at = 0;
            while (_GuideInfos[later[at]].groupId > GuideSteps::kLastResumableGroup && at + 1 < later.size()) ++at;
            _nowBattleIndex = _GuideInfos[later[at]].groupId;
            const auto start = std::find_if(_GuideInfos.begin(), _GuideInfos.end(), [&](const GuideInfo& g) {
                return g.groupId == _nowBattleIndex && g.groupPartId == 1;
            });
            if (start != _GuideInfos.end()) {
                ID = start->ID;
                // The player data moves back to the group's start as well, so UploadProgress
                // compares later steps with that id.
                gdd::SavedId(start->ID);
                FLogger::Log("重进游戏引导ID" + std::to_string(start->ID));
            } else {
                // No part 1 in the resume group: the whole script is queued from the start.
                FLogger::Log("重进游戏引导ID" + std::to_string(saved));
            }
        }
    }
    // Read after the resume above. With a saved id of 0, the flag makes DoGuide consume the first
    // matching BeforeBattleStart report instead of playing the step.
    if (gdd::SavedId() == 0) isFirst = true;
    BuildNowQueue();

    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBattleEnd,
                                                 Callback<>(this, &UIGuideManagerForm::OnBattleEffectEnd));
}

void UIGuideManagerForm::OnStarted() {
    if (engine::Button* mask = MaskBtn.TryGet()) {
        Own(mask->onClick.AddListener(Callback<>(this, &UIGuideManagerForm::OnClickMask)));
    }
    SetUpTips();
}

void UIGuideManagerForm::OnDestroyed() {
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIBattleEnd,
                                                   Callback<>(this, &UIGuideManagerForm::OnBattleEffectEnd));
    for (auto* seq : {&FingerSeq, &_NowSeq, &attackGuideSeq, &ImageIipTween, &NpcTipTween}) {
        if (*seq) (*seq)->Kill();
    }
    if (animTween) animTween->Kill();
    // Another form may have taken Instance by now, so it is cleared only while it still points
    // here.
    if (Instance.Get() == this) Instance.Reset();
}

// ---------------------------------------------------------------- queue and steps

void UIGuideManagerForm::BuildNowQueue() {
    // Queues the steps from ID onwards and clears both slots, so InitNextGuide draws twice: of
    // five queued steps the first becomes current, the second the look-ahead, and three remain.
    queue.clear();
    _NowGuideInfo.reset();
    _NextGuideInfo.reset();
    for (std::size_t i = 0; i < _GuideInfos.size(); ++i) {
        if (_GuideInfos[i].ID >= ID) queue.push_back(i);
    }
    InitNextGuide();
    isGuide = true;
    // Only the first build of a fresh or group-1 player starts the scripted battle; a resume group of 0 or
    // less has no battle to name and is handled as the later builds are.
    if (_nowBattleIndex == 1 && !battleIDs.empty()) {
        EnterBaltte(battleIDs[0]);
    } else {
        DoGuideUI(UIGuide::TriggerDirectly, 0);
    }
    // Raised only after EnterBaltte has read it. From 1 it becomes 2, so the next build reports to
    // the screen side instead of starting the battle again.
    ++_nowBattleIndex;
}

void UIGuideManagerForm::EnterBaltte(const std::string& battleId) {
    isCanDragOther = _nowBattleIndex == 1;
    isCanCloseFirst = _nowBattleIndex == 1;
    // The previous battle is shut down before the new stage is set. Deployment comes last, once
    // the lobby has entered the battle.
    if (GameCenter::battleSystem) GameCenter::battleSystem->UnInitialization();
    if (BattleGuideHook* controller = gdd::Controller()) {
        // The callback may fire after this form is destroyed, so it captures a Ref and resolves it
        // when called.
        controller->SetGuideStageBean(battleId, [self = engine::Ref<UIGuideManagerForm>(this)] {
            if (UIGuideManagerForm* form = self.TryGet()) form->PauseEvent();
        });
    }
    if (LobbyView* lobby = LobbyView::Current()) lobby->EnterBattle();
    if (BattleGuideHook* controller = gdd::Controller()) controller->InitialBattlefieldDeploy();
}

void UIGuideManagerForm::OnBattleEffectEnd() {
    if (BattleGuideHook* controller = gdd::Controller()) controller->HasMessage(true);
}

// Moves the look-ahead step into the current slot and refills the look-ahead from the queue.
// Without a look-ahead, the current step comes from the front of the queue. With neither, the old
// step and its cached kind, group and part stay in place.
void UIGuideManagerForm::InitNextGuide() {
    if (queue.empty()) isGuide = false;
    if (_NextGuideInfo) {
        _NowGuideInfo = _NextGuideInfo;
    } else if (!queue.empty()) {
        _NowGuideInfo = queue.front();
        queue.pop_front();
    } else {
        return;
    }
    const GuideInfo& now = *Now();
    isCanPause = now.isPause;
    mType = now.guideType;
    GuideId = now.groupId;
    GuidePartId = now.groupPartId;
    _NextGuideInfo.reset();
    if (!queue.empty()) {
        _NextGuideInfo = queue.front();
        queue.pop_front();
    }
    const GuideInfo* next = Next();
    const bool nextWaitsForTap = next && gdd::Is(next->Trigger(), GuideValue(ConditionType::ClickScreen));
    // The mask is what turns a tap into a report, so it goes up when a Battle step is followed by
    // one waiting for a tap, or when the UI step itself has trigger 0.
    if ((now.guideType == GuideUIType::Battle && nextWaitsForTap) ||
        (now.guideType == GuideUIType::UI && gdd::Is(now.Trigger(), 0))) {
        SetMask(true);
    } else if (next && (gdd::Is(next->Trigger(), GuideValue(ConditionType::StrikeClick)) ||
                        gdd::Is(next->Trigger(), GuideValue(ConditionType::ExitBattle)))) {
        isCanUseVornValue = true;
    }
    CheckGuideState();
}

// Derives isFreedom from what is on screen: true only while neither the mask nor the zone is
// active. It has to run after changes to either, and without a current step the old value stays.
void UIGuideManagerForm::CheckGuideState() {
    const GuideInfo* now = Now();
    if (now == nullptr) return;
    FLogger::Log("当前引导ID " + std::to_string(now->ID));
    const bool zoneShown = ZoneTran && ZoneTran->Owner()->ActiveSelf();
    isFreedom = !IsMaskOn() && !zoneShown;
}

void UIGuideManagerForm::JumpTo(std::int32_t target) {
    // The following step is the next one the walk meets, so a target right after the current step is found.
    if (_NextGuideInfo) {
        queue.push_front(*_NextGuideInfo);
        _NextGuideInfo.reset();
    }
    // Steps before the target are dropped. With 5 current, 6 as look-ahead and 7 and 8 queued, a
    // jump to 7 makes 7 current and 8 the look-ahead and leaves the queue empty. A target that is
    // not ahead drains the queue.
    while (!queue.empty()) {
        _NowGuideInfo = queue.front();
        queue.pop_front();
        if (Now()->ID == target) {
            if (!queue.empty()) {
                _NextGuideInfo = queue.front();
                queue.pop_front();
            }
            FLogger::Log("该步引导跳转至" + std::to_string(target));
            return;
        }
    }
}

// ---------------------------------------------------------------- battle reports

void UIGuideManagerForm::DoGuide(ConditionType type, std::int32_t index) {
    // Returning before FinishPreGuide keeps a UI step's finger and dialog on screen while battle
    // reports come in.
    if (Now() && mType == GuideUIType::UI) return;
    if (type == ConditionType::DeployFinished) isCanUseVornValue = true;
    FinishPreGuide();
    if (!isGuide) return;

    const std::int32_t value = GuideValue(type);
    const GuideInfo* next = Next();
    // The look-ahead step is taken when it waits for this report, or for any with -1, and the part
    // counter has reached its part. PlayGuideEntries raises that counter: with part 2 current and
    // part 3 next, the step must play first, while a next group's part 1 qualifies at once.
    if (Now() == nullptr ||
        (next && (gdd::Is(next->Trigger(), value) || gdd::Is(next->Trigger(), -1)) && GuidePartId >= next->groupPartId)) {
        InitNextGuide();
    }
    const GuideInfo* now = Now();
    if (now && gdd::Is(now->Trigger(), value)) {
        switch (type) {
            case ConditionType::RoundNStart:
                // The second condition is the round number: with 3 there, only index 3 plays the
                // step. Other rounds leave at once, without the mask update below.
                if (now->conditions.size() < 2 || index != now->conditions[1]) return;
                PlayGuide();
                break;
            case ConditionType::ClickScreen:
            case ConditionType::DeployFinished:
            case ConditionType::StrikeClick:
            case ConditionType::ExitBattle:
                PlayGuide();
                break;
            case ConditionType::ClickConfirmButton:
                FLogger::Log("继续游戏");
                PlayGuide();
                break;
            case ConditionType::BeforeBattleStart:
                // The first such report of a fresh player only clears the flag and lets LoadNext
                // close the dialog. Later ones play the step.
                if (isFirst) {
                    isCanCloseFirst = true;
                    isFirst = false;
                } else {
                    PlayGuide();
                }
                break;
            case ConditionType::StrikeClash:
            case ConditionType::PlayerLosesHp:
            case ConditionType::UnitClash:
                StartRoutine("DelayPlayGuide");
                break;
        }
    }
    next = Next();
    // Set after the step has played, because handle types 1 and 12 lower the mask and the
    // look-ahead step may need it for its tap.
    SetMask(next && gdd::Is(next->Trigger(), GuideValue(ConditionType::ClickScreen)));
    CheckGuideState();
}

// Plays whichever step is current once the second is over, not necessarily the one that started
// the wait.
engine::Routine UIGuideManagerForm::DelayPlayGuide() {
    co_await engine::Seconds{1.0f};
    PlayGuide();
}

// Clears whatever any earlier step may have shown without asking which one it was, so it can run
// repeatedly, as it does when DoGuide goes on to PlayGuide.
void UIGuideManagerForm::FinishPreGuide() {
    if (_NowSeq) _NowSeq->Kill();
    HideFinger();
    if (AnimObj) AnimObj->SetActive(false);
    for (auto& pic : AnimPicList) {
        if (pic) pic->Owner()->SetActive(false);
    }
    HideNpcDialog();
    StopSpeech();
    for (auto& obj : TemplateList) {
        if (obj) obj->SetActive(false);
    }
    if (BurnObj) BurnObj->SetActive(false);
    if (TemplateObj) TemplateObj->SetActive(false);
    if (attackGuideSeq) attackGuideSeq->Kill();
    // The battle markers listen to this event and hide those their latest hint listed.
    EventManager::Instance().Broadcast(UIEventDefine::UIFinishBattleGuide);
}

void UIGuideManagerForm::PlayGuide() {
    const GuideInfo* now = Now();
    if (now == nullptr) return;
    FinishPreGuide();
    // An unreadable parameter is logged with the step's id. The step is then neither saved nor
    // counted as played.
    try {
        PlayGuideEntries(*now);
    } catch (const GuideParamError& e) {
        FLogger::LogError("引导参数错误 " + std::to_string(now->ID) + " " + e.what());
    }
}

void UIGuideManagerForm::PlayGuideEntries(const GuideInfo& step) {
    namespace n = guidenumbers;
    // Handle type 3 sets isShowImage. The next step that does not begin with type 4 sends the
    // finish event once and clears the flag.
    if ((step.handleType.empty() || step.handleType[0] != "4") && isShowImage) {
        EventManager::Instance().Broadcast(UIEventDefine::UIFinishBattleGuide);
        isShowImage = false;
    }
    for (std::size_t k = 0; k < step.handleType.size(); ++k) {
        const std::int32_t handle = gdd::HandleOf(step, k);
        // A focus that cannot be placed abandons the whole step, including the upload and the part
        // count below.
        if (!PlaceFocus(step)) {
            FLogger::LogError(std::to_string(step.focusAnchor) + "  坐标配置有误" + std::to_string(step.ID));
            return;
        }
        // The guide icon may stay only for types 10 and 11, which show a guide image.
        if (handle != 10 && handle != 11 && ShowGuideIconObj) ShowGuideIconObj->SetActive(false);
        if (NPCIconObj) NPCIconObj->SetActive(false);
        const std::vector<std::string>& row = step.Row(k);
        switch (handle) {
            case 0:
                ShowNpcDialog(n::Int(row, 0, k), n::Float(row, 1, k));
                if (step.ID == GuideSteps::kNpcIconStep && NPCIconObj) NPCIconObj->SetActive(true);
                break;
            case 1:
                SetMask(false);
                ShowFinger(row, 1);
                break;
            case 2:
                ShowTemplates(n::Int(row, 0, k), n::Int(row, 1, k));
                StartRoutine("OpenMask", engine::ReflectValue(0.3f));
                break;
            case 3:
                PlayAnim(n::Int(row, 1, k));
                isShowImage = true;
                break;
            case 4:
                ShowImage(row);
                break;
            case 5:
                ShowNextDialog(n::Int(row, 0, k));
                break;
            case 7:
                VornBongDialogId = n::Int(step.Row(0), 0, k);
                break;
            case 9:
                FLogger::Log("继续战斗");
                isCanUseVornValue = true;
                if (BattleGuideHook* controller = gdd::Controller()) controller->ContinueBattle();
                break;
            case 10:
                FLogger::Log("显示图片");
                ShowGuideImage(step.Row(0), false);
                break;
            case 11:
                FLogger::Log("显示带按钮");
                ShowGuideImage(step.Row(0), true);
                break;
            case 12:
                SetMask(false);
                break;
            default:
                break;
        }
    }
    UploadProgress(true);
    // Reached only when all entries ran. This is what allows DoGuide to move on to the next part
    // of the group.
    ++GuidePartId;
}

// ---------------------------------------------------------------- screen reports

void UIGuideManagerForm::DoGuideUI(UIGuide type, std::int32_t index) {
    // After a jump, PlayUIGuideEntries leaves a filled queue but no current step. The next screen
    // report takes the first one here, once the saved id has reached kAdvanceFromSavedId.
    if (Now() == nullptr && gdd::SavedId() >= GuideSteps::kAdvanceFromSavedId) InitNextGuide();
    if (Now() && mType == GuideUIType::Battle) return;
    if (BattleGuideHook* controller = gdd::Controller()) controller->ClearBattleGuide();
    const GuideInfo* now = Now();
    if (now == nullptr) return;

    const std::int32_t value = GuideValue(type);
    // A tap closes the dialog and stops the speech even when it does not satisfy the current step.
    if (type == UIGuide::TapScreen) {
        SetMask(false);
        HideNpcDialog();
        StopSpeech();
    }
    if (now->ID == GuideSteps::kHideFingerStep) HideFinger();
    if (isWarMapGuide && now->ID > GuideSteps::kWarMapStopAfterStep && type != UIGuide::CampaignWinsReachN &&
        type != UIGuide::EndBattleGuide) {
        isWarMapGuide = false;
        if (_NowSeq) _NowSeq->Kill();
        StopRoutine("WarMapGuide");
        HideFinger();
    }
    const auto& c = now->conditions;
    // A single condition must equal the report's value and a leading -1 accepts any report. With
    // two or more, the index is compared with the second: {4, 2} is met by index 2.
    const bool match = (c.size() == 1 && c[0] == value) || (!c.empty() && c[0] == -1) || (c.size() >= 2 && index == c[1]);
    if (match) {
        // Remembered so that a later BuildNowQueue starts from this step.
        ID = now->ID;
        HideFinger();
        HideZone();
        SetMask(false);
        // True means that a jump has rebuilt the queue, so the advance is left to the next report.
        if (PlayUIGuide()) return;
        InitNextGuide();
        if (const GuideInfo* current = Now()) {
            isWarMapGuide = current->isGuide;
            if (!current->isGuide) {
                FLogger::Log("非强制引导");
                StartRoutine("WarMapGuide");
            }
        }
    } else {
        // On a mismatch, jump kind 3 moves on anyway: {40, 3} saves 40 and walks to step 40.
        // Nothing is sent to the server at this point.
        if (now->isJump && now->isJump->size() >= 2 && (*now->isJump)[1] == 3) {
            const std::int32_t target = (*now->isJump)[0];
            FLogger::Log("跳转 " + std::to_string(target) + " " + std::to_string((*now->isJump)[1]));
            gdd::SavedId(target);
            // The landed step's kind, group and part are not taken over.
            JumpTo(target);
        }
        if (type == UIGuide::TapShop) {
            HideFinger();
            HideZone();
        }
    }
    CheckGuideState();
}

// Returns true only after a jump that rebuilt the queue. A bad parameter gives false like a normal
// finish, so DoGuideUI advances past the broken step.
bool UIGuideManagerForm::PlayUIGuide() {
    const GuideInfo* now = Now();
    if (now == nullptr) return false;
    isWarMapGuide = false;
    StopRoutine("WarMapGuide");
    HideNpcDialog();
    StopSpeech();
    try {
        if (PlayUIGuideEntries(*now)) return true;
    } catch (const GuideParamError& e) {
        FLogger::LogError("引导参数错误 " + std::to_string(now->ID) + " " + e.what());
        return false;
    }
    return false;
}

bool UIGuideManagerForm::PlayUIGuideEntries(const GuideInfo& step) {
    namespace n = guidenumbers;
    for (std::size_t k = 0; k < step.handleType.size(); ++k) {
        const std::vector<std::string>& row = step.Row(k);
        switch (gdd::HandleOf(step, k)) {
            case 0:
                ShowNpcDialog(n::Int(row, 0, k), n::Float(row, 1, k));
                SetMask(true);
                break;
            case 1:
                SetMask(false);
                if (ZoneTran) ZoneTran->Owner()->SetActive(true);
                ShowFinger(row, 1);
                break;
            case 5:
                ShowNextDialog(n::Int(row, 0, k));
                break;
            case 8:
                FinishGuide();
                break;
            default:
                break;
        }
    }
    if (step.isJump && step.isJump->size() >= 2) {
        const std::int32_t target = (*step.isJump)[0];
        // Kind 1 offers a choice and only remembers the target in ID. NpcCancelOnClick jumps
        // there, while NpcConfirmOnClick reports the confirmation and goes on.
        if ((*step.isJump)[1] == 1) {
            ShowOfferButtons(true);
            SetMask(true);
            ID = target;
        } else {
            // Other kinds jump only up to kJumpMaxWins wins. Above that the step ends here without
            // an upload. Missing player data does not prevent the jump.
            if (Player::PlayerData && Player::PlayerData->PVE_SuccessNum > GuideSteps::kJumpMaxWins) return false;
            ID = target;
            queue.clear();
            _NowGuideInfo.reset();
            _NextGuideInfo.reset();
            for (std::size_t i = 0; i < _GuideInfos.size(); ++i) {
                if (_GuideInfos[i].ID >= target) queue.push_back(i);
            }
            return true;
        }
    }
    UploadProgress(false);
    // With nothing queued and no look-ahead, the current step is the last one. ended_ makes the
    // closing work run once per form.
    if (queue.empty() && !_NextGuideInfo && !ended_) {
        ended_ = true;
        if (LobbyView* lobby = LobbyView::Current()) lobby->ShowShopTip(true);
        Player::isShowShopTip = false;
        FLogger::Log("新手引导结束");
    }
    CheckGuideState();
    return false;
}

// ---------------------------------------------------------------- upload

void UIGuideManagerForm::UploadProgress(bool battleKind) {
    const GuideInfo* now = Now();
    // An id equal to the saved one is not sent again, so replaying the same step causes no second
    // message.
    if (now == nullptr || now->ID == gdd::SavedId()) return;
    gdd::SavedId(now->ID);
    SendRate(now->ID);
    if (battleKind) FLogger::Log("上传新手引导 " + std::to_string(now->ID));
}

void UIGuideManagerForm::SendRate(std::int32_t id) {
    ReqNewRateMessage message;
    message.Rates(id);
    SendThrough(SendHook, message);
}

// ---------------------------------------------------------------- controls

void UIGuideManagerForm::OnClickMask() {
    // Both streams get the tap and the current step's kind decides which one acts. If DoGuide
    // advances from a Battle step to a UI step, the same tap also reaches that new step.
    DoGuide(ConditionType::ClickScreen, 0);
    DoGuideUI(UIGuide::TapScreen, 0);
}

void UIGuideManagerForm::LoadNext() {
    const GuideInfo* now = Now();
    // Type 5 is the step that opened the next dialog, so closing it moves the script on. For other
    // steps the dialog is merely closed, and only if isCanCloseFirst allows it.
    if (now && !now->handleType.empty() && now->handleType[0] == "5") {
        InitNextGuide();
        if (NextDialog) NextDialog->Owner()->SetActive(false);
        FinishGuide();
        // Has to precede BuildNowQueue, which drops the steps with a lower ID.
        if (const GuideInfo* current = Now()) ID = current->ID;
        BuildNowQueue();
        if (LobbyView* lobby = LobbyView::Current()) {
            if (engine::SceneObject* button = lobby->PveBtnTran.TryGet()) {
                const engine::Canvas* canvas = lobby->GameMainCanvas.TryGet();
                const engine::Camera* camera = canvas ? canvas->worldCamera.TryGet() : nullptr;
                // Added before the tap report below, since that report may play a step.
                AddPosPoint(PointType::PveBtn, {UITool::CalcPos(button->GetTransform()->Position(), camera)});
            }
        }
        DoGuideUI(UIGuide::TapScreen, 0);
    } else if (isCanCloseFirst) {
        if (NextDialog) NextDialog->Owner()->SetActive(false);
        isFirst = false;
    }
}

void UIGuideManagerForm::NpcConfirmOnClick() {
    HideNpcDialog();
    ShowOfferButtons(false);
    SetMask(false);
    // Sent after the dialog, buttons and mask are cleared, because the matching step may put up
    // its own.
    DoGuideUI(UIGuide::TapDialogHint, 0);
    StopSpeech();
}

void UIGuideManagerForm::NpcCancelOnClick() {
    SetMask(true);
    HideNpcDialog();
    StopSpeech();
    ShowOfferButtons(false);
    // ID holds the target stored by jump kind 1. It is saved first, then the walk goes to it, and
    // the saved id is sent.
    gdd::SavedId(ID);
    JumpTo(ID);
    SendRate(gdd::SavedId());
    FLogger::Log("上传新手引导 " + std::to_string(gdd::SavedId()));
    OpenWarMapGuide();
    CheckGuideState();
}

// Both arguments are ignored: handling ends the finger hint and counts as a tap on the battle
// side.
void UIGuideManagerForm::DoHandle(std::int32_t, const std::string&) {
    if (_NowSeq) _NowSeq->Kill();
    HideFinger();
    DoGuide(ConditionType::ClickScreen, 0);
}

void UIGuideManagerForm::EnterBattle() {
    const GuideInfo* now = Now();
    // Only at kEnterBattleStep does entering a battle clear the mask, zone and finger. At other
    // steps they stay.
    if (now == nullptr || now->ID != GuideSteps::kEnterBattleStep) return;
    SetMask(false);
    HideZone();
    HideFinger();
}

// Reacts only when both arguments are 1. FinishPreGuide hides the two objects again.
void UIGuideManagerForm::BurnCardGuide(std::int32_t pve, std::int32_t n) {
    if (pve != 1 || n != 1) return;
    if (TemplateObj) TemplateObj->SetActive(true);
    if (BurnObj) BurnObj->SetActive(true);
}

// ---------------------------------------------------------------- registration

void RegisterUIGuideManagerFormType() {
    // StartRoutine and StopRoutine find routines by their text names, so a routine started that
    // way must be listed here under the same spelling.
    SCREEN_TYPE(UIGuideManagerForm)
        SCREEN_METHODS(UIGuideManagerForm, OnClickMask, LoadNext)
        SCREEN_ROUTINES(UIGuideManagerForm, DelayPlayGuide, WarMapGuide, ContinueGuide, OpenMask);
}

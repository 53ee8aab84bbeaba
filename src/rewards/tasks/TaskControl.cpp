/*
 * Drives the task screen: the rows of the open tab, the liveness boxes and their bar, the reset
 * countdown and the tip bubble of a held press. OnCreated reads the box table and places the
 * boxes; OnStarted then subscribes to the UI events and builds the first rows. Liveness arrives
 * through those events: GetLiveness stores it and sets the box states, while UpdateProgress adds a
 * change, animates the bar and asks for the full state again. Both tabs share one row list, which
 * RebuildRows replaces.
 */
#include "rewards/tasks/TaskControl.h"

#include <algorithm>

#include "app/core/CallLog.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "rewards/RewardsServices.h"
#include "rewards/tasks/LivenessAwardItem.h"
#include "rewards/tasks/TaskBoxes.h"
#include "rewards/tasks/TaskDetail.h"
#include "rewards/tasks/TaskSystem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace taskcontrol_detail {

constexpr std::int64_t kDay = 86400;

using welfarelayout::SetText;

std::int32_t WeekLiveness() { return Player::PlayerData ? Player::PlayerData->WeekLiveness : 0; }

// The screen's handlers, registered as it starts and unregistered as it goes.
void Listen(TaskControl* screen, bool on) {
    const engine::Ref<TaskControl> self(screen);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIReceiveTaskResult,
               Callback<std::shared_ptr<T_taskBean>>(self, &TaskControl::TaskRewardCallback));
        handle(UIEventDefine::UIRefreshTaskLiveness,
               Callback<std::shared_ptr<const ResLivenessMessage>>(self, &TaskControl::GetLiveness));
        handle(UIEventDefine::UILivenessChange,
               Callback<std::shared_ptr<const ResLivenessChangeMessage>>(self, &TaskControl::UpdateProgress));
        handle(UIEventDefine::UIRefreshDailyTask, Callback<>(self, &TaskControl::OnDailyTaskRefresh));
        handle(UIEventDefine::UIRefreshScheduleTask, Callback<>(self, &TaskControl::UpdateTaskProgress));
        handle(UIEventDefine::UIPVE_Refresh, Callback<>(self, &TaskControl::RefreshTask));
    });
}

}  // namespace taskcontrol_detail


// Rounds down to midnight and adds a day. The second modulo keeps the remainder in 0..86399 for a
// negative t too. For t = 90000 the remainder is 3600, midnight 86400 and the result 172800;
// exactly 86400 gives 172800 as well, so a midnight counts as already past.
std::int32_t TaskControl::NextDay(std::int64_t t) {
    const std::int64_t midnight = t - ((t % taskcontrol_detail::kDay) + taskcontrol_detail::kDay) % taskcontrol_detail::kDay;
    return static_cast<std::int32_t>(midnight + taskcontrol_detail::kDay);
}

std::int32_t TaskControl::NextMonday(std::int64_t t) {
    const std::int64_t days = (t - ((t % taskcontrol_detail::kDay) + taskcontrol_detail::kDay) % taskcontrol_detail::kDay) / taskcontrol_detail::kDay;
    // 1970-01-01 was a Thursday: day 0 is weekday 4, with Sunday 0.
    const std::int64_t d = ((days + 4) % 7 + 7) % 7;
    const std::int64_t midnight = days * taskcontrol_detail::kDay;
    // 691200 is eight days, so the step is 8 - d days: 7 from a Monday (d = 1), 2 from a Saturday
    // (d = 6). Sunday is 0 and would give 8, hence its own case of one day. For t = 0, d is 4 and
    // the result is 345600, four days on.
    return static_cast<std::int32_t>(midnight + (d == 0 ? taskcontrol_detail::kDay : 691200 - taskcontrol_detail::kDay * d));
}

void TaskControl::OnCreated() {
    Instance = engine::Ref<TaskControl>(this);
    TaskTemplate = CustomResources::GetTemplateByName("TaskTemplate");
    mitemNum = {0};
    totalValue = 0;
    if (SrcFactory::t_activeContainer) {
        const auto& rows = SrcFactory::t_activeContainer->GetList();
        for (const auto& row : rows) {
            if (!row) continue;
            mitemNum.push_back(row->Num());
            // The bar is full at the Num of the row whose id equals the row count, such as id 5 of
            // five rows. Without such a row totalValue stays 0, which the bar code tests before it
            // divides.
            if (row->Id() == static_cast<std::int32_t>(rows.size())) totalValue = row->Num();
        }
    }
    if (totalValue <= 0) FLogger::LogWarning("TaskControl: no t_active row holds the full liveness bar");
    PlaceBoxes();
}

void TaskControl::PlaceBoxes() {
    WinAwardItem = CustomResources::GetTemplateByName("LivenessAwardItem");
    engine::Transform* parent = itemList ? itemList->GetTransform() : nullptr;
    if (!WinAwardItem || parent == nullptr || !SrcFactory::t_activeContainer) return;
    const auto& rows = SrcFactory::t_activeContainer->GetList();
    engine::UiRect* bg = sliderBG ? sliderBG->GetTransform()->AsUiRect() : nullptr;
    const float width = bg != nullptr ? bg->SizeDelta().x : 0.0f;
    for (const auto& row : rows) {
        if (!row) continue;
        engine::SceneObject* box = UITool::CreateObject(WinAwardItem, parent);
        if (box == nullptr) continue;
        box->GetTransform()->SetLocalScale({1, 1, 1});
        // Spaced by id, not by the row's Num: on a background 620 wide with five rows, id 2 sits
        // at 600 * 2 / 5 = 240 and id 5 at 600, 20 short of the end.
        const float x = (width - 20) * static_cast<float>(row->Id()) / static_cast<float>(rows.size());
        box->GetTransform()->SetLocalPosition({x, 0, 0});
        // GetLiveness finds the box again by this id and skips an id that got no box.
        m_awardMap[row->Id()] = engine::Ref<engine::SceneObject>(box);
    }
}

void TaskControl::OnStarted() {
    const std::int64_t now = ServerTime();
    dayLocalTime = NextDay(now);
    weeklocalTime = NextMonday(now);
    const engine::Ref<TaskControl> self(this);
    if (engine::Button* b = CloseBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &TaskControl::HideTask)));
    if (engine::Slider* s = DailySlider.TryGet()) s->SetValue(0.05f);
    // Holding the liveness icon shows its tip; letting go hides it.
    if (auto* relay = activePng ? activePng->Owner()->GetComponent<engine::PointerRelay>() : nullptr) {
        // The handlers live in the icon's relay, so they hold a Ref and look the screen up at each
        // press instead of capturing this.
        relay->AddEntry(engine::PointerEventKind::Down, [self](engine::PointerData&) {
            if (TaskControl* screen = self.TryGet()) screen->OnPressMp(0);
        });
        relay->AddEntry(engine::PointerEventKind::Up, [self](engine::PointerData&) {
            if (TaskControl* screen = self.TryGet()) screen->OnUnPressMp(0);
        });
    }
    taskcontrol_detail::Listen(this, true);
    // Tells OnDestroyed that there are handlers to remove; a screen destroyed before it started
    // has none.
    registered_ = true;
    // Both calls fill the same row list, so the order matters: the daily rows come last and stay,
    // matching the initial value of _mTaskBtnType.
    RefreshWeekTask();
    RefreshTask();
    RefreshTips();
}

void TaskControl::OnDestroyed() {
    // A newer screen may have taken Instance already, and then must keep it.
    if (Instance.TryGet() == this) Instance = {};
    // At shutdown the event manager may be gone before the screen, and unregistering must not
    // reach for it then.
    if (!registered_ || !EventManager::HasInstance()) return;
    taskcontrol_detail::Listen(this, false);
}

void TaskControl::Show() {
    if (engine::SceneObject* canvas = TaskCanvas.TryGet()) {
        if (UIManagement* back = canvas->GetComponent<UIManagement>()) {
            // Set before the canvas goes active, so the back action is in place when the canvas's
            // scripts are enabled.
            back->SetOpenAction(Callback<>(engine::Ref<TaskControl>(this), &TaskControl::HideTask));
        }
        canvas->SetActive(true);
    }
    TaskButton(0);
    ReqLivenessMsg();
}

void TaskControl::HideTask() {
    // The screen's own press anchor hangs under the canvas, which the screen outlives.
    OnUnPressMp(0);
    // Hides just the canvas. The event handlers stay registered, so rows, boxes and player data
    // still follow events while the screen is closed.
    uiparts::Show(TaskCanvas, false);
    welfarelayout::ReturnToLobby();
}

// 0 is the daily tab, 1 the weekly one; other indexes are ignored. The open tab shows its Down
// object and the other tab its Up object, so index 1 shows ButtonDown1 and ButtonUp0.
void TaskControl::TaskButton(std::int32_t index) {
    if (index != 0 && index != 1) return;
    const bool weekly = index == 1;
    uiparts::Show(ButtonUp0, weekly);
    uiparts::Show(ButtonDown1, weekly);
    uiparts::Show(ButtonDown0, !weekly);
    uiparts::Show(ButtonUp1, !weekly);
    _mTaskBtnType = weekly ? TaskTabType::WeekTasks : TaskTabType::DailyTasks;
    if (weekly) {
        RefreshWeekTask();
    } else {
        RefreshTask();
    }
    if (engine::Text* t = WeekTime.TryGet()) t->Owner()->SetActive(true);
}

void TaskControl::ReqLivenessMsg() {
    CallLog::Add("Networker.SendMessage " + std::to_string(ReqLivenessMessage::ID));
    Networker::Instance().SendMessage(ReqLivenessMessage{}, ReqLivenessMessage::ID);
}

void TaskControl::RefreshTask() { RebuildRows(false); }
void TaskControl::RefreshWeekTask() { RebuildRows(true); }

// Destroys the rows of whichever tab was up and makes new ones from the store. Without a store,
// template or scroll content the list ends up empty, and the tips are still refreshed.
void TaskControl::RebuildRows(bool weekly) {
    for (const auto& o : tempObjs) {
        if (engine::SceneObject* row = o.TryGet()) engine::SceneObject::Destroy(row);
    }
    tempObjs.clear();
    TaskDetailList.clear();
    TaskSystem* store = CurrentTaskSystem();
    engine::Transform* content = scrollTrans ? scrollTrans->GetTransform() : nullptr;
    if (store != nullptr && TaskTemplate && content != nullptr) {
        const auto& ids = weekly ? store->WeekTasksList() : store->DailyTasksList();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            engine::SceneObject* row = UITool::CreateObject(TaskTemplate, content);
            if (row == nullptr) continue;
            row->GetTransform()->SetLocalScale({1, 1, 1});
            tempObjs.emplace_back(row);
            TaskDetailList.emplace_back(row->GetComponent<TaskDetail>());
        }
        for (std::size_t i = 0; i < TaskDetailList.size(); ++i) {
            TaskDetail* detail = TaskDetailList[i].TryGet();
            if (detail == nullptr) continue;
            const auto index = static_cast<std::int32_t>(i);
            detail->Refresh(weekly ? store->GetWeekTasksBean(index) : store->GetDailyTaskBean(index));
            // Each such row moves to the very top, so the last one ends up first: with rows 0 to 3
            // and the flag on 1 and 3, the order becomes 3, 1, 0, 2. TaskDetailList itself is not
            // reordered, as UpdateTaskProgress matches rows by index.
            if (detail->isGetReward) detail->GetTransform()->SetAsFirstSibling();
        }
        if (engine::UiRect* rect = content->AsUiRect()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
        }
    }
    RefreshTips();
}

// The lobby's tip covers daily tasks, weekly tasks and claimable boxes (isHave), while the two tab
// tips cover just their own tasks. No store counts as no task available.
void TaskControl::RefreshTips() {
    TaskSystem* store = CurrentTaskSystem();
    const bool daily = store != nullptr && !store->AvailableTask.empty();
    const bool week = store != nullptr && !store->WeekAvailableTask.empty();
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowAndHideTaskTip(daily || week || !isHave.empty());
    uiparts::Show(TaskTips0, daily);
    uiparts::Show(TaskTips1, week);
}

void TaskControl::TaskRewardCallback(std::shared_ptr<T_taskBean> row) {
    if (!row) return;
    for (const auto& ref : TaskDetailList) {
        TaskDetail* detail = ref.TryGet();
        if (detail != nullptr && detail->mTaskInfo && detail->mTaskInfo->Id() == row->Id()) detail->Refresh(row);
    }
    RefreshTips();
}

void TaskControl::OnDailyTaskRefresh() {
    if (_mTaskBtnType == TaskTabType::WeekTasks) {
        RefreshWeekTask();
    } else {
        RefreshTask();
    }
    RefreshTips();
}

// Refreshes the rows in place, so unlike a rebuild it keeps their order and the scroll position.
void TaskControl::UpdateTaskProgress() {
    TaskSystem* store = CurrentTaskSystem();
    if (store == nullptr) return;
    const bool weekly = _mTaskBtnType == TaskTabType::WeekTasks;
    const std::size_t count = (weekly ? store->WeekTasksList() : store->DailyTasksList()).size();
    // Bounded by both sizes, since the store's list may have changed length after the rows were
    // made.
    for (std::size_t i = 0; i < TaskDetailList.size() && i < count; ++i) {
        if (TaskDetail* detail = TaskDetailList[i].TryGet()) {
            const auto index = static_cast<std::int32_t>(i);
            detail->Refresh(weekly ? store->GetWeekTasksBean(index) : store->GetDailyTaskBean(index));
        }
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(store->WeekTasksList().size()); ++i) {
        if (auto row = store->GetWeekTasksBean(i)) store->Refresh(*row);
        RefreshTips();
    }
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(store->DailyTasksList().size()); ++i) {
        if (auto row = store->GetDailyTaskBean(i)) store->Refresh(*row);
        RefreshTips();
    }
    RefreshTips();
}

void TaskControl::GetLiveness(std::shared_ptr<const ResLivenessMessage> message) {
    if (!message) return;
    if (Player::PlayerData) Player::PlayerData->WeekLiveness = message->WeekLiveness();
    // Holds one entry per claimable box of the latest answer, so those of the previous answer must
    // go first.
    isHave.clear();
    for (const auto& info : message->Rewards()) {
        if (!info || !SrcFactory::t_activeContainer) continue;
        const auto row = SrcFactory::t_activeContainer->GetBean(info->RewardId());
        if (!row) continue;  // an entry without a box is ignored
        const auto box = m_awardMap.find(info->RewardId());
        if (box == m_awardMap.end()) continue;  // an entry without a box is ignored
        BoxState state = BoxState::Claimed;
        // A Reward of 1 means claimed, whatever the liveness. Otherwise the row's Num is the
        // threshold and reaching it is enough: with Num 60, 59 is not claimable and 60 is.
        if (info->Reward() != 1) {
            state = message->WeekLiveness() < row->Num() ? BoxState::NotClaimable : BoxState::Claimable;
            if (state == BoxState::Claimable) isHave.push_back(1);
        }
        if (engine::SceneObject* o = box->second.TryGet()) {
            if (auto* item = o->GetComponent<LivenessAwardItem>()) item->RefreshItem(info->RewardId(), row, state);
        }
    }
    EventManager::Instance().Broadcast(UIEventDefine::ActiveTip, isHave);
    RefreshLiveness();
}

void TaskControl::RefreshLiveness() {
    const std::int32_t liveness = taskcontrol_detail::WeekLiveness();
    if (engine::Slider* s = DailySlider.TryGet()) {
        // A zero total would divide by zero, so it gets the same nearly empty bar as zero
        // liveness. Otherwise 30 of 120 gives 0.25.
        if (liveness == 0 || totalValue <= 0) {
            s->SetValue(0.01f);
        } else {
            s->SetValue(static_cast<float>(liveness) / static_cast<float>(totalValue));
        }
    }
    taskcontrol_detail::SetText(playerLiveness, std::to_string(liveness));
}

void TaskControl::UpdateProgress(std::shared_ptr<const ResLivenessChangeMessage> message) {
    if (!message) return;
    // Read before the addition, since the bar starts from the old value: 30 plus a change of 10
    // with a total of 100 runs from 0.30 to 0.40.
    const std::int32_t before = taskcontrol_detail::WeekLiveness();
    if (Player::PlayerData) Player::PlayerData->WeekLiveness += message->Num();
    if (totalValue > 0) {
        oldValue = static_cast<float>(before) / static_cast<float>(totalValue);
        newValue = static_cast<float>(taskcontrol_detail::WeekLiveness()) / static_cast<float>(totalValue);
        // The bar holds 0..1: a target past a full bar would never be reached.
        progressTarget = std::min(newValue, 1.0f);
        // Ends the run of an earlier change; two repeats together would step the bar twice as
        // fast.
        CancelInvoke("StartProgress");
        StartProgress();
        if (oldValue < progressTarget) InvokeRepeating("StartProgress", 0.1f, 0.1f);
    } else {
        FLogger::LogWarning("TaskControl: the liveness bar has no full value, nothing to animate");
        if (engine::Slider* s = DailySlider.TryGet()) s->SetValue(0.01f);
    }
    // This handler moves the bar but no box; the full answer brings the box states through
    // GetLiveness.
    ReqLivenessMsg();
}

void TaskControl::StartProgress() {
    oldValue += 0.01f;
    engine::Slider* s = DailySlider.TryGet();
    // Lands on the target instead of overshooting: with a target of 0.405, the step from 0.40 to
    // 0.41 sets 0.405 and ends the repeat, with or without a slider.
    if (oldValue >= progressTarget) {
        if (s != nullptr) s->SetValue(progressTarget);
        CancelInvoke("StartProgress");
        return;
    }
    if (s != nullptr) s->SetValue(oldValue);
}

void TaskControl::OnPressMp(std::int32_t index) {
    if (index == 0) {
        taskcontrol_detail::SetText(ActiveText, LanguageTool::GetTextByKey("brul_活跃图标tips提示"));
        mTarget = engine::Ref<engine::Transform>(activePng ? activePng->GetTransform() : nullptr);
    }
    isPressMp = true;
}

// Called on release, on disable and on close, so it may run with no press going on; it then resets
// what is already reset.
void TaskControl::OnUnPressMp(std::int32_t) { EndPress(this, isPressMp, mpPressTime, tran); }

void TaskControl::HoldPress(TaskControl* screen, float delta, bool held, float& heldFor, float delay,
                            engine::Transform* target, float dy, engine::Ref<engine::SceneObject>& anchor) {
    if (!held) return;
    heldFor += delta;
    engine::SceneObject* bubble = screen != nullptr ? screen->ActiveObj.TryGet() : nullptr;
    // The bubble is shared, so while it is up no further anchor is made. The limit is strict: with
    // a delay of 0.35 and frames of 0.1 s it shows on the fourth frame.
    if (heldFor > delay && bubble != nullptr && !bubble->ActiveSelf()) screen->ShowBubbleAt(target, dy, anchor);
}

void TaskControl::EndPress(TaskControl* screen, bool& held, float& heldFor, engine::Ref<engine::SceneObject>& anchor) {
    held = false;
    heldFor = 0;
    if (screen != nullptr) uiparts::Show(screen->ActiveObj, false);
    if (engine::SceneObject* made = anchor.TryGet()) engine::SceneObject::Destroy(made);
    anchor = {};
}

void TaskControl::ShowBubbleAt(engine::Transform* target, float dy, engine::Ref<engine::SceneObject>& anchor) {
    engine::SceneObject* bubble = ActiveObj.TryGet();
    if (bubble == nullptr || target == nullptr) return;
    // An anchor left from an earlier show would otherwise stay under its target with nothing
    // pointing to it.
    if (engine::SceneObject* old = anchor.TryGet()) engine::SceneObject::Destroy(old);
    engine::SceneObject* made = engine::SceneObject::CreateUi("TipAnchor");
    made->GetTransform()->SetParent(target, false);
    made->GetTransform()->SetLocalPosition({0, target->LocalPosition().y + dy, 0});
    anchor = engine::Ref<engine::SceneObject>(made);
    // The bubble keeps its own parent, so it takes the anchor's world position. It is placed
    // before it is shown, or it would appear at its last spot first.
    bubble->GetTransform()->SetPosition(made->GetTransform()->Position());
    bubble->SetActive(true);
}

// A TaskBoxDes on TipsBox lays out the text itself; without one the plain text field is filled and
// the box shown from here.
void TaskControl::ShowBoxText(const std::string& text) {
    if (engine::SceneObject* box = TipsBox.TryGet()) {
        if (auto* des = box->GetComponent<TaskBoxDes>()) {
            des->Show(text);
            return;
        }
    }
    taskcontrol_detail::SetText(TipsBoxText, text);
    uiparts::Show(TipsBox, true);
}

void TaskControl::OnFrame(float delta) {
    // Runs ahead of the early returns below, which concern the countdown alone.
    HoldPress(this, delta, isPressMp, mpPressTime, 0.35f, mTarget.TryGet(), 100, tran);
    engine::SceneObject* canvas = TaskCanvas.TryGet();
    if (canvas == nullptr || !canvas->ActiveInHierarchy()) return;
    const bool weekly = _mTaskBtnType == TaskTabType::WeekTasks;
    nTime = (weekly ? weeklocalTime : dayLocalTime) - ServerTime();
    if (nTime < 1) return;
    if (weekly) {
        taskcontrol_detail::SetText(timeText, LanguageTool::GetTextByKey("brul_周任务倒计时"));
        taskcontrol_detail::SetText(WeekTime, UITool::dateWeekTime(nTime));
    } else {
        taskcontrol_detail::SetText(timeText, LanguageTool::GetTextByKey("brul_每日任务倒计时"));
        taskcontrol_detail::SetText(WeekTime, UITool::dateTime(nTime));
    }
}

// StartProgress is registered by name because InvokeRepeating and CancelInvoke refer to it by that
// string.
void RegisterTaskControlType() { SCREEN_TYPE(TaskControl) SCREEN_METHODS(TaskControl, StartProgress); }

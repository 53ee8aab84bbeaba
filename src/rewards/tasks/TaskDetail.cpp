/*
 * Drives one row of the task screen from a t_task row and the task store's progress record for it.
 * Refresh picks the current tier, sets the button, texts, slider and reward icons, and leaves
 * behind the state that input uses later: isGetReward decides whether taskBtnOnClick claims or
 * navigates, and RewardTypeList tells a press on an icon which tip to show. Refresh also adds the
 * task's id to the store's claimable set or erases it. A press sets isPressMp and mTarget, OnFrame
 * passes them on each frame, and a release or the row being disabled ends the hold.
 */
#include "rewards/tasks/TaskDetail.h"

#include <array>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "engine/input/PointerRelay.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "protocol/task/TaskMessages.h"
#include "rewards/RewardsServices.h"
#include "rewards/tasks/SkipInterface.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/tasks/TaskSystem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tips/MessageTipControl.h"
#include "ui/tool/UITool.h"

namespace taskdetail_detail {

using welfarelayout::SetText;
using welfarelayout::Show;

}  // namespace taskdetail_detail

void TaskDetail::OnCreated() {
    // The parts named in SCREEN_PARTS are looked up here, before OnStarted attaches listeners to
    // them.
    FindParts(Owner()->GetTransform());
}

void TaskDetail::OnStarted() {
    // The handlers capture this Ref instead of a bare pointer and resolve it at each event, so a
    // press or release that finds no row does nothing.
    const engine::Ref<TaskDetail> self(this);
    if (engine::Button* b = taskBtn.TryGet()) Own(b->onClick.AddListener(Callback<>(self, &TaskDetail::taskBtnOnClick)));
    // Holding a reward icon shows what it is; letting go hides the tip.
    const std::array<engine::Image*, 2> icons{Icon.TryGet(), aciiveImage.TryGet()};
    // The index is the icon's place in RewardTypeList as well: 0 is the first reward, 1 the
    // second. An icon that is missing or has no PointerRelay is passed over without shifting the
    // other's index.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(icons.size()); ++index) {
        engine::Image* icon = icons[static_cast<std::size_t>(index)];
        auto* relay = icon != nullptr ? icon->Owner()->GetComponent<engine::PointerRelay>() : nullptr;
        if (relay == nullptr) continue;
        relay->AddEntry(engine::PointerEventKind::Down, [self, index](engine::PointerData&) {
            if (TaskDetail* row = self.TryGet()) row->OnPressMp(index);
        });
        relay->AddEntry(engine::PointerEventKind::Up, [self, index](engine::PointerData&) {
            if (TaskDetail* row = self.TryGet()) row->OnUnPressMp(index);
        });
    }
}

// Works from the store's record at the moment of the call, so it has to run again after the record
// changes. A null row leaves the previous contents on screen.
void TaskDetail::Refresh(std::shared_ptr<T_taskBean> row) {
    if (Owner() == nullptr || !row) return;
    TaskSystem* store = CurrentTaskSystem();
    // Reset before the exits below, so a row that ends up hidden cannot still count as claimable.
    finshCount = 0;
    taskNeedCount = 0;
    isGetReward = false;
    mTaskInfo = row;
    const auto id = static_cast<TaskSubdivideType>(row->Id());
    const bool daily = row->TaskType() == static_cast<std::int32_t>(TaskType::DailyTasks);
    std::set<TaskSubdivideType>* claimable = nullptr;
    TaskSystem::InfoPtr info;
    if (store != nullptr) {
        // Every task that is not daily uses the weekly set.
        claimable = daily ? &store->AvailableTask : &store->WeekAvailableTask;
        store->TaskInfoMap().TryGetValue(id, info);
    }
    // A task the store has no record of counts as untouched: no progress, and the first tier as
    // its current one.
    const std::int32_t rate = info ? info->Rate() : 0;
    const std::int32_t reward = info ? info->Reward() : 0;
    const std::vector<std::int32_t>& times = row->TaskTimesList();

    // A finished task (and one with no tiers at all) is hidden rather than read past its tier list.
    if (reward < 0 || static_cast<std::size_t>(reward) >= times.size()) {
        // The lobby's red dot is lit while either claimable set holds an id, so a finished task
        // must leave its set.
        if (claimable != nullptr) claimable->erase(id);
        Owner()->SetActive(false);
        return;
    }
    Owner()->SetActive(true);
    // The reward value is the index of the current tier. With tiers {3, 6}, reward 1 and rate 4
    // the row needs 6 and shows "4 / 6"; reward 2 is past the end and was hidden above.
    taskNeedCount = times[static_cast<std::size_t>(reward)];
    finshCount = rate;
    if (rate < taskNeedCount) {
        if (engine::Image* image = buttonImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName("UI/Common/button_blue"));
        taskdetail_detail::Show(GoText, true);
        taskdetail_detail::Show(GetText, false);
        if (claimable != nullptr) claimable->erase(id);
    } else {
        // Progress beyond the tier is cut to the tier: rate 4 against a need of 3 shows "3 / 3".
        finshCount = taskNeedCount;
        if (engine::Image* image = buttonImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName("UI/Common/button_green"));
        taskdetail_detail::Show(GoText, false);
        taskdetail_detail::Show(GetText, true);
        isGetReward = true;
        // The row moves to the top only when its id is new to the set. Refreshing a row whose id
        // is already there leaves the order of the rows alone.
        if (claimable != nullptr && !claimable->contains(id)) {
            claimable->insert(id);
            GetTransform()->SetAsFirstSibling();
        }
    }
    // Both branches may have swapped the sprite, so the image is sized again after either.
    if (engine::Image* image = buttonImage.TryGet()) image->SetNativeSize();
    taskdetail_detail::Show(raceInfoBtn, false);

    // This task's text takes the race name as an argument ahead of the count; the other
    // descriptions take the count alone.
    if (id == TaskSubdivideType::DailyNewRaceTask) {
        const std::string race =
            LanguageTool::GetTextByKey("brul_" + RaceName(store != nullptr ? store->TaskRace() : 0));
        taskdetail_detail::SetText(taskDesc, LanguageTool::GetTextByKey(TaskDescriptionKey(id), race, taskNeedCount));
    } else {
        taskdetail_detail::SetText(taskDesc, LanguageTool::GetTextByKey(TaskDescriptionKey(id), taskNeedCount));
    }
    taskdetail_detail::SetText(progressText, std::to_string(finshCount) + " / " + std::to_string(taskNeedCount));
    if (engine::Slider* s = taskSlider.TryGet()) {
        // A tier that needs 0 is complete at once, and the full bar stands in for a division by
        // zero.
        s->SetValue(taskNeedCount != 0 ? static_cast<float>(finshCount) / static_cast<float>(taskNeedCount) : 1.0f);
    }

    // The icon presses index these lists, so they are rebuilt together with the icons.
    RewardTypeList.clear();
    RewardAmountList.clear();
    const std::vector<std::int32_t>& rewardIds = row->TaskRewardList();
    std::shared_ptr<T_taskrewardBean> rewards;
    // The tier index also selects the reward row. A reward list shorter than the tier list gives
    // no reward for the later tiers instead of a read past its end.
    if (static_cast<std::size_t>(reward) < rewardIds.size() && SrcFactory::t_taskrewardContainer) {
        rewards = SrcFactory::t_taskrewardContainer->GetBean(rewardIds[static_cast<std::size_t>(reward)]);
    }
    // A missing reward row shows no reward at all.
    if (!rewards) {
        taskdetail_detail::Show(Icon, false);
        taskdetail_detail::Show(aciiveImage, false);
        return;
    }
    taskdetail_detail::Show(Icon, true);
    if (rewards->TaskRewardLists().empty()) {
        taskdetail_detail::Show(aciiveImage, false);
        taskdetail_detail::SetText(rewardNumText, "");
        SetIcon(kGiftPackType, Icon.TryGet());
        // Only the type is stored, so RewardAmountList stays empty here. A press reads the type
        // alone.
        RewardTypeList.push_back(kGiftPackType);
        return;
    }
    for (const std::vector<std::int32_t>& entry : rewards->TaskRewardLists()) {
        if (entry.size() < 2) continue;  // a malformed entry is skipped, never read past its end
        RewardTypeList.push_back(entry[0]);
        RewardAmountList.push_back(entry[1]);
    }
    if (RewardTypeList.empty()) {
        taskdetail_detail::Show(Icon, false);
        taskdetail_detail::Show(aciiveImage, false);
        return;
    }
    // Types and amounts were pushed in pairs, so a type at index 0 means an amount there too.
    taskdetail_detail::SetText(rewardNumText, "x" + std::to_string(RewardAmountList[0]));
    SetIcon(RewardTypeList[0], Icon.TryGet());
    // Further entries stay in the lists but have no icon to show them.
    if (RewardTypeList.size() >= 2) {
        taskdetail_detail::Show(aciiveImage, true);
        taskdetail_detail::SetText(activeNumText, "x" + std::to_string(RewardAmountList[1]));
        SetIcon(RewardTypeList[1], aciiveImage.TryGet());
    } else {
        taskdetail_detail::Show(aciiveImage, false);
    }
}

void TaskDetail::SetIcon(std::int32_t type, engine::Image* image) {
    if (image == nullptr) return;
    image->SetSprite(UITool::GetRewardIcon(static_cast<RewardType>(type)));
    image->SetNativeSize();
    // The scale is set for every type because the image is reused: without the 1.0 a row that
    // showed a gift pack would keep its next icon at half size.
    const float scale = type == kGiftPackType ? 0.5f : 1.0f;
    image->GetTransform()->SetLocalScale({scale, scale, scale});
}

void TaskDetail::taskBtnOnClick() {
    taskdetail_detail::Show(tipScale, false);
    if (!mTaskInfo) return;
    // Uses the state of the last Refresh. Sending the claim changes nothing in the row itself; the
    // next tier appears once Refresh runs on the store's updated record.
    if (isGetReward) {
        ReqTaskRewardMessage request;
        request.TaskId(mTaskInfo->Id());
        CallLog::Add("Networker.SendMessage " + std::to_string(ReqTaskRewardMessage::ID));
        Networker::Instance().SendMessage(request, ReqTaskRewardMessage::ID);
        if (MessageTipControl* tips = MessageTipControl::Instance.TryGet()) tips->BeginLoading(3);
        return;
    }
    GoTo(mTaskInfo->SkipInterface());
}

void TaskDetail::GoTo(std::int32_t skip) {
    // A value outside 1 to 18 returns before the task screen is hidden, so the click leaves the
    // player where they are.
    if (skip < 1 || skip > 18) return;
    if (TaskControl* screen = TaskControl::Instance.TryGet()) screen->HideTask();
    LobbyView* lobby = LobbyView::Current();
    PveHooks& pve = AppHook<PveHooks>::Current();
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    const auto hidePveCanvas = [&pve] {
        if (pve.ScenePveExists() && pve.IsCanvasPveActive()) pve.HideScenePve();
    };
    // The lobby pages get the first try. The switch sees only the values that EnterLobbyPage did
    // not handle.
    if (skipinterface::EnterLobbyPage(lobby, skip)) return;
    switch (skip) {
        case 1:
            if (lobby != nullptr) lobby->EnterPvp();
            hidePveCanvas();
            break;
        case 2:
            hidePveCanvas();
            AppHook<PvpHooks>::Current().ShowTournamentList();
            break;
        case 4:
        case 5:
        case 6:
            if (shop.ShopExists()) shop.Show(skip - 3);
            // Values 4, 5 and 6 become shop arguments 1, 2 and 3.
            break;
        default:  // 9..16: the campaign maps
            // Value 9 enters PVE through the lobby before the map is requested; the other values
            // go straight to the map.
            if (skip == 9 && lobby != nullptr) lobby->EnterPVE();
            if (pve.ScenePveExists()) pve.ShowWarMap(skipinterface::CampaignMapOf(skip), 1);
            break;
    }
}

void TaskDetail::OnPressMp(std::int32_t index) {
    if (TaskControl* screen = TaskControl::Instance.TryGet()) taskdetail_detail::Show(screen->ActiveObj, false);
    if (index == 0) SetImageIcon(0, Icon.TryGet());
    if (index == 1) SetImageIcon(1, aciiveImage.TryGet());
}

void TaskDetail::SetImageIcon(std::int32_t index, engine::Image* image) {
    // An icon without a matching reward has no tip. With rewards {{0, 50}, {12, 10}}, index 1
    // finds type 12 and its text, while index 2 returns here.
    if (index < 0 || static_cast<std::size_t>(index) >= RewardTypeList.size()) return;
    TaskControl* screen = TaskControl::Instance.TryGet();
    const std::int32_t type = RewardTypeList[static_cast<std::size_t>(index)];
    const char* key = nullptr;
    switch (type) {
        case 0: key = "brul_金币图标tips提示"; break;
        case 12: key = "brul_活跃图标tips提示"; break;
        case 13: key = "brul_钻石图标tips提示"; break;
        case kGiftPackType:
            if (screen != nullptr) screen->ShowBoxText(LanguageTool::GetTextByKey("brul_周任务礼包提示"));
            // The gift pack has its own text box, so no hold is started for OnFrame to follow.
            isPressMp = false;
            return;
        // A type without a tip text starts no hold either.
        default: return;
    }
    if (screen != nullptr) taskdetail_detail::SetText(screen->ActiveText, LanguageTool::GetTextByKey(key));
    mTarget = engine::Ref<engine::Transform>(image != nullptr ? image->GetTransform() : nullptr);
    isPressMp = true;
}

void TaskDetail::OnUnPressMp(std::int32_t) {
    // The icon's index is not needed: a row has one hold at a time, and OnDisabled ends it through
    // here as well.
    TaskControl::EndPress(TaskControl::Instance.TryGet(), isPressMp, mpPressTime, tran);
}

void TaskDetail::OnFrame(float delta) {
    // Runs each frame whether or not an icon is held; isPressMp carries the difference.
    TaskControl::HoldPress(TaskControl::Instance.TryGet(), delta, isPressMp, mpPressTime, 0.1f, mTarget.TryGet(), -120, tran);
}

void RegisterTaskDetailType() { SCREEN_TYPE(TaskDetail); }

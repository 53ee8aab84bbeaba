/*
 * Fills one week-task slot and handles its buttons. Refresh takes a task record, looks up its
 * config row, and from the two paints the slot and picks one of three states: claimed, go-to or
 * claimable. A claim sends a request and leaves the record in the shared LabourUnionSystem, and
 * the slot then waits for an award event to turn itself claimed. The go-to button turns the row's
 * goface number into a list of steps and runs them in order. The other handlers reuse the row,
 * record and over-value flag that the last Refresh stored.
 */
#include "guild/screens/UIGuildWeekTaskItemForm.h"

#include <array>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/GameDataEnums.h"
#include "config/SrcFactory.h"
#include "config/tables/TutorialTables.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildWeekTaskForm.h"
#include "net/hooks/MessageBoxCalls.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace weektaskitem_detail {

// Indexed by goface - 9, so the order matters and is not ascending: goface 9 opens map 1, goface
// 10 map 8, goface 16 map 4.
constexpr std::array<std::int32_t, 8> kCampaignMaps{1, 8, 2, 5, 6, 3, 7, 4};
constexpr std::array<const char*, 4> kQualitySprites{"UI/union/union_quality_0", "UI/union/union_quality_1",
                                                     "UI/union/union_quality_2", "UI/union/union_quality_3"};

}  // namespace weektaskitem_detail

namespace wtid = weektaskitem_detail;

void UIGuildWeekTaskItemForm::InitEntity() { FindParts(CurrentEntity()); }

void UIGuildWeekTaskItemForm::OnInit() {
    if (engine::SceneObject* root = CurrentEntity()) {
        if (engine::UiRect* rect = root->GetTransform()->AsUiRect()) rect->SetSizeDelta(engine::Vector2(0, 100));
    }
    // Cleared first because ReadNeedWeekValue leaves the field alone when the row is missing. The
    // threshold is then 0, which a contribution of 0 or more passes in GetReward.
    needWeekValue = 0;
    ReadNeedWeekValue();
    const auto weak = guildforms::WeakSelf(*this);
    guildforms::OnClick(BgBtn, weak, &UIGuildWeekTaskItemForm::ShowContributeInfo);
    guildforms::OnClick(GetRewardBtn, weak, &UIGuildWeekTaskItemForm::GetReward);
    guildforms::OnClick(GoToBtn, weak, &UIGuildWeekTaskItemForm::GoToTarget);
    guildforms::OnClick(Reward1Btn, weak, &UIGuildWeekTaskItemForm::BoxTip);
}

void UIGuildWeekTaskItemForm::OnShow() {
    if (engine::SceneObject* root = CurrentEntity()) {
        if (engine::UiRect* rect = root->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(0, 0));
    }
    // Read again on each show, so a config row that was not there during OnInit is still picked
    // up.
    ReadNeedWeekValue();
}

void UIGuildWeekTaskItemForm::ReadNeedWeekValue() {
    // A missing row keeps the value read before.
    if (auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(LabourUnionSystem::kRewardContributeRow) : nullptr) {
        needWeekValue = row->IntValue();
    }
}

// Drops the award handler if a claim is still unanswered when the slot goes away. Without a
// pending claim nothing is registered, as AfterGetReward has already removed it.
void UIGuildWeekTaskItemForm::OnDestroy() {
    if (awaitingAward_ && EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIGuildGetTaskAward, awardHandler_);
    }
    awaitingAward_ = false;
}

// The pair is {kind, value}: for kind 37 the value is a box row id, otherwise an amount. Without a
// config row it gives {0, 0}, whose kind is not the box kind, so the box code paths skip it.
RewardPair UIGuildWeekTaskItemForm::ShownReward() const {
    if (!resolve) return RewardPair{0, 0};
    return isOverValue ? resolve->Extra_reward() : resolve->Base_reward();
}

// Does nothing for a reward that is not a box, which lets AfterGetReward call it without checking
// the kind. A missing box row leaves the old picture in place.
void UIGuildWeekTaskItemForm::SetBoxPicture(bool open) {
    const RewardPair reward = ShownReward();
    if (reward[0] != kBoxKind) return;
    auto box = guildpanelrows::BoxRow(reward[1]);
    if (!box) {
        FLogger::LogWarning("UIGuildWeekTaskItemForm: t_boxTreasure has no row " + std::to_string(reward[1]));
        return;
    }
    uiparts::SetSprite(
        Reward1, CustomResources::GetSpriteByName("UI/union/" + (open ? box->Pic_open() : box->Pic_close())), true);
}

// Can be called again on the same slot with another task, so each part that depends on state is
// set both ways. A null record changes nothing. The flag b is the caller's say on whether claiming
// is allowed; it only matters once the task is complete.
void UIGuildWeekTaskItemForm::Refresh(const std::shared_ptr<GuildTaskInfo>& info, bool b) {
    if (!info) return;
    mInfo = info;
    uiparts::Show(Bg, true);
    uiparts::Show(TaskMask, false);
    resolve = SrcFactory::t_unionWeekTaskContainer ? SrcFactory::t_unionWeekTaskContainer->GetBean(info->TaskId()) : nullptr;
    if (!resolve) {
        FLogger::LogWarning("UIGuildWeekTaskItemForm: t_unionWeekTask has no row " + std::to_string(info->TaskId()));
    }
    const std::int32_t quality = resolve ? resolve->Quality() : 0;
    // Qualities 1 to 4 map to sprites 0 to 3. Without a row the quality is 0, so the background
    // keeps its sprite and the index never goes negative.
    if (quality >= 1 && quality <= 4) {
        if (engine::Image* bg = BgImage.TryGet()) {
            bg->SetSprite(CustomResources::GetSpriteByName(wtid::kQualitySprites[static_cast<std::size_t>(quality - 1)]));
        }
    }
    // Must be set before ShownReward and SetBoxPicture run below, since both choose between the
    // base and extra reward by this flag.
    isOverValue = info->OverValue() == 1;
    uiparts::Show(OverFlowIcon, isOverValue);
    if (resolve)
        uiparts::SetText(taskDesc, LanguageTool::GetTextByKey("brul_" + resolve->Task_content(), info->TaskQuest()));
    // A target of 0 or less has nothing left to do: the bar shows full.
    const float progress = info->TaskQuest() > 0
                               ? static_cast<float>(info->TaskRare()) / static_cast<float>(info->TaskQuest())
                               : 1.0f;
    if (engine::Slider* slider = TaskSlider.TryGet()) slider->SetValue(progress);
    uiparts::SetText(ProgressText, std::to_string(info->TaskRare()) + "/" + std::to_string(info->TaskQuest()));
    if (resolve) {
        const RewardPair reward = ShownReward();
        if (reward[0] == kBoxKind) {
            // A box is drawn open once its reward has been taken. Its value is a row id, not an
            // amount, so the number beside it is blanked.
            SetBoxPicture(info->RewardGot() >= 1);
            uiparts::SetText(rewardNum, "");
        } else {
            uiparts::SetSprite(Reward1, UITool::GetRewardIcon(static_cast<RewardType>(reward[0])), true);
            uiparts::SetText(rewardNum, std::to_string(reward[1]));
        }
    }
    if (engine::Image* bg = BgImage.TryGet()) {
        // Passing null takes off the twinkle left by an earlier over-value task in this slot.
        bg->SetMaterial(isOverValue ? CustomResources::GetMatByName("TwinkleUnit_GuildTask_" + std::to_string(quality)) : nullptr);
    }
    if (engine::ScaleTweener* scale = Reward1Scale.TryGet()) scale->SetEnabled(false);
    uiparts::Show(Reward2, false);
    // Points into the record rather than copying the list. mInfo shares ownership of that record,
    // so the pointer must be replaced together with mInfo.
    players = &info->Players();
    // Checked before progress, so a claimed task shows as claimed whatever its numbers say.
    if (info->RewardGot() >= 1) {
        ShowClaimed();
        return;
    }
    uiparts::Show(HasGot, false);
    // At 3 of 5 the slot offers go-to; at 5 of 5 or beyond it offers the claim. A target of 0 with
    // progress 0 also falls through to the claim, in line with the full bar.
    if (info->TaskRare() < info->TaskQuest()) {
        uiparts::Show(GetRewardObj, false);
        uiparts::Show(GoToObj, true);
        return;
    }
    uiparts::Show(GetRewardObj, true);
    uiparts::Show(GoToObj, false);
    // The claim button stays visible when claiming is not allowed and only its material changes. A
    // click still reaches GetReward, which makes its own checks and can tell the player the
    // reason.
    const bool claimable = b && CanGetRewardFlag();
    if (engine::Image* image = GetRewardImage.TryGet()) image->SetMaterial(claimable ? nullptr : UITool::DisColor());
    if (claimable) {
        // The counter lives in the shared system and this class only adds to it, so refreshing the
        // same claimable slot twice adds two.
        if (LabourUnionSystem* system = CurrentLabourUnionSystem()) ++system->CanGetAwardTaskNum;
    }
}

void UIGuildWeekTaskItemForm::ShowClaimed() {
    uiparts::Show(GetRewardObj, false);
    uiparts::Show(GoToObj, false);
    uiparts::Show(HasGot, true);
}

void UIGuildWeekTaskItemForm::Deblock() { ShowLocked(&DeblockTime, LanguageTool::GetTextByKey("brul_公会周任务_解锁后显示")); }

void UIGuildWeekTaskItemForm::UnLock(std::int32_t level) {
    ShowLocked(&LockCondition, LanguageTool::GetTextByKey("brul_公会周任务_解锁条件", level));
}

void UIGuildWeekTaskItemForm::UnLockUnknown() { ShowLocked(nullptr, std::string()); }

void UIGuildWeekTaskItemForm::ShowLocked(const engine::Ref<engine::SceneObject>* line, const std::string& text) {
    uiparts::Show(Bg, false);
    uiparts::Show(TaskMask, true);
    // Compares addresses, not contents: line has to point at one of these two members, and null
    // hides both.
    for (const engine::Ref<engine::SceneObject>* node : {&DeblockTime, &LockCondition}) uiparts::Show(*node, node == line);
    engine::SceneObject* shown = line != nullptr ? line->TryGet() : nullptr;
    if (auto* label = shown != nullptr ? shown->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

bool UIGuildWeekTaskItemForm::CanGetRewardFlag() const {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    return system != nullptr && system->CanGetRewardFlag();
}

// Checks the weekly contribution first, then the system's lock text, and sends only if both pass.
// Each refusal shows its message and leaves the slot and the system unchanged.
void UIGuildWeekTaskItemForm::GetReward() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr || !mInfo) return;
    if (system->WeeklyContribute < needWeekValue) {
        messageboxes::Show("brul_提示", LanguageTool::GetTextByKey("brul_公会周任务_贡献不足提示", needWeekValue),
                           false);
        return;
    }
    if (const std::optional<std::string> locked = system->RewardLockText()) {
        messageboxes::Show("brul_提示", *locked, true);
        return;
    }
    ReqGuildTaskRewardMessage request;
    request.TaskId(mInfo->TaskId());
    LabourUnionSystem::Send(request);
    // Tells AfterGetReward which task was claimed; the reward form also reads its config row and
    // over-value flag through this field.
    system->taskInfo = mInfo;
    // Registers once, however often the button is pressed before the answer. A second registration
    // would overwrite awardHandler_, the handle needed to unregister the first.
    if (!awaitingAward_) {
        awardHandler_ = Callback<>(std::static_pointer_cast<UIGuildWeekTaskItemForm>(shared_from_this()),
                                   &UIGuildWeekTaskItemForm::AfterGetReward);
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIGuildGetTaskAward, awardHandler_);
        awaitingAward_ = true;
    }
    system->IsReceiveReward = true;
}

void UIGuildWeekTaskItemForm::AfterGetReward() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    // Only the slot whose task was granted turns claimed; the others keep waiting for their own grant.
    if (system == nullptr || !mInfo || !system->taskInfo || system->taskInfo->TaskId() != mInfo->TaskId()) return;
    // Written into the record itself, so a later Refresh with the same record takes the claimed
    // branch.
    mInfo->RewardGot(1);
    ShowClaimed();
    SetBoxPicture(true);
    // The wait ends only after a matching grant. An event for another task returns above and
    // leaves this handler registered.
    if (awaitingAward_) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIGuildGetTaskAward, awardHandler_);
        awaitingAward_ = false;
    }
}

void UIGuildWeekTaskItemForm::GoToTarget() {
    if (!GuildHomeCalls::ChallengeWaiting()) {
        GoToTask();
        return;
    }
    // The confirmation may be answered after the slot is gone, so the callback holds a weak
    // pointer and does nothing if it can no longer be locked.
    const std::weak_ptr<UIBase> weak = weak_from_this();
    GuildHomeCalls::ConfirmLeaveChallenge(
        true, Callback<>([weak] {
            if (auto self = std::static_pointer_cast<UIGuildWeekTaskItemForm>(weak.lock())) self->GoToTask();
        }));
}

// Kept apart from Open so that the mapping can be checked without running a step. Where there are
// two steps, the shop or PVE screen has to be entered before its tab or map is shown.
std::vector<UIGuildWeekTaskItemForm::GoCall> UIGuildWeekTaskItemForm::GoFaceCalls(std::int32_t goface) {
    switch (goface) {
        case 1: return {{GoStep::ShowPVP, 1}};
        case 2: return {{GoStep::EnterTourments}};
        case 3: return {{GoStep::EnterShop}};
        case 4: return {{GoStep::EnterDiamondShop}};
        case 5: return {{GoStep::EnterShop}, {GoStep::ShopShow, ShopHooks::DustShop}};
        case 6: return {{GoStep::EnterShop}, {GoStep::ShopShow, ShopHooks::MysteriousShop}};
        case 7: return {{GoStep::EnterDeckManager}};
        case 8: return {{GoStep::EnterPVE}};
        // The player id is why GoCall::arg is 64 bits wide; without player data it is 0.
        case 17: return {{GoStep::EnterHonorForm, Player::PlayerData ? Player::PlayerData->PlayerId : 0}};
        case 18: return {{GoStep::ShowSocialUI, 1}};
        default: break;
    }
    if (goface >= 9 && goface <= 16) {
        // For example, goface 12 gives EnterPVE and then ShowWarMap with map 5, the entry at index
        // 3.
        return {{GoStep::EnterPVE}, {GoStep::ShowWarMap, wtid::kCampaignMaps[static_cast<std::size_t>(goface - 9)]}};
    }
    return {};
}

void UIGuildWeekTaskItemForm::Open(const GoCall& call) {
    // A set hook replaces the step completely, so neither the lobby nor the shop and campaign
    // hooks are touched.
    if (OpenHook) {
        OpenHook(call);
        return;
    }
    LobbyView* lobby = LobbyView::Current();
    // These two steps go through app hooks and not the lobby, so they are handled before the lobby
    // check and still run without one.
    switch (call.step) {
        case GoStep::ShopShow:
            if (AppHook<ShopHooks>::Current().ShopExists()) AppHook<ShopHooks>::Current().Show(static_cast<std::int32_t>(call.arg));
            return;
        case GoStep::ShowWarMap:
            AppHook<PveHooks>::Current().ShowWarMap(static_cast<std::int32_t>(call.arg), 1);
            return;
        default: break;
    }
    if (lobby == nullptr) {
        FLogger::LogWarning("UIGuildWeekTaskItemForm: no lobby to go to");
        return;
    }
    // The arg of ShowPVP and ShowSocialUI is not read here; both openers are simply passed true.
    switch (call.step) {
        case GoStep::ShowPVP: lobby->ShowPVP(true); break;
        case GoStep::EnterTourments: lobby->EnterTourments(); break;
        case GoStep::EnterShop: lobby->EnterShop(); break;
        case GoStep::EnterDiamondShop: lobby->EnterDiamondShop(); break;
        case GoStep::EnterDeckManager: lobby->EnterDeckManager(lobby->GameMainCanvasObj.TryGet()); break;
        case GoStep::EnterPVE: lobby->EnterPVE(); break;
        case GoStep::EnterHonorForm: lobby->EnterHonorForm(call.arg); break;
        case GoStep::ShowSocialUI: lobby->ShowSocialUI(true); break;
        default: break;
    }
}

// Closes the task screen and the guild home before opening the target. Both are closed even when
// the slot has no config row, in which case nothing opens.
void UIGuildWeekTaskItemForm::GoToTask() {
    if (UIGuildWeekTaskForm* form = owner.TryGet()) form->Hide();
    if (GuildHomeCalls* home = GuildHomeCalls::Current()) home->HideHome();
    if (!resolve) return;
    for (const GoCall& call : GoFaceCalls(resolve->Goface())) Open(call);
}

void UIGuildWeekTaskItemForm::BoxTip() {
    const RewardPair reward = ShownReward();
    if (reward[0] != kBoxKind) return;
    auto box = guildpanelrows::BoxRow(reward[1]);
    if (!box) return;
    const char* title = nullptr;
    const char* text = nullptr;
    // title and text are filled in by BoxTexts and are used only when it returns true; until then
    // they are null.
    if (guildpanelrows::BoxTexts(box->ModelID(), title, text)) messageboxes::Show(title, text, false);
}

void UIGuildWeekTaskItemForm::ShowContributeInfo() {
    // players is still null if no Refresh has stored a task yet, so the task screen has to accept
    // a null list.
    if (UIGuildWeekTaskForm* form = owner.TryGet()) form->OpenOrCreateTaskRank(players);
}

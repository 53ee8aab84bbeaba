/*
 * Drives the week-task screen: it copies guild state into the texts, fills the slots from the
 * served tasks and the level table, and computes the countdown to the weekly reset. The first
 * enabling runs Initialise, which finds the parts and reads the needed contribution before the
 * refreshes use them; later ones run OnShow. Slots and sub-forms are made on first need and then
 * reused. The guild system holds the shared state: its count of claimable tasks is zeroed before
 * the slots refresh and read afterwards to decide whether the task red point goes off.
 */
#include "guild/screens/UIGuildWeekTaskForm.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "config/SrcFactory.h"
#include "config/tables/GuildTables.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "guild/GuildServices.h"
#include "guild/LabourUnionSystem.h"
#include "guild/screens/GuildFormTools.h"
#include "guild/screens/GuildHomeCalls.h"
#include "guild/screens/GuildPanelRows.h"
#include "guild/screens/UIGuildTaskRankForm.h"
#include "guild/screens/UIGuildWeekTaskItemForm.h"
#include "guild/screens/UIGuildWeekTaskRewardForm.h"
#include "protocol/guild/GuildReplyMessages.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace weektaskform_detail {

// A bonus with exactly one decimal and "%" (12.5%, 0.0%).
std::string BonusText(float value) {
    char buffer[32];
    // The doubled percent sign prints one, so 12.5 gives "12.5%". An overlong number is cut to the
    // buffer's size instead of running past it.
    std::snprintf(buffer, sizeof buffer, "%.1f%%", static_cast<double>(value));
    return buffer;
}

// A sub-form made from `templateName` under `parent`, initialised and shown; none, with a warning naming
// `what`, when the template cannot be made.
template <class Form>
std::shared_ptr<Form> Made(const char* templateName, const engine::Ref<engine::SceneObject>& parent, const char* what) {
    engine::SceneObject* made =
        UITool::CreateRectObject(CustomResources::GetTemplateByName(templateName), guildpanelrows::TransformOf(parent));
    if (made == nullptr) {
        FLogger::LogWarning(std::string("UIGuildWeekTaskForm: the ") + what + " template could not be made");
        return nullptr;
    }
    auto form = std::make_shared<Form>();
    // Init comes first so that the form is tied to its new object before it is shown.
    form->Init(made);
    form->Show();
    return form;
}

// Shows the sub-form in `slot`, first making it (Made) when it has none or its object is gone; false when
// it cannot be made.
template <class Form>
bool ShowMade(std::shared_ptr<Form>& slot, const char* templateName, const engine::Ref<engine::SceneObject>& parent,
              const char* what) {
    if (slot && slot->CurrentEntity() != nullptr) {
        slot->Show();
        return true;
    }
    auto made = Made<Form>(templateName, parent, what);
    if (!made) return false;
    // The slot is replaced only once a new form exists; after a failed make it keeps what it had.
    slot = std::move(made);
    return true;
}

}  // namespace weektaskform_detail

namespace wtfd = weektaskform_detail;

UIGuildWeekTaskForm::UIGuildWeekTaskForm() = default;
UIGuildWeekTaskForm::~UIGuildWeekTaskForm() = default;

// Asks the scene object instead of keeping a flag, so the screen also counts as hidden while a
// parent is inactive.
bool UIGuildWeekTaskForm::IsShow() const { return Owner() != nullptr && Owner()->ActiveInHierarchy(); }

// Deactivating the object is the whole of hiding; the red point is cleared by OnDisabled, which
// follows from it.
void UIGuildWeekTaskForm::Hide() {
    if (engine::SceneObject* owner = Owner()) owner->SetActive(false);
}

void UIGuildWeekTaskForm::BindButtons() {
    guildforms::OnClick(Mask, this, &UIGuildWeekTaskForm::Hide);
    guildforms::OnClick(CloseBtn, this, &UIGuildWeekTaskForm::Hide);
    guildforms::OnClick(RuleBtn, this, &UIGuildWeekTaskForm::ShowRuleObj);
    guildforms::OnClick(Confirm, this, &UIGuildWeekTaskForm::CloseRuleObj);
    guildforms::OnClick(RuleMask, this, &UIGuildWeekTaskForm::CloseRuleObj);
}

void UIGuildWeekTaskForm::OnEnabled() {
    if (!initialised_) {
        initialised_ = true;
        Initialise();
        return;
    }
    OnShow();
}

void UIGuildWeekTaskForm::Initialise() {
    FindParts(Owner());
    guildforms::Stretch(Owner()->GetTransform());
    ment = guildforms::Management(Owner());
    // Has to be read before the two refreshes below: one prints it as the target, the other
    // compares the week's contribution with it.
    needWeekValue = guildpanelrows::GlobalInt(LabourUnionSystem::kRewardContributeRow, "UIGuildWeekTaskForm");
    Instance.Set(this);
    RefreshTaskInfo();
    RefreshTaskItem();
    // The subscription lasts from the first enabling until OnDestroyed, through all hiding and
    // showing in between.
    events_.Add(UIEventDefine::UIGuildTaskReward,
                Callback<std::shared_ptr<ResGuildTaskRewardMessage>>(engine::Ref<UIGuildWeekTaskForm>(this),
                                                                     &UIGuildWeekTaskForm::ShowTaskReward));
    BindButtons();
    RefreshTime();
    uiparts::SetText(RuleDesc, LanguageTool::GetTextByKey("brul_公会周任务_规则内容", needWeekValue));
    guildforms::HideOnBack(ment, this);
}

void UIGuildWeekTaskForm::OnShow() {
    guildforms::HideOnBack(ment, this);
    RefreshTaskInfo();
    RefreshTaskItem();
    RefreshTime();
}

// Hiding the screen turns off guild type 1, the task red point, whatever the slots show. The home
// screen's tip is then set from the value read back from the system.
void UIGuildWeekTaskForm::OnDisabled() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    system->ChangeGuildType(1, false);
    if (GuildHomeCalls* home = system->HomeScreen()) home->ShowGuildTaskTip(system->GetGuildType(1));
}

// The slots and sub-forms are shared objects this screen made itself, so it passes its own
// destruction on to them. The events go first, so that no reward message can ask for a sub-form
// during the teardown.
void UIGuildWeekTaskForm::OnDestroyed() {
    events_.Clear();
    for (const auto& item : taskItems) {
        if (item) item->OnDestroy();
    }
    if (GuildTaskRankForm) GuildTaskRankForm->OnDestroy();
    if (GuildTaskRewardForm) GuildTaskRewardForm->OnDestroy();
}

void UIGuildWeekTaskForm::RefreshTaskInfo() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    uiparts::SetText(MembersBuffValue, wtfd::BonusText(system->taskNumBonus));
    uiparts::SetText(LevelBuffValue, wtfd::BonusText(system->taskLevelBonus));
    // Level and member count need the guild brief; without it their texts stay as they are, while
    // the other values are still written.
    if (system->myGuildInfo && system->myGuildInfo->GuildBriefInfo()) {
        const auto& brief = system->myGuildInfo->GuildBriefInfo();
        uiparts::SetText(GuildlevelValue, std::to_string(brief->GuildLevel()));
        uiparts::SetText(GuildMembersNum, std::to_string(brief->MemberNum()));
    }
    uiparts::SetText(needValue, std::to_string(system->WeeklyContribute) + "/" + std::to_string(needWeekValue));
}

// Each slot takes the first face that fits: a served task, the open face while its index is below
// the count the guild level opens, or a lock naming the level that opens it. With two tasks and a
// level opening three slots, indexes 0 and 1 show tasks, 2 is open, 3 and 4 are locked.
void UIGuildWeekTaskForm::RefreshTaskItem() {
    LabourUnionSystem* system = CurrentLabourUnionSystem();
    if (system == nullptr) return;
    // Starts from zero because the slots are counted anew while they refresh; otherwise claimable
    // tasks of the last refresh would add up.
    system->CanGetAwardTaskNum = 0;
    // Stays 0 without a guild brief, a table or a row for the level, and then each slot without a
    // task is locked.
    std::int32_t open = 0;
    if (system->myGuildInfo && system->myGuildInfo->GuildBriefInfo() && SrcFactory::t_unionContainer) {
        if (auto row = SrcFactory::t_unionContainer->GetBean(system->myGuildInfo->GuildBriefInfo()->GuildLevel())) {
            open = row->Week_task_num();
        }
    }
    while (static_cast<int>(taskItems.size()) < kSlotCount) {
        auto item = wtfd::Made<UIGuildWeekTaskItemForm>(UIGuildWeekTaskItemForm::kTemplate, Content, "slot");
        // The loop below indexes all five slots, so it must not run with fewer. Slots made so far
        // are kept, and the next refresh goes on from there.
        if (!item) return;
        item->owner = engine::Ref<UIGuildWeekTaskForm>(this);
        taskItems.push_back(item);
    }
    const std::size_t received = system->weekTasks ? system->weekTasks->size() : 0;
    const bool reached = system->WeeklyContribute >= needWeekValue;
    for (int i = 0; i < kSlotCount; ++i) {
        UIGuildWeekTaskItemForm& item = *taskItems[static_cast<std::size_t>(i)];
        // A null entry in the list counts as no task and falls through to the open or locked face.
        if (static_cast<std::size_t>(i) < received && (*system->weekTasks)[static_cast<std::size_t>(i)]) {
            item.Refresh((*system->weekTasks)[static_cast<std::size_t>(i)], reached);
        } else if (i < open) {
            item.Deblock();
        } else {
            std::shared_ptr<const T_unionBean> opener;
            if (SrcFactory::t_unionContainer) {
                // Takes the first row in table order whose count is exactly i + 1, so it names the
                // lowest level only if the table is ordered by level. Index 3 looks for a count of
                // 4; a table that jumps from 3 to 5 has no such row.
                for (const auto& row : SrcFactory::t_unionContainer->GetList()) {
                    if (row && row->Week_task_num() == i + 1) {
                        opener = row;
                        break;
                    }
                }
            }
            if (opener) {
                item.UnLock(opener->Id());
            } else {
                FLogger::LogWarning("UIGuildWeekTaskForm: no guild level opens slot " + std::to_string(i + 1));
                item.UnLockUnknown();
            }
        }
    }
    // Only ever turns the red point off; with a claimable task it is left as it was.
    if (system->CanGetAwardTaskNum == 0) {
        system->ChangeGuildType(1, false);
        if (GuildHomeCalls* home = system->HomeScreen()) home->ShowGuildTaskTip(false);
    }
}

// Counts whole UTC days, finds the weekday and adds the days left until Monday. For 1704067200
// that is day 19723; (19723 + 4) % 7 is 1, a Monday, so the result is 8 - 1 = 7 days after that
// midnight.
std::int64_t UIGuildWeekTaskForm::NextWeeklyReset(std::int64_t now) {
    // Floor division keeps the weekday right before 1970 too; 1970-01-01 was a Thursday (4).
    const std::int64_t days = now >= 0 ? now / kDay : -((-now + kDay - 1) / kDay);
    const std::int64_t midnight = days * kDay;
    // The remainder of a negative number is negative in C++, so 7 is added and the remainder taken
    // again to stay within 0 to 6. Day -10 gives -6, then 1, a Monday.
    const std::int64_t weekday = ((days + 4) % 7 + 7) % 7;
    // Sunday is 0, for which the formula below would give eight days; its reset is the very next
    // midnight.
    if (weekday == 0) return midnight + kDay;
    return midnight + 8 * kDay - weekday * kDay;
}

std::int64_t UIGuildWeekTaskForm::WeekDateTime() const { return NextWeeklyReset(LabourUnionSystem::ServerTime()); }

void UIGuildWeekTaskForm::RefreshTime() {
    // The clock is read once, so that the reset and the remaining time belong to the same instant.
    // The remainder runs from one second to seven days.
    const std::int64_t now = LabourUnionSystem::ServerTime();
    weeklocalTime = NextWeeklyReset(now);
    const std::int64_t remaining = weeklocalTime - now;
    if (remaining > 0) uiparts::SetText(time, UITool::dateWeekTime(remaining));
    // Set only in the last day, when the text counts seconds and has to be renewed as time passes.
    // Exactly one day left does not count yet.
    if (LabourUnionSystem* system = CurrentLabourUnionSystem()) system->isUpdateTime = remaining < kDay;
}

void UIGuildWeekTaskForm::ShowRuleObj() {
    uiparts::Show(RuleObj, true);
    // The panel is only hidden on closing, so a scrolled text would reopen where it was left; this
    // puts it back to its starting position.
    if (engine::Text* desc = RuleDesc.TryGet()) {
        if (engine::UiRect* rect = desc->GetTransform()->AsUiRect()) rect->SetAnchoredPosition(engine::Vector2(0, -66.5f));
    }
}

void UIGuildWeekTaskForm::CloseRuleObj() { uiparts::Show(RuleObj, false); }

void UIGuildWeekTaskForm::OpenOrCreateTaskRank(std::vector<std::shared_ptr<GuildTaskContributeInfo>>* players) {
    // The ranking is filled only when a form is there to fill. It gets the caller's own list,
    // which it sorts in place.
    if (wtfd::ShowMade(GuildTaskRankForm, kRankTemplate, ContibuteRankContent, "ranking"))
        GuildTaskRankForm->Refresh(players);
}

void UIGuildWeekTaskForm::ShowTaskReward(std::shared_ptr<ResGuildTaskRewardMessage> msg) {
    if (wtfd::ShowMade(GuildTaskRewardForm, kRewardTemplate, RewardContent, "reward"))
        GuildTaskRewardForm->Refresh(msg);
}

void RegisterUIGuildWeekTaskFormTypes() {
    SCREEN_TYPE_NAMED(UIGuildWeekTaskForm, std::string(UIGuildWeekTaskForm::kFormName));
}

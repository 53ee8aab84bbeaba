/*
 * Runs the achievement screen: it turns the task store's categories, table rows and progress
 * records into list rows, completion rates, red dots and the award and info panels. OnCreated
 * builds a fixed pool of rows, and after that a tab switch refills the pool through
 * ShowAchievement, RefreshAllItem and FillRows. Server results arrive as UI events registered in
 * OnStarted; their handlers recompute from the store, so the store must hold the new progress
 * before an event is raised. Tabs count from 0 while categories count from 1, so tab index plus 1
 * is the category. The lobby and the PvE scene get their achievement hint from ComputeRedDots.
 */
#include "rewards/achievements/AchievementControl.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "config/GameDatas.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsServices.h"
#include "rewards/achievements/AchievementItem.h"
#include "rewards/achievements/RomanNumerals.h"
#include "rewards/tasks/TaskSystem.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManager.h"
#include "ui/hooks/CardUiHooks.h"
#include "ui/lang/LanguageTool.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace achievementcontrol_detail {

// The task whose tier targets are compared with the two combat powers in
// GameDatas::clientGameData; a match makes the panels announce an activity.
constexpr std::int32_t kCombatPowerTask = 15;
// Claiming tier 1 of this task turns the award panel into a guide with a second button that leads
// to the shop.
constexpr std::int32_t kDustShopGuideTask = 29;
// Compared with a reward's numeric RewardType: the campaign text of a task in kRaceTexts replaces
// the normal reward display for this type alone.
constexpr std::int32_t kUnlockCampaign = 11;
// The tutorial's steps this screen reports.
constexpr std::int32_t kTapRewardConfirm = 24;
constexpr std::int32_t kCloseAchievementScreen = 25;

// The texts and picture of one campaign-unlocking task. ShowAward uses award as a language key;
// ShowInfo uses info as a language key and picture as a sprite name.
struct RaceTexts {
    std::int32_t task;
    const char* award;
    const char* picture;
    const char* info;
};
// Looked up by task id, not by position, so the order of the entries does not matter. The array
// size is part of the type and has to grow with a new entry.
constexpr std::array<RaceTexts, 7> kRaceTexts{{
    {101, "brul_解锁战役：原野霸主", "UI/NewCardBase/HC_BG_02", "brul_解锁蛮石旷野战役"},
    {102, "brul_解锁战役：世外桃源", "UI/NewCardBase/HC_BG_05", "brul_解锁禅意谷战役"},
    {103, "brul_解锁战役：极乐天地", "UI/NewCardBase/HC_BG_07", "brul_解锁天堂港战役"},
    {104, "brul_解锁战役：终极艺术", "UI/NewCardBase/HC_BG_06", "brul_解锁隐秘者战役"},
    {105, "brul_解锁战役：无尽深渊", "UI/NewCardBase/HC_BG_03", "brul_解锁深渊战役"},
    {106, "brul_解锁战役：末日使命", "UI/NewCardBase/HC_BG_04", "brul_解锁冬神战役"},
    {107, "brul_解锁战役：帝国荣耀", "UI/NewCardBase/HC_BG_01", "brul_解锁帝国战役"},
}};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for a
// task that unlocks no campaign. Callers use the null to choose the ordinary display.
const RaceTexts* RaceOf(std::int32_t task) {
    for (const RaceTexts& r : kRaceTexts) {
        if (r.task == task) return &r;
    }
    return nullptr;
}

using welfarelayout::SetText;

// One decimal place and "%".
std::string Percent(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f%%", value);
    return buffer;
}

// Looks up the table row with a task's fixed data, such as its tier targets and category. The
// result is null when the map has no entry for the id, so callers test it before use.
std::shared_ptr<T_taskBean> RowOf(TaskSystem& store, TaskSubdivideType id) {
    std::shared_ptr<T_taskBean> row;
    store.AchievementMap().TryGetValue(id, row);
    return row;
}

// Looks up the player's progress on a task. Rate() is the progress reached, and Reward() is used
// throughout as the number of tiers already claimed. Null when the store has no record for the id.
std::shared_ptr<TaskInfo> InfoOf(TaskSystem& store, TaskSubdivideType id) {
    std::shared_ptr<TaskInfo> info;
    store.AchievementInfoMap().TryGetValue(id, info);
    return info;
}

// The target of tier `n` (1-based) of a row; none outside its tiers.
std::optional<std::int32_t> TierTarget(const T_taskBean& row, std::int32_t n) {
    const auto& targets = row.TaskTimesList();
    // With targets {10, 50, 100}, n = 2 gives 50, while n = 0 and n = 4 give none. An empty list
    // gives none for any n.
    if (n < 1 || n > static_cast<std::int32_t>(targets.size())) return std::nullopt;
    return targets[static_cast<std::size_t>(n - 1)];
}

// The screen's handlers, registered as it starts and unregistered as it goes.
void Listen(AchievementControl* screen, bool on) {
    // The same list serves both directions, so a handler added here is registered and unregistered
    // together. OnStarted passes true and OnDestroyed false.
    const engine::Ref<AchievementControl> self(screen);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIConnect_Refresh, Callback<>(self, &AchievementControl::RefreshAfterReconnect));
        handle(UIEventDefine::UIRefreshAchievementTask,
               Callback<std::shared_ptr<TaskInfo>>(self, &AchievementControl::AchievementRefreshCallback));
        handle(UIEventDefine::UIDelectAchievement, Callback<>(self, &AchievementControl::AchievementDelectCallback));
        handle(UIEventDefine::UIReceiveAchievementResult,
               Callback<std::shared_ptr<const ResTaskRewardMessage>>(self, &AchievementControl::AchievementRewardCallback));
    });
}

}  // namespace achievementcontrol_detail

// Null stands for no store, an unknown category or an empty pointer in the map. The returned
// pointer does not own the list: it is good only while the store's map keeps that list, so use it
// at once and do not keep it.
const std::vector<TaskSubdivideType>* AchievementControl::CategoryList(std::int32_t category) const {
    TaskSystem* store = CurrentTaskSystem();
    if (store == nullptr) return nullptr;
    std::shared_ptr<std::vector<TaskSubdivideType>> list;
    if (!store->AchievementMemoryMap().TryGetValue(static_cast<TaskType>(category), list) || !list) return nullptr;
    return list.get();
}

void AchievementControl::OnCreated() {
    Instance = engine::Ref<AchievementControl>(this);
    const engine::Ref<AchievementControl> self(this);
    if (engine::SceneObject* canvas = AchievementCanvas.TryGet()) {
        UIManagement* back = UIManagementOf(canvas);
        back->callback = Callback<>(self, &AchievementControl::CloseAchievement);
        uiment = engine::Ref<UIManagement>(back);
        // The canvas draws through the shared UI camera, which exists only once the UIManager
        // does.
        if (auto* c = canvas->GetComponent<engine::Canvas>(); c != nullptr && UIManager::HasInstance()) {
            c->worldCamera = UIManager::Instance().UICamera();
        }
    }
    if (engine::SceneObject* award = AwardFace.TryGet()) {
        UIManagementOf(award)->callback = Callback<>(self, &AchievementControl::CloseAward);
    }
    if (TaskSystem* store = CurrentTaskSystem()) {
        for (const auto& pair : store->AchievementMemoryMap()) {
            if (!pair.Value) continue;
            // The pool is as long as the longest category, so one set of rows can serve all tabs.
            // Categories of 12, 30 and 18 ids give 30 rows. The size is fixed here; FillRows shows
            // no more ids than the pool has rows.
            ItemCountMax = std::max(ItemCountMax, static_cast<std::int32_t>(pair.Value->size()));
            CalcAchievementCompletion(static_cast<std::int32_t>(pair.Key), *pair.Value);
        }
    }
    if (engine::SceneObject* row = AchievementItemObject.TryGet()) {
        if (ItemCountMax == 0) ItemCountMax = kDefaultPool;
        // The object from the template is only the pattern for the copies and stays hidden itself.
        row->SetActive(false);
        for (std::int32_t i = 0; i < ItemCountMax; ++i) {
            engine::SceneObject* made = UITool::CreateObject(row, ContentTran ? ContentTran->GetTransform() : nullptr);
            if (made == nullptr) continue;
            made->GetTransform()->SetLocalScale({1, 1, 1});
            ItemList.emplace_back(made->GetComponent<AchievementItem>());
            // Copies start hidden, and FillRows decides which of them stand for an id.
            made->SetActive(false);
        }
    }
    for (std::int32_t c = 1; c <= 5; ++c) ComputeRedDots(c);
    if (engine::SceneObject* cardFace = CardFace.TryGet()) {
        // The card view is made once and kept in _UICardCommonForm; ShowAward later just refreshes
        // it with the id of the card won. Without the template the reference stays empty and
        // ShowAward skips that step.
        if (const auto view = CustomResources::GetTemplateByName(kCardViewTemplate)) {
            if (engine::SceneObject* made = UITool::CreateObject(view, cardFace->GetTransform())) {
                made->GetTransform()->SetLocalPosition({0, 0, 0});
                made->GetTransform()->SetLocalScale({0.75f, 0.75f, 0.75f});
                _UICardCommonForm = engine::Ref<engine::SceneObject>(made);
            }
        }
    }
}

void AchievementControl::OnStarted() {
    const engine::Ref<AchievementControl> self(this);
    achievementcontrol_detail::Listen(this, true);
    // Remembered so that OnDestroyed does not unregister handlers for a screen that was created
    // but never started.
    registered_ = true;
    // A zero scale makes the button invisible while its object stays active.
    if (engine::SceneObject* qq = ShareQQTextBtn.TryGet()) qq->GetTransform()->SetLocalScale({0, 0, 0});
    if (engine::SceneObject* fb = ShareFbBtn.TryGet()) {
        if (auto* b = fb->GetComponent<engine::Button>()) b->onClick.AddListener(Callback<>(self, &AchievementControl::ShareFB)).Release();
    }
}

void AchievementControl::OnDestroyed() {
    // Cleared only while it still points at this screen, so the end of an older screen does not
    // wipe the reference to a newer one.
    if (Instance.TryGet() == this) Instance = {};
    // At shutdown the EventManager may already be gone, and then there is nothing left to
    // unregister from.
    if (!registered_ || !EventManager::HasInstance()) return;
    achievementcontrol_detail::Listen(this, false);
}

// Swaps one tab's picture between its pressed and released sprite. The button list and the name
// lists are filled separately in the template, so the index is checked against both.
void AchievementControl::SelectTabSprite(std::int32_t index, bool selected) {
    if (index < 0 || static_cast<std::size_t>(index) >= btnImageList.size()) return;
    const auto& names = selected ? SpriteBtnDown : SpriteBtnUp;
    engine::Image* image = btnImageList[static_cast<std::size_t>(index)].TryGet();
    if (image != nullptr && static_cast<std::size_t>(index) < names.size()) {
        image->SetSprite(CustomResources::GetSpriteByName(names[static_cast<std::size_t>(index)]));
    }
}

void AchievementControl::Show() {
    welfarelayout::Show(AchievementCanvas, true);
    ShowAchievement(lastFace);
    // ShowAchievement touches the sprites only when the tab changes, so reopening on the same tab
    // needs this call to draw it as selected.
    SelectTabSprite(lastFace, true);
    if (TaskSystem* store = CurrentTaskSystem()) {
        for (const auto& pair : store->AchievementMemoryMap()) {
            if (pair.Value) CalcAchievementCompletion(static_cast<std::int32_t>(pair.Key), *pair.Value);
        }
    }
    // Also without any category, so an empty store shows its total.
    CalcTotalCompletion();
    for (std::int32_t c = 1; c <= 5; ++c) ComputeRedDots(c);
}

// Also called for the tab already open, to reload its rows; the sprites then stay as they are, but
// the list still scrolls back to the top.
void AchievementControl::ShowAchievement(std::int32_t index) {
    if (index >= 0 && static_cast<std::size_t>(index) < btnImageList.size() && index != preIndex) {
        // Both sprite calls must come before preIndex is overwritten, since the second one
        // releases the old tab through it.
        SelectTabSprite(index, true);
        SelectTabSprite(preIndex, false);
        preIndex = lastFace = index;
    }
    if (const auto* list = CategoryList(index + 1)) RefreshAllItem(list);
    if (engine::SceneObject* content = ContentTran.TryGet()) {
        // Puts the list back at its top and keeps the horizontal position the layout gave it.
        if (engine::UiRect* rect = content->GetTransform()->AsUiRect()) rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
    }
}

// Gives ids[i] to the i-th pooled row and hides the rows left over. It also rebuilds
// CurrentAchievementItems, the id-to-row map that AchievementSortFunc reads. Without a store all
// rows are hidden and the map stays empty.
void AchievementControl::FillRows(const std::vector<TaskSubdivideType>& ids) {
    TaskSystem* store = CurrentTaskSystem();
    CurrentAchievementItems.clear();
    for (std::size_t i = 0; i < ItemList.size(); ++i) {
        AchievementItem* row = ItemList[i].TryGet();
        if (row == nullptr) continue;
        if (i < ids.size() && store != nullptr) {
            row->Refresh(achievementcontrol_detail::RowOf(*store, ids[i]), achievementcontrol_detail::InfoOf(*store, ids[i]));
            CurrentAchievementItems[ids[i]] = ItemList[i];
        } else {
            row->Owner()->SetActive(false);
        }
    }
}

void AchievementControl::RefreshAllItem(const std::vector<TaskSubdivideType>* list) {
    if (list == nullptr) return;
    CurrentAchievementItems.clear();
    std::vector<TaskSubdivideType> ids;
    for (TaskSubdivideType id : *list) {
        if (!IsCampaignBattle(static_cast<std::int32_t>(id))) ids.push_back(id);
    }
    // The list is filled twice on purpose. The sort compares the state held by the rows
    // themselves, so each id needs a filled row first; the second call then deals the rows out
    // again in sorted order.
    FillRows(ids);
    // Only the ids that got a row take part in the ordering.
    if (ids.size() > ItemList.size()) ids.resize(ItemList.size());
    // The cut to the pool size matters here: an id without a row compares equal to every other id,
    // which would give the sort a contradictory order. Being stable, the sort leaves ties in the
    // order of the store's list.
    std::stable_sort(ids.begin(), ids.end(),
                     [this](TaskSubdivideType x, TaskSubdivideType y) { return AchievementSortFunc(x, y) < 0; });
    FillRows(ids);
}

// Returns a negative number, zero or a positive number, as a three-way comparison. It works from
// the rows in CurrentAchievementItems, so it is meaningful only after FillRows; ids without a live
// row compare as equal.
int AchievementControl::AchievementSortFunc(TaskSubdivideType x, TaskSubdivideType y) const {
    if (CurrentAchievementItems.empty()) return 0;
    const auto a = CurrentAchievementItems.find(x);
    const auto b = CurrentAchievementItems.find(y);
    const AchievementItem* rx = a != CurrentAchievementItems.end() ? a->second.TryGet() : nullptr;
    const AchievementItem* ry = b != CurrentAchievementItems.end() ? b->second.TryGet() : nullptr;
    if (rx == nullptr || ry == nullptr) return 0;
    // Claimable, then in progress, then finished; the groups by the table's index.
    const auto rank = [](const AchievementItem& r) { return r._isFinish ? 2 : r.isGetReward ? 0 : 1; };
    // A finished row ranks last even if isGetReward is also set, because the finished flag is
    // tested first. A claimable row with index 9 thus comes before one in progress with index 2.
    if (rank(*rx) != rank(*ry)) return rank(*rx) < rank(*ry) ? -1 : 1;
    if (rx->TaskIndex != ry->TaskIndex) return rx->TaskIndex < ry->TaskIndex ? -1 : 1;
    return 0;
}

// The rate is claimed tiers over all tiers of the category. Two tasks with 3 and 5 tiers, of which
// 1 and 2 are claimed, give 3 * 100 / 8, shown as "37.5%". Categories outside 1 to 4 are ignored,
// which also keeps the index into finishValue in range.
void AchievementControl::CalcAchievementCompletion(std::int32_t category, const std::vector<TaskSubdivideType>& list) {
    TaskSystem* store = CurrentTaskSystem();
    if (store == nullptr || category < 1 || category > 4) return;
    std::int64_t claimed = 0;
    std::int64_t tiers = 0;
    for (TaskSubdivideType id : list) {
        if (IsCampaignBattle(static_cast<std::int32_t>(id))) continue;
        const auto row = achievementcontrol_detail::RowOf(*store, id);
        const std::int64_t count = row ? static_cast<std::int64_t>(row->TaskTimesList().size()) : 0;
        tiers += count;
        if (const auto info = achievementcontrol_detail::InfoOf(*store, id)) {
            // The limit keeps a record from counting more tiers than its table row has; a task
            // without a row adds nothing to either sum.
            claimed += std::min<std::int64_t>(count, info->Reward());
        } else {
            FLogger::LogError(" 玩家数据 " + ToString(id));
            claimed += 1;
        }
    }
    const std::size_t at = static_cast<std::size_t>(category - 1);
    if (at < finishRateList.size()) {
        // A category without tiers divides by 1 instead of 0.
        achievementcontrol_detail::SetText(finishRateList[at],
                                           achievementcontrol_detail::Percent(static_cast<double>(claimed) * 100.0 /
                                                                              static_cast<double>(tiers == 0 ? 1 : tiers)));
    }
    // Stores the number of claimed tiers, not the percentage, because CalcTotalCompletion adds
    // these counts up across the categories.
    finishValue[at] = static_cast<float>(claimed);
    CalcTotalCompletion();
}

// Adds the claimed tiers of the four categories and sets them against the store's own total. The
// sum is only as fresh as the last CalcAchievementCompletion of each category. Entry 4 of
// finishRateList is the overall text; entries 0 to 3 belong to the categories.
void AchievementControl::CalcTotalCompletion() {
    TaskSystem* store = CurrentTaskSystem();
    double sum = 0;
    for (float v : finishValue) sum += v;
    const std::int32_t total = store != nullptr ? store->AchievementFinishTotal() : 0;
    if (finishRateList.size() < 5) return;
    // The sum is not negative, so this branch implies a total above 0 and the division is sound. A
    // total of 0, as without a store, takes the other branch and shows "100%".
    if (sum < total) {
        achievementcontrol_detail::SetText(finishRateList[4], achievementcontrol_detail::Percent(sum * 100.0 / total));
    } else {
        achievementcontrol_detail::SetText(finishRateList[4], "100%");
    }
}

// Sets the dot of one category, then derives the overall hint from all dots. The search stops at
// the first claimable tier, since one is enough.
void AchievementControl::ComputeRedDots(std::int32_t category) {
    if (category < 1 || category > 4) return;
    isTip = false;
    TaskSystem* store = CurrentTaskSystem();
    if (const auto* list = CategoryList(category); list != nullptr && store != nullptr) {
        for (TaskSubdivideType id : *list) {
            if (IsCampaignBattle(static_cast<std::int32_t>(id))) continue;
            const auto info = achievementcontrol_detail::InfoOf(*store, id);
            const auto row = achievementcontrol_detail::RowOf(*store, id);
            if (!info || !row) {
                FLogger::LogError("错误原因" + ToString(id) + "  " + (info ? "no t_task row" : "no progress record"));
                continue;
            }
            const auto& targets = row->TaskTimesList();
            // Skips a task whose tiers are all claimed: with 3 targets the valid values are 0 to
            // 2, and 3 means done. An empty target list gives an upper bound of -1, so it is
            // skipped as well.
            if (info->Reward() < 0 || info->Reward() > static_cast<std::int32_t>(targets.size()) - 1) continue;
            // The number of claimed tiers is also the 0-based index of the next one. With targets
            // {10, 50, 100}, 1 tier claimed and progress 60, the check is 60 >= 50 and the dot
            // lights.
            if (info->Rate() >= targets[static_cast<std::size_t>(info->Reward())]) {
                isTip = true;
                break;
            }
        }
    }
    const std::size_t at = static_cast<std::size_t>(category - 1);
    if (at < TipImage.size()) uiparts::Enable(TipImage[at], isTip);
    // The overall hint is read back from the images because isTip covers just the category
    // computed now; the other dots still show the result of their own last run.
    bool any = false;
    for (const auto& dot : TipImage) {
        if (const engine::Image* image = dot.TryGet(); image != nullptr && image->Enabled()) any = true;
    }
    UITool::isAchievementTip = any;
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowAndHideAchievementTip(any);
    PveHooks& pve = AppHook<PveHooks>::Current();
    if (pve.ScenePveExists()) pve.ShowOrHideAchievement(any);
}

// Answers a claim: first the rates and dots of the task's category, then the rows of the open tab,
// and last the award panel on top. The numbers come from the store, while the message supplies the
// task, the stage and the rewards to show.
void AchievementControl::AchievementRewardCallback(std::shared_ptr<const ResTaskRewardMessage> msg) {
    TaskSystem* store = CurrentTaskSystem();
    if (!msg || !msg->Task() || store == nullptr) return;
    const auto id = static_cast<TaskSubdivideType>(msg->Task()->TaskId());
    const auto row = achievementcontrol_detail::RowOf(*store, id);
    if (row) {
        const std::int32_t category = row->TaskType();
        if (const auto* list = CategoryList(category)) CalcAchievementCompletion(category, *list);
        ComputeRedDots(category);
    }
    ShowAchievement(lastFace);
    // A claim answer without rewards has nothing to show.
    if (msg->Rewards().empty()) {
        FLogger::LogWarning("AchievementControl: the claim of task " + std::to_string(msg->Task()->TaskId()) +
                            " carries no reward");
        return;
    }
    ShowAward(msg->Task()->TaskId(), msg->Task()->Reward(), msg->Rewards().front());
    if (msg->Rewards().size() >= 2) {
        // The panel shows one reward at a time. The second is kept with its task and stage until
        // UnlockCampaign opens the panel again for it.
        TemptaskID = msg->Task()->TaskId();
        AchievementStage = msg->Task()->Reward();
        PendingClaimResult = msg->Rewards()[1];
    }
}

void AchievementControl::AchievementRefreshCallback(std::shared_ptr<TaskInfo> taskInfo) {
    TaskSystem* store = CurrentTaskSystem();
    if (!taskInfo || store == nullptr) return;
    const auto id = static_cast<TaskSubdivideType>(taskInfo->TaskId());
    // Rows are rebuilt only if the changed task belongs to the open tab; another tab reads the new
    // progress when it is opened. The dot is updated in either case.
    if (const auto* list = CategoryList(preIndex + 1); list != nullptr && std::find(list->begin(), list->end(), id) != list->end()) {
        RefreshAllItem(list);
    }
    if (const auto row = achievementcontrol_detail::RowOf(*store, id)) {
        ComputeRedDots(row->TaskType());
    } else {
        FLogger::LogError("AchievementControl: task " + std::to_string(taskInfo->TaskId()) + " has no t_task row");
    }
}

void AchievementControl::AchievementDelectCallback() { RefreshAllItem(CategoryList(preIndex + 1)); }

void AchievementControl::RefreshAfterReconnect() {
    engine::SceneObject* canvas = AchievementCanvas.TryGet();
    // A hidden screen needs no refresh, as Show reloads everything when it opens.
    if (canvas == nullptr || !canvas->ActiveInHierarchy()) return;
    ShowAchievement(0);
    // Needed when the first tab was already open, because ShowAchievement then leaves the sprites
    // alone.
    SelectTabSprite(0, true);
}

// Fills and opens the award panel. The stage is the 1-based number of the tier just claimed: with
// targets {100, 200}, stage 2 means 200. The steps build on each other, as later ones override the
// visibility set by earlier ones.
void AchievementControl::ShowAward(std::int32_t taskID, std::int32_t stage, const std::shared_ptr<Reward>& reward, bool) {
    using namespace achievementcontrol_detail;
    TaskSystem* store = CurrentTaskSystem();
    const auto row = store != nullptr ? RowOf(*store, static_cast<TaskSubdivideType>(taskID)) : nullptr;
    const std::string title = LanguageTool::GetTextByKey("brul_tasktitle" + std::to_string(taskID), RomanNumeral(stage));
    SetText(AwardTitle, LanguageTool::GetTextByKey("brul_恭喜你获得成就", title));
    welfarelayout::Show(AwardImage, false);
    welfarelayout::Show(AwardFace, true);
    uiparts::Enable(AwardDesc, true);
    // The panel was opened just above; for the campaign battles it is hidden again, while its
    // contents are still filled below.
    if (IsCampaignBattle(taskID)) welfarelayout::Show(AwardFace, false);
    welfarelayout::Show(TutorialHintText, false);

    const auto data = GameDatas::clientGameData;
    const auto target = row ? TierTarget(*row, stage) : std::nullopt;
    const char* unlock = nullptr;
    // Here the tier matters, not just the task: an activity is announced only if the claimed
    // tier's target equals one of the configured combat powers.
    if (taskID == kCombatPowerTask && data && target) {
        if (*target == data->TreasuryRequiredCombatPower) unlock = "brul_解锁活动：金库争夺";
        else if (*target == data->StarSeaUnlockCombatPower) unlock = "brul_解锁活动：远征星海";
    }
    if (const RaceTexts* race = RaceOf(taskID); race != nullptr && reward &&
                                                static_cast<std::int32_t>(reward->RewardType()) == kUnlockCampaign) {
        unlock = race->award;
    }
    // An unlock text takes the place of the reward display, so card, icon and amount are handled
    // only without one.
    if (unlock != nullptr) {
        SetText(AwardDesc, LanguageTool::GetTextByKey(unlock));
    } else if (reward) {
        const std::int32_t type = static_cast<std::int32_t>(reward->RewardType());
        if (reward->RewardType() == RewardType::Card) {
            welfarelayout::Show(CardFace, true);
            welfarelayout::Show(OtherFace, false);
            SetText(CardDesc, LanguageTool::GetTextByKey("brul_恭喜你!获得成就：{0}", title));
            if (engine::SceneObject* view = _UICardCommonForm.TryGet(); view != nullptr) {
                HookSlot<CardUiHooks>::Current().RefreshCardView(view, reward->RewardId(), 0);
            }
        } else {
            welfarelayout::Show(CardFace, false);
            welfarelayout::Show(OtherFace, true);
            if (engine::Image* image = AwardImage.TryGet()) {
                image->SetSprite(UITool::GetRewardIcon(reward->RewardType()));
                image->Owner()->SetActive(true);
            }
            // An icon with an amount replaces the description. The shop guide below switches the
            // description on again, so it has to run after this.
            uiparts::Enable(AwardDesc, false);
            if (type == 0) SetText(AwardNum, Player::GoldBonusText(reward->RewardNumber()));
            else if (type == 1) SetText(AwardNum, Player::DustBonusText(reward->RewardNumber(), 1));
            else if (type == 8 || type == 13) SetText(AwardNum, std::to_string(reward->RewardNumber()));
        }
    }
    engine::SceneObject* quit = AwardQuitBtn.TryGet();
    // The button moves only sideways, so its height from the template is read first and written
    // back in both branches.
    const float y = quit != nullptr ? quit->GetTransform()->LocalPosition().y : 0;
    if (stage == 1 && taskID == kDustShopGuideTask) {
        welfarelayout::Show(GoToShopButton, true);
        SetText(AwardDesc, LanguageTool::GetTextByKey("brul_成就引导粉尘商店"));
        uiparts::Enable(AwardDesc, true);
        SetText(quitBtnText, LanguageTool::GetTextByKey("brul_取消"));
        if (engine::Image* image = quitBtnImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName("UI/Common/button_red_3"));
        if (quit != nullptr) quit->GetTransform()->SetLocalPosition({-124, y, 0});
    } else {
        // The panel is reused between claims, so this branch undoes the shop guide: second button
        // hidden, confirm text and blue sprite restored, quit button back at x = 0.
        welfarelayout::Show(GoToShopButton, false);
        SetText(quitBtnText, LanguageTool::GetTextByKey("brul_确定"));
        if (engine::Image* image = quitBtnImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName("UI/Common/button_blue_long"));
        welfarelayout::Show(CardDesc, false);
        if (quit != nullptr) quit->GetTransform()->SetLocalPosition({0, y, 0});
    }
}

void AchievementControl::UnlockCampaign() { ShowAward(TemptaskID, AchievementStage, PendingClaimResult); }

// Opens the info panel of a row. Unlike in ShowAward, the stage is 0-based here and 1 is added for
// TierTarget: with targets {100, 200}, stage 1 means 200.
void AchievementControl::ShowInfo(const std::shared_ptr<T_taskBean>& task, std::int32_t stage) {
    using namespace achievementcontrol_detail;
    if (!task) return;
    const char* picture = nullptr;
    const char* key = nullptr;
    const auto data = GameDatas::clientGameData;
    if (task->Id() == kCombatPowerTask) {
        const auto target = TierTarget(*task, stage + 1);
        if (data && target && *target == data->TreasuryRequiredCombatPower) {
            picture = "UI/activity1";
            key = "brul_达成成就解锁活动:金库争夺";
        } else if (data && target && *target == data->StarSeaUnlockCombatPower) {
            picture = "UI/activity3";
            key = "brul_达成成就解锁活动:远征星海";
        }
        // Activity pictures are shown without the frame and campaign pictures with it, so each
        // case sets the frame for itself.
        if (picture != nullptr) uiparts::Enable(InfoFrame, false);
    } else if (const RaceTexts* race = RaceOf(task->Id())) {
        picture = race->picture;
        key = race->info;
        uiparts::Enable(InfoFrame, true);
    }
    if (picture != nullptr) {
        if (engine::Image* image = InfoImage.TryGet()) image->SetSprite(CustomResources::GetSpriteByName(picture));
        SetText(InfoText, LanguageTool::GetTextByKey(key));
    }
    welfarelayout::Show(InfoFace, true);
}

// Opens the dust shop if there is one and hides both this screen and the award panel, from which
// the guide button leads here.
void AchievementControl::GoToShop() {
    ShopHooks& shop = AppHook<ShopHooks>::Current();
    if (shop.ShopExists()) shop.Show(ShopHooks::DustShop);
    welfarelayout::Show(AchievementCanvas, false);
    welfarelayout::Show(AwardFace, false);
}

// Reports the tutorial step, then hides the canvas and goes back to the lobby. The object, its
// rows and lastFace survive, so the next Show opens on the same tab.
void AchievementControl::CloseAchievement() {
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(achievementcontrol_detail::kCloseAchievementScreen, 0);
    welfarelayout::Show(AchievementCanvas, false);
    welfarelayout::ReturnToLobby();
}

void AchievementControl::CloseAward() {
    welfarelayout::Show(AwardFace, false);
    TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
    if (tutorial.HasTutorialForm()) tutorial.DoGuideUI(achievementcontrol_detail::kTapRewardConfirm, 0);
}

void AchievementControl::ShareFB() { AppHook<SdkHooks>::Current().ShareFB(); }

// The row pattern is bound separately because its template field name, AchievementItem, differs
// from the member name; that name already belongs to the row's class.
void RegisterAchievementControlType() {
    SCREEN_TYPE(AchievementControl)
        .Field("AchievementItem", &AchievementControl::AchievementItemObject)
        SCREEN_METHODS(AchievementControl, ShowAchievement, CloseAchievement, CloseAward, GoToShop, UnlockCampaign);
}

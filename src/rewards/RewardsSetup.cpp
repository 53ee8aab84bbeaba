/*
 * Connects the rewards layer to the rest of the client. InstallRewards is the entry: it registers
 * the static reset, the screen types and the four systems, then installs the hook objects through
 * which network messages, the lobby, the player rules and the rewards screens call in. These
 * objects keep no pointer to a system but look it up in the hub on every call, so they go on
 * working after the hub has made a new one. While a system is missing, messages to it are dropped
 * and reads give a default. Open screens are looked up at the time of the call as well, and may be
 * gone.
 */
#include "rewards/RewardsSetup.h"

#include <memory>
#include <string>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/lobby/NewWorldMap.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyNeighboursOverHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "net/hooks/BuffHook.h"
#include "net/hooks/IntegralHook.h"
#include "net/hooks/SignHook.h"
#include "net/hooks/TaskHook.h"
#include "rewards/RewardsServices.h"
#include "rewards/signin/SignSystem.h"
#include "rewards/signin/UISignControlForm.h"
#include "rewards/signin/UISignInOfBoonForm.h"
#include "rewards/signin/UISignItemForm.h"
#include "rewards/signin/UISignSelectForm.h"
#include "rewards/signin/UISignSelectItem.h"
#include "rewards/welfare/UIBlessCardItem.h"
#include "rewards/welfare/UIBoonForm.h"
#include "rewards/welfare/UIMonthCardOfBoonForm.h"
#include "rewards/welfare/qq/UIQQRewardForm.h"
#include "rewards/welfare/qq/UIRewardItemForm.h"
#include "ui/tool/UITool.h"
#include "foundation/FLogger.h"
#include "ui/framework/CustomResources.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/tasks/LivenessAwardItem.h"
#include "rewards/tasks/TaskBoxes.h"
#include "rewards/tasks/TaskControl.h"
#include "rewards/achievements/AchievementControl.h"
#include "rewards/achievements/AchievementItem.h"
#include "rewards/tasks/TaskDetail.h"
#include "rewards/tasks/TaskSystem.h"
#include "ui/framework/UIManager.h"
#include "rewards/welfare/BuffSystem.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/UIBlessCardItem.h"
#include "rewards/welfare/UIBlessForm.h"
#include "rewards/welfare/UIIntegrationForm.h"
#include "rewards/welfare/UISliderChange.h"
#include "shop/packs/CardPackAni.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/stores/GiftSystem.h"
#include "app/hooks/ShopHooks.h"
#include "ui/framework/UIManager.h"

namespace rewardssetup_detail {

// Clears static state that would otherwise outlive a reset of the engine. Emptying the two
// Instance refs makes TaskExists and AchievementExists answer false until a new screen has set
// them. A rewards class that gains static state needs a line here.
void ResetRewardsStatics() {
    TaskSystem::ResetStatics();
    TaskControl::Instance = {};
    AchievementControl::Instance = {};
    UISliderChange::ResetStatics();
    UIIntegrationForm::ResetStatics();
    UIBoonForm::ResetStatics();
}

// The main link's task replies go to whichever store the hub holds now (it is made anew on a reset).
class TaskReplies : public TaskHook {
public:
    // Shared body of the overrides below: finds the current store and calls the given TaskSystem
    // member on it. M is deduced from the message, so one template serves all the reply types.
    // Without a store the reply is dropped and not kept for later.
    template <class M, class F>
    static void To(std::shared_ptr<const M> message, F method) {
        if (TaskSystem* system = CurrentTaskSystem()) (system->*method)(std::move(message));
    }
    // Passing m copies the shared pointer; To then moves that copy into the store's method, so the
    // message itself is not copied.
    void DeleteTask(std::shared_ptr<const ResDeleteTaskMessage> m) override { To(m, &TaskSystem::DeleteTask); }
    void SetTaskInfo(std::shared_ptr<const ResTaskInfoMessage> m) override { To(m, &TaskSystem::SetTaskInfo); }
    void TaskChange(std::shared_ptr<const ResTaskChangeMessage> m) override { To(m, &TaskSystem::TaskChange); }
    void TaskRewardMessage(std::shared_ptr<const ResTaskRewardMessage> m) override {
        To(m, &TaskSystem::TaskRewardMessage);
    }
    void LivenessInfoRefresh(std::shared_ptr<const ResLivenessMessage> m) override {
        To(m, &TaskSystem::LivenessInfoRefresh);
    }
    void GetLivenessRewardCallBack(std::shared_ptr<const ResLivenessRewardMessage> m) override {
        To(m, &TaskSystem::GetLivenessRewardCallBack);
    }
};

// The lobby's neighbours over the later layers' hooks, with the start-up's reads of the task and
// achievement red dots.
class RewardsNeighbours : public LobbyNeighboursOverHooks {
public:
    // The lobby's older link is the facade's, whichever link it holds.
    RewardsNeighbours() : LobbyNeighboursOverHooks(FacadeOlderLink()) {}
    bool HasAvailableTask() override {
        // One open entry in either list, daily or weekly, is enough for the dot; without a store
        // there is none.
        TaskSystem* system = CurrentTaskSystem();
        return system != nullptr && (!system->AvailableTask.empty() || !system->WeekAvailableTask.empty());
    }
    void ShowAchievementTip() override {
        if (TaskSystem* system = CurrentTaskSystem()) system->ShowAchievementTip();
    }
};

// The launcher's call after the tables are loaded, and the task screen and cumulative-recharge form
// the lobby opens.
class RewardsTaskHooks : public TaskHooks {
public:
    // Has an effect only once the hub holds a task store. A call that comes earlier is not
    // remembered, so it would have to be made again.
    void InitTaskInfoList() override {
        if (TaskSystem* system = CurrentTaskSystem()) system->InitTaskInfoList();
    }
    void OpenTaskControl() override {
        // Logged before the screen is opened, so the entry is there even if opening fails.
        CallLog::Add("UIManager.Open TaskControl");
        UIManager::Instance().Open<TaskControl>(UILevelDefine::KNone, std::string(TaskControl::kTemplate));
    }
    // Tells whether the ref holds a screen, not whether that screen is visible: a screen hidden by
    // HideTask may still count.
    bool TaskExists() override { return static_cast<bool>(TaskControl::Instance); }
    engine::SceneObject* CreateBlessCardPackItem(engine::Transform* parent) override {
        // No parent gives null without a log line, while a cell that could not be made is logged
        // as an error. Callers have to expect null in both cases.
        if (parent == nullptr) return nullptr;
        engine::SceneObject* cell = UITool::CreateObject(CustomResources::GetTemplateByName("UI/UIBlessCardPackItem"), parent);
        if (cell == nullptr) FLogger::LogError("no card cell from UI/UIBlessCardPackItem");
        return cell;
    }
    // A cell without the card component (its template failed to load) shows nothing.
    void ShowBlessCardPackItem(engine::SceneObject* cell, std::int32_t cardId, engine::ScrollView* scroll) override {
        UIBlessCardPackItem* item = cell != nullptr ? cell->GetComponent<UIBlessCardPackItem>() : nullptr;
        // A null cell is what CreateBlessCardPackItem returns on failure and is passed over
        // quietly; a real cell that lacks the component is logged by name.
        if (item == nullptr) {
            if (cell != nullptr) FLogger::LogWarning("card cell " + cell->Name() + " has no UIBlessCardPackItem");
            return;
        }
        item->ShowCard(cardId, scroll);
    }
    void TaskShow() override {
        // The caller may have asked TaskExists earlier, but the screen can be gone by now, so the
        // ref is resolved again and an empty one ignored.
        if (TaskControl* task = TaskControl::Instance.TryGet()) task->Show();
    }
    void ReqLivenessMsg() override {
        if (TaskControl* task = TaskControl::Instance.TryGet()) task->ReqLivenessMsg();
    }
    void OpenAchievementControl() override {
        CallLog::Add("UIManager.Open AchievementControl");
        UIManager::Instance().Open<AchievementControl>(UILevelDefine::KNone, std::string(AchievementControl::kTemplate));
    }
    bool AchievementExists() override { return static_cast<bool>(AchievementControl::Instance); }
    void AchievementShow() override {
        if (AchievementControl* screen = AchievementControl::Instance.TryGet()) screen->Show();
    }
    // The result tells the caller whether there was a screen to close: false means that nothing
    // was done.
    bool CloseAchievement() override {
        AchievementControl* screen = AchievementControl::Instance.TryGet();
        if (screen == nullptr) return false;
        screen->CloseAchievement();
        return true;
    }
    // True means that a task screen was there and was told to hide, even if it was hidden already.
    bool HideTask() override {
        TaskControl* task = TaskControl::Instance.TryGet();
        if (task == nullptr) return false;
        task->HideTask();
        return true;
    }
    engine::Ref<UIBlessForm> OpenBlessForm() override {
        CallLog::Add("UIManager.Open " + std::string(UIBlessForm::kFormName));
        return UIManager::Instance().Open<UIBlessForm>(UILevelDefine::KNone, UIBlessForm::kTemplate);
    }
    // A separate step, as OpenBlessForm does not call OnShow itself: the caller hands back the ref
    // it got. An empty ref, from a form that failed to open, does nothing.
    void BlessOnShow(const engine::Ref<UIBlessForm>& form) override {
        if (UIBlessForm* bless = form.TryGet()) bless->OnShow();
    }
    std::int32_t SignTimes() override {
        const SignSystem* sign = CurrentSignSystem();
        return sign != nullptr ? sign->SignTimes() : 0;
    }
    // Before the sign-in record the round reads as dealt with, so the week-sign dot stays off.
    bool SignDeal() override {
        const SignSystem* sign = CurrentSignSystem();
        // Any value but 0 counts as dealt with. With a record, 0 gives false and 1 gives true;
        // with no sign-in state the answer is true, unlike SignTimes and SignRounds, which fall
        // back to 0.
        return sign == nullptr || sign->SignDeal() != 0;
    }
    std::int32_t SignRounds() override {
        const SignSystem* sign = CurrentSignSystem();
        return sign != nullptr ? sign->SignRounds() : 0;
    }
    // A fresh card choice form each time; the newbie offer's card fills the one just made.
    void OpenSignWeekRewardForm() override {
        engine::SceneObject* form = UITool::CreateObject(CustomResources::GetTemplateByName(UISignWeekRewardForm::kTemplate));
        // Overwritten on failure too, so ShowNewPlayerCard cannot fill a form from an earlier
        // call. A missing object and an object without the component both leave the ref empty, and
        // the check below logs either case.
        signWeekForm_ = form != nullptr ? engine::Ref<UISignWeekRewardForm>(form->GetComponent<UISignWeekRewardForm>())
                                        : engine::Ref<UISignWeekRewardForm>();
        if (!signWeekForm_) FLogger::LogError(std::string("no card choice form from ") + UISignWeekRewardForm::kTemplate);
    }
    // Needs OpenSignWeekRewardForm to have run first. If the form is gone or the row is null,
    // nothing is drawn.
    void ShowNewPlayerCard(const std::shared_ptr<T_gemStoreResolve>& row) override {
        if (UISignWeekRewardForm* form = signWeekForm_.TryGet(); form != nullptr && row) form->ShowNewPlayerCard(row);
    }
    void UpdateIntegrationToggle(std::int32_t index) override {
        // Acts on the card-point page that is open now; the index is not stored for a page opened
        // later.
        if (UIIntegrationForm* page = UIIntegrationForm::Instance.TryGet()) page->UpdateToogle(index);
    }
    engine::Ref<UIBoonForm> OpenBoonForm() override {
        CallLog::Add("UIManager.Open " + std::string(UIBoonForm::kTypeName));
        return UIManager::Instance().Open<UIBoonForm>(UILevelDefine::KNone, std::string(UIBoonForm::kTemplate));
    }
    void BoonShow(std::int32_t page) override {
        // Goes to the hub form that is current, not to the ref OpenBoonForm returned, so the form
        // has to be open before a page is chosen.
        if (UIBoonForm* hub = UIBoonForm::Current()) hub->Show(page);
    }
    // Made directly from the template the caller supplies, without UIManager. The returned ref is
    // empty if the object could not be made or has no such component; neither case is logged here.
    engine::Ref<UISignControlForm> CreateSignControl(const std::shared_ptr<engine::Template>& formTemplate) override {
        engine::SceneObject* created = UITool::CreateObject(formTemplate);
        return created != nullptr ? created->GetComponent<UISignControlForm>() : nullptr;
    }
    void RefreshAward(const engine::Ref<UISignControlForm>& form) override {
        if (UISignControlForm* sign = form.TryGet()) sign->RefreshAward();
    }
    // An empty optional means that nothing is known about this kind, which the caller can tell
    // apart from a known rate of 0. The result is a copy of rate and reward, so it does not follow
    // later progress.
    std::optional<AchievementRate> AchievementInfo(std::int32_t kind) override {
        TaskSystem* system = CurrentTaskSystem();
        std::shared_ptr<TaskInfo> info;
        // The order matters: the store is checked before its map is read, and the lookup fills
        // info before info is tested. The last test covers a key that is present but holds a null
        // record.
        if (system == nullptr || !system->AchievementInfoMap().TryGetValue(static_cast<TaskSubdivideType>(kind), info) || !info)
            return std::nullopt;
        return AchievementRate{info->Rate(), info->Reward()};
    }

private:
    // Kept between calls because the card to show arrives in a call of its own, after the form was
    // made. It is resolved with TryGet before use, since the player may have closed the form
    // meanwhile.
    engine::Ref<UISignWeekRewardForm> signWeekForm_;
};

// The screens' reads of the shop layer's cumulative-recharge state (GameCenter.blessSystem).
class ShopRewardsServices : public RewardsServices {
public:
    std::shared_ptr<T_cardshopResolve> CurrentPurchasePack() override {
        // The pack belongs to the shop screen and is asked for through the shop's hook, while the
        // recharge and gift reads below go straight to the hub's systems.
        return AppHook<ShopHooks>::Current().CurrentPurchasePack();
    }
    std::shared_ptr<SumRechargeInfo> SumInfo() override {
        BlessSystem* bless = GameCenter::System<BlessSystem>(GameCenter::blessSystem);
        return bless != nullptr ? bless->SumInfo : nullptr;
    }
    std::vector<std::int32_t> RewardIDs() override {
        BlessSystem* bless = GameCenter::System<BlessSystem>(GameCenter::blessSystem);
        // Returned by value, so the list is a snapshot: a tier claimed afterwards shows up only in
        // the next call.
        return bless != nullptr ? bless->RewardIDs : std::vector<std::int32_t>();
    }
    const Map<std::int32_t, std::shared_ptr<GiftInfo>>& MapGifts() override {
        if (GiftSystem* gifts = GameCenter::System<GiftSystem>(GameCenter::giftSystem)) return gifts->MapGifts;
        // The method returns a reference, so the empty map must outlive the call; a plain local
        // would leave the caller with a dangling reference. For the same reason the caller should
        // not keep the real map's reference past a reset of the hub, which replaces the system
        // that owns it.
        static const Map<std::int32_t, std::shared_ptr<GiftInfo>> none;
        return none;
    }
    void ShopShow(std::int32_t type) override { AppHook<ShopHooks>::Current().Show(type); }
    void ReactivatePackCards() override {
        // Covers the case where the pack-opening screen has closed before the rewards screen that
        // makes this call.
        if (CardPackAni* screen = CardPackAni::Instance.Get()) screen->ReactivateCards();
    }
};

// The buff and card-point messages go to the hub's current systems; before the hub made them they are
// dropped, as the hub's own stubs would.
class BuffReplies : public BuffHook {
public:
    void RemoveBuff(std::int32_t buffId) override {
        if (BuffSystem* system = CurrentBuffSystem()) system->RemoveBuff(buffId);
    }
    // Despite its name this returns nothing: it hands one received buff record to the buff system.
    void GetBuffSystem(std::shared_ptr<BuffInfo> info) override {
        if (BuffSystem* system = CurrentBuffSystem()) system->GetBuffSystem(std::move(info));
    }
};

// The sign-in messages go to the hub's current sign-in state; before the hub made it they are dropped.
class SignReplies : public SignHook {
public:
    void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> message) override {
        if (SignSystem* system = CurrentSignSystem()) system->GetSignInfo(std::move(message));
    }
    void ResSignReward(std::shared_ptr<const ResSigninRewardMessage> message) override {
        if (SignSystem* system = CurrentSignSystem()) system->ResSignReward(std::move(message));
    }
};

// Passes the card-point reward list and the reply to a reward claim on to the current system. The
// arguments are moved along, so nothing of them stays in this object.
class IntegralReplies : public IntegralHook {
public:
    void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> rewards) override {
        if (IntegralSystem* system = CurrentIntegralSystem()) system->SetIntegralRewards(std::move(rewards));
    }
    void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> message) override {
        if (IntegralSystem* system = CurrentIntegralSystem()) system->ResIntegralRewards(std::move(message));
    }
};

// What the player rules and the lobby read of the buffs and the claimed milestones: the hub's systems,
// or nothing held while they do not exist; and the lobby's steps after a level-up.
class RewardsPlayerRules : public PlayerRulesHooks {
public:
    // Hands out the live map by reference, or a static empty one, so callers can look up and
    // iterate without a null check.
    const Map<std::int32_t, std::shared_ptr<BuffInfo>>& BuffMap() override {
        if (BuffSystem* system = CurrentBuffSystem()) return system->BuffMap();
        static const Map<std::int32_t, std::shared_ptr<BuffInfo>> none;
        return none;
    }
    bool IsIntegralRewardClaimed(std::int32_t id) override {
        IntegralSystem* system = CurrentIntegralSystem();
        // Being a key in the map is what counts as claimed; the entry's value is not looked at.
        // Without the system no milestone reads as claimed, and the count below is 0.
        return system != nullptr && system->IntegralRewards().ContainsKey(id);
    }
    std::int32_t IntegralRewardCount() override {
        IntegralSystem* system = CurrentIntegralSystem();
        return system != nullptr ? system->IntegralRewards().Count() : 0;
    }
    bool IsLobbyLoadFinish() override {
        const LobbyView* lobby = LobbyView::Current();
        // A lobby that exists but is still loading gives false, just like no lobby at all.
        return lobby != nullptr && lobby->isLoadFinish;
    }
    void LobbyInitGuide() override {
        if (LobbyView* lobby = LobbyView::Current()) lobby->initGuide();
    }
    void RefreshWorldMap() override {
        LobbyView* lobby = LobbyView::Current();
        // Two things can be missing, the lobby and the world map inside it; the refresh is
        // requested only when both are there. The work itself is done behind PveHooks.
        NewWorldMap* worldMap = lobby != nullptr ? lobby->m_worldMap.TryGet() : nullptr;
        if (worldMap != nullptr) AppHook<PveHooks>::Current().WorldMapRefresh(worldMap);
    }
};

}  // namespace rewardssetup_detail

// Passes the function's address under the name "rewards"; nothing is cleared at this moment, only
// when the engine runs its resets.
void RegisterRewardsStatics() {
    engine::StaticResets::Register("rewards", &rewardssetup_detail::ResetRewardsStatics);
}

// Statics, types and systems are registered before the hooks are set, so a call that comes in
// through a new hook finds them known. A new screen of this layer needs its Register call in the
// list below.
void InstallRewards() {
    RegisterRewardsStatics();
    // Each screen registers itself once; a second install adds nothing.
    RegisterUISliderChangeType();
    RegisterUIIntegrationFormType();
    RegisterUIBlessCardItemTypes();
    RegisterUISignWeekRewardFormType();
    RegisterUIBlessFormType();
    RegisterTaskBoxTypes();
    RegisterTaskControlType();
    RegisterAchievementItemTypes();
    RegisterAchievementControlType();
    RegisterTaskDetailType();
    RegisterLivenessAwardItemType();
    RegisterUISignItemFormType();
    RegisterUISignSelectItemType();
    RegisterUISignSelectFormType();
    RegisterUISignInOfBoonFormType();
    RegisterUISignControlFormType();
    RegisterUIMonthCardOfBoonFormTypes();
    RegisterUIBoonFormType();
    RegisterUIRewardItemFormType();
    RegisterUIQQRewardFormType();
    // The names match the hub's fields that the lookups read, such as GameCenter::taskSystem for
    // CurrentTaskSystem.
    GameCenter::RegisterSystem<TaskSystem>("taskSystem");
    GameCenter::RegisterSystem<BuffSystem>("buffSystem");
    GameCenter::RegisterSystem<IntegralSystem>("integralSystem");
    GameCenter::RegisterSystem<SignSystem>("signSystem");
    // The four Hook entries receive messages from the network code; the AppHook entries after them
    // serve calls from within the client. Each install makes fresh objects, so the card choice
    // form remembered by an earlier RewardsTaskHooks is not carried over.
    Hook<TaskHook>::Set(std::make_shared<rewardssetup_detail::TaskReplies>());
    Hook<BuffHook>::Set(std::make_shared<rewardssetup_detail::BuffReplies>());
    Hook<IntegralHook>::Set(std::make_shared<rewardssetup_detail::IntegralReplies>());
    Hook<SignHook>::Set(std::make_shared<rewardssetup_detail::SignReplies>());
    AppHook<PlayerRulesHooks>::Set(std::make_shared<rewardssetup_detail::RewardsPlayerRules>());
    AppHook<TaskHooks>::Set(std::make_shared<rewardssetup_detail::RewardsTaskHooks>());
    AppHook<LobbyNeighbours>::Set(std::make_shared<rewardssetup_detail::RewardsNeighbours>());
    AppHook<RewardsServices>::Set(std::make_shared<rewardssetup_detail::ShopRewardsServices>());
}

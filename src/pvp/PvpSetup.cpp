/*
 * Connects the PvP layer to the rest of the client. InstallPvp registers the reset of the static
 * state, the component types and the system factories, then installs the hook objects. Control
 * passes through those hooks in two directions: the reply classes hand server answers to whichever
 * system the hub currently holds, while PvpLayerHooks lets the app open, query and close the PvP
 * screens without knowing their classes. Systems and screens are looked up again at each call, and
 * many calls arrive when the target does not exist, so most paths here are about what happens
 * then.
 */
#include "pvp/PvpSetup.h"

#include <memory>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "engine/ui/Canvas.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/ReplyToSystem.h"
#include "cards/screens/BattleDeck.h"
#include "cards/screens/NewCardAward.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/StaticResets.h"
#include "net/hooks/BookHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/RankListHook.h"
#include "net/hooks/TournamentHook.h"
#include "net/hooks/TreasuryHook.h"
#include "net/hooks/WeekMatchHook.h"
#include "protocol/jifen/JifenMessages.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/book/BookMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "protocol/rank/RankMessages.h"
#include "protocol/yule/YuleMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "pvp/PVPSystem.h"
#include "pvp/RankListSystem.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/WeekPVPSystem.h"
#include "pvp/hall_of_fame/BookItemForm.h"
#include "pvp/hall_of_fame/BookPageForm.h"
#include "pvp/hall_of_fame/BookSystem.h"
#include "pvp/hall_of_fame/UIHistoryBookForm.h"
#include "pvp/ladder/PvpRewardItem.h"
#include "pvp/ladder/UIPVPChampionRecordForm.h"
#include "pvp/ladder/UIPVPWorldForm.h"
#include "pvp/ladder/UIRankInfo.h"
#include "pvp/magic_box/BoxDeckbd.h"
#include "pvp/magic_box/BoxTour.h"
#include "pvp/screens/PVPDeckSelect.h"
#include "pvp/screens/PvpControl.h"
#include "pvp/screens/PvpDeck.h"
#include "pvp/screens/PvpResult.h"
#include "pvp/screens/RankListControl.h"
#include "pvp/screens/RankTourItem.h"
#include "pvp/screens/SceneTournament.h"
#include "pvp/screens/weekTour.h"
#include "pvp/tournaments/UITourPushItem.h"
#include "pvp/treasury/UITreasuryForm.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "foundation/FLogger.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/Transform.h"
#include "ui/framework/UIManager.h"

namespace pvpsetupdetail {

// Runs `method` on the live screen behind `ref`; whether there was one.
template <class T, class R>
bool CallIfLive(const engine::Ref<T>& ref, R (T::*method)()) {
    // The reference can outlive its screen, so the pointer is fetched once and used for both the
    // call and the answer.
    T* live = ref.TryGet();
    // The method's own result is thrown away, which lets R be void or a value. A caller that gets
    // true knows that a screen was there, not that the method succeeded.
    if (live != nullptr) (live->*method)();
    // Only compares the pointer and does not touch the screen again, so the answer holds even if
    // the method closed it.
    return live != nullptr;
}

// The list is kept by hand. A PvP class that gains static state needs its own line here, or its
// old value outlives a reset of the "pvp" entry that InstallPvp registers.
void ResetPvpStatics() {
    PVPSystem::ResetStatics();
    PvpControl::ResetStatics();
    RankListControl::ResetStatics();
    weekTour::ResetStatics();
    SceneTournament::ResetStatics();
    PVPDeckSelect::ResetStatics();
    BoxTour::ResetStatics();
}

// The star-sea entry result reaches the tournament lobby; without one it is not entered.
class TournamentReplies : public TournamentHook {
public:
    // Reads _instance and not Instance(), because Instance() opens the lobby on first use and a
    // late answer must not bring up a screen. False means that no lobby was live to take the
    // result.
    bool SendEnterStarSea() override {
        return CallIfLive(SceneTournament::_instance, &SceneTournament::SendEnterStarSea);
    }
};

// Holds no pointer to a system: each reply asks CurrentPvpSystem() afresh, so the same hook object
// keeps working when the hub drops its systems and makes new ones.
class PvpReplies : public PvpHook {
public:
    void ResMatchPVP(std::shared_ptr<ResMatchPvpMessage> m) override {
        ToSystem(CurrentPvpSystem(), m, &PVPSystem::ResMatchPVP);
    }
    void onResMatchFailedHandler(std::shared_ptr<ResMatchFailedMessage> m) override {
        ToSystem(CurrentPvpSystem(), m, &PVPSystem::onResMatchFailedHandler);
    }
    void onResMatchHandler(std::shared_ptr<ResMatchMessage> m) override {
        ToSystem(CurrentPvpSystem(), m, &PVPSystem::onResMatchHandler);
    }
    void RequestYuLeWinTimes() override {
        // A request made before the system exists is skipped without a log entry, and nothing here
        // repeats it later.
        if (PVPSystem* system = CurrentPvpSystem()) system->RequestYuLeWinTimes();
    }
    void RequestWinTimes() override {
        // Goes to the treasury system, unlike the other members of this class.
        // PvpLayerHooks::RequestWinTimes makes the same call but logs a warning when the system is
        // missing; this one stays silent.
        if (TreasuryPVPSystem* system = CurrentTreasurySystem()) system->RequestWinTimes();
    }
    // Each line names the lookup function, the system's class, the method and the message type.
    // The macro is undefined after the last reply class, so a new reply class that uses it has to
    // stand above that point.
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, ResEnterPVP, ResEnterPvpMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, onResYuleRewardHandler, ResYuleRewardMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, onResYuleLevelRewardHandler, ResYuleLevelRewardMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, onResJifenScoreHandler, ResJifenScoreMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, OnRewardMessage, ResJifenRewardMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, OnScoreRewardInfoMessage, ResJifenScoreRewardInfoMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, OnScoreRewardMessage, ResJifenScoreRewardMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, OnResJifenRace, ResJifenInfoMessage)
    REPLY_TO_SYSTEM(CurrentPvpSystem, PVPSystem, GetBuyPvpTimesReslut, ResBuyJifenFightTimesResultMessage)
    void SetBuyInfo(std::int32_t buyTimes) override {
        // Takes a plain number instead of a message, so it is written out with its own null check.
        // Without a system the number is lost.
        if (PVPSystem* system = CurrentPvpSystem()) system->SetBuyInfo(buyTimes);
    }
};

// ResEnterPvpMessage is also the enter answer of the PvP, weekly and magic-box hooks. The message
// type therefore does not tell the modes apart; the hook that is called decides which system
// receives it.
class TreasuryReplies : public TreasuryHook {
public:
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResEnterPvpHandler, ResEnterPvpMessage)
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResJinkuWinTimesHandler, ResJinkuWinTimesMessage)
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResJinkuRewardHandler, ResJinkuRewardMessage)
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResJinkuCompleteVictoryRewardHandler,
                    ResJinkuCompleteVictoryRewardMessage)
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResJinkuTurnTimesResultHandler,
                    ResJinkuTurnTimesResultMessage)
    REPLY_TO_SYSTEM(CurrentTreasurySystem, TreasuryPVPSystem, onResJinkuGetGoldResultHandler,
                    ResJinkuGetGoldResultMessage)
};

// Weekly counterpart of the treasury replies, looked up through CurrentWeekSystem. It handles the
// enter answer, the win counts and the reward, and has no reply for a complete victory.
class WeekReplies : public WeekMatchHook {
public:
    REPLY_TO_SYSTEM(CurrentWeekSystem, WeekPVPSystem, onResEnterPvpHandler, ResEnterPvpMessage)
    REPLY_TO_SYSTEM(CurrentWeekSystem, WeekPVPSystem, onResZhousaiWinTimesHandler, ResZhousaiWinTimesMessage)
    REPLY_TO_SYSTEM(CurrentWeekSystem, WeekPVPSystem, onResZhousaiRewardHandler, ResZhousaiRewardMessage)
};

// Besides the answers it shares in kind with the treasury, this mode has three failure replies,
// for opening, drawing and saving. Each has its own handler, so a failure is not mistaken for one
// of the others.
class MagicBoxReplies : public MagicBoxHook {
public:
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResEnterPvpHandler, ResEnterPvpMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResMoheWinTimesHandler, ResMoheWinTimesMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResMoheRewardHandler, ResMoheRewardMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResMoheCompleteVictoryRewardHandler,
                    ResMoheCompleteVictoryRewardMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResOpenMoheFailMessage, ResOpenMoheFailMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResDrawMoheFailHandler, ResDrawMoheFailMessage)
    REPLY_TO_SYSTEM(CurrentMagicBoxSystem, MagicBoxPVPSystem, onResSaveMoheFailHandler, ResSaveMoheFailMessage)
};

// The system both stores a list and broadcasts its arrival. A list that comes while there is no
// system is therefore neither kept nor announced, and has to be requested again.
class RankListReplies : public RankListHook {
public:
    void RefreshRank(std::shared_ptr<const ResRanksMessage> m) override {
        if (RankListSystem* system = CurrentRankListSystem()) system->RefreshRank(m);
    }
    void RefreshRecordList(std::shared_ptr<const ResRecordsMessage> m) override {
        if (RankListSystem* system = CurrentRankListSystem()) system->RefreshRecordList(m);
    }
};

// The books answer goes to the hub's hall-of-fame system; before the hub made it, it is dropped.
class BookReplies : public BookHook {
public:
    REPLY_TO_SYSTEM(CurrentBookSystem, BookSystem, ResBooksInfo, ResBooksMessage)
};

#undef REPLY_TO_SYSTEM

// The lobby's PvP hooks: the PvP lobby screen, opened once from its template and then the live one; the
// battle return reads the PvP system's race refresh and training-ground rewards and the magic-box system's
// won reward and multiplier; before the hub made a system (the start-up, a reset hub), these hooks' own
// fields, which nothing shows.
class PvpLayerHooks : public PvpHooks {
    // Null when there is no live lobby and also when the lobby's canvas is gone, so callers need a
    // single check. It reads _instance, so asking does not open the lobby.
    static engine::Canvas* TournamentCanvas() {
        SceneTournament* lobby = SceneTournament::_instance.TryGet();
        return lobby != nullptr ? lobby->canvas.TryGet() : nullptr;
    }

public:
    // Hands out the scene object and not the PvpControl, which keeps the screen's class out of the
    // app's code. Null means the screen could not be opened.
    engine::SceneObject* OpenPvpControl() override {
        PvpControl* control = UIManager::Instance().Open<PvpControl>(UILevelDefine::KNone, PvpControl::kTemplate);
        return control != nullptr ? control->Owner() : nullptr;
    }
    engine::SceneObject* OpenWeekTour() override {
        weekTour* panel = UIManager::Instance().Open<weekTour>(UILevelDefine::KNone, weekTour::kTemplate);
        return panel != nullptr ? panel->Owner() : nullptr;
    }
    // Expects the scene object that OpenWeekTour returned. Null, or an object without a weekTour
    // component, is ignored.
    void WeekTourOpen(engine::SceneObject* form) override {
        if (weekTour* panel = form != nullptr ? form->GetComponent<weekTour>() : nullptr) panel->Open();
    }
    // The tournament lobby opens on first use; hiding it never makes one.
    bool TournamentExists() override { return SceneTournament::Instance() != nullptr; }
    void ShowTournamentList() override {
        if (SceneTournament* lobby = SceneTournament::Instance()) lobby->ShowTournamentList();
    }
    void OnReqXinghaiEnterInfo() override {
        if (SceneTournament* lobby = SceneTournament::Instance()) lobby->OnReqXinghaiEnterInfo();
    }
    bool OnHideTournamentList() override {
        return CallIfLive(SceneTournament::_instance, &SceneTournament::OnHideTournamentList);
    }
    // What runs on the lobby is SettleTreasury, not a plain show of the canvas. False tells the
    // caller that there was no live lobby to settle on.
    bool ShowTournamentCanvas() override {
        return CallIfLive(SceneTournament::_instance, &SceneTournament::SettleTreasury);
    }
    engine::SceneObject* OpenTreasuryForm() override {
        // Logged before the attempt, so the entry is there even when the form cannot be opened.
        CallLog::Add("UIManager.Open UITreasuryForm");
        UITreasuryForm* form = UIManager::Instance().Open<UITreasuryForm>(UILevelDefine::KNone, UITreasuryForm::kTemplate);
        if (form == nullptr) return nullptr;
        // Made hidden: the lobby shows it once the win counts have arrived.
        form->Owner()->SetActive(false);
        return form->Owner();
    }
    // The settings' push rows, made from their template; without it an empty row, so the panel still lays out.
    engine::SceneObject* CreateTourPushItem(engine::SceneObject* parent) override {
        // A missing template is an expected case: the pointer is tested before use and the method
        // falls through to the empty row.
        auto made = CustomResources::GetTemplateByName(UITourPushItem::kTemplate);
        engine::SceneObject* item = made ? UITool::CreateObject(made, parent != nullptr ? parent->GetTransform() : nullptr) : nullptr;
        // An object made from the template counts only if it carries the UITourPushItem component,
        // since RefreshTourPushItem fills the row through it.
        if (item != nullptr && item->GetComponent<UITourPushItem>() != nullptr) return item;
        FLogger::LogWarning("PvP: no push row template; the row is left empty");
        // The rejected object was created under the same parent, so leaving it would put an extra
        // row beside the empty one.
        if (item != nullptr) engine::SceneObject::Destroy(item);
        engine::SceneObject* empty = engine::SceneObject::Create("UITourPushItem");
        if (parent != nullptr) empty->GetTransform()->SetParent(parent->GetTransform(), false);
        return empty;
    }
    void RefreshTourPushItem(engine::SceneObject* item, std::shared_ptr<T_localPushBean> row, bool flag) override {
        if (UITourPushItem* push = item != nullptr ? item->GetComponent<UITourPushItem>() : nullptr) push->Refresh(std::move(row), flag);
    }
    // The magic-box panel lives on the tournament screen and exists once that screen was first shown.
    bool OpenBoxTour() override {
        return CallIfLive(BoxTour::me, &BoxTour::Open);
    }
    bool CloseBoxTour() override {
        return CallIfLive(BoxTour::me, &BoxTour::CloseBoxTour);
    }
    // Static functions of weekTour, so no live panel is looked up here and the caller gets no sign
    // of whether one was there.
    void ReturnToEventView() override { weekTour::ReturnToEventView(); }
    void SettleWeeklyBattle() override { weekTour::SettleWeeklyBattle(); }
    void OpenRankList() override {
        CallLog::Add("UIManager.Open RankListControl");
        UIManager::Instance().Open<RankListControl>(UILevelDefine::KNone, RankListControl::kTemplate);
    }
    bool RankListExists() override { return static_cast<bool>(RankListControl::Instance); }
    void RankListShow(std::int32_t index) override {
        // Without a live list the index is dropped. It is not remembered for a later OpenRankList.
        if (RankListControl* list = RankListControl::Instance.TryGet()) list->Show(index);
    }
    bool HideRankCanvas() override {
        return CallIfLive(RankListControl::Instance, &RankListControl::HideCanvas);
    }
    engine::SceneObject* OpenPVPWorldForm() override {
        CallLog::Add("UIManager.Open UIPVPWorldForm");
        UIPVPWorldForm* form = UIManager::Instance().Open<UIPVPWorldForm>(UILevelDefine::KNone, UIPVPWorldForm::kTemplate);
        return form != nullptr ? form->Owner() : nullptr;
    }
    engine::SceneObject* OpenHistoryBookForm() override {
        CallLog::Add("UIManager.Open UIHistoryBookForm");
        UIHistoryBookForm* book =
            UIManager::Instance().Open<UIHistoryBookForm>(UILevelDefine::KNone, UIHistoryBookForm::kTemplate);
        return book != nullptr ? book->Owner() : nullptr;
    }
    void ChampionRefresh(engine::SceneObject* form) override {
        if (auto* record = form != nullptr ? form->GetComponent<UIPVPChampionRecordForm>() : nullptr) record->Refresh();
    }
    void PvpControlRefresh() override {
        if (PvpControl* control = PvpControl::Instance.TryGet()) control->Refresh();
    }
    // The battle's leave closes the live PvP lobby and tournament canvas; it never makes either.
    bool PvpControlExists() override { return static_cast<bool>(PvpControl::Instance); }
    void OnBackClicked() override {
        if (PvpControl* control = PvpControl::Instance.TryGet()) control->OnBackClicked();
    }
    bool TournamentCanvasActive() override {
        engine::Canvas* canvas = TournamentCanvas();
        // ActiveInHierarchy also takes the parents into account: a canvas that is switched on
        // under a hidden parent counts as not active.
        return canvas != nullptr && canvas->Owner()->ActiveInHierarchy();
    }
    void HideTournamentCanvas() override {
        // Switches off the canvas's object only. The lobby stays alive, so its _instance is still
        // found afterwards.
        if (engine::Canvas* canvas = TournamentCanvas()) canvas->Owner()->SetActive(false);
    }
    void PlayEffect(engine::SceneObject* form, std::int32_t value) override {
        if (PvpResult* result = form != nullptr ? form->GetComponent<PvpResult>() : nullptr) result->PlayEffect(value);
    }
    bool BeforeEnterBattle() override {
        return CallIfLive(PvpControl::Instance, &PvpControl::BeforeEnterBattle);
    }
    bool isResBookMsg() override {
        const BookSystem* books = CurrentBookSystem();
        // False has two meanings: the flag is not set, or there is no hall-of-fame system yet.
        return books != nullptr && books->isResBookMsg;
    }
    void RaceRefresh() override {
        // Without the PvP system there is no race list to refresh.
        if (PVPSystem* system = CurrentPvpSystem()) system->RaceRefresh();
    }
    std::vector<std::shared_ptr<Reward>>& YuLeReward() override {
        PVPSystem* system = CurrentPvpSystem();
        // Returns a reference to the system's own list, so changes by the caller reach the system.
        // Fetch it anew for each use: a reference taken before the hub made the system points to
        // the fallback, and what was added there is not carried over.
        return system != nullptr ? system->YuLeReward : yuLeReward_;
    }
    std::vector<std::string>& YuLeString() override {
        PVPSystem* system = CurrentPvpSystem();
        return system != nullptr ? system->YuLeString : yuLeString_;
    }
    std::vector<std::shared_ptr<Reward>>& MagicBoxWinReward() override {
        MagicBoxPVPSystem* system = CurrentMagicBoxSystem();
        return system != nullptr ? system->WinReward : magicBoxWinReward_;
    }
    std::int32_t CurMul() override {
        MagicBoxPVPSystem* system = CurrentMagicBoxSystem();
        // A battle without the magic-box system pays at the plain rate.
        return system != nullptr ? system->CurMul : 1;
    }
    void RequestWinTimes() override {
        if (TreasuryPVPSystem* system = CurrentTreasurySystem()) {
            system->RequestWinTimes();
        } else {
            // Worth a warning because the treasury form is made hidden and shown once the win
            // counts arrive. With no request sent, it would stay hidden without any other trace.
            FLogger::LogWarning("PvpHooks: no treasury system for the win counts");
        }
    }

private:
    // Fallbacks that give the getters above something to refer to while no system exists. They
    // belong to the hook object, so another InstallPvp starts with empty ones.
    std::vector<std::shared_ptr<Reward>> yuLeReward_;
    std::vector<std::string> yuLeString_;
    std::vector<std::shared_ptr<Reward>> magicBoxWinReward_;
};

}  // namespace pvpsetupdetail

void InstallPvp() {
    engine::StaticResets::Register("pvp", &pvpsetupdetail::ResetPvpStatics);
    RegisterBattleDeckType();
    RegisterNewCardAwardType();
    RegisterPvpDeckType();
    RegisterPvpResultType();
    RegisterPvpControlType();
    RegisterweekTourType();
    RegisterSceneTournamentTypes();
    RegisterPVPDeckSelectType();
    RegisterUIRankInfoType();
    RegisterRankListControlType();
    RegisterPvpRewardItemType();
    RegisterUIPVPWorldFormType();
    RegisterUIPVPChampionRecordFormType();
    RegisterBookItemFormType();
    RegisterBookPageFormType();
    RegisterUIHistoryBookFormType();
    RegisterBoxDeckbdType();
    RegisterBoxTourType();
    RegisterRankTourItemType();
    RegisterUITreasuryFormType();
    RegisterUITourPushItemType();
    // The text names do not always follow the class names: TreasuryPVPSystem is registered as
    // "treasurePVPSystem" and MagicBoxPVPSystem as "magicBoxSystem". Keep the exact spelling and
    // do not derive it from the class.
    GameCenter::RegisterSystem<PVPSystem>("pvpSystem");
    GameCenter::RegisterSystem<TreasuryPVPSystem>("treasurePVPSystem");
    GameCenter::RegisterSystem<MagicBoxPVPSystem>("magicBoxSystem");
    GameCenter::RegisterSystem<WeekPVPSystem>("weekPVPSystem");
    GameCenter::RegisterSystem<RankListSystem>("rankListSystem");
    GameCenter::RegisterSystem<BookSystem>("bookSystem");
    // These objects can be installed before any system exists, since they look one up only when a
    // reply arrives.
    Hook<PvpHook>::Set(std::make_shared<pvpsetupdetail::PvpReplies>());
    Hook<TreasuryHook>::Set(std::make_shared<pvpsetupdetail::TreasuryReplies>());
    Hook<WeekMatchHook>::Set(std::make_shared<pvpsetupdetail::WeekReplies>());
    Hook<MagicBoxHook>::Set(std::make_shared<pvpsetupdetail::MagicBoxReplies>());
    Hook<RankListHook>::Set(std::make_shared<pvpsetupdetail::RankListReplies>());
    Hook<BookHook>::Set(std::make_shared<pvpsetupdetail::BookReplies>());
    Hook<TournamentHook>::Set(std::make_shared<pvpsetupdetail::TournamentReplies>());
    // Set through AppHook and not Hook: the ones above receive answers from the main link, this
    // one serves calls from the app itself.
    AppHook<PvpHooks>::Set(std::make_shared<pvpsetupdetail::PvpLayerHooks>());
}

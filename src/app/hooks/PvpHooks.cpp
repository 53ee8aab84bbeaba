/*
 * Answers the PvP calls mostly by logging them to CallLog. The rank list, tournament, box tour and
 * PvP control each have an exists flag that gates some of their calls, standing in for a live
 * screen. Form openers log and return null, the win-times request goes to the protocol's PvpHook
 * when there is one, and reward data lives in the current LobbyNeighbours. Tour push items are the
 * exception, being created as real scene objects.
 */
#include "app/hooks/PvpHooks.h"

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "net/hooks/PvpHook.h"

// Leaves rankListExists unchanged, so opening alone does not make RankListShow start logging.
void PvpHooks::OpenRankList() { CallLog::Add("UIManager.Open RankListControl"); }

bool PvpHooks::RankListExists() { return rankListExists; }

void PvpHooks::RankListShow(std::int32_t index) {
    if (rankListExists) CallLog::Add("RankListControl.Show " + std::to_string(index));
}

bool PvpHooks::HideRankCanvas() {
    if (rankListExists) CallLog::Add("RankListControl.RankCanvas hidden");
    // The flag is not cleared by hiding, so a second call gives the same answer.
    return rankListExists;
}

bool PvpHooks::TournamentExists() { return tournamentExists; }

void PvpHooks::ShowTournamentList() {
    if (tournamentExists) CallLog::Add("SceneTournament.ShowTournamentList");
}

bool PvpHooks::OnHideTournamentList() {
    if (tournamentExists) CallLog::Add("SceneTournament.OnHideTournamentList");
    return tournamentExists;
}

void PvpHooks::OnReqXinghaiEnterInfo() {
    if (tournamentExists) CallLog::Add("SceneTournament.OnReqXinghaiEnterInfo");
}

bool PvpHooks::ShowTournamentCanvas() {
    if (tournamentExists) CallLog::Add("SceneTournament.canvas shown");
    // True means the tournament exists, not that its canvas was hidden before.
    return tournamentExists;
}

engine::SceneObject* PvpHooks::OpenPvpControl() {
    CallLog::Add("UIManager.Open PvpControl");
    return nullptr;
}

// Logged whatever pvpControlExists says, unlike BeforeEnterBattle.
void PvpHooks::PvpControlRefresh() { CallLog::Add("PvpControl.Refresh"); }

bool PvpHooks::BeforeEnterBattle() {
    if (pvpControlExists) CallLog::Add("PvpControl.BeforeEnterBattle");
    return pvpControlExists;
}

engine::SceneObject* PvpHooks::OpenPVPWorldForm() {
    CallLog::Add("UIManager.Open UIPVPWorldForm");
    return nullptr;
}

engine::SceneObject* PvpHooks::OpenWeekTour() {
    CallLog::Add("UIManager.Open weekTour");
    return nullptr;
}

// The form is ignored, so a null one is logged as well.
void PvpHooks::WeekTourOpen(engine::SceneObject*) { CallLog::Add("weekTour.Open"); }

void PvpHooks::ReturnToEventView() { CallLog::Add("weekTour.ReturnToEventView"); }

void PvpHooks::SettleWeeklyBattle() { CallLog::Add("weekTour.SettleWeeklyBattle"); }

engine::SceneObject* PvpHooks::OpenTreasuryForm() {
    CallLog::Add("UIManager.Open UITreasuryForm");
    return nullptr;
}

bool PvpHooks::OpenBoxTour() {
    if (boxTourExists) CallLog::Add("BoxTour.Open");
    return boxTourExists;
}

bool PvpHooks::CloseBoxTour() {
    if (boxTourExists) CallLog::Add("BoxTour.CloseBoxTour");
    return boxTourExists;
}

void PvpHooks::RequestWinTimes() {
    // The protocol's PvP hook owns the treasury requests.
    if (auto pvp = Hook<PvpHook>::Get()) {
        // On this path nothing is logged here; the log line below appears only when no PvpHook is
        // available.
        pvp->RequestWinTimes();
    } else {
        CallLog::Add("TreasuryPVPSystem.RequestWinTimes");
    }
}

void PvpHooks::ChampionRefresh(engine::SceneObject* form) {
    // The null test matches the openers above, whose null result may be passed straight on.
    if (form != nullptr) CallLog::Add("UIPVPChampionRecordForm.Refresh");
}

void PvpHooks::PlayEffect(engine::SceneObject* form, std::int32_t value) {
    if (form != nullptr) CallLog::Add("PvpResult.PlayEffect " + std::to_string(value));
}

engine::SceneObject* PvpHooks::OpenHistoryBookForm() {
    CallLog::Add("UIManager.Open UIHistoryBookForm");
    return nullptr;
}

void PvpHooks::RaceRefresh() { CallLog::Add("PVPSystem.RaceRefresh"); }

// Returned by reference, as are YuLeString and MagicBoxWinReward, so a caller's changes land in
// the lobby's lists.
std::vector<std::shared_ptr<Reward>>& PvpHooks::YuLeReward() { return AppHook<LobbyNeighbours>::Current().YuLeReward; }

std::vector<std::string>& PvpHooks::YuLeString() { return AppHook<LobbyNeighbours>::Current().YuLeString; }

std::vector<std::shared_ptr<Reward>>& PvpHooks::MagicBoxWinReward() {
    return AppHook<LobbyNeighbours>::Current().MagicBoxWinReward;
}

// Returned by value, so callers can read the lobby's number but not change it through this call.
std::int32_t PvpHooks::CurMul() { return AppHook<LobbyNeighbours>::Current().CurMul; }

engine::SceneObject* PvpHooks::CreateTourPushItem(engine::SceneObject* parent) {
    CallLog::Add("UITourPushItem.Create");
    engine::SceneObject* item = engine::SceneObject::Create("UITourPushItem");
    // Without a parent the item is still created and returned, just not attached to anything.
    if (parent != nullptr) item->GetTransform()->SetParent(parent->GetTransform(), false);
    return item;
}

void PvpHooks::RefreshTourPushItem(engine::SceneObject* item, std::shared_ptr<T_localPushBean> row, bool flag) {
    if (item == nullptr) return;
    // A row with id 12 and flag true logs "UITourPushItem.Refresh 12 on"; a null row logs "none"
    // in place of the id.
    CallLog::Add("UITourPushItem.Refresh " + (row ? std::to_string(row->Id()) : std::string("none")) +
                 (flag ? " on" : " off"));
}

void PvpHooks::OnBackClicked() { CallLog::Add("PvpControl.OnBackClicked"); }
void PvpHooks::HideTournamentCanvas() { CallLog::Add("SceneTournament.canvas hidden"); }

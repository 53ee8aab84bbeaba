/*
 * Plays the PvP layer for tests, with flags that decide which screens count as present. Calls tied
 * to such a flag are logged only while it is set, and several of them return it so the caller
 * knows whether a screen took the call. The flags change only when a test writes them: showing,
 * hiding or opening something leaves them alone. Battle-return rewards are read and written in the
 * current LobbyNeighbours, while opened forms come back as null.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "net/hooks/PvpHook.h"

// The PvP layer as a test stands it in: no screen is made, each call is recorded in CallLog, the
// existence flags are plain fields the test sets, and the battle-return rewards are kept in the lobby
// neighbours' fields.
class RecordingPvpHooks : public PvpHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingPvpHooks& InSlot() {
        // Only a double of this type is reused. With an empty slot or another PvpHooks in it, a
        // new one is installed, and its flags all start false.
        if (auto* installed = dynamic_cast<RecordingPvpHooks*>(AppHook<PvpHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingPvpHooks>();
        AppHook<PvpHooks>::Set(made);
        return *made;
    }

    void OpenRankList() override { CallLog::Add("UIManager.Open RankListControl"); }
    bool RankListExists() override { return rankListExists; }
    void RankListShow(std::int32_t index) override {
        // With rankListExists false the call leaves no trace, so a test expecting the entry must
        // set the flag first.
        if (rankListExists) CallLog::Add("RankListControl.Show " + std::to_string(index));
    }
    bool HideRankCanvas() override {
        if (rankListExists) CallLog::Add("RankListControl.RankCanvas hidden");
        // Returns whether the list exists, not whether it was visible; a second hide is logged and
        // answered in the same way.
        return rankListExists;
    }

    bool TournamentExists() override { return tournamentExists; }
    void ShowTournamentList() override {
        if (tournamentExists) CallLog::Add("SceneTournament.ShowTournamentList");
    }
    bool OnHideTournamentList() override {
        if (tournamentExists) CallLog::Add("SceneTournament.OnHideTournamentList");
        return tournamentExists;
    }
    void OnReqXinghaiEnterInfo() override {
        if (tournamentExists) CallLog::Add("SceneTournament.OnReqXinghaiEnterInfo");
    }
    bool ShowTournamentCanvas() override {
        if (tournamentExists) CallLog::Add("SceneTournament.canvas shown");
        return tournamentExists;
    }

    engine::SceneObject* OpenPvpControl() override {
        CallLog::Add("UIManager.Open PvpControl");
        return nullptr;
    }
    // Logged whatever pvpControlExists says, unlike BeforeEnterBattle(), which records only when
    // the control stands in.
    void PvpControlRefresh() override { CallLog::Add("PvpControl.Refresh"); }
    bool BeforeEnterBattle() override {
        if (pvpControlExists) CallLog::Add("PvpControl.BeforeEnterBattle");
        return pvpControlExists;
    }
    bool PvpControlExists() override { return pvpControlExists; }
    void OnBackClicked() override { CallLog::Add("PvpControl.OnBackClicked"); }
    // Both flags are needed: tournamentCanvasActive set alone still gives false, because a canvas
    // cannot be active without its tournament.
    bool TournamentCanvasActive() override { return tournamentExists && tournamentCanvasActive; }
    // Only the log changes. TournamentCanvasActive() goes on answering from the flags until the
    // test clears one.
    void HideTournamentCanvas() override { CallLog::Add("SceneTournament.canvas hidden"); }

    engine::SceneObject* OpenPVPWorldForm() override {
        CallLog::Add("UIManager.Open UIPVPWorldForm");
        return nullptr;
    }
    engine::SceneObject* OpenWeekTour() override {
        CallLog::Add("UIManager.Open weekTour");
        return nullptr;
    }
    void WeekTourOpen(engine::SceneObject*) override { CallLog::Add("weekTour.Open"); }
    void ReturnToEventView() override { CallLog::Add("weekTour.ReturnToEventView"); }
    void SettleWeeklyBattle() override { CallLog::Add("weekTour.SettleWeeklyBattle"); }
    engine::SceneObject* OpenTreasuryForm() override {
        CallLog::Add("UIManager.Open UITreasuryForm");
        return nullptr;
    }
    // Through the protocol's PvP hook when a test installed one.
    void RequestWinTimes() override {
        // The two branches exclude each other: with a PvpHook installed the request goes there and
        // this double writes no entry, so a test looks for the call in one place or the other.
        if (auto pvp = Hook<PvpHook>::Get()) {
            pvp->RequestWinTimes();
        } else {
            CallLog::Add("TreasuryPVPSystem.RequestWinTimes");
        }
    }

    void ChampionRefresh(engine::SceneObject* form) override {
        // A null form is ignored. The openers above return null, so the entry appears only when
        // the test supplies a form object of its own.
        if (form != nullptr) CallLog::Add("UIPVPChampionRecordForm.Refresh");
    }
    void PlayEffect(engine::SceneObject* form, std::int32_t value) override {
        if (form != nullptr) CallLog::Add("PvpResult.PlayEffect " + std::to_string(value));
    }

    bool isResBookMsg() override { return resBookMsg; }
    engine::SceneObject* OpenHistoryBookForm() override {
        CallLog::Add("UIManager.Open UIHistoryBookForm");
        return nullptr;
    }

    // An empty row under `parent`.
    engine::SceneObject* CreateTourPushItem(engine::SceneObject* parent) override {
        CallLog::Add("UITourPushItem.Create");
        // Unlike the forms, the row is a real scene object, because callers go on to place it and
        // refresh it. A null parent leaves it without one.
        engine::SceneObject* item = engine::SceneObject::Create("UITourPushItem");
        if (parent != nullptr) item->GetTransform()->SetParent(parent->GetTransform(), false);
        return item;
    }
    void RefreshTourPushItem(engine::SceneObject* item, std::shared_ptr<T_localPushBean> row, bool flag) override {
        if (item == nullptr) return;
        // A missing row is written as "none", so the id is never read through null. A row with id
        // 7 and the flag set gives "UITourPushItem.Refresh 7 on".
        CallLog::Add("UITourPushItem.Refresh " + (row ? std::to_string(row->Id()) : std::string("none")) +
                     (flag ? " on" : " off"));
    }

    bool OpenBoxTour() override {
        if (boxTourExists) CallLog::Add("BoxTour.Open");
        return boxTourExists;
    }
    bool CloseBoxTour() override {
        if (boxTourExists) CallLog::Add("BoxTour.CloseBoxTour");
        return boxTourExists;
    }

    void RaceRefresh() override { CallLog::Add("PVPSystem.RaceRefresh"); }
    // Refers to the neighbours' own list, so rewards added here are seen by other code that reads
    // the current LobbyNeighbours.
    std::vector<std::shared_ptr<Reward>>& YuLeReward() override { return AppHook<LobbyNeighbours>::Current().YuLeReward; }
    std::vector<std::string>& YuLeString() override { return AppHook<LobbyNeighbours>::Current().YuLeString; }
    std::vector<std::shared_ptr<Reward>>& MagicBoxWinReward() override {
        return AppHook<LobbyNeighbours>::Current().MagicBoxWinReward;
    }
    // Returned by value, unlike the reward lists: a test changes it in LobbyNeighbours, not
    // through this call.
    std::int32_t CurMul() override { return AppHook<LobbyNeighbours>::Current().CurMul; }

    // Which of the PvP layer's screens stand in, as a test sets them.
    bool rankListExists = false;
    // Gates the SceneTournament calls except HideTournamentCanvas(), and is also half of the
    // answer of TournamentCanvasActive().
    bool tournamentExists = false;
    bool pvpControlExists = false;
    bool tournamentCanvasActive = false;
    bool resBookMsg = false;
    bool boxTourExists = false;
};

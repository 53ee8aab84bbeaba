#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Reward;

namespace engine {
class SceneObject;
}

class T_localPushBean;

// What the lobby asks of the PvP layer: the leaderboard, the tournament screen, the PvP forms, the treasury
// win counts, the champion record and ladder result, and the history book. The defaults open the stand-in
// screens from their templates through UIManager.Open (created once, then the registered one) and record
// each call; the tournament screen is the PvP layer's own and is only found.
class PvpHooks {
public:
    virtual ~PvpHooks() = default;

    // RankListControl: opened from "Templates/SceneRank"; Instance; Show(index); its canvas hidden (false
    // without the screen). The leaderboard is the PvP layer's: without it the defaults record the calls and
    // `rankListExists` says whether one stands in.
    virtual void OpenRankList();
    virtual bool RankListExists();
    virtual void RankListShow(std::int32_t index);
    virtual bool HideRankCanvas();
    bool rankListExists = false;

    // SceneTournament.Instance and its operations. The tournament lobby is the PvP layer's (its Instance opens
    // it on first use): without it the defaults record each call while `tournamentExists` says one stands
    // in, and do nothing otherwise. OnHideTournamentList and ShowTournamentCanvas (the canvas shown again
    // after a magic-box battle) answer whether the lobby exists.
    virtual bool TournamentExists();
    virtual void ShowTournamentList();
    virtual bool OnHideTournamentList();
    virtual void OnReqXinghaiEnterInfo();
    virtual bool ShowTournamentCanvas();
    bool tournamentExists = false;

    // PvpControl from "Templates/UI/UIPVPForm": its object. Refresh on the live one. BeforeEnterBattle on
    // the live one when a matched battle starts; false when there is none. The PvP lobby is the PvP layer's:
    // without it the defaults record the calls, no screen is made and `pvpControlExists` says whether one
    // stands in.
    virtual engine::SceneObject* OpenPvpControl();
    virtual void PvpControlRefresh();
    virtual bool BeforeEnterBattle();
    bool pvpControlExists = false;
    // PvpControl.Instance exists; its OnBackClicked (an open detail page first, then the form). The default
    // records the call.
    virtual bool PvpControlExists() { return pvpControlExists; }
    virtual void OnBackClicked();
    // SceneTournament.Instance's canvas is active; hiding it. The defaults: active while `tournamentExists`
    // and `tournamentCanvasActive`, the hide recorded.
    virtual bool TournamentCanvasActive() { return tournamentExists && tournamentCanvasActive; }
    virtual void HideTournamentCanvas();
    bool tournamentCanvasActive = false;

    // The ladder world form, opened once through UIManager.Open: its object. The form is the PvP layer's:
    // without it the default records the call and makes none.
    virtual engine::SceneObject* OpenPVPWorldForm();
    // The weekly-match panel (weekTour from "Templates/UI/PVP/UIPVPWeekForm"): its object, opened once; Open
    // on it each time it is shown; and, after a weekly battle, ReturnToEventView then SettleWeeklyBattle on
    // the live one. The panel is the PvP layer's: without it the defaults record the calls and make none.
    virtual engine::SceneObject* OpenWeekTour();
    virtual void WeekTourOpen(engine::SceneObject* form);
    virtual void ReturnToEventView();
    virtual void SettleWeeklyBattle();
    // The treasury-match form, opened once through UIManager.Open: its object. The form is the PvP layer's:
    // without it the default records the call and makes none.
    virtual engine::SceneObject* OpenTreasuryForm();
    // TreasuryPVPSystem.RequestWinTimes: sends ReqJinkuWinTimesMessage (126201).
    virtual void RequestWinTimes();

    // UIPVPChampionRecordForm.Refresh and PvpResult.PlayEffect on the objects the lobby created (both are the
    // PvP layer's: the defaults record the call on a made object).
    virtual void ChampionRefresh(engine::SceneObject* form);
    virtual void PlayEffect(engine::SceneObject* form, std::int32_t value);

    // The history book (book system): whether the books have arrived, and the form's object, opened once
    // through UIManager.Open. The book is the PvP layer's: without it the default records the call and
    // makes none.
    virtual bool isResBookMsg() { return resBookMsg; }
    virtual engine::SceneObject* OpenHistoryBookForm();

    // The settings panel's tournament notification rows (UITourPushItem): one made under `parent`, and
    // its Refresh with the row and its switch state. The row is the PvP layer's: without it the defaults
    // make an empty object and record both calls.
    virtual engine::SceneObject* CreateTourPushItem(engine::SceneObject* parent);
    virtual void RefreshTourPushItem(engine::SceneObject* item, std::shared_ptr<T_localPushBean> row, bool flag);

    bool resBookMsg = false;

    // The magic-box event panel (BoxTour.me): Open after a magic-box battle and from the deck screens,
    // CloseBoxTour when a battle starts; false when there is no panel. The panel is the PvP layer's:
    // without it the defaults record the calls while `boxTourExists` says one stands in.
    virtual bool OpenBoxTour();
    virtual bool CloseBoxTour();
    bool boxTourExists = false;

    // The PvP system's battle-return side, read by the lobby's battle return: the race refresh after a
    // ladder battle (the default records it) and the training-ground rewards not yet shown with their lines
    // (the default keeps them in the lobby neighbours' YuLeReward and YuLeString).
    virtual void RaceRefresh();
    virtual std::vector<std::shared_ptr<Reward>>& YuLeReward();
    virtual std::vector<std::string>& YuLeString();
    // The magic-box system's side of the battle return: the last won battle's reward, emptied once shown,
    // and its multiplier (the defaults keep them in the lobby neighbours' MagicBoxWinReward and CurMul).
    virtual std::vector<std::shared_ptr<Reward>>& MagicBoxWinReward();
    virtual std::int32_t CurMul();
};

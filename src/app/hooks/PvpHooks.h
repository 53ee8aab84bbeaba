#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiForward.h"

class Reward;

class T_localPushBean;

// What the lobby asks of the PvP layer: the leaderboard, the tournament screen, the PvP forms, the treasury
// win counts, the champion record and ladder result, and the history book. The PvP layer opens its screens
// from their templates through UIManager.Open (created once, then the registered one); the tournament
// screen is found, never made, by the calls that hide it.
class PvpHooks {
public:
    virtual ~PvpHooks() = default;

    // RankListControl: opened from "Templates/SceneRank"; Instance; Show(index); its canvas hidden (false
    // without the screen).
    virtual void OpenRankList() = 0;
    virtual bool RankListExists() = 0;
    virtual void RankListShow(std::int32_t index) = 0;
    virtual bool HideRankCanvas() = 0;

    // SceneTournament.Instance and its operations (its Instance opens the lobby on first use).
    // OnHideTournamentList and ShowTournamentCanvas (the canvas shown again after a magic-box battle) answer
    // whether the lobby exists.
    virtual bool TournamentExists() = 0;
    virtual void ShowTournamentList() = 0;
    virtual bool OnHideTournamentList() = 0;
    virtual void OnReqXinghaiEnterInfo() = 0;
    virtual bool ShowTournamentCanvas() = 0;

    // PvpControl from "Templates/UI/UIPVPForm": its object. Refresh on the live one. BeforeEnterBattle on
    // the live one when a matched battle starts; false when there is none.
    virtual engine::SceneObject* OpenPvpControl() = 0;
    virtual void PvpControlRefresh() = 0;
    virtual bool BeforeEnterBattle() = 0;
    // PvpControl.Instance exists; its OnBackClicked (an open detail page first, then the form).
    virtual bool PvpControlExists() = 0;
    virtual void OnBackClicked() = 0;
    // SceneTournament.Instance's canvas is active; hiding it.
    virtual bool TournamentCanvasActive() = 0;
    virtual void HideTournamentCanvas() = 0;

    // The ladder world form, opened once through UIManager.Open: its object.
    virtual engine::SceneObject* OpenPVPWorldForm() = 0;
    // The weekly-match panel (weekTour from "Templates/UI/PVP/UIPVPWeekForm"): its object, opened once; Open
    // on it each time it is shown; and, after a weekly battle, ReturnToEventView then SettleWeeklyBattle on
    // the live one.
    virtual engine::SceneObject* OpenWeekTour() = 0;
    virtual void WeekTourOpen(engine::SceneObject* form) = 0;
    virtual void ReturnToEventView() = 0;
    virtual void SettleWeeklyBattle() = 0;
    // The treasury-match form, opened once through UIManager.Open: its object.
    virtual engine::SceneObject* OpenTreasuryForm() = 0;
    // TreasuryPVPSystem.RequestWinTimes: sends ReqJinkuWinTimesMessage (126201).
    virtual void RequestWinTimes() = 0;

    // UIPVPChampionRecordForm.Refresh and PvpResult.PlayEffect on the objects the lobby created.
    virtual void ChampionRefresh(engine::SceneObject* form) = 0;
    virtual void PlayEffect(engine::SceneObject* form, std::int32_t value) = 0;

    // The history book (book system): whether the books have arrived, and the form's object, opened once
    // through UIManager.Open.
    virtual bool isResBookMsg() = 0;
    virtual engine::SceneObject* OpenHistoryBookForm() = 0;

    // The settings panel's tournament notification rows (UITourPushItem): one made under `parent`, and
    // its Refresh with the row and its switch state.
    virtual engine::SceneObject* CreateTourPushItem(engine::SceneObject* parent) = 0;
    virtual void RefreshTourPushItem(engine::SceneObject* item, std::shared_ptr<T_localPushBean> row, bool flag) = 0;

    // The magic-box event panel (BoxTour.me): Open after a magic-box battle and from the deck screens,
    // CloseBoxTour when a battle starts; false when there is no panel.
    virtual bool OpenBoxTour() = 0;
    virtual bool CloseBoxTour() = 0;

    // The PvP system's battle-return side, read by the lobby's battle return: the race refresh after a
    // ladder battle and the training-ground rewards not yet shown with their lines.
    virtual void RaceRefresh() = 0;
    virtual std::vector<std::shared_ptr<Reward>>& YuLeReward() = 0;
    virtual std::vector<std::string>& YuLeString() = 0;
    // The magic-box system's side of the battle return: the last won battle's reward, emptied once shown,
    // and its multiplier.
    virtual std::vector<std::shared_ptr<Reward>>& MagicBoxWinReward() = 0;
    virtual std::int32_t CurMul() = 0;
};

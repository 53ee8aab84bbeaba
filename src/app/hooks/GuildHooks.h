#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UiForward.h"

class GuildInfo;
class UIBase;
class UIGuildInfoForm;

// What the app core sets of the guild layer's popup tips, and what the lobby's guild button asks of the
// guild system. The guild layer implements it on its LabourUnionSystem and PopupTipsSystem.
class GuildHooks {
public:
    // LabourUnionSystem.guildTran values (ShowGuildInfoTran).
    static constexpr std::int32_t Search = 0;
    static constexpr std::int32_t Labour = 1;
    static constexpr std::int32_t RankList = 2;
    static constexpr std::int32_t Honor = 3;

    virtual ~GuildHooks() = default;
    // popupTipsSystem.ShowTime, the tips' show time.
    virtual void ShowTime(std::int64_t value) = 0;
    // PopupTipsSystem.IsShowTip: set, and read by the settings panel's guild-tips toggle.
    virtual void IsShowTip(bool show) = 0;
    virtual bool IsShowTip() = 0;

    // LabourUnionSystem.GuildLock: true once game progress has unlocked the guild function.
    virtual bool GuildLock() = 0;
    // LabourUnionSystem.GuildTip: the values of the locked-guild text.
    virtual std::vector<std::string> GuildTip() = 0;
    // LabourUnionSystem.Open: the guild home form, with the player's guild refreshed.
    virtual void Open() = 0;
    // LabourUnionSystem.guildTran.
    virtual void guildTran(std::int32_t tran) = 0;
    // UIManager.Open<UISearchGuildForm>(KNone): the guild layer's search form, shown again when open.
    virtual std::shared_ptr<UIBase> OpenSearchGuildForm() = 0;
    // LabourUnionSystem.ChangeGuildType: lights (flag true) or clears one of the guild's red points (1-6).
    virtual void ChangeGuildType(std::int32_t index, bool flag) = 0;

    // LabourUnionSystem.myGuildInfo and nowGuildInfo: the own guild and the guild being viewed; none when
    // unknown.
    virtual std::shared_ptr<GuildInfo> myGuildInfo() = 0;
    virtual std::shared_ptr<GuildInfo> nowGuildInfo() = 0;
    // LabourUnionSystem.guildInfoForm: the guild info form; none when there is none.
    virtual std::shared_ptr<UIGuildInfoForm> guildInfoForm() = 0;
    // PopupTipsSystem.StartTips: starts the guild action tips when they may run.
    virtual void StartTips() = 0;

    // What the lobby asks of the guild system (LobbyNeighbours forwards its guild entries here).
    virtual bool GetDicGuildPointBool() = 0;
    virtual void ReqGuildHonorRewards() = 0;
    virtual void InitLabourUnion() = 0;
    // Hides the guild home form; false when there is none. `standInExists` is the lobby's own flag for
    // the form.
    virtual bool HideGuildHome(bool standInExists) = 0;
    // PopupTipsSystem.SetTipsList with no action: starts the tips after a battle.
    virtual void SetTipsList() = 0;

    // LabourUnionSystem.guildTran as last set: which screen asked for a guild's details.
    virtual std::int32_t guildTran() = 0;
    // The guild info form (LabourUnionSystem.guildInfoForm, created and kept there on first use) shown with
    // its content under `content`, then LabourUnionSystem.nowGuildInfo = info and RefreshGuildInfo(info).
    virtual void ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) = 0;
};

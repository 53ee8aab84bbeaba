#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"

class GuildInfo;
class UIBase;
class UIGuildInfoForm;
class GuildInfo;

namespace engine {
class Transform;
}

// What the app core sets of the guild layer's popup tips, and what the lobby's guild button asks of the
// guild system. The defaults record each call; the fields let tests stand in for the guild layer.
class GuildHooks {
public:
    // LabourUnionSystem.guildTran values (ShowGuildInfoTran).
    static constexpr std::int32_t Search = 0;
    static constexpr std::int32_t Labour = 1;
    static constexpr std::int32_t RankList = 2;
    static constexpr std::int32_t Honor = 3;

    virtual ~GuildHooks() = default;
    // popupTipsSystem.ShowTime, the tips' show time.
    virtual void ShowTime(std::int64_t value) {
        showTime = value;
        CallLog::Add("popupTipsSystem.ShowTime");
    }
    // PopupTipsSystem.IsShowTip.
    virtual void IsShowTip(bool show) { isShowTip = show; }

    // LabourUnionSystem.GuildLock: true once game progress has unlocked the guild function.
    virtual bool GuildLock() { return guildUnlocked; }
    // LabourUnionSystem.GuildTip: the values of the locked-guild text.
    virtual std::vector<std::string> GuildTip() { return guildTip; }
    // LabourUnionSystem.Open: the guild home form, with the player's guild refreshed.
    virtual void Open() { CallLog::Add("LabourUnionSystem.Open"); }
    // LabourUnionSystem.guildTran.
    virtual void guildTran(std::int32_t tran) {
        guildTranValue = tran;
        CallLog::Add("LabourUnionSystem.guildTran " + std::to_string(tran));
    }
    // UIManager.Open<UISearchGuildForm>(KNone): the guild layer's search form, shown again when open. The
    // default records the call and opens nothing.
    virtual std::shared_ptr<UIBase> OpenSearchGuildForm();
    // LabourUnionSystem.ChangeGuildType: lights (flag true) or clears one of the guild's red points (1-6).
    virtual void ChangeGuildType(std::int32_t index, bool flag) {
        CallLog::Add("LabourUnionSystem.ChangeGuildType " + std::to_string(index) + (flag ? " true" : " false"));
    }

    // LabourUnionSystem.myGuildInfo and nowGuildInfo: the own guild and the guild being viewed; none when
    // unknown. The default keeps them in myGuild and nowGuild.
    virtual std::shared_ptr<GuildInfo> myGuildInfo() { return myGuild; }
    virtual std::shared_ptr<GuildInfo> nowGuildInfo() { return nowGuild; }
    // LabourUnionSystem.guildInfoForm: the guild info form; none when there is none.
    virtual std::shared_ptr<UIGuildInfoForm> guildInfoForm() { return nullptr; }
    // PopupTipsSystem.StartTips: starts the guild action tips when they may run.
    virtual void StartTips() { CallLog::Add("PopupTipsSystem.StartTips"); }

    // What the lobby asks of the guild system (LobbyNeighbours forwards its guild entries here).
    virtual bool GetDicGuildPointBool() { return false; }
    virtual void ReqGuildHonorRewards() { CallLog::Add("LabourUnionSystem.ReqGuildHonorRewards"); }
    virtual void InitLabourUnion() { CallLog::Add("LabourUnionSystem.InitLabourUnion"); }
    // Hides the guild home form; false when there is none. `standInExists` is the lobby's own flag for
    // the form, which the default reads.
    virtual bool HideGuildHome(bool standInExists) {
        if (standInExists) CallLog::Add("LabourUnionSystem.HideGuildHome");
        return standInExists;
    }
    // PopupTipsSystem.SetTipsList with no action: starts the tips after a battle.
    virtual void SetTipsList() { CallLog::Add("PopupTipsSystem.SetTipsList"); }

    // LabourUnionSystem.guildTran as last set: which screen asked for a guild's details.
    virtual std::int32_t guildTran() { return guildTranValue; }
    // The guild info form (LabourUnionSystem.guildInfoForm, created and kept there on first use) shown with
    // its content under `content`, then LabourUnionSystem.nowGuildInfo = info and RefreshGuildInfo(info).
    virtual void ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info);

    std::shared_ptr<GuildInfo> myGuild;
    std::shared_ptr<GuildInfo> nowGuild;
    std::int64_t showTime = 0;
    bool isShowTip = true;
    bool guildUnlocked = false;
    std::vector<std::string> guildTip;
    std::int32_t guildTranValue = Search;
};

/*
 * Stands in for the guild layer by turning calls into CallLog entries and answering questions from
 * public fields. A test gets the double through InSlot(), sets the fields, runs the app code and
 * then compares the log. Some setters write the same field that the matching getter reads, so a
 * value the app stores comes back on its next read. Forms are answered with null, which leaves
 * callers on their path without a form.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"

// The guild layer as a test stands it in: each call recorded in CallLog, no form opened, and the values
// in plain fields the test sets.
class RecordingGuildHooks : public GuildHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingGuildHooks& InSlot() {
        // A slot holding a different GuildHooks type fails the cast just as an empty one does, so
        // that hook is replaced by a new double below.
        if (auto* installed = dynamic_cast<RecordingGuildHooks*>(AppHook<GuildHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingGuildHooks>();
        AppHook<GuildHooks>::Set(made);
        // The local pointer ends with this call, so the reference is good only while the slot
        // keeps the double.
        return *made;
    }

    void ShowTime(std::int64_t value) override {
        showTime = value;
        CallLog::Add("popupTipsSystem.ShowTime");
    }
    void IsShowTip(bool show) override { isShowTip = show; }
    bool IsShowTip() override { return isShowTip; }
    // Hands out guildUnlocked unchanged: true stands for the unlocked state, and a test that sets
    // nothing gets false.
    bool GuildLock() override { return guildUnlocked; }
    std::vector<std::string> GuildTip() override { return guildTip; }
    void Open() override { CallLog::Add("LabourUnionSystem.Open"); }
    void guildTran(std::int32_t tran) override {
        guildTranValue = tran;
        CallLog::Add("LabourUnionSystem.guildTran " + std::to_string(tran));
    }
    std::int32_t guildTran() override { return guildTranValue; }
    std::shared_ptr<UIBase> OpenSearchGuildForm() override {
        CallLog::Add("UIManager.Open UISearchGuildForm");
        return nullptr;
    }
    void ChangeGuildType(std::int32_t index, bool flag) override {
        CallLog::Add("LabourUnionSystem.ChangeGuildType " + std::to_string(index) + (flag ? " true" : " false"));
    }
    std::shared_ptr<GuildInfo> myGuildInfo() override { return myGuild; }
    std::shared_ptr<GuildInfo> nowGuildInfo() override { return nowGuild; }
    std::shared_ptr<UIGuildInfoForm> guildInfoForm() override { return nullptr; }
    void StartTips() override { CallLog::Add("PopupTipsSystem.StartTips"); }
    bool GetDicGuildPointBool() override { return false; }
    void ReqGuildHonorRewards() override { CallLog::Add("LabourUnionSystem.ReqGuildHonorRewards"); }
    void InitLabourUnion() override { CallLog::Add("LabourUnionSystem.InitLabourUnion"); }
    // Records the hide when the lobby's flag says the form exists.
    bool HideGuildHome(bool standInExists) override {
        if (standInExists) CallLog::Add("LabourUnionSystem.HideGuildHome");
        return standInExists;
    }
    void SetTipsList() override { CallLog::Add("PopupTipsSystem.SetTipsList"); }
    void ShowGuildInfoForm(engine::Transform* content, std::shared_ptr<GuildInfo> info) override {
        // Stored even when content is null, so nowGuildInfo() returns this guild afterwards; only
        // the log text tells the two cases apart.
        nowGuild = std::move(info);
        CallLog::Add(content ? "UIGuildInfoForm.RefreshGuildInfo" : "UIGuildInfoForm.RefreshGuildInfo (no content)");
    }

    std::shared_ptr<GuildInfo> myGuild;
    std::shared_ptr<GuildInfo> nowGuild;
    std::int64_t showTime = 0;
    bool isShowTip = true;
    bool guildUnlocked = false;
    std::vector<std::string> guildTip;
    std::int32_t guildTranValue = Search;
};

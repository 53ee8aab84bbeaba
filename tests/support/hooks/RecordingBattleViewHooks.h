#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"

// The replay layer as a test stands it in: no list is made, the calls are recorded in CallLog and the
// answers are plain fields the test sets.
class RecordingBattleViewHooks : public BattleViewHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingBattleViewHooks& InSlot() {
        if (auto* installed = dynamic_cast<RecordingBattleViewHooks*>(AppHook<BattleViewHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingBattleViewHooks>();
        AppHook<BattleViewHooks>::Set(made);
        return *made;
    }

    void OpenReplayControl() override { CallLog::Add("UIManager.Open ReplayControl"); }
    bool ReplayExists() override { return replayExists; }
    void ReplayShow(std::int32_t tab) override { CallLog::Add("ReplayControl.Show " + std::to_string(tab)); }
    bool ReplayShowWeek() override { return showWeek; }
    std::optional<std::int32_t> ReplayFightType() override { return fightType; }
    bool IsWatchingReplay() override { return watchingReplay; }

    bool replayExists = false;
    bool showWeek = false;
    bool watchingReplay = false;
    std::optional<std::int32_t> fightType;
};

#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighboursOverHooks.h"

// The lobby's neighbours in tests: the app's calls through the later layers' hooks (which a test fills
// with its doubles), the older link and the task dot a test sets, and the loading tips, the reward popup
// and the achievement tip recorded in CallLog.
class RecordingLobbyNeighbours : public LobbyNeighboursOverHooks {
public:
    LobbyOlderLink* GSLink() override { return gsLink.get(); }
    bool HasAvailableTask() override { return availableTask; }
    void ShowAchievementTip() override { CallLog::Add("TaskSystem.ShowAchievementTip"); }
    void ShowLoadingBattle() override {
        CallLog::Add("MessageTipControl.showLoadingBattle");
        LobbyNeighboursOverHooks::ShowLoadingBattle();
    }
    void EndLoading() override {
        CallLog::Add("MessageTipControl.EndLoading");
        LobbyNeighboursOverHooks::EndLoading();
    }
    void ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) override {
        CallLog::Add("MessageBox.ShowReward");
        LobbyNeighboursOverHooks::ShowReward(rewards, texts, std::move(onOk));
    }

    std::shared_ptr<LobbyOlderLink> gsLink;
    bool availableTask = false;
};

// The test's lobby neighbours: the double the slot holds, or a fresh one installed.
inline RecordingLobbyNeighbours& TestNeighbours() {
    if (auto* installed = dynamic_cast<RecordingLobbyNeighbours*>(AppHook<LobbyNeighbours>::Installed())) {
        return *installed;
    }
    auto neighbours = std::make_shared<RecordingLobbyNeighbours>();
    AppHook<LobbyNeighbours>::Set(neighbours);
    return *neighbours;
}

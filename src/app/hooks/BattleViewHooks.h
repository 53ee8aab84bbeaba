#pragma once

#include <cstdint>
#include <optional>

// What the lobby asks of the battle presentation and replay layer: the replay list and whether a recording
// is being watched. The replay layer implements it.
class BattleViewHooks {
public:
    virtual ~BattleViewHooks() = default;
    // ReplayControl from "Templates/SceneReplay", created once.
    virtual void OpenReplayControl() = 0;
    // ReplayControl.Instance exists; Show(tab) on it.
    virtual bool ReplayExists() = 0;
    virtual void ReplayShow(std::int32_t tab) = 0;
    // ReplayControl.ShowWeek: whether the replay list was not seen yet this server week.
    virtual bool ReplayShowWeek() = 0;
    // ReplayControl.Instance.mFightType: the kind of the list shown last, while the replay list exists;
    // none without the list.
    virtual std::optional<std::int32_t> ReplayFightType() = 0;
    // BattleVideoSystem.BattleVideoInfo is set: the battle about to be entered, or being shown, is a
    // recording.
    virtual bool IsWatchingReplay() = 0;
};

#pragma once

#include <cstdint>
#include <optional>

// What the lobby asks of the battle presentation and replay layer: the replay list. The defaults record each
// call; the replay layer registers the real list.
class BattleViewHooks {
public:
    virtual ~BattleViewHooks() = default;
    // ReplayControl from "Templates/SceneReplay", created once.
    virtual void OpenReplayControl();
    // ReplayControl.Instance exists; Show(tab) on it.
    virtual bool ReplayExists();
    virtual void ReplayShow(std::int32_t tab);
    // ReplayControl.ShowWeek: whether the replay list was not seen yet this server week; default no.
    virtual bool ReplayShowWeek() { return false; }
    // ReplayControl.Instance.mFightType: the kind of the list shown last, while the replay list exists;
    // none without the list.
    virtual std::optional<std::int32_t> ReplayFightType();
    // BattleVideoSystem.BattleVideoInfo is set: the battle about to be entered, or being shown, is a
    // recording; default no.
    virtual bool IsWatchingReplay() { return false; }
};

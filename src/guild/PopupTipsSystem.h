#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "app/core/LogicSystem.h"
#include "protocol/guild/GuildRecords.h"

class UIPopupTipsForm;

// The queues of guild action tips (GameCenter.popupTipsSystem): the player's own actions, other members'
// actions (at most 20, the oldest dropped) and honour rankings. The tips form takes them out one at a time
// on a timer. Main thread only.
class PopupTipsSystem : public LogicSystem {
public:
    static constexpr std::size_t kMaxMemberActions = 20;

    void Initialize() override;
    void UnInitialization() override;

    // Queues an action (none: only starts the tips), then opens the form if needed and starts its routine.
    void SetTipsList(const std::shared_ptr<GuildActionInfo>& info);
    void StartTips();
    void StopTips();

    // Tips switched on (the settings toggle and the stored "guildTip" key).
    static inline bool IsShowTip = true;
    static void ResetStatics() { IsShowTip = true; }

    std::deque<std::shared_ptr<GuildActionInfo>> OwnBehaviorInfoList;
    std::deque<std::shared_ptr<GuildActionInfo>> BehaviorInfoList;
    std::deque<std::shared_ptr<GuildActionInfo>> HonorInfoList;
    // `time` of the last tip shown; older actions are ignored.
    std::int64_t ShowTime = 0;
    std::shared_ptr<UIPopupTipsForm> popupTipsForm;

private:
    void EnsureForm();
    void ClearQueues();
};

/*
 * Stores the server's answers about the weekly match and posts the request for its counts. Only
 * the open-state answer broadcasts an event; the other two just update the fields.
 */
#include "pvp/WeekPVPSystem.h"

#include <algorithm>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
#include "pvp/PvpModeTools.h"

WeekPVPSystem* CurrentWeekSystem() { return GameCenter::System<WeekPVPSystem>(GameCenter::weekPVPSystem); }

void WeekPVPSystem::Update(float delta) { pvpmode::CountDown(OpenTime, delta); }

void WeekPVPSystem::RequestWinTimes() { pvpmode::Send(ReqZhousaiWinTimesMessage()); }

void WeekPVPSystem::onResEnterPvpHandler(const ResEnterPvpMessage& message) {
    IsOpen = message.Result() == 0;
    OpenTime = pvpmode::SecondsUntil(message.EnterTime());
    EventManager::Instance().Broadcast(UIEventDefine::UIWeekPVPRefresh);
}

void WeekPVPSystem::onResZhousaiWinTimesHandler(const ResZhousaiWinTimesMessage& message) {
    Forbidden = message.Forbidden();
    WinCount = message.WinTimes();
    FailCount = message.FailTimes();
}

// NewForbidden is worked out from the old Forbidden and the old Relive, so both must be
// overwritten only after that.
void WeekPVPSystem::onResZhousaiRewardHandler(const ResZhousaiRewardMessage& message) {
    IsWin = message.Win() == 1;
    NewForbidden.clear();
    if (!IsWin) {
        // Against the list from before this battle, so only what this battle eliminated counts.
        for (std::int32_t race : message.Forbidden()) {
            if (std::find(Forbidden.begin(), Forbidden.end(), race) == Forbidden.end()) NewForbidden.push_back(race);
        }
        // With at most one new race, the earlier revival joins the list: going from {1} to {1, 2}
        // with Relive at 4 gives {2, 4}.
        if (NewForbidden.size() <= 1) NewForbidden.push_back(Relive);
    }
    // 10 is kept, 11 and above become -1.
    Relive = message.Relive() < kNoRaceFrom ? message.Relive() : -1;
    Forbidden = message.Forbidden();
    WinCount = message.WinTimes();
    FailCount = message.FailTimes();
    WinReward = message.Rewards();
}

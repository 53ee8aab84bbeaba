/*
 * Logs the replay list calls and answers as if no list existed: ReplayExists() is false and
 * ReplayFightType() has no value.
 */
#include "app/hooks/BattleViewHooks.h"

#include <string>

#include "app/core/CallLog.h"

void BattleViewHooks::OpenReplayControl() { CallLog::Add("UIManager.Open ReplayControl"); }

bool BattleViewHooks::ReplayExists() { return false; }

void BattleViewHooks::ReplayShow(std::int32_t tab) { CallLog::Add("ReplayControl.Show " + std::to_string(tab)); }

std::optional<std::int32_t> BattleViewHooks::ReplayFightType() { return std::nullopt; }

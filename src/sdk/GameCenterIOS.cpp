#include "sdk/GameCenterIOS.h"

#include "foundation/FLogger.h"

// No game centre is reachable here, so each outcome is the failure the real service reports without a
// signed-in player.
void GameCenterIOS::OnStarted() { FLogger::Log("Authenticated failed!"); }

void GameCenterIOS::ReportAchievement(const std::string&, float) { FLogger::Log("Failed to report achievement!"); }

void GameCenterIOS::ReportScore(std::int64_t, const std::string&) { FLogger::Log("Failed to report score!"); }

void GameCenterIOS::ShowAchievementsView() {}

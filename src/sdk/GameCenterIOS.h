#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/objects/Script.h"

// The iOS game centre's reporting. This client has no game centre: the sign-in fails at start and every
// report logs its failure line.
class GameCenterIOS : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "GameCenterIOS";

    void ReportAchievement(const std::string& achievementId, float progress);
    void ReportScore(std::int64_t score, const std::string& leaderboardId);
    void ShowAchievementsView();

    void OnStarted() override;
};

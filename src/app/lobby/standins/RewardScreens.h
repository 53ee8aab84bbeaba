/*
 * Gives the lobby an achievement screen that draws nothing: Show only leaves the entry
 * "AchievementControl.Show" in the call log and in the object's own list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// Stand-ins of the achievement screens that the lobby opens.


class AchievementControl final : public StandinOf<AchievementControl> {
public:
    static constexpr std::string_view kFormName = "AchievementControl";
    static constexpr std::string_view kTypeName = "AchievementControl";
    static constexpr const char* kTemplate = "Templates/SceneAchievement";
    void Show() { Record("Show"); }
};

#pragma once

#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// The honour screen on "Templates/UI/Honor/SceneHonor". It fills itself from the honour answers; the honour
// screen's own work comes with its issue, so for now it only records what the lobby asks of it.
class UIHonorForm final : public StandinOf<UIHonorForm> {
public:
    static constexpr std::string_view kFormName = "UIHonorForm";
    static constexpr std::string_view kTypeName = "UIHonorForm";
    static constexpr const char* kTemplate = "Templates/UI/Honor/SceneHonor";
};

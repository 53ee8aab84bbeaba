/*
 * Adds no behaviour of its own: the form supplies its names and template path, and StandinOf
 * tracks the live instance.
 */
#pragma once

#include <string_view>

#include "app/lobby/standins/StandinScreen.h"

// Stand-in of the account-binding reward form.
class UIEnAccountRewardForm final : public StandinOf<UIEnAccountRewardForm> {
public:
    static constexpr std::string_view kFormName = "UIEnAccountRewardForm";
    static constexpr std::string_view kTypeName = "UIEnAccountRewardForm";
    static constexpr const char* kTemplate = "EN/UIEnAccountRewardForm";
};

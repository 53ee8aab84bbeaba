/*
 * Fixes the shared card page to the week card by handing its base two ids and a text key through
 * the constructor.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rewards/welfare/UIMonthCardOfBoonForm.h"

// The week card's page: buff 5, gift 4.
class UIWeekCardOfBoonForm : public UICardOfBoonPage {
public:
    static constexpr std::string_view kTypeName = "UIWeekCardOfBoonForm";
    static constexpr std::int32_t kBuffId = 5;
    static constexpr std::int32_t kGiftId = 4;
    UIWeekCardOfBoonForm() : UICardOfBoonPage(kBuffId, kGiftId, "brul_周卡剩余时间") {}
};

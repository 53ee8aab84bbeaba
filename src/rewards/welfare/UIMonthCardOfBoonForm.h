#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// What the hub's month-card and week-card pages share: whether the card's buff still runs and for how
// long, the buy button while it does not, and the claim of the day's gift while one is left. Each redraw
// reads the buff and gift maps; the pages keep no state. Main thread only.
class UICardOfBoonPage : public engine::Script {
public:
    // Redraws the page; another page's gift id is ignored.
    void ShowMonthCard(std::int32_t giftId);
    void GetMonthCard();
    void GoMonthCard();

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    // Set in the template; both pages register them first among their fields.
    SCREEN_FIELDS(UICardOfBoonPage,
        (engine::Ref<engine::Text>, MonthCardTipText)
        (engine::Ref<engine::Button>, GoBuyMonthCardBtn)
        (engine::Ref<engine::Button>, GetMonthCardBtn)
        (engine::Ref<engine::SceneObject>, HasGetText))

    // Whether buff `buffId` runs past the server time and whether gift `giftId` has a claim left.
    static bool IsActive(std::int32_t buffId);
    static bool IsClaimable(std::int32_t giftId);

protected:
    UICardOfBoonPage(std::int32_t buffId, std::int32_t giftId, std::string_view statusKey)
        : buffId_(buffId), giftId_(giftId), statusKey_(statusKey) {}
    virtual void Describe() {}

private:
    std::int32_t buffId_;
    std::int32_t giftId_;
    std::string_view statusKey_;
    bool registered_ = false;
};

// The month card's page: buff 4, gift 1, with the card's description.
class UIMonthCardOfBoonForm : public UICardOfBoonPage {
public:
    static constexpr std::string_view kTypeName = "UIMonthCardOfBoonForm";
    static constexpr std::int32_t kBuffId = 4;
    static constexpr std::int32_t kGiftId = 1;
    UIMonthCardOfBoonForm() : UICardOfBoonPage(kBuffId, kGiftId, "brul_月卡剩余时间") {}

    SCREEN_FIELDS_AFTER(UIMonthCardOfBoonForm, UICardOfBoonPage,
        (engine::Ref<engine::Text>, MoonCardText))

protected:
    void Describe() override;
};

void RegisterUIMonthCardOfBoonFormTypes();

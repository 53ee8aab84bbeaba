#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class ResXinghaiEnterInfoMessage;
class UIManagement;

// The star-sea ticket popup of the tournament lobby: keeps the server's entry info for the expedition view
// (clear counts, the run's refresh time), shows today's state and price, and buys the ticket. When the
// player holds a ticket and the lobby asked to enter, it lets the lobby enter at once. Main thread only.
class Purchase : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "Purchase";
    // t_global row of the weekly price steps, and the t_function row of the star sea.
    static constexpr std::int32_t kPriceRow = 84;
    static constexpr std::int32_t kStarSeaFunction = 10;
    static void RegisterTypes();

    SCREEN_PARTS(
        (engine::Text, TextExplain, "TextExplain")
        (engine::Text, TextTips1, "TextTips1")
        (engine::Text, TextTips2, "TextTips2")
        (engine::Text, TextTime, "TextTime")
        (engine::Text, TextNum, "TextNum")
        (engine::Text, FreeTips, "FreeTips")
        (engine::Text, OverTips, "OverTips")
        (engine::Text, OldPrice, "OldPrice")
        (engine::Image, CurrencyIcon, "CurrencyIcon")
        (engine::Button, BuyButton, "BuyButton"))
    std::int32_t NomalCompleteTimes = 0;
    std::int32_t HellCompleteTimes = 0;
    std::int32_t NightmareCompleteTimes = 0;
    std::int32_t CurrencyType = 0;
    std::int32_t CurrencyCount = 0;
    std::int32_t HaveTicket = 0;
    std::int32_t WeekEnterTimes = 0;
    std::int32_t RefreshTime = 0;
    std::int32_t NewbieFreeTimes = 0;
    std::int32_t EnterTimesLimit = 0;
    float CountdownTime = 0;
    engine::Ref<UIManagement> uiment;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float delta) override;

    void SetPurchaseInfo(const ResXinghaiEnterInfoMessage& message);
    void OnBuy();
    void OnShow();
    // The clear counts as the popup and the expedition view show them.
    std::string ExplainText() const;

private:
    // Binds the template's children once; the panel may get this component while it is inactive.
    void Bind();
    bool bound_ = false;
    void ShowCountdown();
    void SetBackAction();
    bool wired_ = false;
};

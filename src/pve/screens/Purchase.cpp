/*
 * Sells an entry ticket for the star sea in a popup fed by a server message. The message fills the
 * counters and texts, and the number of entries this week picks the price step from a
 * configuration row. That step sets the currency and amount which the buy button later checks
 * against the player's holding before it sends the request. A frame step counts the remaining time
 * down between messages. If a ticket is already held and the lobby asked for the popup, the player
 * is sent straight in.
 */
#include "pve/screens/Purchase.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/GameDataEnums.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/HeartSystem.h"
#include "net/Networker.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/screens/ViewTools.h"
#include "pvp/screens/SceneTournament.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

using namespace pveviewtools;

namespace purchasedetail {

// These ids are compared with the first number of a price step, which is also cast to RewardType
// for the icon, so the two numberings have to agree.
constexpr std::int32_t kGold = 0;
constexpr std::int32_t kDust = 1;
constexpr std::int32_t kDiamonds = 13;

// Without a heart system the time is 0, and the countdown then starts from the full RefreshTime.
std::int32_t ServerNow() { return GameCenter::heartSystem ? GameCenter::heartSystem->ServerTime() : 0; }

// The player's holding of a priced currency; none for a currency the popup does not check.
std::optional<std::int32_t> Held(std::int32_t currency) {
    // Missing player data counts as holding 0, which makes a checked currency too short. That
    // differs from none, which switches the check off.
    const PlayerDataInfo* data = Player::PlayerData.get();
    switch (currency) {
        case kGold: return data != nullptr ? data->Gold : 0;
        case kDust: return data != nullptr ? data->Dust : 0;
        case kDiamonds: return data != nullptr ? data->Diamonds : 0;
        default: return std::nullopt;
    }
}

// The default text is the one for diamonds. OnBuy asks only when Held returned a value, so a
// currency outside the three does not get here.
const char* ShortOfKey(std::int32_t currency) {
    switch (currency) {
        case kGold: return "brul_您的金币不足，无法购买";
        case kDust: return "brul_您的粉尘不足，无法购买";
        default: return "brul_您的钻石不足，无法购买";
    }
}

// Table cells may hold a number as such or as text, and both are accepted.
std::optional<std::int32_t> DecimalOf(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<std::int32_t>();
    if (!v.is_string()) return std::nullopt;
    const std::string s = v.get<std::string>();
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole text must be consumed: "13" gives 13, while "13a" and "" give none.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return n;
}

// The weekly price steps of the table row: none without the row or when its text is not a list.
std::optional<nlohmann::json> PriceSteps() {
    const auto row = SrcFactory::t_globalContainer ? SrcFactory::t_globalContainer->GetBean(Purchase::kPriceRow) : nullptr;
    if (!row) return std::nullopt;
    // The cell text is normalized before it is parsed, and anything but an array is logged and
    // treated like a missing row.
    nlohmann::json steps = engine::safejson::Read(NormalizeListCell(row->StringValue()), "Purchase price steps");
    if (!steps.is_array()) {
        FLogger::LogWarning("Purchase: the price steps are not a list: " + row->StringValue());
        return std::nullopt;
    }
    return steps;
}

}  // namespace purchasedetail

using namespace purchasedetail;

void Purchase::OnCreated() { Bind(); }

// Reached from OnCreated, OnStarted and SetPurchaseInfo, so the parts are found by whichever runs
// first; a message can arrive while the popup is still hidden. The flag keeps the search to one
// run.
void Purchase::Bind() {
    if (bound_) return;
    bound_ = true;
    const engine::SceneObject* root = Owner();
    FindParts(root);
}

void Purchase::OnStarted() {
    Bind();
    // A second listener on the button would send two ticket requests for one click.
    if (wired_) return;
    wired_ = true;
    if (engine::Button* b = BuyButton.TryGet()) Own(b->onClick.AddListener(Callback<>(engine::Ref<Purchase>(this), &Purchase::OnBuy)));
    SetBackAction();
}

// Has to run again at each reopening, because OnShow clears the callback when it closes the popup.
void Purchase::SetBackAction() {
    UIManagement* entry = UIManagementOf(Owner());
    uiment = engine::Ref<UIManagement>(entry);
    if (entry != nullptr) entry->callback = Callback<>(engine::Ref<Purchase>(this), &Purchase::OnShow);
}

std::string Purchase::ExplainText() const {
    return LanguageTool::GetTextByKey("brul_个人荣誉蔚蓝星海") + ": " + std::to_string(NomalCompleteTimes) + " " +
           LanguageTool::GetTextByKey("brul_个人荣誉噩梦星海") + ": " + std::to_string(NightmareCompleteTimes) + " " +
           LanguageTool::GetTextByKey("brul_个人荣誉地狱星海") + ": " + std::to_string(HellCompleteTimes);
}

void Purchase::ShowCountdown() {
    // The cast drops the fraction, so 59.9 seconds left are shown as 59.
    SetText(TextTime, LanguageTool::GetTextByKey("brul_今日剩余挑战时间") + UITool::dateTime(static_cast<std::int64_t>(CountdownTime)));
}

// Goes from the general to the specific and returns early where data is missing: counters,
// opening, texts, then the price. The fields stay set afterwards, and OnFrame and OnBuy work from
// them.
void Purchase::SetPurchaseInfo(const ResXinghaiEnterInfoMessage& m) {
    Bind();
    HaveTicket = m.HaveTicket();
    RefreshTime = m.RefreshTime();
    NomalCompleteTimes = m.NomalCompleteTimes();
    NightmareCompleteTimes = m.NightmareCompleteTimes();
    HellCompleteTimes = m.HellCompleteTimes();
    WeekEnterTimes = m.WeekEnterTimes();
    NewbieFreeTimes = m.NewbieFreeTimes();
    // Sent after all the fields are copied, so a listener that reads them gets the new values.
    EventManager::Instance().Broadcast(UIEventDefine::UIStarPurchase);

    SceneTournament* lobby = SceneTournament::_instance.TryGet();
    // Only a popup the lobby asked for may open itself or enter the star sea; an unasked message
    // still updates the fields and texts.
    const bool asked = lobby != nullptr && lobby->IsPurchaseShow;
    if (HaveTicket == 1 && asked) {
        lobby->SendEnterStarSea();
        return;
    }
    if (asked && !Owner()->ActiveSelf()) {
        Owner()->SetActive(true);
        SetBackAction();
    }
    SetText(TextExplain, ExplainText());
    static constexpr const char* kDifficultyKeys[] = {"brul_个人荣誉蔚蓝星海", "brul_个人荣誉噩梦星海", "brul_个人荣誉地狱星海"};
    const std::int32_t difficulty = m.Difficulty();
    // A difficulty outside 0 to 2 leaves the name empty and keeps the index within the key table.
    const std::string name =
        difficulty >= 0 && difficulty <= 2 ? LanguageTool::GetTextByKey(kDifficultyKeys[difficulty]) : std::string();
    SetText(TextTips1, LanguageTool::GetTextByKey("brul_当前处于") + UITool::AddColor("BD482E", name));
    // Shown once without the count, so the line has its label even when the price steps cannot be
    // read. The count is appended to the same string later.
    std::string weekly = UITool::AddColor("6E522AFF", LanguageTool::GetTextByKey("brul_本周挑战次数"));
    SetText(TextTips2, weekly);
    // The newcomer's free entries go before the weekly free one, so only one of the two hints is
    // shown.
    if (NewbieFreeTimes >= 1) {
        Show(FreeTips, true);
        SetText(FreeTips, LanguageTool::GetTextByKey("brul_星海新手祝福", NewbieFreeTimes));
    } else if (WeekEnterTimes < 1) {
        Show(FreeTips, true);
        SetText(FreeTips, LanguageTool::GetTextByKey("brul_每周第1次挑战免费"));
    } else {
        Show(FreeTips, false);
    }
    CountdownTime = static_cast<float>(RefreshTime - ServerNow());
    ShowCountdown();

    const auto steps = PriceSteps();
    if (!steps) return;
    // The list has one step per entry, so its length is the weekly limit. With 5 steps and 2
    // entries made, the text says (3/5) and the price comes from index 2.
    EnterTimesLimit = static_cast<std::int32_t>(steps->size());
    if (WeekEnterTimes >= EnterTimesLimit) {
        weekly += UITool::AddColor("BD482E", Format("({0}/{1})", 0, EnterTimesLimit));
    } else {
        weekly += UITool::AddColor("14831EFF", Format("({0}/{1})", EnterTimesLimit - WeekEnterTimes, EnterTimesLimit));
    }
    SetText(TextTips2, weekly);
    engine::Transform* button = BuyButton.TryGet() ? BuyButton->Owner()->GetTransform() : nullptr;
    // Also guards the index below, for negative counts as well. The button is hidden by a zero
    // scale, which the last line of this method undoes once an entry is available again.
    if (WeekEnterTimes < 0 || WeekEnterTimes >= EnterTimesLimit) {
        if (button != nullptr) button->SetLocalScale({0, 0, 0});
        Show(OverTips, true);
        SetText(OverTips, UITool::AddColor("FF0000FF", LanguageTool::GetTextByKey("brul_挑战次数已达上限")));
        return;
    }
    const nlohmann::json& step = (*steps)[static_cast<std::size_t>(WeekEnterTimes)];
    // Both numbers must be readable before either field changes, so CurrencyType and CurrencyCount
    // belong to the same step.
    const auto currency = step.is_array() && step.size() >= 2 ? DecimalOf(step[0]) : std::nullopt;
    const auto count = step.is_array() && step.size() >= 2 ? DecimalOf(step[1]) : std::nullopt;
    if (!currency || !count) {
        FLogger::LogWarning("Purchase: price step " + std::to_string(WeekEnterTimes) + " is not [currency, amount]");
        return;
    }
    CurrencyType = *currency;
    CurrencyCount = *count;
    if (engine::Image* icon = CurrencyIcon.TryGet()) icon->SetSprite(UITool::GetSmallRewardIcon(static_cast<RewardType>(CurrencyType)));
    const auto held = Held(CurrencyType);
    // A currency that Held does not check is shown as affordable, and OnBuy lets it through in the
    // same way.
    const bool affordable = !held || *held >= CurrencyCount;
    const std::string price =
        Format(affordable ? "<Color=#FFFFFFFF>{0}</Color> " : "<Color=#FF7A7AFF>{0}</Color> ", CurrencyCount);
    if (NewbieFreeTimes < 1) {
        Show(OldPrice, false);
        SetText(TextNum, price);
    } else {
        // With a newcomer's free entry the price shown is 0. The regular price appears beside it
        // only from the second entry of the week on.
        std::string free = Format(" <Color=#FFFFFFFF>{0}</Color> ", 0);
        if (WeekEnterTimes < 1) {
            Show(OldPrice, false);
            free += " ";
        } else {
            SetText(OldPrice, " " + price);
            Show(OldPrice, true);
        }
        SetText(TextNum, free);
    }
    Show(OverTips, false);
    if (button != nullptr) button->SetLocalScale({1, 1, 1});
}

void Purchase::OnFrame(float delta) {
    // Time runs only while the popup is visible and no ticket is held. Time spent hidden is not
    // deducted; the next message sets the countdown anew from the server time.
    if (!Player::IsFunctionUnlocked(kStarSeaFunction) || !Owner()->ActiveInHierarchy() || HaveTicket != 0 || RefreshTime <= 0)
        return;
    if (CountdownTime > 0) CountdownTime -= delta;
    // The last step usually overshoots, such as 0.01 - 0.03 = -0.02, and a refresh time already
    // past starts below zero; both end at 0.
    if (CountdownTime < 0) CountdownTime = 0;
    ShowCountdown();
}

void Purchase::OnBuy() {
    const auto held = Held(CurrencyType);
    // A newcomer's free entry skips the holding check, since nothing is to be paid.
    if (held && *held < CurrencyCount && NewbieFreeTimes <= 0) {
        MessageBox::ShowMessage("brul_提示", ShortOfKey(CurrencyType), false, MessageBoxButtonChoice::Ok);
        return;
    }
    ReqBuyXinghaiTicketMessage request;
    Networker::Instance().SendMessage(request, request.GetId());
    // Hides at once without waiting for the answer; the next info message reopens the popup if the
    // lobby still asks for it.
    Owner()->SetActive(false);
}

// Despite its name this closes the popup: it is the back action set by SetBackAction, and it
// removes itself so that a later back press does not land here while the popup is hidden.
void Purchase::OnShow() {
    Owner()->SetActive(false);
    if (UIManagement* entry = uiment.TryGet()) entry->callback = {};
}

void Purchase::RegisterTypes() {
    SCREEN_TYPE(Purchase) SCREEN_METHODS(Purchase, OnBuy, OnShow);
}

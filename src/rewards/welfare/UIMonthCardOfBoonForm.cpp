/*
 * Draws the hub's month-card and week-card pages from the player's buff and gift maps and sends
 * their claims. Starting a page wires its buttons and subscribes it to the gift refresh; being
 * enabled and that event both end in ShowMonthCard, which calls the page's Describe and then
 * chooses between buy, claim and already claimed. A claim only sends a request, so the page
 * changes when the refresh event comes back with its gift id.
 */
#include "rewards/welfare/UIMonthCardOfBoonForm.h"

#include <exception>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/PlayerRulesHooks.h"
#include "config/BeanExcel.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/gift/GiftMessages.h"
#include "rewards/RewardsServices.h"
#include "rewards/welfare/UIBoonForm.h"
#include "rewards/welfare/UIWeekCardOfBoonForm.h"
#include "rewards/welfare/WelfareLayout.h"
#include "ui/lang/LanguageTool.h"

namespace uimonthcardofboonform_detail {

// The second value of pair `index` of a JSON array of pairs; 0 when the text, the pair or the value is
// missing.
std::int32_t PairValue(const std::vector<std::vector<std::int32_t>>& pairs, std::size_t index) {
    // The size checks come before the reads and stop at the first failure. For [[1,7],[3,20]]
    // index 1 gives 20 and index 2 gives 0.
    return index < pairs.size() && pairs[index].size() >= 2 ? pairs[index][1] : 0;
}

// Text that does not parse makes the parser throw; that becomes 0, so a bad table cell cannot stop
// the page from drawing. "[[13,300]]" at index 0 gives 300.
std::int32_t PairValue(const std::string& text, std::size_t index) {
    try {
        return PairValue(BeanExcel::ParseJsonLists(text), index);
    } catch (const std::exception&) {
        return 0;
    }
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) { welfarelayout::Show(button, shown); }

}  // namespace uimonthcardofboonform_detail

// Compares with the server's time, not the device clock, and strictly: a buff whose limit equals
// the current second has ended. A missing or null entry counts as inactive.
bool UICardOfBoonPage::IsActive(std::int32_t buffId) {
    const auto& buffs = AppHook<PlayerRulesHooks>::Current().BuffMap();
    if (!buffs.ContainsKey(buffId)) return false;
    const auto& buff = buffs[buffId];
    return buff && buff->Limit() > ServerTime();
}

// With a total of 1, 0 draws leave a claim and 1 draw leaves none. A gift not in the map cannot be
// claimed.
bool UICardOfBoonPage::IsClaimable(std::int32_t giftId) {
    const auto& gifts = AppHook<RewardsServices>::Current().MapGifts();
    if (!gifts.ContainsKey(giftId)) return false;
    const auto& gift = gifts[giftId];
    return gift && gift->DrawNum() < gift->TotalNum();
}

void UICardOfBoonPage::OnStarted() {
    engine::Ref<UICardOfBoonPage> self(this);
    if (engine::Button* b = GoBuyMonthCardBtn.TryGet()) {
        b->onClick.AddListener(Callback<>(self, &UICardOfBoonPage::GoMonthCard)).Release();
    }
    if (engine::Button* b = GetMonthCardBtn.TryGet()) {
        b->onClick.AddListener(Callback<>(self, &UICardOfBoonPage::GetMonthCard)).Release();
    }
    // The event reaches both card pages with the id of the refreshed gift; ShowMonthCard drops the
    // one that is not its own.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::GetMonthCardRefresh,
                                                 Callback<std::int32_t>(self, &UICardOfBoonPage::ShowMonthCard));
    // A page destroyed before it ever started has nothing to unsubscribe.
    registered_ = true;
}

// Passes its own id, so the filter lets it through. The buff may have run out while the page was
// hidden.
void UICardOfBoonPage::OnEnabled() { ShowMonthCard(giftId_); }

void UICardOfBoonPage::OnDestroyed() {
    // The event manager can be gone already when the game shuts down.
    if (!registered_ || !EventManager::HasInstance()) return;
    // The callback is built anew, so removal relies on two callbacks with the same object and
    // method being equal.
    EventManager::Instance().UnRegisterEventHandle(
        UIEventDefine::GetMonthCardRefresh, Callback<std::int32_t>(engine::Ref<UICardOfBoonPage>(this), &UICardOfBoonPage::ShowMonthCard));
}

// Exactly one of three controls is left on: buy without a running buff, claim with a buff and a
// draw left, or the claimed mark with a buff and no draw left.
void UICardOfBoonPage::ShowMonthCard(std::int32_t giftId) {
    using namespace uimonthcardofboonform_detail;
    if (giftId != giftId_) return;
    Describe();
    const bool active = IsActive(buffId_);
    if (active) {
        // No check is needed here, because IsActive has just found a non-null entry under this
        // key.
        const auto& buff = AppHook<PlayerRulesHooks>::Current().BuffMap()[buffId_];
        welfarelayout::SetText(MonthCardTipText,
                               LanguageTool::GetTextByKey(statusKey_) + TimeUtils::SplitTimeHour(buff->Limit()));
    } else {
        welfarelayout::SetText(MonthCardTipText, LanguageTool::GetTextByKey("brul_未激活"));
    }
    ShowButton(GoBuyMonthCardBtn, !active);
    const bool claimable = IsClaimable(giftId_);
    // Sent on each redraw that finds a claim, not only the first, so listeners must cope with
    // repeats.
    if (active && claimable) EventManager::Instance().Broadcast(UIEventDefine::Boon_Tip);
    ShowButton(GetMonthCardBtn, active && claimable);
    welfarelayout::Show(HasGetText, active && !claimable);
}

void UICardOfBoonPage::GetMonthCard() {
    ReqGiftRewardMessage request;
    request.GiftId(giftId_);
    Networker::Instance().SendMessage(request, ReqGiftRewardMessage::ID);
}

void UICardOfBoonPage::GoMonthCard() {
    if (UIBoonForm* hub = UIBoonForm::Current()) welfarelayout::Show(hub->BoonMainFace, false);
    engine::Transform* window = Owner()->GetTransform();
    // Climbs to the third ancestor, which ties this to the template's nesting. With fewer levels
    // above the page, nothing is hidden.
    for (int i = 0; i < 3 && window != nullptr; ++i) window = window->Parent();
    if (window != nullptr) window->Owner()->SetActive(false);
    AppHook<RewardsServices>::Current().ShopShow(ShopHooks::BlessShop);
    if (LobbyView* lobby = LobbyView::Current()) lobby->ShowMainUIAnima(true);
}

void UIMonthCardOfBoonForm::Describe() {
    using namespace uimonthcardofboonform_detail;
    const auto& buffs = SrcFactory::t_toolsbufContainer;
    const auto& gifts = SrcFactory::t_giftsContainer;
    // A missing table and a missing row both end as null, and the values below then fall back to
    // 0.
    const auto buff = buffs ? buffs->GetBean(kBuffId) : nullptr;
    const auto gift = gifts ? gifts->GetBean(kGiftId) : nullptr;
    // BuffTime is in minutes and 1440 make a day. The division drops the rest: 43200 gives 30
    // days, 1439 gives 0.
    const std::int32_t days = buff ? buff->BuffTime() / 1440 : 0;
    const std::int32_t giftValue = gift ? PairValue(gift->Gifts(), 0) : 0;
    const std::int32_t first = buff ? PairValue(buff->BuffEffectList(), 0) : 0;
    const std::int32_t second = buff ? PairValue(buff->BuffEffectList(), 1) : 0;
    // The order of the arguments is fixed by the placeholders {0} to {3} in the translated text.
    welfarelayout::SetText(MoonCardText, LanguageTool::GetTextByKey("brul_福利界面_月卡描述", days, giftValue, first, second));
}

// Registers the week card's page as well, so that page needs no call of its own.
void RegisterUIMonthCardOfBoonFormTypes() {
    SCREEN_TYPE(UIMonthCardOfBoonForm);
    SCREEN_TYPE(UIWeekCardOfBoonForm);
}

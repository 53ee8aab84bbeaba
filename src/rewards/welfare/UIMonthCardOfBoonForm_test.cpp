/*
 * Runs the month-card and week-card pages inside the real hub template and checks their three
 * states, the refresh event, the month description and the two buttons. SetUp shows each page
 * once, because a page connects its buttons and its refresh listener only when it starts. Tests
 * then change the buff and gift data, which does not redraw anything by itself, and trigger the
 * redraw by calling ShowMonthCard or broadcasting the refresh.
 */
#include "rewards/welfare/UIMonthCardOfBoonForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "config/tables/GiftTables.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/gift/GiftMessages.h"
#include "rewards/RewardsServices.h"
#include "rewards/welfare/BuffSystem.h"
#include "rewards/welfare/UIWeekCardOfBoonForm.h"
#include "shop/stores/GiftSystem.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/rewards/signin/SignTestSupport.h"

namespace UIMonthCardOfBoonForm_test {

// Takes the place of the shop and keeps the types it was asked to show, so no shop page has to
// open.
class RecordingShop : public RecordingShopHooks {
public:
    void Show(std::int32_t type) override { shown.push_back(type); }
    std::vector<std::int32_t> shown;
};

class CardPagesTest : public signtest::SignTest {
protected:
    void SetUp() override {
        SignTest::SetUp();
        // Both systems must exist before the hub is built, since the pages read their maps as soon
        // as they are enabled.
        GameCenter::buffSystem = std::make_unique<BuffSystem>();
        GameCenter::giftSystem = std::make_unique<GiftSystem>();
        // The text for an inactive card has no entry here, so its key comes back unchanged; the
        // status check below relies on that.
        uitest::LoadLanguageTable({{.key = "brul_福利界面_月卡描述", .cn = "{0}d {1} {2} {3}", .en = "{0}d {1} {2} {3}"},
                                   {.key = "brul_月卡剩余时间", .cn = "Month ", .en = "Month "},
                                   {.key = "brul_周卡剩余时间", .cn = "Week ", .en = "Week "}});
        LanguageTool::LoadingLanguage();
        Rounds({GoldWeek()});
        hub = welfaretest::FromTemplate<UIBoonForm>("UI/UIBoonForm");
        ASSERT_NE(hub, nullptr);
        // The pages are found by their place in the hub's face list: 0 is the week card and 3 the
        // month card.
        week = hub->_BoonFace[0]->GetComponent<UIWeekCardOfBoonForm>();
        month = hub->_BoonFace[3]->GetComponent<UIMonthCardOfBoonForm>();
        ASSERT_NE(week, nullptr);
        ASSERT_NE(month, nullptr);
        // Each page starts the first time it is shown.
        hub->Show(3);
        // Starting happens in a frame, not inside Show. Without this frame the month page would
        // miss the refresh events and its buttons would do nothing.
        Frames(1);
        hub->Show(0);
        Frames(1);
    }
    void TearDown() override {
        GameCenter::buffSystem.reset();
        GameCenter::giftSystem.reset();
        SignTest::TearDown();
    }
    // `limit` is an absolute server time, so callers add their offset to kNow.
    static void Buff(std::int32_t id, std::int32_t limit) {
        auto buff = std::make_shared<BuffInfo>();
        buff->BuffId(id);
        buff->Limit(limit);
        CurrentBuffSystem()->GetBuffSystem(buff);
    }
    // Writes the map directly and sends no refresh, so a page keeps its old look until it is
    // redrawn.
    static void Gift(std::int32_t id, std::int32_t draws, std::int32_t total) {
        auto gift = std::make_shared<GiftInfo>();
        gift->GiftId(id);
        gift->DrawNum(draws);
        gift->TotalNum(total);
        GameCenter::System<GiftSystem>(GameCenter::giftSystem)->MapGifts.SetItem(id, gift);
    }
    // Looks only at the button's own flag. The month page can be checked this way while the hub is
    // showing the week page.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->Owner()->ActiveSelf(); }

    UIWeekCardOfBoonForm* week = nullptr;
    UIMonthCardOfBoonForm* month = nullptr;
};

// Activity and the claim state of a card page, by the buff's end and the gift's draws.
TEST_F(CardPagesTest, TheCardPagesShowActivityAndTheClaimState) {
    std::int32_t boonTips = 0;
    // Holds a reference to the local counter, so it must be unregistered before the test returns.
    Callback<> counter([&boonTips] { ++boonTips; });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::Boon_Tip, counter);
    const struct {
        const char* name;
        std::int32_t limit;  // relative to the server time; none when no buff
        bool hasBuff;
        std::int32_t draws, total;
        bool active, claim, taken;
    } cases[] = {
        {"no buff", 0, false, 0, 1, false, false, false},
        {"ends now", 0, true, 0, 1, false, false, false},
        {"ended", -5, true, 0, 1, false, false, false},
        {"active, claimed", 3600, true, 1, 1, true, false, true},
        {"active, claimable", 3600, true, 0, 1, true, true, false},
    };
    for (UICardOfBoonPage* page : std::vector<UICardOfBoonPage*>{week, month}) {
        const bool isWeek = page == week;
        const std::int32_t buffId = isWeek ? UIWeekCardOfBoonForm::kBuffId : UIMonthCardOfBoonForm::kBuffId;
        const std::int32_t giftId = isWeek ? UIWeekCardOfBoonForm::kGiftId : UIMonthCardOfBoonForm::kGiftId;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (isWeek ? "week " : "month ") << c.name);
            // The buff of the previous case would otherwise still be there when a case expects
            // none.
            CurrentBuffSystem()->RemoveBuff(buffId);
            // For "ends now" the limit equals kNow, and the strict comparison must already treat
            // it as ended.
            if (c.hasBuff) Buff(buffId, kNow + c.limit);
            Gift(giftId, c.draws, c.total);
            // Cleared just before the redraw, so the count covers this one call.
            boonTips = 0;
            page->ShowMonthCard(giftId);
            EXPECT_EQ(Shown(page->GoBuyMonthCardBtn), !c.active);
            EXPECT_EQ(Shown(page->GetMonthCardBtn), c.claim);
            EXPECT_EQ(page->HasGetText->ActiveSelf(), c.taken);
            EXPECT_EQ(boonTips, c.claim ? 1 : 0);
            const std::string status = page->MonthCardTipText->GetText();
            if (c.active) {
                // Searching backwards from position 0 matches only at the start. The remaining
                // time after the prefix is left unchecked.
                EXPECT_EQ(status.rfind(isWeek ? "Week " : "Month ", 0), 0u) << status;
            } else {
                EXPECT_EQ(status, "brul_未激活");
            }
        }
    }
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::Boon_Tip, counter);
}

TEST_F(CardPagesTest, AGiftRefreshRedrawsOnlyThePageOfThatGift) {
    Buff(UIWeekCardOfBoonForm::kBuffId, kNow + 100);
    Buff(UIMonthCardOfBoonForm::kBuffId, kNow + 100);
    Gift(1, 0, 1);
    Gift(4, 0, 1);
    // The first draw is asked for by hand, because setting the buffs and gifts told the pages
    // nothing.
    week->ShowMonthCard(4);
    month->ShowMonthCard(1);
    ASSERT_TRUE(Shown(week->GetMonthCardBtn));
    ASSERT_TRUE(Shown(month->GetMonthCardBtn));
    // Both claims are now used up in the data, but each page still shows its button until its own
    // gift id is broadcast.
    Gift(1, 1, 1);
    Gift(4, 1, 1);
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, std::int32_t{4});
    EXPECT_FALSE(Shown(week->GetMonthCardBtn));
    EXPECT_TRUE(Shown(month->GetMonthCardBtn)) << "the month page ignores gift 4";
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, std::int32_t{1});
    EXPECT_FALSE(Shown(month->GetMonthCardBtn));
}

TEST_F(CardPagesTest, TheMonthDescriptionReadsItsRowsAndShowsMissingValuesAsZero) {
    // 43200 minutes are 30 days; the two effect pairs give 7 and 20.
    playertest::ToolsBuff(4, 1, 43200, {{1, 7}, {3, 20}});
    auto gifts = playertest::Table(SrcFactory::t_giftsContainer);
    auto gift = std::make_shared<T_giftsBean>();
    gift->SetId(1);
    // Of the pair only the second value, 300, reaches the text.
    gift->SetGifts("[[13,300]]");
    gifts->Put(gift);
    month->ShowMonthCard(1);
    EXPECT_EQ(month->MoonCardText->GetText(), "30d 300 7 20");
    // Drops the gift row too, so its value falls back to 0.
    SrcFactory::Reset();
    // One minute short of a day gives 0 days, and the missing second pair gives 0.
    playertest::ToolsBuff(4, 1, 1439, {{1, 7}});
    month->ShowMonthCard(1);
    EXPECT_EQ(month->MoonCardText->GetText(), "0d 0 7 0");
}

TEST_F(CardPagesTest, ClaimAndBuyButtonsSendTheGiftAndOpenTheBlessShop) {
    Buff(UIWeekCardOfBoonForm::kBuffId, kNow + 100);
    Gift(4, 0, 1);
    week->ShowMonthCard(4);
    // Goes through the listener added when the page started, so it tests the wiring as well as the
    // request.
    week->GetMonthCardBtn->onClick.Invoke();
    // The month card has no buff in this test, yet the request is sent: GetMonthCard checks
    // nothing and leaves the decision to the server.
    month->GetMonthCard();
    const auto claims = sent->Of<ReqGiftRewardMessage>();
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].GiftId(), 4);
    EXPECT_EQ(claims[1].GiftId(), 1);
    auto shop = std::make_shared<RecordingShop>();
    // The hook is global, so it is reset below and later tests do not reach this recorder.
    AppHook<ShopHooks>::Set(shop);
    hub->Show(0);
    month->GoBuyMonthCardBtn->onClick.Invoke();
    EXPECT_EQ(shop->shown, std::vector<std::int32_t>{ShopHooks::BlessShop});
    AppHook<ShopHooks>::Reset();
    // Buying also hides the hub's main face, so it does not stay up with the shop.
    EXPECT_FALSE(hub->BoonMainFace->ActiveSelf());
}

}  // namespace UIMonthCardOfBoonForm_test

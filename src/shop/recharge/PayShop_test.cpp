/*
 * Runs the recharge shops against rows made in memory and checks what the player would see: pages,
 * tile order, prices and the popups after a purchase. A test first puts its goods rows in, then
 * brings up a shop either through the hub or alone from its template, since the pages are built
 * once at the shop's start. Purchase results go in as broadcast events, as an open shop receives
 * them, and the popups that follow are read from a recorder whose stored callbacks the tests call
 * by hand. The hub, the purchase state and the recorded popups are shared, so the table-driven
 * tests reset between cases.
 */
#include "shop/recharge/PayShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "protocol/recharge/RechargeMessages.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/recharge/RechargeTestSupport.h"

namespace PayShop_test {

using RechargeGoods::Special;
using shopscreentest::Shown;
using shopscreentest::TextOf;

// Builds a purchase result for a goods id. The rewards are shared pointers, so a test can later
// check that a popup carries the very objects it granted and not just equal ones.
std::shared_ptr<const ResRechargeMessage> Grant(const std::string& goodsId, std::vector<std::shared_ptr<Reward>> rewards = {}) {
    auto msg = std::make_shared<ResRechargeMessage>();
    msg->GoodsId(goodsId);
    msg->Rewards(std::move(rewards));
    return msg;
}

// Brings up a shop in two ways: Open goes through the hub and its singleton slot, while Standalone
// makes separate shops that can be destroyed within a test. Goods meant to appear as tiles must
// exist before either is called.
class PayShopTest : public rechargetest::RechargeTest {
protected:
    // The hub on its diamond section under the Google Play channel, its shop started.
    PayShop& Open() {
        // A fatal ASSERT_ needs a function that returns void, so the checks in this helper and the
        // next are EXPECT_: they record a failure and carry on.
        hub = ShopControl::Instance();
        EXPECT_NE(hub, nullptr);
        hub->Show(4);
        // The frame lets the shop start; its tiles and pages come from that start, not from Show
        // itself.
        Frames(1);
        EXPECT_TRUE(PayShop::Instance);
        return *PayShop::Instance.Get();
    }

    // A shop made from its own template, started, apart from the hub.
    PayShop& Standalone() {
        engine::SceneObject* made = UITool::CreateObject(AssetLoader::Load<engine::Template>("Templates/UI/Shop/PayShop"));
        EXPECT_NE(made, nullptr);
        Frames(1);
        shops.push_back(made);
        return *made->GetComponent<PayShop>();
    }

    // Row i gets shop order i, so the display order is the reverse of the creation order: with 7
    // rows, gem_6 comes first and gem_0 last.
    void Rows(int n) {
        for (int i = 0; i < n; ++i) Gem("com.quorvan.galdrenvoke.gem_" + std::to_string(i), "gem", 4, i);
    }

    // Counts by parent transform, so a tile hung under the wrong page is noticed even when the
    // total is right. The page must be below PayTranList.size(), and a reference with no tile
    // behind it is not counted.
    static std::size_t TilesOnPage(const PayShop& shop, std::size_t page) {
        std::size_t n = 0;
        for (const auto& ref : shop.payItemList) {
            const PayItem* tile = ref.TryGet();
            if (tile != nullptr && tile->Owner()->GetTransform()->Parent() == shop.PayTranList[page].TryGet()) ++n;
        }
        return n;
    }

    // One press and release of the primary pointer, `dx` pixels apart.
    void Swipe(float dx) {
        // Press and release each get their own frame because the swipe test runs once per frame;
        // without the frame in between it would never see the button down. A negative dx drags to
        // the left, which turns to the next page.
        engine::Input::InjectMousePosition({800, 300});
        engine::Input::InjectMouseButton(0, true);
        Frames(1);
        engine::Input::InjectMousePosition({800 + dx, 300});
        engine::Input::InjectMouseButton(0, false);
        Frames(1);
    }

    // The checks follow this call directly, with no frame in between, so the shop has to react
    // within the broadcast.
    static void Broadcast(const std::shared_ptr<const ResRechargeMessage>& msg, std::int32_t shopType) {
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_ResRecharge, msg, shopType);
    }

public:
    // Set by the tests that go through the hub and null in those that use Standalone. It is public
    // because the case lambdas reach it through a PayShopTest reference, which a derived test
    // class may not do with a protected member.
    ShopControl* hub = nullptr;
    std::vector<engine::SceneObject*> shops;
};

// Covers a single partly filled page, a partly filled second page and an exact multiple of the
// page size, and in each case turning past both ends.
TEST_F(PayShopTest, PagesOfAHundredTiles) {
    struct Case {
        int rows;
        std::vector<std::size_t> pages;
        bool preAfterNext, nextAfterNext;
        std::int32_t pageAfterNext;
    };
    // 200 rows must give two full pages and no empty third; 7 rows leave NextOnClick nowhere to
    // go, so the page stays 0.
    const std::vector<Case> cases = {
        {7, {7}, false, false, 0},
        {150, {100, 50}, true, false, 1},
        {200, {100, 100}, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Rows(c.rows);
        PayShop& shop = Standalone();
        // Fatal, because the loop below indexes PayTranList by the expected page count.
        ASSERT_EQ(shop.PayTranList.size(), c.pages.size());
        EXPECT_EQ(shop.m_maxPage, static_cast<std::int32_t>(c.pages.size()));
        for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(TilesOnPage(shop, p), c.pages[p]);
        EXPECT_FALSE(Shown(shop.PreTip));
        EXPECT_EQ(Shown(shop.NextTip), c.pages.size() > 1);
        // The larger shopOrder first.
        EXPECT_EQ(shop.payItemList[0]->configCache->ShopOrder(), c.rows - 1);
        shop.NextOnClick();
        EXPECT_EQ(shop.m_pageIndex, c.pageAfterNext);
        EXPECT_EQ(Shown(shop.PreTip), c.preAfterNext);
        EXPECT_EQ(Shown(shop.NextTip), c.nextAfterNext);
        // The strip moves left by one page width per page: page 1 puts it at -1220, page 0 at 0.
        EXPECT_EQ(shop.PackTrans->LocalPosition().x, -RechargePages::kPageWidth * static_cast<float>(c.pageAfterNext));
        // The second call comes when page 0 is already shown at the latest, and must not take the
        // index to -1.
        shop.PreOnClick();
        shop.PreOnClick();
        EXPECT_EQ(shop.m_pageIndex, 0);
        // A swipe on a single page changes nothing.
        if (c.pages.size() == 1) {
            Swipe(-500);
            EXPECT_EQ(shop.m_pageIndex, 0);
        }
        // The next case reuses the ids from gem_0 on, so this shop is gone before the shared state
        // is reset.
        engine::SceneObject::Destroy(shop.Owner());
        Frames(1);
        Reset();
    }
}

TEST_F(PayShopTest, ASwipeMustBeLongerThanATwentiethOfTheScreen) {
    engine::Screen::SetResolution(1920, 1080);
    Rows(150);
    PayShop& shop = Standalone();
    // A twentieth of 1920 is 96, and the swipe must exceed it: -96 stays on page 0, -97 turns to
    // 1, 96 stays on 1, 97 turns back to 0. The steps build on each other, so their order matters.
    const std::vector<std::pair<float, std::int32_t>> swipes = {{-96, 0}, {-97, 1}, {96, 1}, {97, 0}};
    for (const auto& [dx, page] : swipes) {
        SCOPED_TRACE(dx);
        Swipe(dx);
        EXPECT_EQ(shop.m_pageIndex, page);
    }
}

TEST_F(PayShopTest, RowsOfTheScreenInTheirOrder) {
    // A bought one-purchase goods whose buff the player holds sorts last, whatever its order.
    auto a = Gem("com.quorvan.galdrenvoke.gem_a", "gem", 4, 9);
    auto b = Gem("com.quorvan.galdrenvoke.gem_b", "gem", 4, 5);
    // By order alone a (9) would come before b (5); the limit, the held buff and the recorded
    // purchase together push it to the end.
    a->SetLimit(0);
    a->SetTherReaward(950);
    HoldBuff(950, rechargetest::kNow + 100);
    Shop().MapRecharge()[a->Id()] = 1;
    // These three must all be missing from the tiles: one is off sale, one belongs to the regional
    // channel and one has shop type 1 instead of 4.
    Gem("com.quorvan.galdrenvoke.gem_off", "gem", 4, 7)->SetOn(0);
    Gem("com.quorvan.galdrenvoke.gem_reg", "gem", 4, 7)->SetThrid_pay_02(1);
    Gem("com.quorvan.galdrenvoke.gem_other", "gem", 1, 7);
    PayShop& shop = Open();
    ASSERT_EQ(shop.payItemList.size(), 2u);
    EXPECT_EQ(shop.payItemList[0]->configCache, b);
    EXPECT_EQ(shop.payItemList[1]->configCache, a);
}

TEST_F(PayShopTest, PurchaseResults) {
    auto* lobby = engine::SceneObject::Create("lobby")->AddComponent<GameMain>();
    ASSERT_NE(lobby, nullptr);
    // For each case, build prepares the goods and state, grant makes the message and its shop
    // type, and check reads the popups after the broadcast.
    struct Case {
        const char* what;
        std::function<void(PayShopTest&)> build;
        std::function<std::pair<std::shared_ptr<const ResRechargeMessage>, std::int32_t>()> grant;
        std::function<void(PayShopTest&)> check;
    };
    auto cardA = shoptest::RewardOf(2, 1001, 1);
    auto cardB = shoptest::RewardOf(2, 1002, 2);
    // Only cardB gets a change number, so the cap tip is expected to be worked out from card 1002
    // alone and to leave out 1001.
    cardB->ChangeNumber(1);
    // Kind 0, so not a card: it is granted between the two cards and must not turn up in the card
    // popup.
    auto gold = shoptest::RewardOf(0, 0, 500);
    const std::vector<Case> cases = {
        {"another shop type changes nothing", [](PayShopTest& t) { t.Special(Special::WeekCard, "week", 4); },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::WeekCard)), 1); },
         [](PayShopTest& t) {
             // The goods has a row, so the silence comes from the shop type, 1 against the shop's
             // 4, and not from a failed lookup.
             EXPECT_TRUE(t.popups->popups.empty());
             EXPECT_TRUE(t.popups->boxes.empty());
         }},
        {"the regional channel changes nothing",
         [](PayShopTest& t) {
             t.Special(Special::WeekCard, "week", 4);
             // The shop type matches this time; the selected channel alone must keep the Google
             // Play shop from answering.
             t.Shop().mOverseaArea = OverseaArea::bluePay;
         },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::WeekCard)), 4); },
         [](PayShopTest& t) {
             EXPECT_TRUE(t.popups->popups.empty());
             EXPECT_TRUE(t.popups->boxes.empty());
         }},
        {"the gem box at count 0 stays at 0", [](PayShopTest& t) { t.Special(Special::MiraGemBox, "newmila", 4); },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::MiraGemBox)), 4); },
         [](PayShopTest& t) {
             // The count must not drop to -1 when a box is bought with nothing earned; the next
             // case shows the normal step from 2 to 1.
             EXPECT_EQ(Player::MiraGemBoxOpenableCount, 0);
             ASSERT_EQ(t.popups->popups.size(), 1u);
             EXPECT_EQ(t.popups->popups[0].lines, (std::vector<std::string>{"brul_米拉的宝石盒购买结果"}));
             EXPECT_TRUE(t.popups->goTo.empty());
         }},
        {"the gem box lowers the earned count",
         [](PayShopTest& t) {
             t.Special(Special::MiraGemBox, "newmila", 4);
             Player::MiraGemBoxOpenableCount = 2;
         },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::MiraGemBox)), 4); },
         [](PayShopTest&) { EXPECT_EQ(Player::MiraGemBoxOpenableCount, 1); }},
        {"the week card: reward popup, then the go-to popup leading to the welfare form's first tab",
         [](PayShopTest& t) { t.Special(Special::WeekCard, "week", 4); },
         [gold] { return std::make_pair(Grant(RechargeGoods::Id(Special::WeekCard), {gold}), 4); },
         [](PayShopTest& t) {
             ASSERT_EQ(t.popups->popups.size(), 1u);
             EXPECT_EQ(t.popups->popups[0].lines, (std::vector<std::string>{"brul_周卡购买结果弹窗"}));
             EXPECT_EQ(t.popups->popups[0].rewards.size(), 1u);
             t.popups->popups[0].onClose();
             ASSERT_EQ(t.popups->goTo.size(), 1u);
             EXPECT_EQ(t.popups->goTo[0].text, "result week");
             // Opened beforehand so that finding it closed after onGo proves the go action closed
             // it.
             t.hub->packDetailShow->PackDetailTran->SetActive(true);
             t.popups->goTo[0].onGo();
             EXPECT_FALSE(Shown(t.hub->AreaLength[1]));
             EXPECT_FALSE(Shown(t.hub->ShopCanvas));
             EXPECT_FALSE(t.hub->packDetailShow->IsOpen());
             EXPECT_TRUE(shopscreentest::InLog({"UIBoonForm.Show 0"}));
         }},
        {"the month card: its go-to text from the gift and buff rows, the welfare form's tab 3, one go action",
         [](PayShopTest& t) {
             t.Special(Special::MonthCard, "month", 4);
             auto buffs = playertest::Table(SrcFactory::t_toolsbufContainer);
             auto buff = std::make_shared<T_toolsbufBean>();
             buff->SetId(4);
             buff->SetBuffEffect("[3,5]");
             buffs->Put(buff);
             auto gifts = playertest::Table(SrcFactory::t_giftsContainer);
             auto gift = std::make_shared<T_giftsBean>();
             gift->SetId(1);
             // The go-to text takes 120 from this gift row and then 3 and 5 from the buff row,
             // giving "month result 120 3 5".
             gift->SetGifts("[120]");
             gifts->Put(gift);
         },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::MonthCard)), 4); },
         [](PayShopTest& t) {
             ASSERT_EQ(t.popups->popups.size(), 1u);
             EXPECT_EQ(t.popups->popups[0].lines, (std::vector<std::string>{"brul_月卡购买结果弹窗"}));
             // Taken before the popup closes, so the difference below counts just the requests
             // sent by the two closes, one each.
             const std::size_t giftRequests = t.SentCount(114202);
             t.popups->popups[0].onClose();
             t.popups->popups[0].onClose();
             ASSERT_EQ(t.popups->goTo.size(), 2u);
             EXPECT_EQ(t.popups->goTo[0].text, "month result 120 3 5");
             // Closing twice shows two go-to popups, yet both must hold the same action, because
             // the shop makes it once and keeps it.
             EXPECT_TRUE(t.popups->goTo[0].onGo == t.popups->goTo[1].onGo);
             EXPECT_EQ(t.SentCount(114202), giftRequests + 2);
             t.popups->goTo[0].onGo();
             EXPECT_TRUE(shopscreentest::InLog({"UIBoonForm.Show 3"}));
         }},
        {"the month card without its gift and buff rows: zeros and warnings",
         [](PayShopTest& t) { t.Special(Special::MonthCard, "month", 4); },
         [] { return std::make_pair(Grant(RechargeGoods::Id(Special::MonthCard)), 4); },
         [](PayShopTest& t) {
             ASSERT_EQ(t.popups->popups.size(), 1u);
             t.popups->popups[0].onClose();
             ASSERT_EQ(t.popups->goTo.size(), 1u);
             // Missing rows turn each of the three numbers into 0, and the popup still appears.
             EXPECT_EQ(t.popups->goTo[0].text, "month result 0 0 0");
             EXPECT_TRUE(t.console->Contains("t_toolsbuf has no row 4"));
         }},
        {"a goods with two cards, one over the cap: the result, the cards, then the cap tip",
         [](PayShopTest& t) { t.Gem("com.quorvan.galdrenvoke.gem_cards", "gem", 4); },
         [cardA, cardB, gold] { return std::make_pair(Grant("com.quorvan.galdrenvoke.gem_cards", {cardA, gold, cardB}), 4); },
         [cardA, cardB](PayShopTest& t) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             EXPECT_EQ(t.popups->boxes[0].text, "result gem");
             // The cards wait for OK on the result box, and the cap tip in turn waits for the card
             // popup to close.
             EXPECT_TRUE(t.popups->popups.empty());
             t.popups->boxes[0].onOk();
             ASSERT_EQ(t.popups->popups.size(), 1u);
             EXPECT_EQ(t.popups->popups[0].rewards, (std::vector<std::shared_ptr<Reward>>{cardA, cardB}));
             EXPECT_EQ(t.popups->popups[0].lines, (std::vector<std::string>{"brul_恭喜你获得如下奖励"}));
             t.popups->popups[0].onClose();
             // The recorder keeps the result box at index 0, so the cap tip is the second entry.
             ASSERT_EQ(t.popups->boxes.size(), 2u);
             const std::string dust = Player::DustBonusText(Player::CalcDustFromCards({1002}, {2}), 1);
             EXPECT_EQ(t.popups->boxes[1].text, "cap " + dust);
             EXPECT_TRUE(t.popups->boxes[1].isWarning);
         }},
        {"a goods without cards: only the result box",
         [](PayShopTest& t) { t.Gem("com.quorvan.galdrenvoke.gem_plain", "gem", 4); },
         [gold] { return std::make_pair(Grant("com.quorvan.galdrenvoke.gem_plain", {gold}), 4); },
         [](PayShopTest& t) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             // With no card among the rewards the box gets no OK action at all, rather than one
             // that would show an empty popup.
             EXPECT_FALSE(t.popups->boxes[0].onOk);
         }},
        {"a granted goods without a row: an empty result, the cards still shown, one warning",
         [](PayShopTest&) {},
         [cardA] { return std::make_pair(Grant("com.quorvan.galdrenvoke.gone", {cardA}), 4); },
         [](PayShopTest& t) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             EXPECT_EQ(t.popups->boxes[0].text, "");
             t.popups->boxes[0].onOk();
             EXPECT_EQ(t.popups->popups.size(), 1u);
             EXPECT_TRUE(t.console->Contains("no t_gemStore row for com.quorvan.galdrenvoke.gone"));
         }},
    };
    // One shop serves all the cases and is opened before any of them adds its goods, so the row of
    // a grant has to be looked up when the result arrives.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The week-card and month-card go actions lead away from the shop, so the canvas and the
        // section are shown again before each case; otherwise the check that they get hidden could
        // pass for nothing.
        hub->ShopCanvas->SetActive(true);
        hub->AreaLength[1]->SetActive(true);
        c.build(*this);
        const auto [msg, type] = c.grant();
        Broadcast(msg, type);
        c.check(*this);
    }
}

// Follows the area name to its key, to the rows of that key and to the price text, then checks
// which grants the regional shop answers.
TEST_F(PayShopTest, TheRegionalShopOfIndonesia) {
    sdk->SetArea("印度尼西亚");
    auto idr = Gem("com.quorvan.galdrenvoke.idr_1", "idr", 4, 2);
    idr->SetThrid_pay_01("indonesia");
    idr->SetThrid_pay_02(1);
    idr->SetPrice(2);
    auto idr2 = Gem("com.quorvan.galdrenvoke.idr_2", "idr", 4, 5);
    idr2->SetThrid_pay_01("indonesia");
    idr2->SetThrid_pay_02(1);
    // On sale through the regional channel too, but under another area key, so it must not become
    // a tile.
    auto thb = Gem("com.quorvan.galdrenvoke.thb_1", "thb", 4, 1);
    thb->SetThrid_pay_01("thailand");
    thb->SetThrid_pay_02(1);
    hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(4);
    hub->SelectOtherBtn();
    Frames(1);
    ASSERT_TRUE(PaymentShop::Instance);
    PaymentShop& shop = *PaymentShop::Instance.Get();
    EXPECT_EQ(shop.key, "indonesia");
    EXPECT_EQ(Shop().mPaymentArea, PaymentArea::Indonesia);
    EXPECT_EQ(Shop().mOverseaArea, OverseaArea::bluePay);
    ASSERT_EQ(shop.payItemList.size(), 2u);
    // Order 5 comes before order 2, so idr2 is tile 0 and idr is tile 1 in the price checks below.
    EXPECT_EQ(shop.payItemList[0]->thirdCache, idr2);
    EXPECT_EQ(TextOf(shop.payItemList[1]->payPrice), "Rp2");

    // The list names idr alone: its tile goes from Rp2 to Rp15000, while idr2 keeps Rp5.
    Shop().RefreshThirdPartyPrices({{idr->Id(), "15000", "IDR"}});
    EXPECT_EQ(TextOf(shop.payItemList[1]->payPrice), "Rp15000");
    EXPECT_EQ(TextOf(shop.payItemList[0]->payPrice), "Rp5");

    // A regional grant: the result box; a grant of a row that is not regional: nothing.
    Broadcast(Grant(idr->Id()), 4);
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "result idr");
    auto plain = Gem("com.quorvan.galdrenvoke.gem_plain", "gem", 4);
    Broadcast(Grant(plain->Id()), 4);
    // Still the one box from the first grant; the shop type was 4 both times, so the row's channel
    // makes the difference.
    EXPECT_EQ(popups->boxes.size(), 1u);
}

}  // namespace PayShop_test

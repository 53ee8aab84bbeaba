/*
 * Checks the balloon offer through the shop hub: what section 6 displays, what a purchase hands to
 * the shop, and what happens when a grant message arrives. The fixture builds one offer row and
 * opens the hub on it; Grant then stands in for the server's answer by broadcasting a recharge
 * event. The first test walks one offer from display to payment. The second drives a table of
 * cases against a single open section, so it must restore the shared row, the recorded popups and
 * the count texts before each case.
 */
#include "shop/recharge/NewPlayerPeck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "protocol/recharge/RechargeMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/recharge/RechargeTestSupport.h"
#include "ui/lang/LanguageChange.h"

namespace NewPlayerPeck_test {

using RechargeGoods::Special;
using shopscreentest::Shown;
using shopscreentest::TextOf;

class NewPlayerPeckTest : public rechargetest::RechargeTest {
protected:
    // The base SetUp runs first, because the row is built on the shop state it prepares. In the
    // first reward entry the fourth number, 1001, is the one the display test expects back as
    // GiftItemID.
    void SetUp() override {
        RechargeTest::SetUp();
        row = Special(Special::Balloon, "ballon", 6);
        row->SetLimit(0);
        row->SetRewardList({{23, 1, 0, 1001, 1002}, {13, 100}});
    }

    // The hub on the newbie section.
    NewPlayerPeck& Open() {
        // EXPECT is used here because gtest's ASSERT macros need a function that returns void. The
        // one frame after Show lets the section come into being before Instance is read.
        hub = ShopControl::Instance();
        EXPECT_NE(hub, nullptr);
        hub->Show(6);
        Frames(1);
        EXPECT_TRUE(NewPlayerPeck::Instance);
        return *NewPlayerPeck::Instance.Get();
    }

public:
    // Public, like the two fields below, because the case lambdas reach the fixture through a
    // NewPlayerPeckTest reference; inside the class that TEST_F derives, C++ does not allow
    // protected access through a base reference. The default shopType matches the section, and
    // another value makes a message meant for someone else.
    void Grant(std::vector<std::shared_ptr<Reward>> rewards, std::int32_t shopType = 6) {
        auto msg = std::make_shared<ResRechargeMessage>();
        msg->GoodsId(row->Id());
        msg->Rewards(std::move(rewards));
        EventManager::Instance().Broadcast(UIEventDefine::UIShop_ResRecharge, std::shared_ptr<const ResRechargeMessage>(msg),
                                           shopType);
    }

    std::shared_ptr<T_gemStoreResolve> row;
    ShopControl* hub = nullptr;
};

TEST_F(NewPlayerPeckTest, TheSectionShowsTheOffer) {
    // The price goes in before the section opens, so the first display already has it. "US$1.99"
    // must appear as "$1.99", and the text "1990000" must reach the purchase as the number
    // 1990000.
    Shop().RefreshStorePrices({{row->Id(), "US$1.99", "1990000", "USD"}});
    NewPlayerPeck& offer = Open();
    EXPECT_EQ(TextOf(offer.mTitle), "title ballon");
    EXPECT_FALSE(offer.mTitle->Owner()->GetComponent<LanguageChange>()->Enabled());
    EXPECT_EQ(TextOf(offer.Price), "$1.99");
    EXPECT_EQ(TextOf(offer.ItemCount[0]), "*1");
    EXPECT_EQ(TextOf(offer.ItemCount[1]), "X100");
    ASSERT_EQ(offer.NewPlayerCards.size(), 2u);
    EXPECT_EQ(offer.NewPlayerCards[0].GiftItemID, 1001);
    EXPECT_TRUE(Shown(offer.BuyObj));
    EXPECT_FALSE(Shown(offer.ConfirmImg));
    auto* bg = offer.Owner()->GetTransform()->Find("Mask/GameObject/Bg")->Owner()->GetComponent<engine::Image>();
    auto* left = offer.Owner()->GetTransform()->Find("Mask/GameObject/Left")->Owner()->GetComponent<engine::Image>();
    // The pictures may arrive some frames later, so this waits up to five more frames and stops
    // once both are there.
    for (int i = 0; i < 5 && !(bg->sprite && left->sprite); ++i) Frames(1);
    EXPECT_TRUE(bg->Enabled() && bg->sprite);
    EXPECT_TRUE(left->Enabled() && left->sprite);

    // The card tap opens the rewards layer's card choice form with the offer's candidate cards.
    InstallRewards();
    // Proves that no picker exists beforehand, so the one found after the press was opened by it.
    EXPECT_EQ(engine::SceneObject::FindComponent<UISignWeekRewardForm>(), nullptr);
    offer.ItemBtns[0]->Press();
    UISignWeekRewardForm* picker = engine::SceneObject::FindComponent<UISignWeekRewardForm>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->items.size(), 3u) << "one preview per value of the range entry from its third on";

    offer.DaPay();
    ASSERT_TRUE(Shop().mItemInfo);
    EXPECT_EQ(Shop().mItemInfo->item_id, row->Id());
    EXPECT_EQ(Shop().mItemInfo->Price, 1990000);
    EXPECT_EQ(Shop().mItemInfo->Description, "购买ballon");
}

TEST_F(NewPlayerPeckTest, EdgeCases) {
    auto card = shoptest::RewardOf(2, 1001, 1);
    card->ChangeNumber(1);
    auto gold = shoptest::RewardOf(0, 0, 100);
    struct Case {
        const char* what;
        std::function<void(NewPlayerPeckTest&)> act;
        std::function<void(NewPlayerPeckTest&, NewPlayerPeck&)> check;
    };
    // Each act changes the state or sends a grant, and its check then reads the outcome from the
    // same offer.
    const std::vector<Case> cases = {
        {"no platform price: the overlay ends and nothing is paid",
         [](NewPlayerPeckTest&) { NewPlayerPeck::Instance->DaPay(); },
         [](NewPlayerPeckTest& t, NewPlayerPeck&) {
             EXPECT_EQ(t.tips->ends, 1);
             EXPECT_EQ(t.Shop().mItemInfo->item_id, "");
             EXPECT_TRUE(t.console->Contains("no platform price for com.quorvan.galdrenvoke.ballon  购买商品信息有误 "));
         }},
        {"a second purchase: the once-only box, with its keys",
         [](NewPlayerPeckTest& t) {
             t.Shop().MapRecharge()[t.row->Id()] = 1;
             // With a valid price present, the empty item id can only come from the once-only rule
             // and not from a missing price.
             t.Shop().RefreshStorePrices({{t.row->Id(), "US$1.99", "1990000", "USD"}});
             NewPlayerPeck::Instance->DaPay();
         },
         [](NewPlayerPeckTest& t, NewPlayerPeck&) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             EXPECT_EQ(t.popups->boxes[0].title, "brul_提示");
             EXPECT_EQ(t.popups->boxes[0].text, "brul_该类型商品限购1次");
             EXPECT_EQ(t.Shop().mItemInfo->item_id, "");
         }},
        {"after the grant, once the recharge map holds it: the bought mark",
         [gold](NewPlayerPeckTest& t) {
             // The map is filled before the grant because the bought mark is looked up while the
             // message is being handled.
             t.Shop().MapRecharge()[t.row->Id()] = 1;
             t.Grant({gold});
         },
         [](NewPlayerPeckTest&, NewPlayerPeck& offer) {
             EXPECT_TRUE(Shown(offer.ConfirmImg));
             EXPECT_FALSE(Shown(offer.BuyObj));
         }},
        {"a grant without cards: only the message",
         [gold](NewPlayerPeckTest& t) { t.Grant({gold}); },
         [](NewPlayerPeckTest& t, NewPlayerPeck&) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             EXPECT_EQ(t.popups->boxes[0].text, "result ballon");
             EXPECT_FALSE(t.popups->boxes[0].onOk);
             EXPECT_TRUE(t.popups->popups.empty());
         }},
        {"a grant with a card over the cap: the popup, then the tip",
         [card](NewPlayerPeckTest& t) { t.Grant({card}); },
         [](NewPlayerPeckTest& t, NewPlayerPeck&) {
             ASSERT_EQ(t.popups->boxes.size(), 1u);
             // The fake popups run nothing by themselves, so the test calls each callback by hand:
             // confirming the first box opens the card popup, and closing that opens the cap tip.
             t.popups->boxes[0].onOk();
             ASSERT_EQ(t.popups->popups.size(), 1u);
             EXPECT_EQ(t.popups->popups[0].lines, (std::vector<std::string>{"brul_获得史诗卡提示"}));
             t.popups->popups[0].onClose();
             ASSERT_EQ(t.popups->boxes.size(), 2u);
             EXPECT_EQ(t.popups->boxes[1].text,
                       "cap " + Player::DustBonusText(Player::CalcDustFromCards({1001}, {1}), 1));
         }},
        {"a grant for another section is ignored",
         [card](NewPlayerPeckTest& t) { t.Grant({card}, 4); },
         [](NewPlayerPeckTest& t, NewPlayerPeck&) { EXPECT_TRUE(t.popups->boxes.empty()); }},
        {"no random-card entry: both counts as the template has them",
         [](NewPlayerPeckTest& t) {
             t.row->SetRewardList({{13, 100}, {0, 50}});
             NewPlayerPeck::Instance->ShowItem();
         },
         [](NewPlayerPeckTest&, NewPlayerPeck& offer) {
             EXPECT_EQ(TextOf(offer.ItemCount[0]), "");
             EXPECT_EQ(TextOf(offer.ItemCount[1]), "");
         }},
    };
    NewPlayerPeck& offer = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A case can leave boxes, map entries or an altered reward list behind. The fixture is
        // reset and a new row built, and the offer, which still points at the previous row, is
        // given the new one before ShowItem.
        Reset();
        row = Special(Special::Balloon, "ballon", 6);
        row->SetLimit(0);
        row->SetRewardList({{23, 1, 0, 1001, 1002}, {13, 100}});
        offer.config = row;
        // The template's texts before the section shows the offer.
        offer.ItemCount[0]->SetText("");
        offer.ItemCount[1]->SetText("");
        offer.ShowItem();
        // ShowItem has just written the counts of the usual list, so this case blanks them again
        // to see that its own ShowItem leaves them alone. The branch matches the opening words of
        // the case's text, so the two must change together.
        if (std::string(c.what).starts_with("no random-card")) {
            offer.ItemCount[0]->SetText("");
            offer.ItemCount[1]->SetText("");
        }
        c.act(*this);
        c.check(*this, offer);
    }
}

}  // namespace NewPlayerPeck_test

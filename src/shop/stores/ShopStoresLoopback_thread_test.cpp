// The pack detail panel's gold buy and the gift shop's grant against the local game server playing
// shop.json.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ServerClock.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/shop/ShopMessages.h"
#include "shop/packs/CardPackageDetailShow.h"
#include "shop/stores/GiftShopItem.h"
#include "shop/stores/GiftsShop.h"
#include "support/RecordingPlayerRules.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/cards/CardsTestFixture.h"
#include "support/shop/ShopScriptedLoopback.h"

namespace ShopStoresLoopback_thread_test {

using CardPackageDetailShowLoopbackTest = shoploopback::ScriptedShopTest;
using GiftsShopLoopbackTest = shoploopback::ScriptedShopTest;
using DustStoreLoopbackTest = shoploopback::ScriptedShopTest;

// The hub's section buttons are the player's way into the stores: the dust section's button shows the dust
// store, which asks the server for its refresh count as it is shown.
TEST_F(DustStoreLoopbackTest, TheDustSectionsButtonShowsTheStoreWhichAsksForItsRefreshCount) {
    hub->Show(0);
    engine::Transform* section = hub->Owner()->GetTransform()->Find("ShopCanvas/Buttons/Btn2");
    ASSERT_NE(section, nullptr);
    engine::Button* button = section->Owner()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // Presses the button object itself, so neither its screen position nor anything in front of it
    // matters here.
    button->Press();
    EXPECT_EQ(hub->ShownSection(), static_cast<std::int32_t>(ShopsType::DustShop));
    const auto request = server->WaitForRequest(ReqShopRefreshTimesMessage::ID);
    ASSERT_TRUE(request.has_value());
    auto* asked = dynamic_cast<ReqShopRefreshTimesMessage*>(request->message.get());
    ASSERT_NE(asked, nullptr);
    // The arrival of the request alone would not tell which store asked, so the store number it
    // carries is checked too.
    EXPECT_EQ(asked->ShopType(), 1);
}

TEST_F(CardPackageDetailShowLoopbackTest, TheDetailPanelsGoldBuyReachesTheServerAndMovesTheTutorialOn) {
    // The hook is shared by the whole process, not owned by the fixture, hence the reset at the
    // end of the test.
    AppHook<TutorialHooks>::Set(std::make_shared<shopscreentest::GuidingTutorial>());
    // Enough gold for the purchase to be sent; with too little, the store only shows a warning.
    Player::PlayerData->Gold = 1000;
    auto row = Pack(32, 1);
    Price(32, 0, 100, 0, 0);
    hub->Show(0);
    CardPackageDetailShow* detail = hub->cardDesObj.TryGet();
    ASSERT_NE(detail, nullptr);
    Frames(1);
    // Only the row is set. The purchase count keeps its default, and the request is expected to
    // carry it as PayTimes 0.
    PackStruc pack;
    pack.cardBean = row;
    detail->Show(pack);
    // Empties the log after the panel is shown, so the guide call looked for below must come from
    // the press.
    CallLog::Clear();
    ASSERT_TRUE(detail->goldButton);
    detail->goldButton->Press();
    const auto request = server->WaitForRequest(ReqBuyCardPackageMessage::ID);
    ASSERT_TRUE(request.has_value());
    auto* buy = dynamic_cast<ReqBuyCardPackageMessage*>(request->message.get());
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->PackageId(), 32);
    EXPECT_EQ(buy->PayTimes(), 0);
    EXPECT_EQ(buy->Currency(), 0);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 100 0"}));
    // The script's answer opens the pack it names.
    ASSERT_TRUE(Pump([&] { return Opened(); }));
    AppHook<TutorialHooks>::Reset();
}

TEST_F(GiftsShopLoopbackTest, AfterTheGiftPaymentTheServersGrantMarksTheGoodsAndEndsWithTheDustTip) {
    // A fixed server time keeps the test independent of the day it runs on. The source is global,
    // so the last line takes it out again.
    SetServerTimeSource([] { return 1700000000; });
    TestPlayerRules().buffMap[1] = std::make_shared<BuffInfo>();  // the gift shop unlocked
    cardstest::RegisterCards({{.id = 1001, .rarity = CardRarity::Epic}, {.id = 1002, .rarity = CardRarity::Rare}});
    auto gemStore = playertest::Table(SrcFactory::t_gemStoreContainer);
    // The gift finds its product by id: "gift.a" here and in the gift's ProductIDen must stay the
    // same.
    auto product = std::make_shared<T_gemStoreResolve>();
    product->SetId("gift.a");
    product->SetPrice(5);
    gemStore->Put(product);
    auto gifts = playertest::Table(SrcFactory::t_deckgiftContainer);
    auto gift = std::make_shared<T_deckgiftResolve>();
    // The goods id the script's gift list (113204's answer) deals.
    gift->SetId(2001);
    gift->SetDeckName("deck_2001");
    gift->SetProductIDen("gift.a");
    gift->SetGiftList({{2, 1, 1001}});
    gifts->Put(gift);
    // The tip checked at the end reads 100, the third of these amounts.
    PackOpeningTest::GlobalText(GiftsShop::kDustRow, "[5, 20, 100, 400]");
    hub->Show(static_cast<std::int32_t>(ShopsType::GiftsShop));
    ASSERT_TRUE(server->WaitForRequest(ReqHotCardShopMessage::ID).has_value());
    // The request reaching the server is not enough: the pages exist only once its answer has been
    // handled, and the next line takes the first of them.
    ASSERT_TRUE(Pump([] { return GiftsShop::Instance && !GiftsShop::Instance->tempObjs.empty(); }));
    GiftShopItem& page = *GiftsShop::Instance->tempObjs.at(0).Get();
    ASSERT_FALSE(shopscreentest::Shown(page.BuyConfirm));
    page.DoPay();

    // The platform's payment is done; the server grants the goods of the gift shop (type 3).
    auto grant = std::make_shared<ResBuyGoodsResultMessage>();
    // BuyOneCardCallback reads this as the gift shop, where MallIndex carries the goods id 2001
    // and not a slot. Result 0 marks success.
    grant->ShopType(3);
    grant->MallIndex(2001);
    grant->Result(0);
    auto card = shoptest::RewardOf(2, 1001, 1);
    // Only card 1001 gets a change number. Card 1002 is granted without one, and the tip's amount
    // stays at 100.
    card->ChangeNumber(1);
    grant->Goods({card, shoptest::RewardOf(2, 1002, 1)});
    // The server sends the grant unasked over its open connection, so it takes the road of a real
    // message through the client's network code.
    ASSERT_TRUE(server->WaitForConnection(1)->Send(*grant));
    // The gift branch of BuyOneCardCallback shows no reward box itself. It broadcasts the goods,
    // so a popup here means that a listener has taken the event.
    ASSERT_TRUE(Pump([&] { return !popups->popups.empty(); }));
    EXPECT_TRUE(shopscreentest::Shown(page.BuyConfirm));
    EXPECT_FALSE(page.BuyBtn->IsInteractable());
    EXPECT_EQ(popups->popups.back().rewards.size(), 2u);
    // Cleared first, so that the single box counted below is the one that closing the reward popup
    // raises.
    popups->boxes.clear();
    popups->popups.back().onClose();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, LanguageTool::GetTextByKey("brul_卡牌超出上限提示", 100));
    SetServerTimeSource(nullptr);
}

}  // namespace ShopStoresLoopback_thread_test

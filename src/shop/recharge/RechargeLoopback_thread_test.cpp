// The recharge screens on the payment road: the scripted platform store answers the product list and the
// payment, and the local game server on loopback makes the one grant.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/core/ClientSetting.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "shop/recharge/PayShop.h"
#include "shop/stores/ShopControl.h"
#include "support/FakePlatformStore.h"
#include "support/LocalGameServer.h"
#include "support/shop/ShopLoopbackSupport.h"
#include "support/shop/recharge/RechargeTestSupport.h"

namespace RechargeLoopback_thread_test {

constexpr const char* kActivity = "com.cardclient.player.MainActivity";
constexpr const char* kGems = "com.quorvan.galdrenvoke.gem_500";

// Puts a scripted platform host, a fake store and a loopback game server around the shared
// recharge fixture. SetUp dereferences host, so Configure must have run by the time the base SetUp
// returns.
class RechargeLoopbackTest : public rechargetest::RechargeTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        RechargeTest::Configure(config);
        host = std::make_shared<engine::ScriptedPlatformHost>();
        // The fixture keeps a share of the host it gives to the config, so the tests can read the
        // bridge calls made on it.
        config.platformHost = host;
    }

    void SetUp() override {
        RechargeTest::SetUp();
        Networker::Instance().SetSendQueue(nullptr);
        store = std::make_unique<FakePlatformStore>(*host, kActivity, SdkHooks::kCallbackObject);
        // The price comes as a text, as 4990000 millionths and as a currency code. The first test
        // expects "$4.99" on the tile, not this text.
        store->SetProducts({{kGems, "US$4.99", "4990000", "USD"}});
        // Kind 2 is a card, here one of id 1001, and kind 13 is 500 diamonds. The first test
        // expects only the card in the reward popup.
        store->SetCatalogue({{kGems, {{2, 1001, 1}, {13, 0, 500}}}});
        auto row = Gem(kGems, "gem", 4);
        row->SetIcon("diamond_box");
        ClientSetting::Account = "acc-1";
        // The catalogue is filled before the server and the link are given it.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // A failed connection is fatal here, so the test body does not run without a server.
        ASSERT_TRUE(link.Connect(*server, catalogue));
    }

    void TearDown() override {
        // The link is closed while the server it was connected to still exists, and both are done
        // before the base fixture is taken down.
        link.Close();
        server.reset();
        RechargeTest::TearDown();
    }

    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }

    // Gives one argument list per matching bridge call. The tests read element 1 as the request
    // JSON and element 2 as the payment channel.
    std::vector<std::vector<std::string>> Sdk(const std::string& name) const {
        return shoploopback::BridgeCalls(*host, kActivity, "ClientToSDK", name);
    }

    std::shared_ptr<engine::ScriptedPlatformHost> host;
    std::unique_ptr<FakePlatformStore> store;
    // The server options hold this object's address, so it is declared before the server and
    // destroyed after it.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    // The step given to the link advances the test clock by 0.05 and runs one frame, so that
    // screens can move on while a test waits in Pump.
    shoploopback::MainLink link{[this] {
        clock->Advance(0.05);
        Frames(1);
    }};
};

TEST_F(RechargeLoopbackTest, APlainDiamondGoodsFromTheTileToTheServersGrant) {
    std::vector<std::string> priceEvents;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIShop_RefreshPrice,
                                                 Callback<>([&priceEvents] { priceEvents.push_back("200069"); }));
    ShopControl* hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(4);
    Frames(1);
    ASSERT_TRUE(PayShop::Instance);
    PayShop& shop = *PayShop::Instance.Get();
    ASSERT_EQ(shop.payItemList.size(), 1u);
    PayItem& tile = *shop.payItemList[0].Get();

    // 1. The product list the hub asked for arrives: 200069, and the tile shows the store's price.
    ASSERT_TRUE(Pump([&] { return !priceEvents.empty(); }));
    EXPECT_EQ(shopscreentest::TextOf(tile.payPrice), "$4.99");

    // 2. A tap on the plain diamond goods: one payment request with the exact amount, on Google Play.
    const int endsBefore = tips->ends;
    tile.BuyOnClick();
    const auto pays = Sdk("ReqPay");
    ASSERT_EQ(pays.size(), 1u);
    ASSERT_EQ(pays[0].size(), 3u);
    // rfind from position 0 can match only at the start, so this checks how the JSON begins: the
    // amount is a bare number, the count a quoted "1".
    EXPECT_EQ(pays[0][1].rfind("{\"setmItemAmount\":4.99,\"setmItemCount\":\"1\"", 0), 0u) << pays[0][1];
    EXPECT_EQ(pays[0][2], "google");

    // 3. The pay callback ends the overlay and grants nothing by itself.
    ASSERT_TRUE(Pump([&] { return tips->ends > endsBefore; }));
    EXPECT_TRUE(popups->boxes.empty());

    // 4. Only the server's grant brings the result box; its OK shows the cards.
    store->GrantThrough(server.get());
    tile.BuyOnClick();
    ASSERT_TRUE(Pump([&] { return !popups->boxes.empty(); }));
    EXPECT_EQ(popups->boxes[0].text, "result gem");
    ASSERT_TRUE(popups->boxes[0].onOk);
    popups->boxes[0].onOk();
    ASSERT_EQ(popups->popups.size(), 1u);
    ASSERT_EQ(popups->popups[0].rewards.size(), 1u);
    EXPECT_EQ(popups->popups[0].rewards[0]->RewardId(), 1001);
    // A result box is not enough to pass: the server must also have received a
    // ReqRechargesMessage.
    EXPECT_TRUE(server->WaitForRequest(ReqRechargesMessage::ID).has_value());
}

TEST_F(RechargeLoopbackTest, TheRegionalChannelPaysTheExactAmountInThePayListsCurrency) {
    auto row = Gem("com.quorvan.galdrenvoke.idr_1", "idr", 4);
    row->SetThrid_pay_01("indonesia");
    row->SetThrid_pay_02(1);
    store->SetPayList("[{\"productId\":\"com.quorvan.galdrenvoke.idr_1\",\"price\":\"15000\",\"currency\":\"IDR\"}]");
    // The area is the Chinese name of Indonesia, matching the region in the row. Row, pay list and
    // area are all in place before the hub shows the shop.
    sdk->SetArea("印度尼西亚");
    ShopControl* hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(4);
    // The regional tile is looked for on PaymentShop, not on PayShop as in the first test.
    hub->SelectOtherBtn();
    Frames(1);
    ASSERT_TRUE(PaymentShop::Instance);
    PaymentShop& shop = *PaymentShop::Instance.Get();
    ASSERT_EQ(shop.payItemList.size(), 1u);
    PayItem& tile = *shop.payItemList[0].Get();
    // The tap waits until the pay list's price has reached the tile.
    ASSERT_TRUE(Pump([&] { return shopscreentest::TextOf(tile.payPrice) == "Rp15000"; }));
    tile.BuyOnClick();
    const auto pays = Sdk("ReqPay");
    ASSERT_EQ(pays.size(), 1u);
    ASSERT_EQ(pays[0].size(), 3u);
    // The comma belongs to the check: it shows that the amount ends at 15000, with no decimals or
    // further digits.
    EXPECT_EQ(pays[0][1].rfind("{\"setmItemAmount\":15000,", 0), 0u) << pays[0][1];
    EXPECT_NE(pays[0][1].find("\"setmCurrency\":\"IDR\""), std::string::npos);
    EXPECT_EQ(pays[0][2], "bluePay");
}

}  // namespace RechargeLoopback_thread_test

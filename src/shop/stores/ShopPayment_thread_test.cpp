// The payment road against the scripted platform store and the local game server on loopback: the
// platform's prices, the payment start through the bridge, the pay callbacks, and the grant that only the
// server's recharge message makes.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/platform/ScriptedPlatformHost.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/FakePlatformStore.h"
#include "support/LocalGameServer.h"
#include "support/shop/ShopLoopbackSupport.h"
#include "support/shop/ShopTestSupport.h"

namespace ShopPayment_thread_test {

// The scripted store and the Sdk helper must name the same bridge class, or the calls the store
// sees could not be read back.
constexpr const char* kActivity = "com.cardclient.player.MainActivity";
// The part after the last dot, "weekcard", is what the purchase statistic reports for this id.
constexpr const char* kWeekCard = "com.quorvan.galdrenvoke.weekcard";

// Runs a payment from Shop() through the bridge to the scripted store, and the grant back from the
// local server into the event handler. Configure has to make the host before SetUp dereferences it
// for the store. The tests then judge the result by the recorded bridge calls, the overlay counts
// in tips, the grants list and the requests the server received.
class ShopPaymentTest : public shoptest::ShopTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        host = std::make_shared<engine::ScriptedPlatformHost>();
        config.platformHost = host;
    }

    void SetUp() override {
        ShopTest::SetUp();
        store = std::make_unique<FakePlatformStore>(*host, kActivity, SdkHooks::kCallbackObject);
        store->SetProducts({{kWeekCard, "US$4.99", "4990000", "USD"}, {"gem60", "US$0.99", "990000", "USD"}});
        // The third id stands in the store's catalogue but has neither a product price nor a
        // t_gemStore row, so a grant of it takes the road of an unknown id.
        store->SetCatalogue({{kWeekCard, {{13, 0, 300}}}, {"gem60", {{13, 0, 60}}}, {"com.quorvan.galdrenvoke.gone", {{13, 0, 1}}}});
        GemRow(kWeekCard, 4);
        GemRow("gem60", 4);
        // The quote and the backslash are there to be escaped in the role object the payment start
        // sends.
        Player::Name = "Pl\"ay\\er";
        ClientSetting::Account = "acc-1";
        ClientSetting::ServerKey = 7;
        ClientSetting::ServerName = "S1";

        // The catalogue is filled before the server and the link use it. The server is given a
        // pointer to it, so the member is declared ahead of the server and outlives it.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        ASSERT_TRUE(Connect());

        // Each recharge event becomes one text of goods id and shop type, such as "gem60 4", so a
        // test can check both values and the number of grants at once.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIShop_ResRecharge,
            Callback<std::shared_ptr<const ResRechargeMessage>, std::int32_t>(
                [this](std::shared_ptr<const ResRechargeMessage> m, std::int32_t shopType) {
                    grants.push_back((m ? m->GoodsId() : std::string("none")) + " " + std::to_string(shopType));
                }));
    }

    // The link closes while its server still exists, and the base fixture goes down last.
    void TearDown() override {
        link.Close();
        server.reset();
        ShopTest::TearDown();
    }

    void GemRow(const std::string& id, std::int32_t shopType) {
        auto table = shoptest::RowsIn(SrcFactory::t_gemStoreContainer);
        auto row = std::make_shared<T_gemStoreResolve>();
        row->SetId(id);
        row->SetShopType(shopType);
        table->Put(row);
    }

    bool Connect() { return link.Connect(*server, catalogue); }
    bool Pump(const std::function<bool()>& done) { return link.Pump(done); }
    // Gives late messages a chance to arrive before a test claims that nothing came: ten steps
    // with at least 2 ms of sleep after each, so 20 ms or more.
    void Settle() {
        for (int i = 0; i < 10; ++i) {
            link.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // One inner list for each recorded call of that method and name, holding the call's arguments
    // in order.
    std::vector<std::vector<std::string>> Sdk(const std::string& method, const std::string& name) const {
        return shoploopback::BridgeCalls(*host, kActivity, method, name);
    }

    // Waits for two entries because SetUp gives the store two products. PayWeekCard looks its
    // price up with at(), which throws on a missing id, so a test calls this first.
    void LoadPrices() {
        AppHook<SdkHooks>::Current().GetProductPrices();
        ASSERT_TRUE(Pump([&] { return Shop().GpProductPrices.size() == 2; }));
    }

    void PayWeekCard() {
        const ProductJsonObject& product = Shop().GpProductPrices.at(kWeekCard);
        // The platform's price comes as text in millionths of the currency unit: "4990000" is
        // 4.99.
        const auto micros = money::ParseMicros(product.price_amount_micros);
        ASSERT_TRUE(micros.has_value());
        Shop().SetPayItemInfo(product.price_currency_code, *micros, "购买weekcard", kWeekCard, "weekcard",
                              "7|1700000000", OverseaArea::google);
    }

    // Whether a secret of the scripted orders shows in the console or the call trace.
    bool Leaked() const {
        std::vector<std::string> secrets;
        for (const auto& order : store->Orders()) {
            secrets.push_back(order.purchaseToken);
            secrets.push_back(order.orderId);
        }
        // Of an answer only the part from its first brace on counts as secret, so the name or code
        // in front of it may be logged. An answer without a brace adds nothing.
        for (const auto& answer : store->Answers()) {
            const auto at = answer.find('{');
            if (at != std::string::npos) secrets.push_back(answer.substr(at));
        }
        for (const std::string& secret : secrets) {
            if (console->Contains(secret)) return true;
            for (const std::string& e : CallLog::Entries()) {
                if (e.find(secret) != std::string::npos) return true;
            }
        }
        return false;
    }

    std::shared_ptr<engine::ScriptedPlatformHost> host;
    std::unique_ptr<FakePlatformStore> store;
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    shoploopback::MainLink link{[this] { Frames(1); }};
    std::vector<std::string> grants;
};

TEST_F(ShopPaymentTest, ThePaymentStartSendsExactlyTheRoleAndItemObjects) {
    LoadPrices();
    PayWeekCard();
    const auto pays = Sdk("ClientToSDK", "ReqPay");
    ASSERT_EQ(pays.size(), 1u);
    ASSERT_EQ(pays[0].size(), 3u);
    // The role id is the account, "acc-1", and the level and server id are bare numbers while the
    // balance and VIP level are quoted.
    EXPECT_EQ(pays[0][0],
              "{\"setGameGoldBalance\":\"0\",\"setGameUnionName\":\"\",\"setRoleId\":\"acc-1\",\"setRoleLevel\":0,"
              "\"setRoleName\":\"Pl\\\"ay\\\\er\",\"setServerId\":7,\"setServerName\":\"S1\",\"setVipLevel\":\"0\"}");
    // The amount has left micros here: 4990000 is written as the number 4.99, without quotes.
    EXPECT_EQ(pays[0][1],
              "{\"setmItemAmount\":4.99,\"setmItemCount\":\"1\",\"setmItemDescription\":\"购买weekcard\","
              "\"setmItemId\":\"com.quorvan.galdrenvoke.weekcard\",\"setmItemName\":\"weekcard\","
              "\"setmItemType\":\"weekcard\",\"setmCurrency\":\"USD\",\"setmOrderId\":\"\","
              "\"setmExtrasParams\":\"7|1700000000\"}");
    EXPECT_EQ(pays[0][2], "google");
    // One payment starts the overlay once, for 3 seconds.
    EXPECT_EQ(tips->begins, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(Shop().mItemInfo->Price, 4990000);
    EXPECT_EQ(Shop().mItemInfo->ToString(), "[item_id:com.quorvan.galdrenvoke.weekcard, CurrencyCode:USD, Price:4.99]");
}

// Pays once for each result code, 0 included, and expects the same outcome: the overlay ends and
// neither a grant nor a statistic follows.
TEST_F(ShopPaymentTest, PayCallbacksEndTheOverlayAndGrantNothing) {
    LoadPrices();
    for (std::int32_t code : {0, 1, 2, 7}) {
        store->SetPayResult(code);
        // The count of ends grows over the whole loop, so each round compares with the value taken
        // before its own payment.
        const int ends = tips->ends;
        PayWeekCard();
        ASSERT_TRUE(Pump([&] { return tips->ends == ends + 1; })) << code;
        Settle();
        EXPECT_TRUE(grants.empty()) << code;
        EXPECT_TRUE(Sdk("StatisticEvent", "purchase").empty()) << code;
    }
    // Handling a grant sends this request, so its absence shows that none of the callbacks was
    // taken for one.
    EXPECT_TRUE(server->RequestsOf(ReqRechargesMessage::ID).empty());
    EXPECT_FALSE(Leaked());
}

TEST_F(ShopPaymentTest, TheServersGrantRaisesTheRechargeEventRefreshesTheListAndSendsTheStatistics) {
    LoadPrices();
    // From here on the scripted store passes its orders to the server, whose recharge message
    // raises the event counted in grants.
    store->GrantThrough(server.get());
    PayWeekCard();
    ASSERT_TRUE(Pump([&] { return grants.size() == 1; }));
    EXPECT_EQ(grants[0], std::string(kWeekCard) + " 4");
    ASSERT_TRUE(server->WaitForRequest(ReqRechargesMessage::ID).has_value());
    EXPECT_EQ(Sdk("StatisticEvent", "purchase"), (std::vector<std::vector<std::string>>{{"weekcard", "4.99", "USD"}}));

    // With the iOS prices filled as well, one grant sends two statistics; an id without a dot is whole.
    Shop().IOSDicGoodsPrices["gem60"] = {"gem60", "Gems", "Gems", "0.99", "", "USD"};
    // Drops the first payment's calls, so the statistics compared below belong to gem60 alone.
    host->ClearCalls();
    Shop().SetPayItemInfo("USD", 990000, "购买gem60", "gem60", "gem60", "", OverseaArea::google);
    ASSERT_TRUE(Pump([&] { return grants.size() == 2; }));
    EXPECT_EQ(grants[1], "gem60 4");
    // The first entry is worked out from the platform's 990000 micros, the second is the iOS price
    // text passed on unchanged. Both read 0.99.
    EXPECT_EQ(Sdk("StatisticEvent", "purchase"),
              (std::vector<std::vector<std::string>>{{"gem60", "0.99", "USD"}, {"gem60", "0.99", "USD"}}));
    ASSERT_TRUE(server->WaitForRequest(ReqRechargesMessage::ID).has_value());

    // A granted id without a t_gemStore row reaches no screen (shop type -1) and still refreshes the list.
    Shop().SetPayItemInfo("USD", 1000000, "购买gone", "com.quorvan.galdrenvoke.gone", "gone", "", OverseaArea::google);
    ASSERT_TRUE(Pump([&] { return grants.size() == 3; }));
    EXPECT_EQ(grants[2], "com.quorvan.galdrenvoke.gone -1");
    EXPECT_TRUE(server->WaitForRequest(ReqRechargesMessage::ID).has_value());
    EXPECT_FALSE(Leaked());
}

TEST_F(ShopPaymentTest, TheRegionalPayListIsReadByMemberNameAndPricedExactly) {
    store->SetPayList("[{\"productId\":\"com.quorvan.galdrenvoke.id.gem\",\"price\":\"15000\",\"currency\":\"IDR\"}]");
    // The region goes in by its name and reaches the bridge as the currency code IDR, which the
    // last check reads back.
    AppHook<SdkHooks>::Current().GetThirdPartyProductPrices("印度尼西亚");
    ASSERT_TRUE(Pump([&] { return !Shop().DicGoodsPrices.empty(); }));
    const GoodsObject& goods = Shop().DicGoodsPrices.at("com.quorvan.galdrenvoke.id.gem");
    EXPECT_EQ(goods.currency, "IDR");
    // This list gives the price as decimal text, not in micros: "15000" times 1,000,000 is
    // 15000000000, which no longer fits 32 bits. Turned back into text it has no decimal places.
    const auto micros = money::DecimalToMicros(goods.price);
    ASSERT_TRUE(micros.has_value());
    EXPECT_EQ(*micros, 15000000000LL);
    EXPECT_EQ(money::MicrosToText(*micros), "15000");
    EXPECT_EQ(Sdk("ClientToSDK", "ReqPayList"), (std::vector<std::vector<std::string>>{{"IDR"}}));
}

}  // namespace ShopPayment_thread_test

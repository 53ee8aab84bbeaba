// The shop hub on the sample tables (the default content the build writes from data/samples/tables, read
// as the client's start-up reads it) against the local game server playing the lobby script
// (data/samples/server/lobby.json), the script a plain run of the client plays: today's pack counts asked
// for as the card-pack store shows and its answer taken, and the diamond section filled from the shipped
// t_gemStore rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/PayShop.h"
#include "support/shop/ShopScriptedLoopback.h"
#include "ui/lang/LanguageTool.h"

namespace ShopLobbyScriptLoopback_thread_test {

class ShopLobbyScriptTest : public shoploopback::ScriptedShopTest {
protected:
    std::string ScriptFile() const override { return "lobby.json"; }

    void Configure(engine::RuntimeConfig& config) override {
        ScriptedShopTest::Configure(config);
        config.streamingAssetsPath = std::string(CARDCLIENT_TEST_CONTENT) + "/StreamingAssets";
    }

    void SetUp() override {
        ScriptedShopTest::SetUp();
        if (HasFatalFailure()) return;
        // The start-up's load in its order: every table, the language, then the pack structures.
        const auto failed = SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes");
        ASSERT_TRUE(failed.empty()) << failed.front().table << ": " << failed.front().reason;
        LanguageTool::LoadingLanguage();
        Packs().Initialization();
    }
};

TEST_F(ShopLobbyScriptTest, TheCardPackStoreTakesTheLobbyScriptsCountsOfToday) {
    Listen(UIEventDefine::UICardPackage_Refresh, "200076");
    ASSERT_FALSE(Packs().PackPayTimes().ContainsKey(3)) << "no count of pack 3 before the answer";
    ASSERT_TRUE(server->RequestsOf(ReqCardPackageTimesMessage::ID).empty());

    hub->Show(static_cast<std::int32_t>(ShopsType::CardShop));
    ASSERT_TRUE(server->WaitForRequest(ReqCardPackageTimesMessage::ID).has_value());
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    Frames(1);  // the items the answer replaced go at the end of the frame

    // lobby.json: pack 3 bought twice today; the store's item for it is rebuilt with that count.
    ASSERT_TRUE(Packs().PackPayTimes().ContainsKey(3));
    EXPECT_EQ(Packs().PackPayTimes()[3], 2);
    CardPack* three = StoreItem(3);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->Pack().extractNum, 2);
}

TEST_F(ShopLobbyScriptTest, TheDiamondSectionListsTheShippedGoodsOfItsPage) {
    hub->Show(static_cast<std::int32_t>(ShopsType::DiamondShop));
    Frames(1);
    ASSERT_TRUE(PayShop::Instance);
    const PayShop& shop = *PayShop::Instance.Get();
    std::vector<std::string> listed;
    for (const auto& ref : shop.payItemList) {
        const PayItem* tile = ref.TryGet();
        if (tile == nullptr || !tile->Owner()->ActiveInHierarchy() || !tile->configCache) continue;
        listed.push_back(tile->configCache->Id());
        EXPECT_EQ(tile->configCache->ShopType(), shop.m_shopType) << tile->configCache->Id();
    }
    // The shipped rows of the page: gift_starter alone. The plain diamonds, the month card and the map are
    // rows of other pages, alt_gem_100 is the alternative payment shop's.
    EXPECT_EQ(listed, (std::vector<std::string>{"gift_starter"}));
}

}  // namespace ShopLobbyScriptLoopback_thread_test

// A pack bought from the store against the local game server playing shop.json: the answer's five cards
// on the opening screen, the buy-again button, the way back to the shop with its unlock tips, and the
// starter blessing once per account.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/packs/CardPack.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/PackShop.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/shop/ShopScriptedLoopback.h"
#include "support/shop/packs/PackOpeningTestSupport.h"

namespace PackOpeningLoopback_thread_test {

using PackOpeningLoopbackTest = shoploopback::ScriptedShopTest;

engine::Color OutlineOf(CardInPack& tile) { return tile.m_quality->Owner()->GetComponent<engine::Outline>()->effectColor; }

TEST_F(PackOpeningLoopbackTest, APackFromTheStoreToTheOpeningScreenAndBackWithItsTips) {
    Player::PlayerData->Gold = 1000;
    ClientSetting::Account = "acc-loop";
    StoredPrefs::Bless01("acc-loop").Delete();
    Pack(1, 1)->SetName("pack_1");
    Price(1, 0, 100, 0, 0);
    // Two packs and the mystery store unlock at two packs opened; a Mira gem box fills with every pack.
    Pack(4, 4, 40)->SetName("pack_1");
    Pack(5, 5, 41)->SetName("pack_13");
    playertest::FunctionRow(40, 1, 2);
    playertest::FunctionRow(41, 1, 2);
    playertest::FunctionRow(ShopControl::kMysteryFunction, 1, 2);
    shoptest::GlobalIntRow(ShopControl::kMiraBoxRow, 1);
    Player::MiraGemBoxOpenableCount = 0;
    Packs().PackTimes()[1] = 1;
    Packs().PackPayTimes()[1] = 1;
    ListenInt(UIEventDefine::UIRrefeshBuyInfo, "200080");
    Listen(UIEventDefine::UICardUnlokShow, "200042");

    hub->Show(0);
    ASSERT_TRUE(server->WaitForRequest(ReqCardPackageTimesMessage::ID).has_value());
    CardPack* item = nullptr;
    ASSERT_TRUE(Pump([&] { return (item = StoreItem(1)) != nullptr; }));
    ASSERT_TRUE(item->goldBtn);
    item->goldBtn->Press();
    const auto request = server->WaitForRequest(ReqBuyCardPackageMessage::ID);
    ASSERT_TRUE(request.has_value());

    // 1. The five cards of the answer on the opening screen.
    ASSERT_TRUE(Pump([&] { return Opened(); }));
    screen = CardPackAni::Instance.Get();
    EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());
    std::vector<std::int32_t> shown;
    for (std::int32_t i = 0; i < 5; ++i) shown.push_back(Tile(i).mCardID);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{1001, 1002, 1003, 1101, 1102}));
    EXPECT_EQ(Tile(1).m_quality->GetText(), "<Color=#12B5E8FF>Rare</Color>");
    EXPECT_EQ(OutlineOf(Tile(1)), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(Tile(2).m_quality->GetText(), "<Color=#A64BDFFF>Epic</Color>");
    EXPECT_EQ(OutlineOf(Tile(2)), engine::Color(65 / 255.0f, 26 / 255.0f, 13 / 255.0f, 1));
    std::vector<std::string> badges;
    for (std::int32_t i = 0; i < 5; ++i) {
        engine::Text* dust = Tile(i).m_fenChen.TryGet();
        if (dust->Owner()->GetTransform()->Parent()->Owner()->ActiveSelf()) badges.push_back(dust->GetText());
    }
    EXPECT_EQ(badges, std::vector<std::string>{"+40"});
    ASSERT_EQ(screen->tempPar.size(), 5u);
    EXPECT_FALSE(screen->tempPar[0]);
    EXPECT_TRUE(screen->tempPar[1]);
    EXPECT_TRUE(screen->tempPar[2]);
    EXPECT_FALSE(screen->tempPar[3]);
    EXPECT_FALSE(screen->tempPar[4]);
    EXPECT_EQ(sdk->statistics, std::vector<std::string>{"1:2"});

    // 2. Bought with gold: only the gold buy-again button.
    EXPECT_TRUE(screen->m_goldBtn->Owner()->ActiveSelf());
    EXPECT_FALSE(screen->m_diamond->Owner()->ActiveSelf());
    EXPECT_FALSE(screen->m_dustBtn->Owner()->ActiveSelf());

    // 3. Closing: the events, the pack tips one by one, the mystery store, then the Mira box once that is
    // cancelled.
    screen->m_clostBtn->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"200042", "200080 1"}));
    EXPECT_TRUE(hub->ShopCanvas->ActiveSelf());
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "unlocked Pack Thirteen");
    popups->boxes[0].onOk();
    ASSERT_EQ(popups->boxes.size(), 2u);
    EXPECT_EQ(popups->boxes[1].text, "unlocked Starter");
    popups->boxes[1].onOk();
    ASSERT_EQ(popups->boxes.size(), 3u);
    EXPECT_EQ(popups->boxes[2].text, "brul_开启神秘黑市");
    popups->boxes[2].onCancel();
    ASSERT_EQ(popups->boxes.size(), 4u);
    EXPECT_EQ(popups->boxes[3].text, "brul_米拉的宝石盒解锁提示");

    // 4. With an active cumulative-recharge record the next close shows the starter blessing, once.
    auto record = std::make_shared<SumRechargeInfo>();
    record->Time(1700000000);
    Bless().SumInfo = record;
    for (int round = 0; round < 2; ++round) {
        popups->boxes.clear();
        events.clear();
        hub->Show(0);
        ASSERT_TRUE(Pump([&] { return (item = StoreItem(1)) != nullptr; }));
        item->goldBtn->Press();
        ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value()) << round;
        ASSERT_TRUE(Pump([&] { return Opened(); })) << round;
        screen->m_clostBtn->Press();
        if (round == 0) {
            ASSERT_EQ(popups->boxes.size(), 1u);
            EXPECT_EQ(popups->boxes[0].text, "brul_恭喜你开启了启程祝福活动");
            EXPECT_TRUE(events.empty());
            popups->boxes[0].onOk();
            EXPECT_EQ(events, std::vector<std::string>{"200042"});
            EXPECT_FALSE(hub->ShopCanvas->ActiveSelf());
        } else {
            EXPECT_EQ(events, (std::vector<std::string>{"200042", "200080 1"}));
            for (const auto& box : popups->boxes) EXPECT_NE(box.text, "brul_恭喜你开启了启程祝福活动");
            EXPECT_TRUE(hub->ShopCanvas->ActiveSelf());
        }
    }
}

}  // namespace PackOpeningLoopback_thread_test

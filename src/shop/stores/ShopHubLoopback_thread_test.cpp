// The shop hub's card-pack store against the local game server playing shop.json: the counts request and
// its answer laying the items out, and the purchases a finger's tap on the buttons sends through the input
// driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/ShopScriptedLoopback.h"
#include "shop/packs/CardPackPurchase.h"
#include "ui/tool/UITool.h"

namespace ShopHubLoopback_thread_test {

class ShopHubLoopbackTest : public shoploopback::ScriptedShopTest {
protected:
    // The request bodies of 106201 the server received, after the id.
    std::vector<std::vector<std::uint8_t>> ServerPurchases() {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (const auto& request : server->RequestsOf(ReqBuyCardPackageMessage::ID)) {
            auto* buy = dynamic_cast<ReqBuyCardPackageMessage*>(request.message.get());
            if (buy == nullptr) continue;
            bodies.push_back({static_cast<std::uint8_t>(buy->PayTimes()), static_cast<std::uint8_t>(buy->PackageId()),
                              static_cast<std::uint8_t>(buy->Currency())});
        }
        return bodies;
    }

    // A finger's tap at the centre of the button, through the event system as a player's would go. Fails
    // when something else on screen is in front of the button there.
    ::testing::AssertionResult Tap(const engine::Ref<engine::Button>& button) {
        engine::Button* b = button.TryGet();
        if (b == nullptr) return ::testing::AssertionFailure() << "no button";
        engine::SceneObject* o = b->Owner();
        engine::UiRect* r = o->GetTransform()->AsUiRect();
        engine::Canvas* canvas = engine::GetComponentInParentCanvas(o);
        // The event system a client run with input on has.
        if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
        engine::UiInput* events = engine::UiInput::Current();
        if (r == nullptr || canvas == nullptr || events == nullptr) return ::testing::AssertionFailure() << "no screen point";
        const engine::Vector2 c = r->GetRect().center();
        const engine::Vector2 point = canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
        const engine::HitResult top = events->HitTestTop(point);
        if (top.Object() != o && (top.Object() == nullptr || top.Object()->GetTransform()->Parent() != o->GetTransform())) {
            auto failure = ::testing::AssertionFailure() << o->Name() << " at (" << point.x << ", " << point.y << ") is under:";
            for (const engine::HitResult& hit : events->HitTestAll(point)) {
                if (hit.Object() == nullptr) continue;
                failure << " " << hit.Object()->Name() << " (of " << hit.Object()->GetTransform()->Parent()->Owner()->Name() << ")";
            }
            return failure;
        }
        if (!finger) finger = std::make_unique<engine::InputDriver>(Rt());
        finger->Press(point);
        finger->Release();
        return ::testing::AssertionSuccess();
    }

    std::vector<std::int32_t> ShownPacks() {
        std::vector<std::int32_t> ids;
        for (const auto& ref : PackShop::Instance->CardPackList) {
            CardPack* item = ref.TryGet();
            if (item != nullptr && item->Owner()->ActiveInHierarchy() && item->Pack().cardBean) {
                ids.push_back(item->Pack().cardBean->Id());
            }
        }
        return ids;
    }

    std::unique_ptr<engine::InputDriver> finger;
};

TEST_F(ShopHubLoopbackTest, TheStoreAsksForTodaysCountsAndATapBuysOnce) {
    Player::PlayerData->Gold = 1000;
    Player::PlayerData->Diamonds = 1000;
    Pack(1, 3);
    Price(1, 0, 100, 0, 0);
    Pack(7, 1);
    Price(7, 2, 0, 15, 0);
    Packs().GeHalfPackage({7});
    playertest::FunctionRow(90, 1, 1000);
    Pack(13, 2, 90);
    Price(13, 0, 100, 0, 0);
    Pack(25, 4);
    Price(25, 0, 0, 99, 0);
    shoptest::GlobalIntRow(CardPack::kAdvertDiscountRow, 80);
    Packs().AdSalePackageId = 25;
    Listen(UIEventDefine::UICardPackage_Refresh, "200076");

    // 1. The counts request reaches the server; its answer (pack 3 bought twice today) rebuilds the store.
    hub->Show(0);
    ASSERT_TRUE(server->WaitForRequest(ReqCardPackageTimesMessage::ID).has_value());
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    Frames(1);  // the items the answer replaced go at the end of the frame
    EXPECT_EQ(Packs().PackPayTimes()[3], 2);
    EXPECT_EQ(ShownPacks(), (std::vector<std::int32_t>{25, 1, 7, 13}));
    CardPack* seven = StoreItem(7);
    CardPack* locked = StoreItem(13);
    CardPack* advert = StoreItem(25);
    CardPack* one = StoreItem(1);
    ASSERT_TRUE(seven && locked && advert && one);
    EXPECT_EQ(seven->CurrentPackDiamond, 7);
    EXPECT_EQ(shopscreentest::TextOf(seven->DiamondText), UITool::AddColor("FFFFFF", "7"));
    EXPECT_EQ(advert->CurrentPackDiamond, 79);
    EXPECT_EQ(shopscreentest::TextOf(locked->LockText), "after 1000 packs");
    EXPECT_FALSE(locked->goldBtn->IsInteractable());
    EXPECT_TRUE(shopscreentest::Shown(one->GoldObj));

    // 2. A tap on pack 1's gold button sends one purchase.
    ASSERT_TRUE(one->goldBtn->IsInteractable());
    ASSERT_TRUE(Tap(one->goldBtn));
    ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value());
    EXPECT_EQ(ServerPurchases(), (std::vector<std::vector<std::uint8_t>>{{0x00, 0x01, 0x00}}));
    // The answer opens the pack; back in the store, the diamond purchase of pack 7 after two today.
    ASSERT_TRUE(Pump([&] { return Opened(); }));
    CardPackAni::Instance->OKend();
    for (auto& box : popups->boxes) box.onOk = {};
    Packs().PackPayTimes()[7] = 2;
    PackStruc seventh = seven->Pack();
    seventh.extractNum = 2;
    seven->RefreshPack(seventh);
    ASSERT_TRUE(Tap(seven->diamondBtn));
    ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value());
    ASSERT_TRUE(Tap(seven->diamondBtn));
    ASSERT_EQ(ServerPurchases().size(), 2u);
    EXPECT_EQ(ServerPurchases()[1], (std::vector<std::uint8_t>{0x02, 0x07, 0x0D}));

    // With too little gold: only the warning, nothing sent.
    ASSERT_TRUE(Pump([&] { return !CardPackPurchase::isOpening; }));
    if (CardPackAni* screen2 = CardPackAni::Instance.Get()) screen2->OKend();
    Player::PlayerData->Gold = 10;
    popups->boxes.clear();
    ASSERT_TRUE(Tap(one->goldBtn));
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].text, "brul_你的金币不足抽取失败");
    EXPECT_FALSE(CardPackPurchase::isOpening);
    EXPECT_EQ(ServerPurchases().size(), 2u);
}

// A request the server leaves unanswered blocks further taps until the overlay's 3 s are over.
TEST_F(ShopHubLoopbackTest, AnUnansweredPurchaseBlocksTapsUntilTheOverlayEnds) {
    Player::PlayerData->Gold = 1000;
    Pack(1, 1);
    Price(1, 0, 100, 0, 0);
    server->On(ReqBuyCardPackageMessage::ID);
    Listen(UIEventDefine::UICardPackage_Refresh, "200076");
    hub->Show(0);
    // The counts answer rebuilds the items: the one to press is made after it.
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    Frames(1);
    CardPack* one = StoreItem(1);
    ASSERT_NE(one, nullptr);
    ASSERT_TRUE(one->goldBtn->IsInteractable());
    ASSERT_TRUE(Tap(one->goldBtn));
    ASSERT_TRUE(CardPackPurchase::isOpening);
    ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value());
    ASSERT_TRUE(Tap(one->goldBtn));
    for (int i = 0; i < 30; ++i) link.Step();  // one second of frames
    ASSERT_TRUE(Tap(one->goldBtn));
    EXPECT_EQ(server->RequestsOf(ReqBuyCardPackageMessage::ID).size(), 1u);
    for (int i = 0; i < 65; ++i) link.Step();  // past the overlay's three seconds
    ASSERT_TRUE(Tap(one->goldBtn));
    ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value());
    EXPECT_EQ(server->RequestsOf(ReqBuyCardPackageMessage::ID).size(), 2u);
}

}  // namespace ShopHubLoopback_thread_test

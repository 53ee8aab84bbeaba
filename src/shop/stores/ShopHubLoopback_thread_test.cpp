// The shop hub's card-pack store on the sample tables (the default content the build writes from
// data/samples/tables, read as the client's start-up reads it) against the local game server playing
// shop.json: the counts request and its answer laying the items out, and the purchases a finger's tap on
// the buttons sends through the input driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "config/SrcFactory.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "shop/packs/CardPackPurchase.h"
#include "shop/packs/PackSortFunc.h"
#include "support/shop/ShopScriptedLoopback.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "ui/widgets/UIChangeScale.h"

namespace ShopHubLoopback_thread_test {

// A price row as the player sees it: hidden, or its text (colour included) and where it stands.
std::string PriceRow(const engine::Ref<engine::SceneObject>& row, const engine::Ref<engine::Text>& text) {
    if (!shopscreentest::Shown(row)) return "-";
    const engine::Vector2 at = row->GetTransform()->AsUiRect()->AnchoredPosition();
    return shopscreentest::TextOf(text) + " at (" + std::to_string(static_cast<int>(at.x)) + ", " +
           std::to_string(static_cast<int>(at.y)) + ")";
}

class ShopHubLoopbackTest : public shoploopback::ScriptedShopTest {
protected:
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
        // As shop.json's sign-in reports: pack 1's free draw is spent, so its gold row shows.
        Packs().PackTimes()[1] = 1;
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 1000;
    }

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

    // A finger's tap at the button's screen point, through the event system as a player's would go. Fails
    // when the button is off screen or something else is in front of it there.
    ::testing::AssertionResult Tap(const engine::Ref<engine::Button>& button) {
        engine::Button* b = button.TryGet();
        if (b == nullptr) return ::testing::AssertionFailure() << "no button";
        engine::SceneObject* o = b->Owner();
        // The event system a client run with input on has.
        if (engine::UiInput::Current() == nullptr)
            engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
        engine::UiInput* events = engine::UiInput::Current();
        const std::optional<engine::Vector2> point = engine::InputDriver::ScreenPointOf(o);
        if (!point || events == nullptr) return ::testing::AssertionFailure() << o->Name() << " has no screen point";
        const engine::HitResult top = events->HitTestTop(*point);
        if (top.Object() != o &&
            (top.Object() == nullptr || top.Object()->GetTransform()->Parent() != o->GetTransform())) {
            auto failure = ::testing::AssertionFailure()
                           << o->Name() << " at (" << point->x << ", " << point->y << ") is under:";
            for (const engine::HitResult& hit : events->HitTestAll(*point)) {
                if (hit.Object() == nullptr) continue;
                failure << " " << hit.Object()->Name() << " (of "
                        << hit.Object()->GetTransform()->Parent()->Owner()->Name() << ")";
            }
            return failure;
        }
        if (!finger) finger = std::make_unique<engine::InputDriver>(Rt());
        finger->Press(*point);
        finger->Release();
        return ::testing::AssertionSuccess();
    }

    // The lobby from its template, its shop button reported unlocked at sign-in, once its main buttons
    // have come up; none when they do not.
    engine::Button* LobbyShopButton() {
        Player::PlayerData->UnLockList = {0};
        GameMain* lobby = UIManager::Instance().Open<GameMain>(UILevelDefine::KNone, "Templates/UI/UIGameMain");
        if (lobby == nullptr || lobby->BtnList.empty() || !lobby->BtnList[0]) return nullptr;
        engine::SceneObject* shop = lobby->BtnList[0]->Owner();
        if (!Pump([&] { return shop->ActiveInHierarchy(); })) return nullptr;
        return shop->GetComponent<engine::Button>();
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

    // Gold, diamond and dust rows of a store item.
    static std::string Prices(const CardPack& item) {
        return "gold " + PriceRow(item.GoldObj, item.CurrentPackCoinText) + "; diamond " +
               PriceRow(item.DiamondObj, item.DiamondText) + "; dust " + PriceRow(item.DustObj, item.DustText);
    }

    std::unique_ptr<engine::InputDriver> finger;
};

TEST_F(ShopHubLoopbackTest, TheStoreAsksForTodaysCountsAndATapBuysOnce) {
    Packs().GeHalfPackage({7});
    Packs().AdSalePackageId = 15;
    Listen(UIEventDefine::UICardPackage_Refresh, "200076");

    // 1. A tap on the lobby's shop button shows the card-pack store; its counts request reaches the server,
    // whose answer (pack 3 bought twice today) rebuilds the store.
    engine::Button* shopButton = LobbyShopButton();
    ASSERT_NE(shopButton, nullptr);
    ASSERT_TRUE(server->RequestsOf(ReqCardPackageTimesMessage::ID).empty());
    ASSERT_TRUE(Tap(engine::Ref<engine::Button>(shopButton)));
    EXPECT_TRUE(hub->ShopCanvas->ActiveInHierarchy());
    ASSERT_TRUE(server->WaitForRequest(ReqCardPackageTimesMessage::ID).has_value());
    ASSERT_TRUE(Pump([&] { return !events.empty(); }));
    Frames(1);  // the items the answer replaced go at the end of the frame
    EXPECT_EQ(Packs().PackPayTimes()[3], 2);
    // Unlocked first; then the plain packs, today's unbought half-price race pack 7, the other race packs,
    // each group by the larger shop order; the locked pack 13 last.
    EXPECT_EQ(ShownPacks(), (std::vector<std::int32_t>{15, 14, 11, 1, 7, 3, 2, 13}));
    const auto white = [](const char* price) { return UITool::AddColor("FFFFFF", price); };
    struct Expected {
        std::int32_t pack;
        std::string prices;
    };
    const std::vector<Expected> expected = {
        {15, "gold -; diamond " + white("79") + " at (-15, -15); dust -"},  // the advert price of 99 at 80 %
        {1, "gold " + white("100") + " at (-83, -15); diamond " + white("10") + " at (60, -15); dust -"},
        {7, "gold -; diamond " + white("7") + " at (-15, -15); dust -"},  // half of 15
        // Its price after two today, and no dust in the purse.
        {3, "gold -; diamond -; dust " + UITool::AddColor("FF7A7AFF", "75") + " at (-15, -15)"},
    };
    for (const Expected& s : expected) {
        CardPack* item = StoreItem(s.pack);
        ASSERT_NE(item, nullptr) << s.pack;
        EXPECT_EQ(Prices(*item), s.prices) << "pack " << s.pack;
    }
    CardPack* seven = StoreItem(7);
    CardPack* locked = StoreItem(13);
    CardPack* advert = StoreItem(15);
    CardPack* one = StoreItem(1);
    ASSERT_TRUE(seven && locked && advert && one);
    EXPECT_EQ(seven->CurrentPackDiamond, 7);
    EXPECT_EQ(advert->CurrentPackDiamond, 79);
    EXPECT_EQ(shopscreentest::TextOf(locked->LockText), "Unlocks after 30 packs");
    EXPECT_EQ(shopscreentest::TextOf(locked->RemainCountText), "Unlocks after 30 packs");
    EXPECT_TRUE(shopscreentest::Shown(locked->LockImage));
    EXPECT_FALSE(locked->goldBtn->IsInteractable());
    EXPECT_EQ(shopscreentest::TextOf(seven->PackText), "Race Pack");

    // 2. A tap on pack 1's gold button sends one purchase.
    ASSERT_TRUE(one->goldBtn->IsInteractable());
    ASSERT_TRUE(Tap(one->goldBtn));
    ASSERT_TRUE(server->WaitForRequest(ReqBuyCardPackageMessage::ID).has_value());
    EXPECT_EQ(ServerPurchases(), (std::vector<std::vector<std::uint8_t>>{{0x00, 0x01, 0x00}}));
    // The answer opens the pack; back in the store, pack 7 after two bought today, for diamonds.
    ASSERT_TRUE(Pump([&] { return Opened(); }));
    CardPackAni::Instance->OKend();
    for (auto& box : popups->boxes) box.onOk = {};
    Packs().PackPayTimes()[7] = 2;
    seven->RefreshPack(PackSortFunc::MakePack(seven->Pack().cardBean));
    ASSERT_EQ(seven->Pack().extractNum, 2);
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

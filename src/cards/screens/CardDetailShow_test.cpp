/*
 * Checks the purchase panel and the card information inside it against a recording shop hook. The
 * tests set bought slots, currency amounts and owned cards first, then call ShowCardInfo, because
 * the panel reads them at that moment. Panel creates the panel through its template on first use
 * and hands back the same one afterwards, so cases in a loop also check that nothing is left over
 * from the case before. Taps are tested by finding the front graphic at a point and asking whether
 * it belongs to the panel.
 */
#include "cards/screens/CardDetailShow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "cards/screens/CardDetailInfo.h"
#include "support/cards/screens/CardDetailTestFixture.h"
#include "cards/screens/ShowCardDetail.h"
#include "config/tables/ShopTables.h"
#include "engine/input/UiInput.h"
#include "engine/math/Color.h"
#include "engine/objects/UiRect.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagerSystem.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingShopHooks.h"

namespace CardDetailShow_test {

// The object of the front graphic a tap at the centre of `at` lands on, or null when nothing takes it.
engine::SceneObject* FrontHitAt(engine::SceneObject* at) {
    // The point is the centre of the object's rectangle, taken from local to world to screen
    // space. An object without a UiRect or a canvas above it has no such point and gives null.
    engine::UiRect* r = at->GetTransform()->AsUiRect();
    engine::Canvas* canvas = engine::GetComponentInParentCanvas(at);
    if (r == nullptr || canvas == nullptr) return nullptr;
    const engine::Vector2 c = r->GetRect().center();
    const engine::Vector2 screen = canvas->WorldToScreen(r->TransformPoint({c.x, c.y, 0}));
    // The first candidate that is hit wins, so the order of HitOrder decides what counts as in
    // front.
    for (const engine::HitCandidate& candidate : engine::HitOrder()) {
        if (engine::CandidateHit(candidate, screen, nullptr)) return candidate.graphic->Owner();
    }
    return nullptr;
}

// The walk starts at the object itself, so root counts as being under root. A null object gives
// false, which lets a tap that nothing takes read as one outside the panel.
bool Under(const engine::SceneObject* o, const engine::SceneObject* root) {
    for (const engine::Transform* t = o != nullptr ? o->GetTransform() : nullptr; t != nullptr; t = t->Parent()) {
        if (t->Owner() == root) return true;
    }
    return false;
}

class CardDetailShowTest : public carddetailtest::CardDetailTest {
protected:
    void SetUp() override {
        CardDetailTest::SetUp();
        shop = std::make_shared<RecordingShopHooks>();
        AppHook<ShopHooks>::Set(shop);
        // A UI manager is created only when none is set, so one that already exists is used as it
        // is.
        if (!GameCenter::uiManagerSystem) {
            localUi = std::make_unique<UIManagerSystem>();
            localUi->Initialization();
        }
    }
    void TearDown() override {
        // The hook goes before the base fixture is torn down, the reverse of the order in SetUp.
        AppHook<ShopHooks>::Reset();
        CardDetailTest::TearDown();
    }
    // The shipped panel, started.
    CardDetailShow* Panel() {
        if (!CardDetailShow::Instance) {
            UITool::CreateObject(CustomResources::GetTemplateByName(CardDetailShow::kTemplate), parent->GetTransform());
            // Instance is filled in OnStarted, so a frame has to pass before the slot can be read.
            Frames(1);
        }
        return CardDetailShow::Instance.Get();
    }
    // The row carries only an id and a price type, since the panel takes the price itself as an
    // argument.
    static std::shared_ptr<T_libraryBean> Goods(std::int32_t id, std::int32_t priceType) {
        auto row = std::make_shared<T_libraryBean>();
        row->SetId(id);
        row->SetPrice_type(priceType);
        return row;
    }
    static bool Open(const CardDetailShow* panel) { return panel->BuyCardDetailTrans->Owner()->ActiveSelf(); }

    std::shared_ptr<RecordingShopHooks> shop;
    std::unique_ptr<UIManagerSystem> localUi;
};

TEST_F(CardDetailShowTest, BlockRulesInTheirOrder) {
    // Each refused row breaks one rule and meets the ones before it. The two rows with 101004 show
    // that copies are counted by exact id: that copy does not block 1004, but it does block
    // 101004.
    const struct {
        const char* name;
        bool bought;
        std::int32_t dust;
        std::vector<std::int32_t> owned;
        std::int32_t card;
        bool blocked;
    } cases[] = {
        {"bought goods, though the player could pay", true, 500, {}, 1001, true},
        {"too little currency", false, 99, {}, 1001, true},
        {"currency equal to the price", false, 100, {}, 1001, false},
        {"two copies of a common card", false, 500, {1001, 1001}, 1001, false},
        {"three copies of a common card", false, 500, {1001, 1001, 1001}, 1001, true},
        {"one copy of a legendary card", false, 500, {1004}, 1004, true},
        {"only the twinkle copy of a legendary card", false, 500, {101004}, 1004, false},
        {"the legendary twinkle copy owned once", false, 500, {101004}, 101004, true},
    };
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is location and slot: DustShop is 1, and slot 3 is the index passed to
        // ShowCardInfo. Currency 1 is in the same way the price type given to Goods.
        shop->boughtGoods[{1, 3}] = c.bought;
        shop->currencies[1] = c.dust;
        Own(c.owned);
        panel->ShowCardInfo(3, c.card, 100, PurchaseLocation::DustShop, Goods(2001, 1));
        EXPECT_TRUE(Open(panel));
        EXPECT_EQ(panel->BuyBtn->Enabled(), !c.blocked);
        EXPECT_EQ(TextOf(panel->BuyCardPriceText), c.blocked ? "<Color=#FF7A7AFF>100</Color>" : "<Color=#FFFFFFFF>100</Color>");
        auto* image = panel->BuyBtn->Owner()->GetComponent<engine::Image>();
        // The material is compared by pointer, so a blocked button must use the panel's own
        // DisColorMaterial and an allowed one must have it taken off again.
        EXPECT_EQ(image->material, c.blocked ? panel->DisColorMaterial : nullptr);
        EXPECT_EQ(engine::Color32(panel->BuyBtnText->color),
                  c.blocked ? UITool::GreyFont : engine::Color32(255, 255, 255, 255));
        EXPECT_EQ(Drawn(panel->_UICardCommon), c.card);
    }
}

TEST_F(CardDetailShowTest, AnUnknownSlotReadsBoughtSoItIsNotOffered) {
    shop->currencies[1] = 500;
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Slot 9 was never set in the hook. With 500 dust against a price of 100, the currency rule
    // cannot be what disables the button.
    panel->ShowCardInfo(9, 1001, 100, PurchaseLocation::DustSecretShop, Goods(2001, 1));
    EXPECT_FALSE(panel->BuyBtn->Enabled());
    EXPECT_TRUE(Logged("no goods slot 9"));
}

TEST_F(CardDetailShowTest, BuyingSendsThePurchaseOrShowsTheShortfall) {
    shop->boughtGoods[{1, 3}] = false;
    // Exactly the price, the smallest amount that still buys.
    shop->currencies[1] = 100;
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, 1));
    // Cleared after opening, so that what is recorded below comes from BuyProduct alone.
    sent.clear();
    sentHex.clear();
    CallLog::Clear();
    panel->BuyProduct();
    // The last three numbers are the shop type 1, the slot 3 and the goods id 2001.
    EXPECT_EQ(sent, std::vector<std::string>{"send 113203 1 3 2001"});
    // The values 1 and 3 take a byte each. 2001 is 15 * 128 + 81, so its low seven bits, 81, are
    // written first with the high bit set as D1, and 15 follows as 0F.
    EXPECT_EQ(sentHex, std::vector<std::string>{"01 03 D1 0F"});
    // The request has to come before the loading overlay.
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"send 113203 1 3 2001", "overlay 3"}));
    EXPECT_FALSE(Open(panel));

    // One kind for each currency that CurrencyWord has a word for.
    const struct {
        std::int32_t kind;
        const char* word;
    } currencies[] = {{0, "brul_金币"}, {1, "brul_粉尘"}, {13, "brul_钻石"}};
    for (const auto& c : currencies) {
        // The panel opens with just enough, so the button is enabled; the later drop to 99 is then
        // caught by the check inside BuyProduct.
        shop->currencies[c.kind] = 100;
        panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, c.kind));
        // The amount dropped while the panel was open.
        shop->currencies[c.kind] = 99;
        sent.clear();
        boxes->boxes.clear();
        panel->BuyProduct();
        EXPECT_TRUE(sent.empty()) << c.kind;
        // This stops the test when no box was shown, as the lines below read the first one.
        ASSERT_EQ(boxes->boxes.size(), 1u) << c.kind;
        EXPECT_EQ(boxes->boxes[0].title, "brul_提示");
        EXPECT_EQ(boxes->boxes[0].text, LanguageTool::GetTextByKey(c.word) + LanguageTool::GetTextByKey("brul_不足"));
        EXPECT_TRUE(boxes->boxes[0].isWarning);
        EXPECT_TRUE(Open(panel)) << "the panel stays open";
    }
}

TEST_F(CardDetailShowTest, ItsCanvasSortsAboveTheShopWhileOpenAndTheBackKeyCloses) {
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    engine::Canvas* canvas = panel->canvas.TryGet();
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(panel->Owner()->GetComponent<engine::UiHitTester>(), nullptr);
    // The canvas is raised by OnStarted already, before any card has been shown.
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, CardDetailShow::kOpenSortingOrder);
    panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, 1));
    // The broadcast stands for the back key. It must both hide the panel and give the sorting
    // back.
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    EXPECT_FALSE(Open(panel));
    EXPECT_FALSE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 0);
    // A second opening shows that the sorting is raised again and not only once at the start.
    panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, 1));
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, CardDetailShow::kOpenSortingOrder);
}

// The mask behind the panel goes with it: an open panel takes the taps meant for the shop behind it, a
// closed one (by its close button or the back key) takes none.
TEST_F(CardDetailShowTest, TheMaskCatchesTapsOnlyWhileThePanelIsOpen) {
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    engine::SceneObject* mask = panel->Mask.TryGet();
    ASSERT_NE(mask, nullptr);
    // As once its background has loaded.
    mask->GetTransform()->Find("bg")->Owner()->GetComponent<engine::Image>()->SetEnabled(true);
    Frames(1);
    // No card has been shown yet, so this checks that OnStarted aligned the mask with the closed
    // panel.
    EXPECT_FALSE(mask->ActiveSelf());
    // The probe is aimed at the mask's centre in every state, so the answers differ only by
    // whether the panel takes the tap there.
    EXPECT_FALSE(Under(FrontHitAt(mask), panel->Owner()));
    panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, 1));
    Frames(1);
    EXPECT_TRUE(Under(FrontHitAt(mask), panel->Owner()));
    panel->ClosePackDetail();
    Frames(1);
    EXPECT_FALSE(mask->ActiveSelf());
    EXPECT_FALSE(Under(FrontHitAt(mask), panel->Owner()));
    panel->ShowCardInfo(3, 1001, 100, PurchaseLocation::DustShop, Goods(2001, 1));
    // The same closing as above, this time through the back key instead of ClosePackDetail.
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    Frames(1);
    EXPECT_FALSE(Open(panel));
    EXPECT_FALSE(Under(FrontHitAt(mask), panel->Owner()));
}

TEST_F(CardDetailShowTest, TheSlotIsEmptyBeforeThePanelStartsAndResets) {
    EXPECT_EQ(CardDetailShow::Instance.Get(), nullptr);
    ASSERT_NE(Panel(), nullptr);
    // The test destroys nothing itself, so the slot has to be emptied by the reset of the statics.
    ResetCardWidgetStatics();
    EXPECT_EQ(CardDetailShow::Instance.Get(), nullptr);
}

// ---- the information half ----

TEST_F(CardDetailShowTest, TheInfoPanelCountsTheListedEntriesOnly) {
    // The typecard text lists pairs of card and copies needed. With [[1001,1],[1002,1]] and three
    // copies of 1001, the first badge is capped at 1/1, the second reads 0/1, and the total is
    // 1/2, not 3/2. With no row there is nothing to collect, so 0/0 counts as done.
    const struct {
        const char* name;
        std::int32_t row;
        std::string typecard;
        std::int32_t shown;
        std::vector<std::int32_t> owned;
        std::vector<std::string> badges;
        std::string total;
        bool done;
    } cases[] = {
        {"the shown card absent from its row", 1001, "[[1002,1]]", 1001, {1001, 1002}, {"<Color=#56FF81FF>1/1</Color>"},
         "<Color=#56FF81FF>1/1</Color>", true},
        {"a listed card owned only as a twinkle copy", 1002, "[[1002,2]]", 1002, {101002, 101002},
         {"<Color=#FF8585FF>0</Color>/2"}, "<Color=#FF8585FF>0</Color>/2", false},
        {"three owned of one and none of another", 1001, "[[1001,1],[1002,1]]", 1001, {1001, 1001, 1001},
         {"<Color=#56FF81FF>1/1</Color>", "<Color=#FF8585FF>0</Color>/1"}, "<Color=#FF8585FF>1</Color>/2", false},
        {"a twinkle card finds its base row", 1003, "[[1003,1]]", 101003, {1003}, {"<Color=#56FF81FF>1/1</Color>"},
         "<Color=#56FF81FF>1/1</Color>", true},
        {"no row", 0, "", 1005, {}, {}, "<Color=#56FF81FF>0/0</Color>", true},
    };
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    CardDetailInfo* info = panel->_CardDetail.TryGet();
    ASSERT_NE(info, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh table for each case keeps the rows of earlier cases out, so the last case really
        // has no row.
        show = std::make_shared<carddetailtest::ShowTable>();
        SrcFactory::t_cardshowContainer = show;
        if (!c.typecard.empty()) show->Row(c.row, c.typecard, "Dragon", "about it");
        OwnAndRefresh(c.owned);
        panel->ShowCardInfo(0, c.shown, 10, PurchaseLocation::DustShop, Goods(2001, 1));
        // The cells beyond the listed entries are checked too, as the case before may have shown
        // more of them.
        for (std::size_t i = 0; i < carddetail::kCellCount; ++i) {
            ASSERT_NE(info->cells.views[i].TryGet(), nullptr);
            EXPECT_EQ(info->cells.views[i]->ActiveSelf(), i < c.badges.size()) << i;
        }
        for (std::size_t i = 0; i < c.badges.size(); ++i) EXPECT_EQ(BadgeText(info->cells.badges[i].TryGet()), c.badges[i]);
        EXPECT_EQ(TextOf(info->CardNum), c.total);
        EXPECT_EQ(info->isDoneImage->ActiveSelf(), c.done);
        EXPECT_EQ(ShownText(info->CardInfo), !c.typecard.empty());
        EXPECT_EQ(ShownText(info->RecommendText), !c.typecard.empty());
        if (!c.typecard.empty()) {
            EXPECT_EQ(TextOf(info->RecommendText), LanguageTool::GetTextByKey("brul_Dragon"));
        }
    }
}

TEST_F(CardDetailShowTest, TheInfoPanelSeesTheEntryTheDetailViewInserted) {
    // The row lists only 1002. Showing 1001 in the detail view puts 1001 into that shared row, so
    // the order matters: the detail view comes first, and the panel then finds two entries.
    show->Row(1001, "[[1002,1]]");
    OwnAndRefresh({1001, 1002});
    engine::SceneObject* detail =
        UITool::CreateObject(CustomResources::GetTemplateByName(ShowCardDetail::kTemplate), parent->GetTransform());
    ASSERT_NE(detail, nullptr);
    detail->GetComponent<ShowCardDetail>()->ShowCardInfo(1001, engine::Vector3());
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->ShowCardInfo(0, 1001, 10, PurchaseLocation::DustShop, Goods(2001, 1));
    CardDetailInfo* info = panel->_CardDetail.TryGet();
    EXPECT_EQ(info->allCardArray, (std::vector<std::int32_t>{1, 1}));
    EXPECT_EQ(info->needCardArray, (std::vector<std::int32_t>{1, 1}));
    // The inserted card takes the first cell, ahead of 1002.
    EXPECT_EQ(Drawn(info->cells.faces[0]), 1001);
}

TEST_F(CardDetailShowTest, TheInfoPanelRarityUsesItsTrainingGrey) {
    CardDetailShow* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // A common, a legendary and a training card, each with its own text key and colour.
    const struct {
        std::int32_t card;
        const char* key;
        const char* colour;
    } cases[] = {{1001, "brul_普通", "FFFFFFFF"}, {1004, "brul_传说", "FFDA56FF"}, {1005, "brul_训练", "CCCCCCFF"}};
    for (const auto& c : cases) {
        panel->ShowCardInfo(0, c.card, 10, PurchaseLocation::DustShop, Goods(2001, 1));
        EXPECT_EQ(TextOf(panel->_CardDetail->CardRarity),
                  std::string("<Color=#") + c.colour + ">" + LanguageTool::GetTextByKey(c.key) + "</Color>");
    }
    // The statistics arrive by event after the card was shown: 6 goes to the battle count and 40
    // to the hurt text, without another ShowCardInfo.
    EventManager::Instance().Broadcast(UIEventDefine::UICardStatistics_Refresh, Stats(1001, 6, 2, 40));
    EXPECT_EQ(TextOf(panel->_CardDetail->CardBattleCount), "6");
    EXPECT_EQ(TextOf(panel->_CardDetail->CardHurt), "40");
}

}  // namespace CardDetailShow_test

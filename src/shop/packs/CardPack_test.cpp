/*
 * Drives one real store item through its display states and compares what it shows with
 * written-out expectations. The fixture fills the player's balances, makes a pack row, opens the
 * store and keeps the first item of the pack list. Each test then writes rows into the config
 * tables and the pack system, hands a pack row to that same item through Refresh, and reads the
 * item's public fields, the recorded purchases, the log or a text dump of its object tree. Tables,
 * pack system and item are shared state, so rows must be in place before the refresh that reads
 * them.
 */
#include "shop/packs/CardPack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/app/player/PlayerTestTables.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DumpTree.h"
#include "ui/framework/CustomResources.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Selectable.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "shop/packs/PackShop.h"
#include "shop/packs/PackSortFunc.h"
#include "shop/stores/ShopControl.h"
#include "ui/tool/UITool.h"

namespace CardPack_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

// Reads the position relative to the parent, so the two-row layouts can be checked as plain
// numbers. The row must be alive, as nothing here tests for an empty reference.
engine::Vector2 At(const engine::Ref<engine::SceneObject>& row) {
    return row->GetTransform()->AsUiRect()->AnchoredPosition();
}

// An empty button reference counts as not buyable, so an expectation of false holds for a greyed
// button and for an absent one.
bool Buyable(const engine::Ref<engine::Button>& button) { return button && button->interactable; }

class CardPackTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        // With 1000 of each currency, the prices used in these tests (at most 100) are always
        // affordable. A red price or a greyed button therefore has to come from a limit or a lock,
        // not from the balance.
        Player::PlayerData->Gold = 1000;
        Player::PlayerData->Diamonds = 1000;
        Player::PlayerData->Dust = 1000;
        // A pack row has to exist before the store is shown, because the fixture then takes the
        // first entry of PackList and stops if the list is empty.
        Pack(1, 1);
        hub = ShopControl::Instance();
        ASSERT_NE(hub, nullptr);
        hub->Show(0);
        ASSERT_TRUE(PackShop::Instance);
        ASSERT_FALSE(PackShop::Instance->PackList.empty());
        // A plain pointer into the store's own list: the fixture doesn't own the item, and it is
        // usable only while the store keeps it.
        item = PackShop::Instance->PackList[0].Get();
    }

    // Shows `row` with `today` purchases today, as the store would.
    void Refresh(const std::shared_ptr<T_cardshopResolve>& row, std::int32_t today = 0) {
        // The same item is refreshed again and again, so a field that RefreshPack leaves alone
        // still holds the value of the previous pack.
        PackStruc pack;
        pack.cardBean = row;
        pack.extractNum = today;
        item->RefreshPack(pack);
    }

public:
    // Public because the case builders call it through a CardPackTest reference. A test body
    // belongs to a class derived from the fixture, and C++ doesn't let it use protected members
    // through a reference to the base.
    void GlobalInt(std::int32_t id, std::int32_t value) { shoptest::GlobalIntRow(id, value); }

    ShopControl* hub = nullptr;
    CardPack* item = nullptr;
};

TEST_F(CardPackTest, WhatTheItemShows) {
    // The builder is stored and run later, not evaluated with the table, so that its rows are
    // written after the loop has emptied the containers. In each case `today` equals the second
    // argument given to Price.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<T_cardshopResolve>(CardPackTest&)> build;
        std::int32_t today;
        std::function<void(CardPack&)> check;
    };
    // The expected text is built with the same helper as the white prices below; for red it yields
    // <Color=#FF0000>100</Color>, as the tree dump further down spells out.
    const std::string red = UITool::AddColor("FF0000", "100");
    const std::vector<Case> cases = {
        {"free draws left: the free caption, the count left and no gold row",
         [](CardPackTest& t) {
             // Two free draws with none used give "free 2". A gold price of 100 is set on purpose:
             // the gold row is hidden because of the free draws, not for want of a price.
             auto row = t.Pack(20, 1);
             row->SetFree(2);
             t.Price(20, 0, 100, 20, 0);
             t.Packs().PackTimes()[20] = 0;
             return row;
         },
         0,
         [](CardPack& p) {
             EXPECT_TRUE(Shown(p.freeAdmissionText));
             EXPECT_EQ(TextOf(p.RemainCountText), "free 2");
             EXPECT_FALSE(Shown(p.GoldObj));
             EXPECT_TRUE(Shown(p.DiamondObj));
             // With the gold row hidden, the diamond row moves to the position of a single row;
             // beside gold it stands at (60,-15).
             EXPECT_EQ(At(p.DiamondObj), engine::Vector2(-15, -15));
         }},
        {"three a day, three bought: greyed, none left, red prices, no unopened marker",
         [](CardPackTest& t) {
             // Three allowed less three paid gives "left 0". The price of 100 is well within the
             // 1000 gold held, so the red text shows that the day's limit alone is enough to
             // colour it.
             auto row = t.Pack(21, 1);
             row->SetDayTimes(3);
             t.Price(21, 3, 100, 0, 0);
             t.Packs().PackPayTimes()[21] = 3;
             return row;
         },
         3,
         [red](CardPack& p) {
             EXPECT_EQ(TextOf(p.RemainCountText), "left 0");
             EXPECT_FALSE(Buyable(p.goldBtn));
             EXPECT_EQ(TextOf(p.CurrentPackCoinText), red);
             EXPECT_FALSE(Shown(p.tips));
             EXPECT_FALSE(p.isUnLock);
         }},
        {"the dust row stands alone",
         [](CardPackTest& t) {
             // All three currencies have a price here, and the dust price hides the other two
             // rows. The dust row then takes the same single-row position as diamonds without
             // gold.
             auto row = t.Pack(22, 1);
             t.Price(22, 0, 100, 20, 10);
             return row;
         },
         0,
         [](CardPack& p) {
             EXPECT_TRUE(Shown(p.DustObj));
             EXPECT_FALSE(Shown(p.GoldObj));
             EXPECT_FALSE(Shown(p.DiamondObj));
             EXPECT_EQ(At(p.DustObj), engine::Vector2(-15, -15));
         }},
        {"gold left of diamonds",
         [](CardPackTest& t) {
             // No dust price and no free draws: this is the one case where two rows are visible
             // together, so it fixes both positions of the pair.
             auto row = t.Pack(23, 1);
             t.Price(23, 1, 100, 20, 0);
             return row;
         },
         1,
         [](CardPack& p) {
             EXPECT_EQ(At(p.GoldObj), engine::Vector2(-83, -15));
             EXPECT_EQ(At(p.DiamondObj), engine::Vector2(60, -15));
             EXPECT_TRUE(Buyable(p.goldBtn));
             EXPECT_TRUE(Shown(p.tips));  // unlocked and its detail never opened
         }},
        {"a locked pack 13 names the packs to open",
         [](CardPackTest& t) {
             // The 90 given to Pack ties the pack to function row 90, and that row's 1000 is the
             // number that appears in the lock text.
             playertest::FunctionRow(90, 1, 1000);
             auto row = t.Pack(13, 1, 90);
             t.Price(13, 0, 100, 0, 0);
             return row;
         },
         0,
         [](CardPack& p) {
             EXPECT_EQ(TextOf(p.LockText), "after 1000 packs");
             EXPECT_TRUE(Shown(p.LockImage));
             EXPECT_FALSE(Buyable(p.goldBtn));
         }},
        {"half price not yet bought today: 15 shows 7",
         [](CardPackTest& t) {
             // Half of 15 is 7.5, and the expected 7 shows that the fraction is dropped. The check
             // covers both the stored number and the coloured text, since the two could drift
             // apart.
             auto row = t.Pack(24, 1);
             t.Price(24, 0, 0, 15, 0);
             t.Packs().GeHalfPackage({24});
             return row;
         },
         0,
         [](CardPack& p) {
             EXPECT_EQ(p.CurrentPackDiamond, 7);
             EXPECT_EQ(TextOf(p.DiamondText), UITool::AddColor("FFFFFF", "7"));
         }},
        {"the advert discount of 80 percent: 99 shows 79",
         [](CardPackTest& t) {
             // The 80 is the share still paid, not the share taken off: 99 * 80 / 100 = 79.2, cut
             // to 79. The percentage comes from a global row, while AdSalePackageId names the pack
             // it applies to.
             auto row = t.Pack(25, 1);
             t.Price(25, 1, 0, 99, 0);
             t.GlobalInt(CardPack::kAdvertDiscountRow, 80);
             t.Packs().AdSalePackageId = 25;
             return row;
         },
         1,
         [](CardPack& p) {
             EXPECT_EQ(p.CurrentPackDiamond, 79);
             EXPECT_EQ(TextOf(p.DiamondText), UITool::AddColor("FFFFFF", "79"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the tables and replacing the pack system drops the rows, purchase counts,
        // half-price list and advert pack of the previous case. This has to precede the builder,
        // which writes into both. The global table is not emptied here; the only case that writes
        // to it is the last one.
        SrcFactory::t_lotterContainer.reset();
        SrcFactory::t_cardshopContainer.reset();
        SrcFactory::t_functionContainer.reset();
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        auto row = c.build(*this);
        Refresh(row, c.today);
        c.check(*item);
    }
}

TEST_F(CardPackTest, PurchaseRightsOfThePointsPacks) {
    // In buyInfo the first number is matched against the pack id and the second is the points that
    // one right costs. `rights` is what the player already holds.
    struct Case {
        const char* buyInfo;  // t_global row 49
        std::int32_t rights;
        std::string lockText;
        bool buyable;
    };
    // With 120 points at 50 per right, 20 are left over after two full rights, so 50 - 20 = 30 are
    // still needed. Once rights are held, their count replaces that text and the button opens. A
    // cost of zero yields no number, since no remainder can be taken by zero.
    const std::vector<Case> cases = {
        {"[[13,50,5]]", 0, "points needed 30", false},
        {"[[13,50,5]]", 2, "rights 2", true},
        {"[[14,50,5]]", 0, "", false},  // no entry for the pack: no number, still not buyable
        {"[[13,0,5]]", 0, "", false},   // zero points per right
    };
    Player::PlayerData->Points = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buyInfo);
        SrcFactory::t_globalContainer.reset();
        SrcFactory::t_cardshopContainer.reset();
        SrcFactory::t_lotterContainer.reset();
        // The order matters: the global row is written first, then a new pack system is
        // initialised, and only then is the rights entry put into its map, so that initialising
        // can't replace it.
        shoptest::GlobalRow(49, c.buyInfo);
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        Packs().Initialization();
        auto info = std::make_shared<CardPackageCanBuyInfo>();
        info->PackageId(13);
        info->CanBuyTimes(c.rights);
        Packs().M_DicCardPackCanBuyInfos()[13] = info;
        auto row = Pack(13, 1);
        Price(13, 0, 100, 0, 0);
        Refresh(row);
        EXPECT_EQ(TextOf(item->LockText), c.lockText);
        EXPECT_EQ(Buyable(item->goldBtn), c.buyable);
    }
}

TEST_F(CardPackTest, TheGoldButtonBuysThroughThePurchaseAndOpeningTheDetailClearsTheMarker) {
    // Only gold has a price, so the gold button is the one in use.
    auto row = Pack(23, 1);
    Price(23, 0, 100, 0, 0);
    Refresh(row);
    item->goldBtn->onClick.Invoke();
    ASSERT_EQ(Purchases().size(), 1u);
    // The middle byte is the pack id, 23. Comparing the whole vector also fixes the length of the
    // message.
    EXPECT_EQ(Purchases()[0], (std::vector<std::uint8_t>{0x00, 23, 0x00}));
    EXPECT_EQ(Player::PlayerData->Gold, 1000);  // spent only when the server grants it

    EXPECT_TRUE(Shown(item->tips));
    item->OnCardPackClick();
    EXPECT_FALSE(Shown(item->tips));
    // Refreshing with the unchanged row would bring the marker back if opening the detail had only
    // hidden the object. It stays away, so the opened state outlives a refresh.
    Refresh(row);
    EXPECT_FALSE(Shown(item->tips));
}

TEST_F(CardPackTest, AModelNameThatClimbsOutIsRefused) {
    // Parent steps, a leading slash, a backslash and an empty name are each refused; the failing
    // name is printed with the expectation.
    for (const char* bad : {"../secret", "/abs", "a\\b", ""}) {
        EXPECT_FALSE(CardPack::IsLogicalAssetName(bad)) << bad;
    }
    // The explicit length of 3 keeps the zero character inside the string; built from the bare
    // literal, it would end after the "a" and test nothing special.
    EXPECT_FALSE(CardPack::IsLogicalAssetName(std::string("a\0b", 3)));
    EXPECT_TRUE(CardPack::IsLogicalAssetName("pack_model_3"));
    auto row = Pack(26, 1);
    // A refused name leaves the item without a model and writes a log line. The refresh after it,
    // with a plain name, shows that the refusal doesn't stick to the item.
    row->SetPicture("../../Default/UIRoot");
    Refresh(row);
    EXPECT_FALSE(item->skeletonModel);
    EXPECT_TRUE(Logged("refused the model name"));
    row->SetPicture("pack_model_3");
    Refresh(row);
    EXPECT_TRUE(item->skeletonModel);
}

TEST_F(CardPackTest, TheModelDrawsAtTheLayerItIsGivenAndTheStoreHoldsTheFragmentPackTemplate) {
    Refresh(Pack(30, 1));
    ASSERT_TRUE(item->skeletonModel);
    // The sample model draws nothing itself; two renderers stand for its skeleton's parts.
    engine::Transform* parts = item->skeletonModel->Owner()->GetTransform();
    ASSERT_GT(parts->ChildCount(), 0);
    // One renderer goes on a child and one on the model's root, of two different kinds, so the
    // layer has to reach the whole hierarchy and not just one object or type.
    parts->GetChild(0)->Owner()->AddComponent<engine::SpriteRenderer>();
    item->skeletonModel->Owner()->AddComponent<engine::MeshRenderer>();
    const auto renderers = item->skeletonModel->Owner()->GetComponentsInChildren<engine::Renderer>(true);
    // The exact count also proves that the sample model brings no renderer of its own; otherwise
    // the loop below would be checking other objects than intended.
    ASSERT_EQ(renderers.size(), 2u);
    item->SetSkeletonLayer(112);
    for (const engine::Renderer* renderer : renderers) EXPECT_EQ(renderer->sortingOrder, 112);
    EXPECT_EQ(PackShop::Instance->_FragmentPackTemplate, CustomResources::GetTemplateByName("UI/UIFragmentPackForm"));
    // Checked apart from the equality above, because two null pointers would compare equal.
    EXPECT_NE(PackShop::Instance->_FragmentPackTemplate, nullptr);
}

// The whole item as one text: a locked pack, then a half-price one.
TEST_F(CardPackTest, ALockedAndAHalfPriceItemAsATree) {
    playertest::FunctionRow(90, 1, 1000);
    auto locked = Pack(13, 1, 90);
    Price(13, 0, 100, 0, 0);
    Refresh(locked);
    Frames(1);  // the earlier model goes at the end of the frame
    // Each line holds the path, the node's own on/off flag, its sprite or text, its colour and its
    // position within its parent. The flag isn't inherited: diamondBtn reads [on] under a
    // DiamondObj that is [off]. The grey 0.898039 of the name and prices is 229/255 and turns to 1
    // in the unlocked tree below.
    const char* lockedTree =
        "CardPackTemplate0 [on] pos=(0,0)\n"
        "CardPackTemplate0/PackBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/PackImage [on] sprite=none color=(1,1,1,0) pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3 [on] pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3/Skeleton [on] pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3/Effect [on] pos=(0,0)\n"
        "CardPackTemplate0/PackText [on] text=\"Pack Thirteen\" color=(0.898039,0.898039,0.898039,1) pos=(0,0)\n"
        "CardPackTemplate0/RemainCountText [on] text=\"after 1000 packs\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/LockText [on] text=\"after 1000 packs\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/IntegralCountText [on] text=\"\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/m_teJia [off] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/m_teJia/text [on] text=\"\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj [on] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/GoldObj/goldBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj/CoinIcon [on] sprite=gold_new color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj/CurrentPackCoinText [on] text=\"<Color=#FF0000>100</Color>\" color=(0.898039,0.898039,0.898039,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj [off] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/DiamondObj/diamondBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj/DiamondIcon [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj/DiamondText [on] text=\"\" color=(0.898039,0.898039,0.898039,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj [off] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/DustObj/dustBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj/DustIcon [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj/DustText [on] text=\"\" color=(0.898039,0.898039,0.898039,1) pos=(0,0)\n"
        "CardPackTemplate0/freeAdmissionText [off] text=\"\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/LockImage [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/tipObj [off] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/tips [off] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/BuyPackBtn [on] sprite=none color=(1,1,1,1) pos=(0,110)\n"
        "CardPackTemplate0/FBAdsTran [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn/ad_video_bj(Clone) [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn/ad_video_bj(Clone)/ad_video [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdTextBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n";
    // The whole text is compared at once, so an added, missing, renamed or reordered node fails
    // the test as surely as a wrong value.
    EXPECT_EQ(engine::DumpTree(item->Owner()), lockedTree);

    auto half = Pack(24, 2);
    Price(24, 0, 0, 15, 0);
    // This marks pack 24 for half price before the refresh, so its 15 diamonds appear as 7.
    Packs().GeHalfPackage({24});
    Refresh(half);
    // Without this frame the dump would list the locked pack's model next to the new one.
    Frames(1);
    // The item is reused, and it shows: CurrentPackCoinText still holds the locked pack's red 100,
    // because the gold row is hidden and its text isn't rewritten. The expectation keeps that
    // leftover text, so clearing hidden rows would change this tree.
    const char* halfTree =
        "CardPackTemplate0 [on] pos=(0,0)\n"
        "CardPackTemplate0/PackBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/PackImage [on] sprite=none color=(1,1,1,0) pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3 [on] pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3/Skeleton [on] pos=(0,0)\n"
        "CardPackTemplate0/PackImage/pack_model_3/Effect [on] pos=(0,0)\n"
        "CardPackTemplate0/PackText [on] text=\"brul_pack_24\" color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/RemainCountText [on] text=\"left {0}\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/LockText [on] text=\"\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/IntegralCountText [on] text=\"brul_种族包首次购买显示\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/m_teJia [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/m_teJia/text [on] text=\"brul_种族包首次购买显示\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj [off] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/GoldObj/goldBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj/CoinIcon [on] sprite=gold_new color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/GoldObj/CurrentPackCoinText [on] text=\"<Color=#FF0000>100</Color>\" color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj [on] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/DiamondObj/diamondBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj/DiamondIcon [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DiamondObj/DiamondText [on] text=\"<Color=#FFFFFF>7</Color>\" color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj [off] sprite=none color=(1,1,1,1) pos=(-15,-15)\n"
        "CardPackTemplate0/DustObj/dustBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj/DustIcon [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/DustObj/DustText [on] text=\"\" color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/freeAdmissionText [off] text=\"\" color=(0.196,0.196,0.196,1) pos=(0,0)\n"
        "CardPackTemplate0/LockImage [off] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/tipObj [off] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/tips [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/BuyPackBtn [on] sprite=none color=(1,1,1,1) pos=(0,110)\n"
        "CardPackTemplate0/FBAdsTran [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn/ad_video_bj(Clone) [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdIconBtn/ad_video_bj(Clone)/ad_video [on] pos=(0,0)\n"
        "CardPackTemplate0/FBAdsTran/AdTextBtn [on] sprite=none color=(1,1,1,1) pos=(0,0)\n";
    EXPECT_EQ(engine::DumpTree(item->Owner()), halfTree);
}

}  // namespace CardPack_test

#include "shop/packs/PackShop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/TypeRegistry.h"
#include "net/hooks/PackShopHook.h"
#include "shop/packs/CardPack.h"
#include "shop/recharge/PackDetailShow.h"
#include "shop/stores/ShopControl.h"
#include "support/shop/ShopScreensTestSupport.h"

namespace PackShop_test {

using shopscreentest::Shown;

// The detail popup as the store reaches it: the packs it was handed, by id and today's count.
class RecordingPopup : public PackDetailShow {
public:
    static constexpr std::string_view kTypeName = "PackShopTestPopup";
    void RefreshPack(const PackStruc& pack) override {
        refreshed.push_back(pack.cardBean ? pack.cardBean->Id() : -1);
    }
    std::vector<std::int32_t> refreshed;
};

class PackShopTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        auto& types = engine::TypeRegistry::Current();
        if (!types.Find<RecordingPopup>()) types.Register<RecordingPopup>(std::string(RecordingPopup::kTypeName));
    }

    // Opens the hub on the pack section, with the tables as the test built them.
    PackShop& Open() {
        hub = ShopControl::Instance();
        EXPECT_NE(hub, nullptr);
        popup = hub->ShopCanvas->AddComponent<RecordingPopup>();
        hub->packDetailShow = engine::Ref<PackDetailShow>(popup);
        hub->Show(0);
        // The server's answer to the counts request that the pack section sent.
        EventManager::Instance().Broadcast(UIEventDefine::UICardPackage_Refresh);
        EXPECT_TRUE(PackShop::Instance);
        return *PackShop::Instance.Get();
    }

    // The ids the page items show, in order, of the items that are shown.
    static std::vector<std::int32_t> PageIds(const PackShop& store) {
        std::vector<std::int32_t> ids;
        for (const auto& ref : store.CardPackList) {
            const CardPack* item = ref.TryGet();
            if (item != nullptr && item->Owner()->ActiveSelf() && item->Pack().cardBean) ids.push_back(item->Pack().cardBean->Id());
        }
        return ids;
    }

    ShopControl* hub = nullptr;
    RecordingPopup* popup = nullptr;
};

TEST_F(PackShopTest, APackSoldOutForLifeLeavesThePagesAndRefreshesThePopup) {
    Pack(1, 9);
    Pack(2, 8)->SetNum(3);
    Pack(3, 7)->SetNum(0);
    Packs().PackTimes()[3] = 40;  // no lifetime limit: stays
    PackShop& store = Open();
    EXPECT_EQ(PageIds(store), (std::vector<std::int32_t>{1, 2, 3}));

    Packs().PackTimes()[2] = 3;
    popup->refreshed.clear();
    EventManager::Instance().Broadcast(UIEventDefine::UICardPackage_Refresh);
    EXPECT_EQ(PageIds(store), (std::vector<std::int32_t>{1, 3}));
    EXPECT_NE(std::find(popup->refreshed.begin(), popup->refreshed.end(), 2), popup->refreshed.end());
    EXPECT_EQ(store.cardShopList.size(), 2u);
    // The row item past the packs on sale is hidden.
    EXPECT_FALSE(store.PackList[2]->Owner()->ActiveSelf());
}

TEST_F(PackShopTest, APageHoldsAHundredPacksAndTheArrowsFollowThePage) {
    for (std::int32_t id = 1; id <= 101; ++id) Pack(id, 200 - id);
    PackShop& store = Open();
    EXPECT_EQ(store.m_maxPage, 2);
    EXPECT_EQ(store.PageCardPacks.size(), 2u);
    EXPECT_FALSE(Shown(store.m_leftBtn));
    EXPECT_TRUE(Shown(store.m_rightBtn));

    store.NextOnClick();
    EXPECT_EQ(store.m_pageIndex, 1);
    EXPECT_EQ(store.PackTrans->Parent()->Parent()->LocalPosition().x, -1100.0f);
    EXPECT_TRUE(Shown(store.m_leftBtn));
    EXPECT_FALSE(Shown(store.m_rightBtn));
    store.NextOnClick();  // no page beyond the last
    EXPECT_EQ(store.m_pageIndex, 1);
    store.PreOnClick();
    store.PreOnClick();
    EXPECT_EQ(store.m_pageIndex, 0);
    EXPECT_EQ(store.PackTrans->Parent()->Parent()->LocalPosition().x, 80.0f);
}

TEST_F(PackShopTest, TheStoreOrderPutsTheNonRacePackFirst) {
    Pack(30, 99)->SetCardType(2);
    Pack(31, 1);
    Packs().GeHalfPackage({30});
    PackShop& store = Open();
    EXPECT_EQ(PageIds(store), (std::vector<std::int32_t>{31, 30}));
    // The shared table itself is in store order now.
    EXPECT_EQ(SrcFactory::t_cardshopContainer->GetList().front()->Id(), 31);
}

TEST_F(PackShopTest, AnAdvertResultDiscountsOnlyAPackOnAPage) {
    Pack(13, 1);
    Price(13, 0, 0, 99, 0);
    {
        auto table = shoptest::RowsIn(SrcFactory::t_globalContainer);
        auto row = std::make_shared<T_globalBean>();
        row->SetId(CardPack::kAdvertDiscountRow);
        row->SetIntValue(80);
        table->Put(row);
    }
    Open();
    Hook<PackShopHook>::Get()->RefreshAdSaleDiscount(99);
    EXPECT_TRUE(popups->boxes.empty());

    Hook<PackShopHook>::Get()->RefreshAdSaleDiscount(13);
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    EXPECT_EQ(popups->boxes[0].text, "advert for Pack Thirteen");
    EXPECT_FALSE(popups->boxes[0].isWarning);
    const CardPack* item = PackShop::Instance->CardPackList[0].Get();
    EXPECT_EQ(item->CurrentPackDiamond, 79);
}

TEST_F(PackShopTest, WithoutAStoreTheAdvertResultDoesNothing) {
    ASSERT_FALSE(PackShop::Instance);
    Hook<PackShopHook>::Get()->RefreshAdSaleDiscount(13);
    EXPECT_TRUE(popups->boxes.empty());
}

TEST_F(PackShopTest, OnItsFirstFrameAGuidingTutorialIsPointedAtTheBuyButton) {
    auto tutorial = std::make_shared<shopscreentest::GuidingTutorial>();
    AppHook<TutorialHooks>::Set(tutorial);
    Pack(1, 1);
    Open();
    CallLog::Clear();
    Frames(1);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.AddPosPoint 9", "UIGuideManagerForm.DoGuideUI 6 0"}));
    EXPECT_TRUE(hub->isInitFinish);
    // Once the store has started, showing the shop tells the tutorial too.
    CallLog::Clear();
    hub->Show(0);
    EXPECT_TRUE(shopscreentest::InLog({"UIGuideManagerForm.DoGuideUI 6 0"}));
}

// The row's reset routine, started by its registered name: the row keeps its place for 0.3 s, then comes
// back to x 0 at the same height.
TEST_F(PackShopTest, TheRowResetPutsTheRowBackAtZeroAfterThreeTenthsOfASecond) {
    Pack(1, 1);
    PackShop& store = Open();
    engine::UiRect* row = store.PackRectTrans->AsUiRect();
    ASSERT_NE(row, nullptr);
    row->SetAnchoredPosition(engine::Vector2(-500.0f, 40.0f));
    const engine::RoutineHandle reset = store.StartRoutine("RefreshPackRect");
    ASSERT_TRUE(reset.IsValid());
    Frames(8);  // 0.27 s
    EXPECT_FLOAT_EQ(row->AnchoredPosition().x, -500.0f);
    EXPECT_TRUE(reset.IsRunning());
    Frames(2);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(row->AnchoredPosition().y, 40.0f);
    EXPECT_TRUE(reset.IsDone());
}

}  // namespace PackShop_test

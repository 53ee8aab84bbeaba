/*
 * Tests the welfare hub built from its template, and the lobby opening it. Each hub test first
 * sets the sign-in rounds and progress, then creates the hub, and checks which objects are active
 * after a call, an event or a network message. Tests that rely on the hub's registered handlers
 * let a frame pass first, because registration happens in OnStarted. The last test uses a lobby
 * fixture and checks that one hub is reused between openings.
 */
#include "rewards/welfare/UIBoonForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/lobby/GameMain.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/older/MsgType.h"
#include "net/older/Network.h"
#include "rewards/RewardsServices.h"
#include "rewards/welfare/BuffSystem.h"
#include "rewards/welfare/UIIntegrationForm.h"
#include "shop/packs/CardPackAni.h"
#include "shop/stores/GiftSystem.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "support/rewards/signin/SignTestSupport.h"
#include "ui/framework/UIManagerSystem.h"

namespace UIBoonForm_test {

// Adds fresh buff and gift systems to the sign-in fixture, so cards set up in one test do not
// reach the next. They are released before the base fixture is torn down, the reverse of the setup
// order.
class UIBoonFormTest : public signtest::SignTest {
protected:
    void SetUp() override {
        SignTest::SetUp();
        GameCenter::buffSystem = std::make_unique<BuffSystem>();
        GameCenter::giftSystem = std::make_unique<GiftSystem>();
    }
    void TearDown() override {
        GameCenter::buffSystem.reset();
        GameCenter::giftSystem.reset();
        SignTest::TearDown();
    }
    // Created on first use, so a test can set its rounds and state beforehand. Later calls in the
    // same test return the same hub.
    UIBoonForm* Hub() {
        if (hub == nullptr) hub = welfaretest::FromTemplate<UIBoonForm>("UI/UIBoonForm");
        return hub;
    }
    // An empty reference counts as not shown, so a false result does not prove that the object
    // exists.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.TryGet() != nullptr && o->ActiveSelf(); }
    // Limit is the time the buff ends. The gift allows 1 draw in total, so draws of 0 leaves one
    // to claim and draws of 1 leaves none.
    static void Card(std::int32_t buffId, std::int32_t limit, std::int32_t giftId, std::int32_t draws) {
        auto buff = std::make_shared<BuffInfo>();
        buff->BuffId(buffId);
        buff->Limit(limit);
        CurrentBuffSystem()->GetBuffSystem(buff);
        auto gift = std::make_shared<GiftInfo>();
        gift->GiftId(giftId);
        gift->DrawNum(draws);
        gift->TotalNum(1);
        GameCenter::System<GiftSystem>(GameCenter::giftSystem)->MapGifts.SetItem(giftId, gift);
    }
};

// Which tab group shows, by the round's progress and whether a next round exists.
TEST_F(UIBoonFormTest, TheSignInTabShowsWhileARoundIsOpenOrAnotherFollows) {
    // In the last case the progress points at round 4 while the table holds a single round, so the
    // row lookup finds nothing and the weekly tab is hidden.
    const struct {
        const char* name;
        std::size_t rounds;
        std::int32_t times, round, deal;
        bool weekSign;
    } cases[] = {
        {"unfinished round", 1, 3, 0, 0, true},
        {"last round fully signed", 1, 7, 0, 1, false},
        {"round signed, next exists", 2, 7, 0, 1, true},
        {"round without a row", 1, 0, 4, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SrcFactory::Reset();
        Rounds(std::vector<IntLists>(c.rounds, GoldWeek()));
        State(c.times, c.round, c.deal);
        UIBoonForm* h = Hub();
        ASSERT_NE(h, nullptr);
        h->Show(0);
        EXPECT_EQ(h->IsShowWeekSign(), c.weekSign);
        EXPECT_EQ(Shown(h->ToggleBtn_3), c.weekSign);
        EXPECT_EQ(Shown(h->ToggleBtn_2), !c.weekSign);
    }
}

TEST_F(UIBoonFormTest, AHubLeftOnTheSignInPageMovesToTheSecondGroupsFirstTab) {
    Rounds({GoldWeek()});
    State(6, 0, 1);
    UIBoonForm* h = Hub();
    ASSERT_NE(h, nullptr);
    // With 6 of 7 days signed the weekly tab is still valid, so the hub can be left on its page
    // before the round completes.
    h->Show(UIBoonForm::kSignInPage);
    ASSERT_TRUE(Shown(h->_BoonFace[1]));
    State(7, 0, 1);  // the last round is now fully signed
    h->Show(0);
    EXPECT_TRUE(Shown(h->ToggleBtn_2));
    EXPECT_FALSE(Shown(h->_BoonFace[1]));
    EXPECT_TRUE(h->_Toggles_2[0]->isOn);
    EXPECT_TRUE(Shown(h->_BoonFace[0]));
}

TEST_F(UIBoonFormTest, ShowBtnShowsExactlyThePageOfItsTabAndThePointsPageIsMadeOnce) {
    Rounds({GoldWeek()});
    State(1, 0, 0);
    UIBoonForm* h = Hub();
    ASSERT_NE(h, nullptr);
    // Tab 2 comes first so that the points page is made and shown at once. The two later calls
    // must find it and not make another.
    for (std::int32_t tab : {2, 0, 3}) {
        SCOPED_TRACE(tab);
        h->Show(tab);
        for (std::size_t i = 0; i < h->_BoonFace.size(); ++i) {
            EXPECT_EQ(Shown(h->_BoonFace[i]), static_cast<std::int32_t>(i) == tab) << i;
            EXPECT_EQ(h->_ToggleIcons[i]->Enabled(), static_cast<std::int32_t>(i) == tab) << i;
        }
    }
    // Tab 3 is showing by now, so the points page is inactive and the search has to include
    // inactive objects.
    EXPECT_EQ(engine::SceneObject::FindComponents<UIIntegrationForm>(true).size(), 1u);
    EXPECT_EQ(h->_BoonFace[2]->GetTransform()->Parent(), h->InfoFaceTran->GetTransform());
}

TEST_F(UIBoonFormTest, CardDotsNeedAnActiveCardWithADrawLeft) {
    Rounds({GoldWeek()});
    State(1, 0, 1);
    UIBoonForm* h = Hub();
    ASSERT_NE(h, nullptr);
    Frames(1);
    Card(4, kNow, 1, 0);  // the month card ended now, draws left
    Card(5, kNow + 60, 4, 0);
    // The id 99 belongs to neither card (their gifts are 1 and 4), which shows that both dots are
    // recomputed whatever id the event carries.
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, std::int32_t{99});
    EXPECT_FALSE(Shown(h->MonthCardTip));
    EXPECT_TRUE(Shown(h->WeekCardTip));
    EXPECT_TRUE(Shown(h->MonthCardTip_2)) << "the second group's dot follows the week card";
    Card(4, kNow + 60, 1, 0);
    // The week card is still active but its single draw is used, so its dot and the one that
    // follows it must go dark.
    Card(5, kNow + 60, 4, 1);
    EventManager::Instance().Broadcast(UIEventDefine::GetMonthCardRefresh, std::int32_t{0});
    EXPECT_TRUE(Shown(h->MonthCardTip));
    EXPECT_FALSE(Shown(h->WeekCardTip));
    EXPECT_FALSE(Shown(h->MonthCardTip_2));
}

TEST_F(UIBoonFormTest, ThePointsGiftNoticeAndTheSignStateLightTheirDots) {
    Rounds({GoldWeek()});
    State(1, 0, 1);
    UIBoonForm* h = Hub();
    ASSERT_NE(h, nullptr);
    h->Show(0);
    Frames(1);
    EXPECT_FALSE(Shown(h->IntegrationTip));
    EXPECT_FALSE(Shown(h->SignInOfWeekTip));
    // The body is arbitrary text because the handler does not read it.
    Network::Instance().DeliverForTest(static_cast<std::uint16_t>(VornNet::MsgType::S2C_NewPointsGiftAvailable), "any body");
    EXPECT_TRUE(Shown(h->IntegrationTip));
    EXPECT_TRUE(Shown(h->IntegrationTip_2));
    State(1, 0, 0);  // the next day opens: the sign-in tip event
    EXPECT_TRUE(Shown(h->SignInOfWeekTip));
}

TEST_F(UIBoonFormTest, TheBackKeyClosesTheHub) {
    // The window system is set up before the hub exists, so that the close event broadcast below
    // has something to act on.
    UIManagerSystem windows;
    windows.Initialization();
    Rounds({GoldWeek()});
    UIBoonForm* h = Hub();
    ASSERT_NE(h, nullptr);
    h->Show(0);
    Frames(1);
    // A pack opening screen (hidden) whose border effect the welfare hub had covered.
    engine::SceneObject* opening = engine::SceneObject::CreateUi("Opening");
    opening->SetActive(false);
    CardPackAni* screen = opening->AddComponent<CardPackAni>();
    CardPackAni::Instance.Set(screen);  // made inactive, it has not run its creation
    engine::SceneObject* border = engine::SceneObject::CreateUi("particle");
    border->SetActive(false);
    // The first entry is empty on purpose: reactivating the effects must pass over it and still
    // reach the border in the second.
    screen->tempPar = {engine::Ref<engine::SceneObject>(), engine::Ref<engine::SceneObject>(border)};
    // The close event should end in Hide, which both hides the main face and switches the covered
    // pack effects back on.
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    Frames(1);
    EXPECT_FALSE(Shown(h->BoonMainFace));
    EXPECT_TRUE(border->ActiveSelf());
}

// The lobby reaches the real hub through its task hook: made once, shown on the opener's page.
using LobbyHubTest = signtest::LobbyTest;

TEST_F(LobbyHubTest, TheLobbyOpensOneHubAndShowsItOnEachOpenersPage) {
    lobby->OpenUIBoonForm();
    UIBoonForm* first = lobby->UIBoonForm.TryGet();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->BoonMainFace->ActiveSelf());
    EXPECT_FALSE(AnimShown());
    first->Hide();
    EXPECT_TRUE(AnimShown()) << "the hub hands the lobby its animation back";
    // The second opening goes through a different lobby call and must show the same hub, now on
    // page 3.
    lobby->OpenUICardForm(3);
    EXPECT_EQ(lobby->UIBoonForm.TryGet(), first);
    EXPECT_EQ(engine::SceneObject::FindComponents<UIBoonForm>(true).size(), 1u);
    EXPECT_TRUE(first->BoonMainFace->ActiveSelf());
    EXPECT_TRUE(first->_BoonFace[3]->ActiveSelf());
}

}  // namespace UIBoonForm_test

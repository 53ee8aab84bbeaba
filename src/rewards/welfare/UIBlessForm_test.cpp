/*
 * Exercises the recharge form made from its template: the tier it opens on, progress and locking,
 * paging, the reward panel, claims, the help text and the way to the shop. The fixture supplies
 * three tiers, a rewards service whose total and claims the tests edit, and a queue that catches
 * sent requests. The form reads that service only while it draws a page, so a test changes the
 * state first and then calls OnShow or turns the page. Two tests go through the fixture's lobby
 * instead, one for the points page's button and one for how the lobby opens this form.
 */
#include "rewards/welfare/UIBlessForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/ShopHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "rewards/RewardsServices.h"
#include "support/RecordingRewardsServices.h"
#include "rewards/RewardsSetup.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "rewards/welfare/UIIntegrationForm.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "ui/framework/UIManager.h"
#include "support/hooks/RecordingShopHooks.h"

namespace UIBlessForm_test {

constexpr std::int32_t kEpic = 41;
constexpr std::int32_t kLegend = 42;

class BlessState : public RecordingRewardsServices {
public:
    // Answers from `total` at the moment of the call, so a test can alter or remove the state
    // while the form is open.
    std::shared_ptr<SumRechargeInfo> SumInfo() override {
        if (total < 0) return nullptr;
        auto info = std::make_shared<SumRechargeInfo>();
        info->SumRecharge(total);
        return info;
    }
    std::vector<std::int32_t> RewardIDs() override { return claimed; }
    std::int32_t total = 0;  // below 0: no state
    std::vector<std::int32_t> claimed;
};

// A tier as the tests write it. Tiers adds the id and the reward amount from the row's place in
// the list, and `cards` matters only to a card choice.
struct TierRow {
    std::int32_t num;
    std::int32_t type;
    std::vector<std::int32_t> cards = {};
};

class UIBlessFormTest : public lobbytest::LobbyInCodeTest {
protected:
    // A click on a control's button, as the player's tap ends.
    static void Click(const engine::Ref<engine::SceneObject>& control) {
        engine::Button* button = control.TryGet() != nullptr ? control->GetComponent<engine::Button>() : nullptr;
        // A fatal assertion in a helper leaves only the helper, so the calling test would go on
        // after this failure.
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallRewards();
        uitest::LoadLanguageTable({{.key = "brul_任选一张史诗卡", .cn = "Any of {0} epics", .en = "Any of {0} epics"},
                                   {.key = "brul_任选一张传说卡", .cn = "Any of {0} legends", .en = "Any of {0} legends"},
                                   {.key = "brul_UI_Text_Bless_Help_Text_EN",
                                    .cn = "{0},{1},{2},{3},{4},{5},{6},{7},{8}",
                                    .en = "{0},{1},{2},{3},{4},{5},{6},{7},{8}"}});
        LanguageTool::LoadingLanguage();
        AppHook<RewardsServices>::Set(state);
        // Messages the form sends are gathered in `sent`, where the claim test counts them. The
        // networker outlives the test, so TearDown takes the queue away again.
        Networker::Instance().SetSendQueue(sent);
        playertest::Cards({playertest::CardDef(kEpic, CardRarity::Epic), playertest::CardDef(kLegend, CardRarity::Legendary)});
        // Tiers at 100, 300 and 600; the second a card choice.
        Tiers({{100, 0}, {300, 26, {kEpic, kEpic}}, {600, 13}});
    }
    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        SrcFactory::Reset();
        DBtools::ResetStatics();
        AppHook<RewardsServices>::Reset();
        LobbyInCodeTest::TearDown();
    }

    // Numbers the rows from 1 without gaps, as the form's paging requires, and gives tier n a
    // reward of 50 * n, so an amount on screen tells which tier it came from. A test may call it
    // again to work with tiers of its own.
    static void Tiers(const std::vector<TierRow>& rows) {
        auto table = playertest::Table(SrcFactory::t_sumRechargeContainer);
        std::int32_t id = 0;
        for (const auto& r : rows) {
            auto row = std::make_shared<T_sumRechargeResolve>();
            row->SetId(++id);
            row->SetNum(r.num);
            row->SetRewardType(r.type);
            row->SetRewardNum(50 * id);
            row->SetReward(r.cards);
            table->Put(row);
        }
    }
    // Builds the form on first use, so a test can still swap tiers or hooks before it exists.
    // Later calls return the same form, and tests use `form` directly once it has been made.
    UIBlessForm* Form() {
        if (!form) form = welfaretest::FromTemplate<UIBlessForm>("UI/UIBlessForm");
        return form;
    }
    static float ScaleOf(const engine::Ref<engine::SceneObject>& o) { return o->GetTransform()->LocalScale().x; }
    // An exact comparison works because the form writes a literal 1 or 0. It suits the claim and
    // recharge buttons only: the right arrow is shown at -1, so arrows are checked through
    // ScaleOf.
    static bool Offered(const engine::Ref<engine::SceneObject>& o) { return ScaleOf(o) == 1.0f; }

    std::shared_ptr<BlessState> state = std::make_shared<BlessState>();
    std::shared_ptr<welfaretest::SentRequests> sent = std::make_shared<welfaretest::SentRequests>();
    UIBlessForm* form = nullptr;
};

// For a total of 450 with tiers 1 and 2 claimed, the rows at 100 and 300 are passed over and 600
// stops the search on tier 3, with the bar at 450 / 600 = 0.75. When everything is claimed the
// form rests on the last tier and offers no button.
TEST_F(UIBlessFormTest, TheFormOpensOnTheFirstTierToClaimOrToReach) {
    const struct {
        std::string name;
        std::int32_t total;
        std::vector<std::int32_t> claimed;
        std::int32_t tier;
        bool buy, go;
        std::string progress;
        float bar;
    } cases[] = {
        {"nothing claimed, every tier reached", 900, {}, 1, true, false, "<color=#F0C246FF>100</color>/100", 1.0f},
        {"tier 1 claimed, tier 2 reached", 300, {1}, 2, true, false, "<color=#F0C246FF>300</color>/300", 1.0f},
        {"tiers 1 and 2 claimed, tier 3 reached", 700, {1, 2}, 3, true, false, "<color=#F0C246FF>600</color>/600", 1.0f},
        {"tiers 1 and 2 claimed, tier 3 not reached", 450, {1, 2}, 3, false, true, "<color=#F0C246FF>450</color>/600",
         0.75f},
        {"tier 1 claimed, tier 2 short, tier 1 still reached", 150, {1}, 2, false, true,
         "<color=#F0C246FF>150</color>/300", 0.5f},
        {"everything claimed", 900, {1, 2, 3}, 3, false, false, "<color=#F0C246FF>600</color>/600", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        state->total = c.total;
        state->claimed = c.claimed;
        // All cases share one form, so each show also has to replace the tier, texts and buttons
        // of the case before.
        Form()->OnShow();
        EXPECT_TRUE(form->Owner()->ActiveSelf());
        EXPECT_EQ(form->pageIndex, c.tier);
        EXPECT_EQ(form->blessLv->text, std::to_string(c.tier));
        EXPECT_EQ(Offered(form->BuyBtn), c.buy);
        EXPECT_EQ(Offered(form->GoBtn), c.go);
        EXPECT_EQ(form->blessText->text, c.progress);
        // A total of 900 on the tier of 100 is a ratio of 9, yet the slider is expected to hold it
        // at 1.
        EXPECT_FLOAT_EQ(form->blessSlider->value, c.bar);
    }
}

// With 50 of the 100 that tier 1 asks for, tier 2 is still locked, so its text is the bare
// threshold and its bar is empty.
TEST_F(UIBlessFormTest, ATierBehindAnUnreachedTierShowsOnlyItsThreshold) {
    state->total = 50;
    Form()->OnShow();
    form->OnPageRight();
    EXPECT_EQ(form->pageIndex, 2);
    EXPECT_EQ(form->blessText->text, "300");
    EXPECT_FLOAT_EQ(form->blessSlider->value, 0.0f);
    EXPECT_FALSE(Offered(form->BuyBtn));
    EXPECT_TRUE(Offered(form->GoBtn));

    state->total = -1;  // no cumulative-recharge state
    // Turning the page makes the form read the service again. Without a state the tier is not
    // drawn as locked: it reads 0/600 instead of a bare 600.
    form->OnPageRight();
    EXPECT_EQ(form->blessText->text, "<color=#F0C246FF>0</color>/600");
    EXPECT_FLOAT_EQ(form->blessSlider->value, 0.0f);
}

TEST_F(UIBlessFormTest, TheArrowsStopAtBothEnds) {
    Form()->OnShow();
    EXPECT_FLOAT_EQ(ScaleOf(form->LeftBtn), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->RightBtn), -1.0f) << "the mirrored left arrow";
    // The form's own arrows, as its template binds them.
    Click(form->LeftBtn);
    // The press reaches OnPageLeft although the arrow is scaled to 0, so it is the method's own
    // bound that keeps the page at 1.
    EXPECT_EQ(form->pageIndex, 1);
    // More presses than there are tiers: two of them move the page from 1 to 3 and the other three
    // must do nothing.
    for (int i = 0; i < 5; ++i) Click(form->RightBtn);
    EXPECT_EQ(form->pageIndex, 3);
    EXPECT_FLOAT_EQ(ScaleOf(form->LeftBtn), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->RightBtn), 0.0f);
}

TEST_F(UIBlessFormTest, TheRewardPanelFollowsTheRewardKind) {
    // The pages are visited in order, so each has to undo the look of the one before: a currency,
    // an epic choice, a legendary choice, a currency again and a choice without cards.
    Tiers({{100, 0}, {200, 26, {kEpic, kEpic, kLegend}}, {300, 26, {kLegend}}, {400, 1}, {500, 26}});
    Form()->OnShow();
    EXPECT_TRUE(form->resReward->ActiveSelf());
    EXPECT_FALSE(form->cradReward->ActiveSelf());
    EXPECT_EQ(form->rewardNum->text, "50");
    form->OnPageRight();
    EXPECT_FALSE(form->resReward->ActiveSelf());
    EXPECT_TRUE(form->cradReward->ActiveSelf());
    // The count covers all three cards, while the wording follows the first one; the legendary at
    // the end has no say.
    EXPECT_EQ(form->rewardCradNum->text, "Any of 3 epics");
    EXPECT_EQ(form->rewardNum->text, "");
    // Exactly one of the two rarity marks is enlarged and the other is scaled away. The legendary
    // page below expects the reverse.
    EXPECT_FLOAT_EQ(ScaleOf(form->zika), 1.5f);
    EXPECT_FLOAT_EQ(ScaleOf(form->chengka), 0.0f);
    EXPECT_FLOAT_EQ(form->rewardBack->material->GetColor("_Color").r, 45 / 255.0f);
    form->OnPageRight();
    EXPECT_EQ(form->rewardCradNum->text, "Any of 1 legends");
    EXPECT_FLOAT_EQ(ScaleOf(form->zika), 0.0f);
    EXPECT_FLOAT_EQ(ScaleOf(form->chengka), 1.5f);
    form->OnPageRight();
    // Tier 4 is worth 50 * 4. The card text left by the legendary page has to be gone as well.
    EXPECT_EQ(form->rewardNum->text, "200");
    EXPECT_EQ(form->rewardCradNum->text, "");
    form->OnPageRight();
    // A choice without cards ends in a logged error, and the page turn itself still goes through.
    EXPECT_TRUE(console->Contains("卡牌配置数据出错", engine::LogKind::Error));
}

// A total of 400 reaches both tier 1 (100) and tier 2 (300), so the first claim is a currency and
// the second a card choice that is already open to the player.
TEST_F(UIBlessFormTest, ACurrencyClaimSendsTheTierAndAChoiceClaimOpensThePicker) {
    state->total = 400;
    state->claimed = {};
    Form()->OnShow();
    Click(form->BuyBtn);
    const auto claims = sent->Of<ReqSumActiveRewardMessage>();
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].Index(), 1);
    // A currency claim names no card; the tier's id is all it carries.
    EXPECT_TRUE(claims[0].CardIndex().empty());

    form->OnPageRight();
    form->OnClickBuy();
    EXPECT_EQ(sent->Of<ReqSumActiveRewardMessage>().size(), 1u) << "the picker sends the card claim";
    const auto pickers = engine::SceneObject::FindComponents<UISignWeekRewardForm>(true);
    ASSERT_EQ(pickers.size(), 1u);
    // The picker receives the id of the shown page, which ties the later card claim to this tier.
    EXPECT_EQ(pickers[0]->blessID, 2);
    EXPECT_TRUE(pickers[0]->IsReach);
    // The tier lists the same epic twice and the picker makes an item for each entry, so
    // duplicates are not merged.
    EXPECT_EQ(pickers[0]->items.size(), 2u);
}

TEST_F(UIBlessFormTest, AClaimOfTheShownTierHidesBothButtons) {
    state->total = 400;
    Form()->OnShow();
    ASSERT_TRUE(Offered(form->BuyBtn));
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshBless, 2);
    EXPECT_TRUE(Offered(form->BuyBtn)) << "another tier's claim";
    // The service's claim list is still empty here, so it is the event alone that hides the
    // buttons, without a redraw.
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshBless, 1);
    EXPECT_FALSE(Offered(form->BuyBtn));
    EXPECT_FALSE(Offered(form->GoBtn));
}

TEST_F(UIBlessFormTest, ATierOfZeroIsReachedWithoutDividingByIt) {
    Tiers({{0, 0}, {0, 1}});
    state->total = 0;
    state->claimed = {};
    Form()->OnShow();
    EXPECT_FLOAT_EQ(form->blessSlider->value, 1.0f);
    EXPECT_TRUE(Offered(form->BuyBtn));
    // The tier before also asks for 0 and therefore counts as reached, so tier 2 shows its
    // progress, 0/0, and not the bare threshold of a locked tier.
    form->OnPageRight();
    EXPECT_FLOAT_EQ(form->blessSlider->value, 1.0f);
    EXPECT_EQ(form->blessText->text, "<color=#F0C246FF>0</color>/0");
}

TEST_F(UIBlessFormTest, TheHelpTextTakesTheNinePricesInProductOrder) {
    const std::vector<std::string> products = {
        "com.quorvan.galdrenvoke.ballon",   "com.quorvan.galdrenvoke.wish",      "com.quorvan.galdrenvoke.box",
        "com.quorvan.galdrenvoke.weekcard", "com.quorvan.galdrenvoke.newmonthcard", "com.quorvan.galdrenvoke.weekbox",
        "com.quorvan.galdrenvoke.newmila",  "com.quorvan.galdrenvoke.deckgift1", "com.quorvan.galdrenvoke.deckgift2"};
    auto table = playertest::Table(SrcFactory::t_gemStoreContainer);
    // Put in reverse, so table order is not product order.
    for (std::size_t i = products.size(); i-- > 0;) {
        auto row = std::make_shared<T_gemStoreResolve>();
        row->SetId(products[i]);
        // The price encodes the product's place, 10 for the first up to 18 for the ninth, so two
        // swapped arguments would show in the text.
        row->SetGoods_price(static_cast<std::int32_t>(10 + i));
        table->Put(row);
    }
    Form()->ShowHelp(0);
    EXPECT_TRUE(form->helpObj->ActiveSelf());
    EXPECT_EQ(form->helpText->text, "10,11,12,13,14,15,16,17,18");
    form->ShowHelp(1);
    EXPECT_FALSE(form->helpObj->ActiveSelf());

    // A missing product names itself and leaves the text.
    auto partial = playertest::Table(SrcFactory::t_gemStoreContainer);
    // A marker text: if the help refreshed in spite of the missing prices, this would be
    // overwritten.
    form->helpText->SetText("unchanged");
    form->ShowHelp(0);
    EXPECT_EQ(form->helpText->text, "unchanged");
    // The line belongs to the last product in the list, which shows that the search went on after
    // the earlier misses.
    EXPECT_TRUE(console->Contains("gemStore == 专家核心套组 配置丢失", engine::LogKind::Error));
}

// Keeps the shop pages asked for in order, so a test can check both which page was opened and that
// nothing else was.
class RecordingShop : public RecordingShopHooks {
public:
    void Show(std::int32_t type) override { shown.push_back(type); }
    std::vector<std::int32_t> shown;
};

TEST_F(UIBlessFormTest, TheRechargeButtonClosesTheFormForTheDiamondShop) {
    auto shop = std::make_shared<RecordingShop>();
    AppHook<ShopHooks>::Set(shop);
    Form()->OnShow();
    Click(form->GoBtn);
    EXPECT_FALSE(form->Owner()->ActiveSelf());
    EXPECT_EQ(shop->shown, std::vector<std::int32_t>{ShopHooks::DiamondShop});
    // Reset here because the fixture's TearDown clears the rewards hook but not the shop's.
    AppHook<ShopHooks>::Reset();
}

class ShopOnScreen : public RecordingShop {
public:
    bool ShopExists() override { return true; }
};

// The points page's earn-points button, which also needs the lobby: from the shown lobby to the card shop,
// the welfare hub closing as its own close does; elsewhere only the hub's root (three levels up) hides.
TEST_F(UIBlessFormTest, TheEarnPointsButtonLeadsToTheCardShopOnlyFromTheLobby) {
    auto shop = std::make_shared<ShopOnScreen>();
    AppHook<ShopHooks>::Set(shop);
    // Opens the real welfare hub, since the test watches the hub's main object to see whether the
    // button closes it.
    lobby->OpenUIBoonForm();
    ASSERT_NE(lobby->UIBoonForm.TryGet(), nullptr);
    engine::SceneObject* welfare = lobby->UIBoonForm->BoonMainFace.TryGet();
    ASSERT_NE(welfare, nullptr);
    for (bool lobbyShown : {true, false}) {
        SCOPED_TRACE(lobbyShown ? "lobby shown" : "lobby hidden");
        shop->shown.clear();
        // The first pass closes the hub, so it is switched on again; the second pass can then show
        // that it stays open.
        welfare->SetActive(true);
        lobby->GameMainCanvasObj->SetActive(lobbyShown);
        // Builds the three levels above the page by hand, hub, middle and holder, so that the
        // page's third ancestor is `hub`.
        engine::SceneObject* hub = engine::SceneObject::CreateUi("Hub");
        engine::SceneObject* middle = engine::SceneObject::CreateUi("Pages");
        engine::SceneObject* holder = engine::SceneObject::CreateUi("Holder");
        middle->GetTransform()->SetParent(hub->GetTransform(), false);
        holder->GetTransform()->SetParent(middle->GetTransform(), false);
        UIIntegrationForm* page = welfaretest::FromTemplate<UIIntegrationForm>("UI/UIIntegrationForm");
        ASSERT_NE(page, nullptr);
        page->Owner()->GetTransform()->SetParent(holder->GetTransform(), false);
        page->GetPoints();
        EXPECT_EQ(hub->ActiveSelf(), lobbyShown) << "the root goes only away from the lobby";
        EXPECT_EQ(welfare->ActiveSelf(), !lobbyShown) << "the welfare hub closes from the lobby";
        // The page's direct parent stays active in both passes, so only the root may be switched
        // off, not a level in between.
        EXPECT_TRUE(holder->ActiveSelf());
        EXPECT_EQ(shop->shown, lobbyShown ? std::vector<std::int32_t>{ShopHooks::CardShop} : std::vector<std::int32_t>{});
    }
    AppHook<ShopHooks>::Reset();
}

// Closing only deactivates the form, so the second ShowBless has to bring back the same object.
// The equal pointer and the unchanged count of one both rule out a second copy.
TEST_F(UIBlessFormTest, TheLobbyOpensTheFormOnceAndShowsItEachTime) {
    state->total = 0;
    lobby->ShowBless();
    ASSERT_TRUE(lobby->blessForm);
    UIBlessForm* first = lobby->blessForm.TryGet();
    EXPECT_EQ(engine::SceneObject::FindComponents<UIBlessForm>(true).size(), 1u);
    first->OnClose();
    lobby->ShowBless();
    EXPECT_EQ(lobby->blessForm.TryGet(), first);
    EXPECT_TRUE(first->Owner()->ActiveSelf());
    EXPECT_EQ(engine::SceneObject::FindComponents<UIBlessForm>(true).size(), 1u);
}

}  // namespace UIBlessForm_test

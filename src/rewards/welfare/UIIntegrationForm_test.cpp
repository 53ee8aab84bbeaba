/*
 * Builds the points-exchange page from its own template over a small milestone table, then checks
 * what the player sees and which claims are sent. A test first fills the global state with Rows,
 * Claim and SetPoints, and only then calls Page(), because the page draws itself from that state
 * as it is created. Requests are read back from `sent`, loading overlays from CallLog and warnings
 * from `console`. Tables, player data and systems are statics shared by the whole process, so
 * SetUp installs them and TearDown takes them away again.
 */
#include "rewards/welfare/UIIntegrationForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/math/Color.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/IntegralSystem.h"
#include "support/rewards/welfare/WelfareTestSupport.h"

namespace UIIntegrationForm_test {

// The ids matter only through the rarity SetUp gives them; the tint and the rarity marks follow
// from that.
constexpr std::int32_t kRareCard = 501;
constexpr std::int32_t kEpicCard = 502;
constexpr std::int32_t kLegendCard = 503;

// One row of the table. A reward entry holds its kind, its count and then card ids: {2, 2, 501} is
// a fixed card shown with the text "2". Kind 23 is used here for a random card and 26 for a
// choice.
struct Milestone {
    std::int32_t condition;
    IntLists rewards;
};

// Fixed one-card rewards of a rare card, one per condition.
std::vector<Milestone> CardMilestones(const std::vector<std::int32_t>& conditions) {
    std::vector<Milestone> rows;
    for (std::int32_t c : conditions) rows.push_back({c, {{2, 1, kRareCard}}});
    return rows;
}

// The test framework makes a new fixture for each test, so `sent` and `overlay` start empty; the
// statics do not, and need TearDown.
class UIIntegrationFormTest : public apptest::AppTest {
protected:
    // A click on a control's button, as the player's tap ends.
    static void Click(const engine::Ref<engine::SceneObject>& control) {
        // A fatal assertion leaves only this helper, not the test that called it, so the lines
        // after a failed Click still run.
        engine::Button* button = control.TryGet() != nullptr ? control->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        // Both languages carry the same text, so the expected strings hold whichever one is
        // selected. {0} takes the number: 100 points read "Points 100".
        uitest::LoadLanguageTable({{.key = "brul_奖励可在下列卡牌中选择", .cn = "Choose one", .en = "Choose one"},
                                   {.key = "brul_随机传说卡提示", .cn = "A random legend", .en = "A random legend"},
                                   {.key = "brul_拥有积分", .cn = "Points {0}", .en = "Points {0}"},
                                   {.key = "brul_领取条件", .cn = "Needs {0}", .en = "Needs {0}"}});
        LanguageTool::LoadingLanguage();
        GameCenter::integralSystem = std::make_unique<IntegralSystem>();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        // Outgoing requests land in `sent`, where Of<T>() picks them out by message type.
        Networker::Instance().SetSendQueue(sent);
        overlay = std::make_shared<apptest::RecordingOverlay>();
        Hook<LoadingTipHook>::Set(overlay);
        // The page looks up a card's rarity by id, so these definitions must be in place before a
        // page is drawn.
        playertest::Cards({playertest::CardDef(kRareCard, CardRarity::Rare),
                           playertest::CardDef(kEpicCard, CardRarity::Epic),
                           playertest::CardDef(kLegendCard, CardRarity::Legendary)});
    }
    void TearDown() override {
        // The networker is a singleton that outlives the test; without this it would go on holding
        // this test's recorder.
        Networker::Instance().SetSendQueue(nullptr);
        GameCenter::integralSystem.reset();
        GameCenter::gameMainSystem.reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        Player::ResetStatics();
        AppHook<PlayerRulesHooks>::Reset();
        AppTest::TearDown();
    }

    // Replaces the table, as the last case of the first test shows: two pages after cases with
    // three. Ids count from 1 in list order, so page index 0 shows row 1 and page index 2 shows
    // row 3.
    static void Rows(const std::vector<Milestone>& rows) {
        auto table = playertest::Table(SrcFactory::t_integralContainer);
        std::int32_t id = 0;
        for (const auto& m : rows) {
            auto row = std::make_shared<T_integralResolve>();
            row->SetId(++id);
            row->SetCondition(m.condition);
            row->SetTxt("reward" + std::to_string(id));
            row->RewardList() = m.rewards;
            table->Put(row);
        }
    }
    // Takes row ids, not page indexes: {1} marks the row of page 0 as claimed. An empty set hands
    // over an empty list, which means nothing is claimed.
    static void Claim(const std::set<std::int32_t>& ids, std::int32_t option = 0) {
        std::vector<std::shared_ptr<CardPointRewardInfo>> list;
        for (std::int32_t id : ids) list.push_back(welfaretest::Claim(id, option));
        CurrentIntegralSystem()->SetIntegralRewards(list);
    }
    // Writes the player data directly, without going through a server message. Called before
    // Page(), it decides what the first draw shows.
    static void SetPoints(std::int32_t points) { Player::PlayerData->Points = points; }

    // The page as the hub makes it: from its template, shown at once.
    UIIntegrationForm* Page() {
        // `page` is a plain pointer and owns nothing. Once a test destroys the form, call Page()
        // again before using it.
        page = welfaretest::FromTemplate<UIIntegrationForm>("UI/UIIntegrationForm");
        return page;
    }
    // An empty reference counts as hidden instead of crashing the test.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.TryGet() != nullptr && o->ActiveSelf(); }
    // The rarity marks stay in place and are shown or hidden by scale, 1.2 or 0, so Shown would
    // say nothing about them.
    static float ScaleOf(const engine::Ref<engine::SceneObject>& o) { return o->GetTransform()->LocalScale().x; }
    // ShowCardList returns nothing, so an opened picker has to be looked for in the scene.
    static std::vector<UISignWeekRewardForm*> Pickers() {
        return engine::SceneObject::FindComponents<UISignWeekRewardForm>(true);
    }

    std::shared_ptr<welfaretest::SentRequests> sent = std::make_shared<welfaretest::SentRequests>();
    std::shared_ptr<apptest::RecordingOverlay> overlay;
    UIIntegrationForm* page = nullptr;
};

// In these cases the page opens on the first unclaimed row, or on the last row when all are
// claimed. With row 1 claimed it opens on index 1, whether 250 points reach the 200 needed or 150
// do not.
TEST_F(UIIntegrationFormTest, ThePageOpensOnTheMilestoneToClaimAndShowsItsClaimState) {
    const struct {
        std::string name;
        std::vector<std::int32_t> conditions;
        std::set<std::int32_t> claimed;
        std::int32_t points;
        std::int32_t page;
        // Exactly one of the three is true in each case: already claimed, ready to claim, or not
        // reached yet.
        bool claimedMark, claimButton, notReached;
        // Points divided by the condition, uncapped: 250 / 200 = 1.25. A condition of 0 counts as
        // full, 1.0, instead of dividing by zero.
        float progress;
    } cases[] = {
        {"points equal to the condition", {100, 200, 300}, {}, 100, 0, false, true, false, 1.0f},
        {"below the first condition", {100, 200, 300}, {}, 40, 0, false, false, true, 0.4f},
        {"the first claimed, the second reached", {100, 200, 300}, {1}, 250, 1, false, true, false, 1.25f},
        {"the first claimed, the second not reached", {100, 200, 300}, {1}, 150, 1, false, false, true, 0.75f},
        {"every row claimed", {100, 200, 300}, {1, 2, 3}, 500, 2, true, false, false, 500.0f / 300.0f},
        {"a condition of 0 is reached", {0, 200}, {}, 0, 0, false, true, false, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(CardMilestones(c.conditions));
        // One integral system serves all the cases, so it is reset between them. Claim follows, so
        // that this case's ids are the last thing set before the page is drawn.
        CurrentIntegralSystem()->UnInitialization();
        Claim(c.claimed);
        SetPoints(c.points);
        UIIntegrationForm* form = Page();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->pageIndex, c.page);
        EXPECT_EQ(form->maxpage, static_cast<std::int32_t>(c.conditions.size()));
        EXPECT_EQ(Shown(form->Claimed), c.claimedMark);
        EXPECT_EQ(Shown(form->ClaimButton), c.claimButton);
        EXPECT_EQ(Shown(form->receiveBtn), c.notReached);
        // The slider stops at the maximum set in the template, so ratios such as 1.25 are cut to
        // that before comparing.
        EXPECT_FLOAT_EQ(form->progressSlider->value, std::min(c.progress, form->progressSlider->maxValue));
        const std::string condition = std::to_string(c.conditions[static_cast<std::size_t>(c.page)]);
        // The text is not capped like the slider: 500 points against a condition of 300 are
        // written as 500 and 300.
        EXPECT_EQ(form->progressText->text, "<color=#f0c246>" + std::to_string(c.points) + "</color>/" + condition);
        EXPECT_EQ(form->mPageCurrentPoints->text, "Needs " + condition);
        EXPECT_EQ(form->mPlayerCurrentPoints->text, "Points " + std::to_string(c.points));
        // Removed at once, so the next case does not run beside an older page that still listens
        // for refreshes.
        engine::SceneObject::DestroyImmediate(form->Owner());
    }
}

// Goes through the template's real buttons, so it also fails if an arrow is not wired to its slide
// method.
TEST_F(UIIntegrationFormTest, TheArrowsHideAtBothEndsAndPagingShowsEachRow) {
    Rows(CardMilestones({100, 200, 300}));
    SetPoints(150);
    UIIntegrationForm* form = Page();
    ASSERT_EQ(form->pageIndex, 0) << "150 points reach only the first row";
    EXPECT_FALSE(Shown(form->LeftBtn)) << "no left arrow on the first page";
    EXPECT_TRUE(Shown(form->RightBtn));
    EXPECT_TRUE(Shown(form->ClaimButton)) << "150 points reach the first row";
    // The arrows of the page's own template turn the pages.
    Click(form->RightBtn);
    // The second click goes from index 1 to 2, the last of three pages.
    Click(form->RightBtn);
    EXPECT_EQ(form->pageIndex, 2);
    EXPECT_TRUE(Shown(form->LeftBtn));
    EXPECT_FALSE(Shown(form->RightBtn)) << "no right arrow on the last page";
    // 150 points fall short of the 300 this row needs, so paging must also redraw the claim state.
    EXPECT_TRUE(Shown(form->receiveBtn));
    EXPECT_EQ(form->mPageCurrentPoints->text, "Needs 300");
    Click(form->LeftBtn);
    EXPECT_EQ(form->pageIndex, 1);
}

// Covers the whole claim: the request, the option sent with it, the overlay, and the redraw once
// the answer arrives.
TEST_F(UIIntegrationFormTest, TheClaimSendsTheRowNumberAndTheChosenOptionAndASuccessRefreshesThePage) {
    Rows(CardMilestones({100, 200}));
    SetPoints(120);
    UIIntegrationForm* form = Page();
    // No card has been chosen yet, so ToggleIndex still has its starting value of -1.
    Click(form->ClaimButton);
    // Stands in for a card box reporting its index. The choice survives the slide to the next
    // page, as the second request carries 3.
    form->UpdateToogle(3);
    form->SlideRight();
    SetPoints(250);
    // Called directly, not through the button: the page was drawn with 120 points, below the 200
    // of row 2.
    form->ClaimPoints();
    const auto claims = sent->Of<ReqCardPointRewardMessage>();
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].RewardId(), 1);
    EXPECT_EQ(claims[0].SelectIndex(), -1) << "nothing chosen is sent as it is";
    EXPECT_EQ(claims[1].RewardId(), 2);
    EXPECT_EQ(claims[1].SelectIndex(), 3);
    // One overlay for each request sent; the empty-table test expects none.
    EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "overlay 3"), 2);

    // The answer for page 2 marks it claimed through the refresh event, and keeps the points.
    auto answer = std::make_shared<ResCardPointRewardMessage>();
    answer->RewardInfo(welfaretest::Claim(2, 3));
    // The answer goes straight to the system, and the page is not touched here. It changes only
    // because it listens for the refresh.
    CurrentIntegralSystem()->ResIntegralRewards(answer);
    EXPECT_TRUE(Shown(form->Claimed));
    EXPECT_FALSE(Shown(form->ClaimButton));
    // A successful claim does not spend points on the client.
    EXPECT_EQ(Player::PlayerData->Points, 250);
}

// Kind 2 uses the single-card layout, kinds 23 and 26 the card-reward one. Tint and mark come from
// the first card of the first entry: an epic followed by a rare looks epic.
TEST_F(UIIntegrationFormTest, TheFirstRewardDecidesTheLayoutAndTheRarityLook) {
    const struct {
        std::string name;
        IntLists rewards;
        bool single, two, choice;
        // Channels are given as 0 to 255 and divided, since the material holds them as 0 to 1.
        engine::Color tint;
        std::vector<float> marks;  // lanka, zika, chengka
    } cases[] = {
        {"one rare card", {{2, 1, kRareCard}}, true, false, false, engine::Color(16 / 255.0f, 29 / 255.0f, 73 / 255.0f, 1),
         {1.2f, 0, 0}},
        {"two cards, the first epic", {{2, 1, kEpicCard}, {2, 2, kRareCard}}, true, true, false,
         engine::Color(45 / 255.0f, 19 / 255.0f, 65 / 255.0f, 1), {0, 1.2f, 0}},
        {"a legendary choice", {{26, 1, kLegendCard, kEpicCard}}, false, false, true,
         engine::Color(90 / 255.0f, 43 / 255.0f, 23 / 255.0f, 1), {0, 0, 1.2f}},
        {"a random card", {{23, 1, kLegendCard}}, false, false, true,
         engine::Color(90 / 255.0f, 43 / 255.0f, 23 / 255.0f, 1), {0, 0, 1.2f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows({{100, c.rewards}});
        // With no points the row is not reached; the layout and the rarity look must not depend on
        // that.
        SetPoints(0);
        UIIntegrationForm* form = Page();
        EXPECT_EQ(Shown(form->singleCardLis), c.single);
        EXPECT_EQ(Shown(form->cardReward), c.choice);
        // The card slots and their counts belong to the single-card layout, so they are checked
        // only there.
        if (c.single) {
            EXPECT_TRUE(Shown(form->oneCardObg));
            EXPECT_EQ(Shown(form->twoCardObg), c.two);
            EXPECT_EQ(form->oneText->text, "1");
            if (c.two) {
                EXPECT_EQ(form->twoText->text, "2");
            }
        }
        engine::Material* material = form->rewardBG->material.get();
        // Stops before the material is read; a card without a rarity look would leave it null.
        ASSERT_NE(material, nullptr);
        const engine::Color tint = material->GetColor("_Color");
        EXPECT_FLOAT_EQ(tint.r, c.tint.r);
        EXPECT_FLOAT_EQ(tint.g, c.tint.g);
        EXPECT_FLOAT_EQ(tint.b, c.tint.b);
        EXPECT_FLOAT_EQ(ScaleOf(form->lanka), c.marks[0]);
        EXPECT_FLOAT_EQ(ScaleOf(form->zika), c.marks[1]);
        EXPECT_FLOAT_EQ(ScaleOf(form->chengka), c.marks[2]);
        engine::SceneObject::DestroyImmediate(form->Owner());
    }
}

// An entry needs at least three values. {2, 1} has a kind and a count but no card id, so even the
// count stays blank.
TEST_F(UIIntegrationFormTest, AShortRewardEntryShowsNoCardAndWarns) {
    Rows({{100, {{2, 1}}}});
    UIIntegrationForm* form = Page();
    EXPECT_TRUE(console->Contains("names no card", engine::LogKind::Warning));
    EXPECT_EQ(form->rewardBG->material, nullptr) << "no card, no rarity tint";
    EXPECT_EQ(form->oneText->text, "");
}

// Claiming and looking are separate here: the claim goes out without a picker, and ShowCardList
// opens one that cannot confirm.
TEST_F(UIIntegrationFormTest, ARandomCardPageClaimsAtOnceAndItsListIsAPreview) {
    Rows({{100, {{23, 1, kLegendCard, kEpicCard}}}});
    SetPoints(100);
    UIIntegrationForm* form = Page();
    form->ClaimPoints();
    EXPECT_EQ(sent->Of<ReqCardPointRewardMessage>().size(), 1u) << "the server picks the card";
    EXPECT_TRUE(Pickers().empty());

    form->ShowCardList();
    ASSERT_EQ(Pickers().size(), 1u);
    UISignWeekRewardForm* picker = Pickers().front();
    EXPECT_EQ(picker->title->text, "A random legend");
    EXPECT_FALSE(picker->isPointReach) << "reached, but only a preview";
    // The confirm button is hidden by a scale of 0, not by deactivating it.
    EXPECT_FLOAT_EQ(picker->okBtn->Owner()->GetTransform()->LocalScale().x, 0.0f);
    EXPECT_EQ(picker->items.size(), 2u);
    // The list holds only card ids; the kind and the count in front of them are dropped.
    EXPECT_EQ(form->cardList, (std::vector<std::int32_t>{kLegendCard, kEpicCard}));
}

// A choice needs an option first, so ClaimPoints opens the picker and sends nothing itself.
TEST_F(UIIntegrationFormTest, AChoicePageClaimOpensThePickerInsteadOfSending) {
    Rows({{100, {{26, 1, kLegendCard, kEpicCard, kRareCard}}}});
    SetPoints(100);
    UIIntegrationForm* form = Page();
    form->ClaimPoints();
    EXPECT_TRUE(sent->Of<ReqCardPointRewardMessage>().empty());
    ASSERT_EQ(Pickers().size(), 1u);
    UISignWeekRewardForm* picker = Pickers().front();
    EXPECT_EQ(picker->title->text, "Choose one");
    // The picker is given the row's id, which counts from 1, not the page index 0.
    EXPECT_EQ(picker->pointID, 1);
    EXPECT_TRUE(picker->isPointReach);
    EXPECT_EQ(picker->items.size(), 3u);
}

TEST_F(UIIntegrationFormTest, AnEmptyTableLeavesThePageAsItIsAndWarnsOnce) {
    Rows({});
    SetPoints(50);
    UIIntegrationForm* form = Page();
    // A marker text: any redraw of the progress would overwrite it.
    form->progressText->SetText("as before");
    form->SlideRight();
    form->UpdatePage();
    EXPECT_EQ(form->progressText->text, "as before");
    // Creating the page, sliding and updating each meet the empty table, yet only one warning may
    // come out of the three.
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
    form->ClaimPoints();
    EXPECT_TRUE(sent->Of<ReqCardPointRewardMessage>().empty()) << "no row, nothing to claim";
    EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "overlay 3"), 0);
}

}  // namespace UIIntegrationForm_test

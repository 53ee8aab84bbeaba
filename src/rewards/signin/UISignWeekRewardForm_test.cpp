/*
 * Drives the card picker from its real template and checks what it lists, when it accepts a pick
 * and what it sends. The fixture swaps in a controllable claim state and a queue that records
 * outgoing requests. Open puts the claim state in place before it calls the Show method, because
 * the form decides on its confirm button while it is being filled. Clicks go through the card
 * cells and presses through the template's buttons, so the wiring is tested along with the
 * methods. The preview tests record the card ids handed to the card view hook.
 */
#include "rewards/signin/UISignWeekRewardForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/player/Player.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/cardpack/CardPackMessages.h"
#include "protocol/sumactive/SumActiveMessages.h"
#include "rewards/RewardsServices.h"
#include "support/RecordingRewardsServices.h"
#include "rewards/RewardsSetup.h"
#include "rewards/welfare/IntegralSystem.h"
#include "rewards/welfare/UIBlessCardItem.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "ui/framework/UIManagerSystem.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace UISignWeekRewardForm_test {

// A cumulative-recharge state with the given claimed tiers.
class BlessState : public RecordingRewardsServices {
public:
    std::shared_ptr<SumRechargeInfo> SumInfo() override { return info; }
    // The form asks for this list at each check, so a change to claimed takes effect at once, even
    // on an open form.
    std::vector<std::int32_t> RewardIDs() override { return claimed; }
    std::shared_ptr<SumRechargeInfo> info = std::make_shared<SumRechargeInfo>();
    std::vector<std::int32_t> claimed;
};

enum class Mode { Bless, Points };

class UISignWeekRewardFormTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        // Set after InstallRewards, so that this state is the one the form reads, whatever
        // services that call puts in place.
        AppHook<RewardsServices>::Set(bless);
        GameCenter::integralSystem = std::make_unique<IntegralSystem>();
        Networker::Instance().SetSendQueue(sent);
        playertest::Cards({playertest::CardDef(11, CardRarity::Epic), playertest::CardDef(12, CardRarity::Epic),
                           playertest::CardDef(13, CardRarity::Legendary)});
    }
    void TearDown() override {
        // The networker is a singleton that outlives the fixture, so the queue is detached here.
        // The base TearDown runs last, after the statics filled by this test are reset.
        Networker::Instance().SetSendQueue(nullptr);
        GameCenter::integralSystem.reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        AppHook<RewardsServices>::Reset();
        AppTest::TearDown();
    }

    static UISignWeekRewardForm* NewPicker() {
        return welfaretest::FromTemplate<UISignWeekRewardForm>(UISignWeekRewardForm::kTemplate);
    }
    // The picker in `mode` over cards 11, 12 and 13, tier or reward id 4.
    UISignWeekRewardForm* Open(Mode mode, bool reached, bool claimed, bool random = false) {
        UISignWeekRewardForm* form = NewPicker();
        if (mode == Mode::Bless) {
            // Must be set before ShowBlessCard, which reads the claims to choose whether the
            // confirm is shown. Tier 4 is the one opened below, so {4} means claimed.
            bless->claimed = claimed ? std::vector<std::int32_t>{4} : std::vector<std::int32_t>{};
            form->ShowBlessCard({11, 12, 13}, 4, reached);
        } else {
            // One integral system serves all cases of a test, so each points case starts from
            // UnInitialization and gets a claim only when it asks for one.
            CurrentIntegralSystem()->UnInitialization();
            if (claimed) CurrentIntegralSystem()->SetIntegralRewards({welfaretest::Claim(4, 1)});
            form->ShowPointCard({11, 12, 13}, 4, reached, "brul_奖励可在下列卡牌中选择", random);
        }
        return form;
    }
    static engine::Ref<engine::Image> Confirm(UISignWeekRewardForm* form, Mode mode) {
        return mode == Mode::Bless ? form->DetermineBtn : form->okBtn;
    }
    // Goes through the cell and not through the form's handler, so the route from a card to Pick
    // is covered too.
    static void Click(const engine::Ref<engine::SceneObject>& item) { item->GetComponent<UIBlessCardItem>()->ClickCard(); }
    // A click on the button that carries a confirm image, as a tap on it ends.
    static void Press(const engine::Ref<engine::Image>& image) {
        engine::Button* button = image.TryGet() != nullptr ? image->Owner()->GetComponent<engine::Button>() : nullptr;
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_NE(button, nullptr);
        button->Press();
    }

    std::shared_ptr<BlessState> bless = std::make_shared<BlessState>();
    std::shared_ptr<welfaretest::SentRequests> sent = std::make_shared<welfaretest::SentRequests>();
};

// The table covers both modes with every outcome of reached and claimed that matters, and random
// on top for points. Only the two plain reached and unclaimed rows may show a confirm or take a
// pick.
TEST_F(UISignWeekRewardFormTest, OnlyAReachedUnclaimedChoiceOffersAConfirmAndTakesPicks) {
    const struct {
        std::string name;
        Mode mode;
        bool reached, claimed, random;
        bool confirmShown;
        bool picks;
    } cases[] = {
        {"bless tier reached", Mode::Bless, true, false, false, true, true},
        {"bless tier claimed", Mode::Bless, true, true, false, false, false},
        {"bless tier out of reach", Mode::Bless, false, false, false, false, false},
        {"points reward reached", Mode::Points, true, false, false, true, true},
        {"points reward claimed", Mode::Points, true, true, false, false, false},
        {"points reward out of reach", Mode::Points, false, false, false, false, false},
        {"random points reward, reached", Mode::Points, true, false, true, false, false},
        {"random points reward, out of reach", Mode::Points, false, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UISignWeekRewardForm* form = Open(c.mode, c.reached, c.claimed, c.random);
        // An assertion, not an expectation, because items[1] is used further down.
        ASSERT_EQ(form->items.size(), 3u);
        for (const auto& item : form->items) EXPECT_FLOAT_EQ(item->GetTransform()->LocalScale().x, 0.85f);
        engine::Image* confirm = Confirm(form, c.mode).TryGet();
        ASSERT_NE(confirm, nullptr);
        EXPECT_FLOAT_EQ(confirm->Owner()->GetTransform()->LocalScale().x, c.confirmShown ? 1.0f : 0.0f);
        if (c.confirmShown) {
            EXPECT_FALSE(confirm->raycastTarget) << "inert until a pick";
            EXPECT_FLOAT_EQ(confirm->material->GetFloat("_gray"), 1.0f);
        }
        Click(form->items[1]);
        EXPECT_EQ(form->blessItem.TryGet() != nullptr, c.picks);
        if (c.picks) {
            EXPECT_TRUE(confirm->raycastTarget);
            EXPECT_FLOAT_EQ(confirm->material->GetFloat("_gray"), 0.0f);
        }
        // Both confirms are called in each case. The one of the other mode returns on its own
        // reached flag, so exactly the accepted picks leave a frame in the queue.
        form->OnClickOk();
        form->OnClickPointOK();
        EXPECT_EQ(sent->frames.empty(), !c.picks) << "a pick is what a confirm sends";
        sent->frames.clear();
        // A refused case never closes its form. Destroying it at once takes its event handlers
        // off, so the next case's click cannot reach an old picker.
        engine::SceneObject::DestroyImmediate(form->Owner());
    }
}

TEST_F(UISignWeekRewardFormTest, TheMarkMovesToTheLastPickAndConfirmingSendsItsPositionAndCloses) {
    for (Mode mode : {Mode::Bless, Mode::Points}) {
        SCOPED_TRACE(mode == Mode::Bless ? "bless" : "points");
        // Emptied for each mode, so that the overlay count below covers one confirm only.
        CallLog::Clear();
        UISignWeekRewardForm* form = Open(mode, true, false);
        engine::Ref<engine::SceneObject> object(form->Owner());
        Click(form->items[0]);
        Click(form->items[2]);
        engine::Transform* mark = form->checkBox->GetTransform();
        EXPECT_EQ(mark->Parent(), form->items[2]->GetTransform());
        // The second item was never picked and serves as the measure: if the mark had stayed
        // behind on the first, that one would have a child more.
        EXPECT_EQ(form->items[0]->GetTransform()->Children().size(),
                  form->items[1]->GetTransform()->Children().size()) << "no mark left on the first pick";
        auto* rect = dynamic_cast<engine::UiRect*>(mark);
        ASSERT_NE(rect, nullptr);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 77);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -111);
        EXPECT_TRUE(form->checkBox->ActiveSelf());

        // The confirm buttons of the form's own template.
        if (mode == Mode::Bless) {
            // A card is picked by now and blessItem is shared by both modes, so it is
            // isPointReach, still false on this form, that stops the points confirm.
            Press(form->okBtn);
            EXPECT_TRUE(sent->frames.empty()) << "the points confirm has nothing picked in bless mode";
            Press(form->DetermineBtn);
            const auto claims = sent->Of<ReqSumActiveRewardMessage>();
            ASSERT_EQ(claims.size(), 1u);
            EXPECT_EQ(claims[0].Index(), 4);
            // Cards 11, 12 and 13 were listed and the third was picked last, so the claim carries
            // position 2 and not card id 13.
            EXPECT_EQ(claims[0].CardIndex(), std::vector<std::int32_t>{2});
        } else {
            Press(form->okBtn);
            const auto claims = sent->Of<ReqCardPointRewardMessage>();
            ASSERT_EQ(claims.size(), 1u);
            EXPECT_EQ(claims[0].RewardId(), 4);
            EXPECT_EQ(claims[0].SelectIndex(), 2);
        }
        EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "overlay 3"), 1);
        EXPECT_TRUE(object.IsDestroyPending() || !object) << "the form closes";
        // One frame lets a pending destruction finish, after which the reference must read as
        // empty.
        Rt().StepFrames(1);
        EXPECT_FALSE(object);
        sent->frames.clear();
    }
}

TEST_F(UISignWeekRewardFormTest, AStoreItemListsTheCandidatesOfEachRangeEntry) {
    auto row = std::make_shared<T_gemStoreResolve>();
    // The two entries that start with 23 give 11, 12 and 13 in row order. {0, 500} is of another
    // kind and adds nothing, though its numbers would be as easy to read as ids.
    row->SetRewardList({{23, 1, 11, 12}, {0, 500}, {23, 1, 13}});
    UISignWeekRewardForm* form = NewPicker();
    std::vector<std::int32_t> shown;
    // Must be in place before the Show call, which refreshes the card views as it lists them.
    RecordingCardUiHooks::InSlot().onRefresh = [&shown](engine::SceneObject*, std::int32_t cardId, std::int32_t) {
        shown.push_back(cardId);
    };
    form->ShowNewPlayerCard(row);
    EXPECT_EQ(shown, (std::vector<std::int32_t>{11, 12, 13})) << "kind and amount are no cards";
    EXPECT_EQ(form->items.size(), 3u);
}

TEST_F(UISignWeekRewardFormTest, ASignInDayPreviewsItsEntryOfTheCurrentRoundAndSkipsDaysOutsideIt) {
    auto table = playertest::Table(SrcFactory::t_signinContainer);
    auto round = std::make_shared<T_signinBean>();
    round->SetId(0);  // the current round while no sign-in state exists
    round->SetRewardList({{26, 1, 11, 12}, {2, 1}});
    table->Put(round);
    std::vector<std::int32_t> shown;
    RecordingCardUiHooks::InSlot().onRefresh = [&shown](engine::SceneObject*, std::int32_t cardId, std::int32_t) {
        shown.push_back(cardId);
    };
    // Day 1 maps to the first entry and its cards 11 and 12. Day 2 has an entry with nothing after
    // its first two numbers, day 3 lies past the end and day 0 below the start; all three still
    // open the form, with no card.
    const struct {
        std::int32_t day;
        std::vector<std::int32_t> cards;
    } cases[] = {{1, {11, 12}}, {2, {}}, {3, {}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        shown.clear();
        UISignWeekRewardForm* form = NewPicker();
        form->ShowReward(c.day);
        EXPECT_EQ(shown, c.cards);
        engine::SceneObject::DestroyImmediate(form->Owner());
    }
}

TEST_F(UISignWeekRewardFormTest, TheBackKeyDestroysTheForm) {
    // Initialized before the picker opens, since opening registers Close as the callback that the
    // broadcast below has to reach.
    UIManagerSystem windows;
    windows.Initialization();
    UISignWeekRewardForm* form = Open(Mode::Points, true, false);
    engine::Ref<engine::SceneObject> object(form->Owner());
    EventManager::Instance().Broadcast(UIEventDefine::UICURRENT_CLOSE);
    Rt().StepFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(UISignWeekRewardFormTest, ItsCloseButtonClosesTheFormWithoutAClaim) {
    UISignWeekRewardForm* form = Open(Mode::Bless, true, false);
    engine::Ref<engine::SceneObject> object(form->Owner());
    // A card is picked first, so a claim would be possible; without it the empty queue at the end
    // would prove little.
    Click(form->items[0]);
    engine::Transform* close = form->GetTransform()->Find("CloseBtn");
    ASSERT_NE(close, nullptr);
    close->Owner()->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(object.IsDestroyPending() || !object) << "the form closes";
    EXPECT_TRUE(sent->frames.empty()) << "closing claims nothing";
}

}  // namespace UISignWeekRewardForm_test

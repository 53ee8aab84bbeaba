/*
 * Opens the real page from its template and feeds it states, clicks and server replies, then
 * checks cells, requests, popups and the stay panel. State sets signed days, round, whether today
 * is signed, and stay days, and an open page redraws from it. Replies run through their real
 * handlers, so the events between handler and page are tested too. Time moves only by Frames, at
 * 30 frames to the second.
 */
#include "rewards/signin/UISignInOfBoonForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "config/tables/PlayerTables.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/rewards/signin/SignTestSupport.h"
#include "rewards/signin/UISignItemForm.h"
#include "rewards/signin/UISignSelectForm.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "ui/dialogs/MessageBox.h"
#include "support/hooks/RecordingCardUiHooks.h"

namespace UISignInOfBoonForm_test {

using signtest::Gold;

class UISignInOfBoonFormTest : public signtest::SignTest {
protected:
    void SetUp() override {
        SignTest::SetUp();
        // Only the two countdown texts get a translation, with {0} showing the computed number.
        // Other keys are expected back unchanged, which is why tests compare with the key itself.
        uitest::LoadLanguageTable({{.key = "brul_签到送传说卡_说明", .cn = "{0} days to the card", .en = "{0} days to the card"},
                                   {.key = "brul_签到_剩余领取时间", .cn = "{0} days left", .en = "{0} days left"}});
        LanguageTool::LoadingLanguage();
    }

    // Puts the given text into row 85 of the global table, the row the page reads its first-week
    // stamina from.
    static void Stamina(const std::string& json) {
        auto table = playertest::Table(SrcFactory::t_globalContainer);
        auto row = std::make_shared<T_globalBean>();
        row->SetId(85);
        row->SetStringValue(json);
        table->Put(row);
    }
    static UISignItemForm& Cell(UISignInOfBoonForm& page, std::size_t i) { return *page.SignItemList.at(i).TryGet(); }
    static float MarkScale(const UISignItemForm& cell) { return cell.GetIcon->Owner()->GetTransform()->LocalScale().x; }
    static std::string ChildText(UISignInOfBoonForm& page, const char* name) {
        engine::Transform* t = page.stayButton->Owner()->GetTransform()->Find(name);
        return t != nullptr ? t->Owner()->GetComponent<engine::Text>()->GetText() : "<none>";
    }
    static bool StayShown(UISignInOfBoonForm& page) { return page.stayBG->Owner()->ActiveSelf(); }
};

TEST_F(UISignInOfBoonFormTest, ThePageDrawsOneCellPerDayWithSignedMarksAndTodaysLight) {
    Rounds({GoldWeek()});
    // Two days signed and today open: cells 0 and 1 carry marks, cell 2 is lit, the rest are
    // plain.
    State(2, 0, 0);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SignItemList.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        UISignItemForm& cell = Cell(*page, i);
        EXPECT_EQ(cell.Day, static_cast<std::int32_t>(i) + 1);
        EXPECT_EQ(MarkScale(cell), i < 2 ? 1.0f : 0.0f);
        EXPECT_EQ(cell.LightImage->Enabled(), i == 2) << "only today's open day is lit";
        EXPECT_EQ(cell.OutBg->sprite, i < 2 ? page->SignOutBgSprite : page->NoSignOutBgSprite);
    }
    EXPECT_TRUE(page->SignBtn->interactable);
    // The next day's state redraws the same cells.
    State(3, 0, 0);
    // Still seven: a redraw must reuse the cells and not append another week.
    EXPECT_EQ(page->SignItemList.size(), 7u);
    EXPECT_EQ(MarkScale(Cell(*page, 2)), 1.0f);
    EXPECT_TRUE(Cell(*page, 3).LightImage->Enabled());
    EXPECT_FALSE(Cell(*page, 2).LightImage->Enabled());
    // Sets the button alone to signed; the state still says today is open.
    page->ShowSignState(1);
    EXPECT_FALSE(page->SignBtn->interactable) << "today is signed";
    EXPECT_EQ(page->SignBtnImg->material, page->DiscolorMaterial);
    ASSERT_NE(page->DiscolorMaterial, nullptr);
}

TEST_F(UISignInOfBoonFormTest, TheSignButtonSignsAPlainDayOrOpensTheCardChoice) {
    IntLists week = GoldWeek();
    // Day 4 becomes a choice of 2 out of the cards 11, 12 and 13.
    week[3] = {26, 2, 11, 12, 13};
    Rounds({week});
    State(2, 0, 0);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    page->SignBtn->onClick.Invoke();
    ASSERT_EQ(SignRequests().size(), 1u);
    // A plain day sends no chosen cards.
    EXPECT_TRUE(SignRequests()[0].Choose().empty());
    EXPECT_FALSE(page->SignBtn->interactable) << "one request per press";
    EXPECT_FALSE(page->selectForm->Owner()->ActiveSelf());

    // Next day: day 4 is a choice, so the button and the cell open the choice and send nothing.
    State(3, 0, 0);
    // Drops the request of the plain day, so the empty check at the end covers the choice day
    // alone.
    sent->frames.clear();
    page->SendSignMsg();
    EXPECT_TRUE(page->selectForm->Owner()->ActiveSelf());
    EXPECT_EQ(page->selectForm->MaxCount, 2);
    // Closed in between, so that the second check proves the cell opens the choice by itself.
    page->selectForm->Close();
    page->AddItemClick(3);
    EXPECT_TRUE(page->selectForm->Owner()->ActiveSelf());
    EXPECT_TRUE(SignRequests().empty());
}

TEST_F(UISignInOfBoonFormTest, ClickingASignedOrFutureDayExplainsItsRewardAndNeverSigns) {
    MessageBox::SetUp();
    std::vector<std::int32_t> cardPopups;
    // Packs card and amount into one number to compare: card 41 with amount 3 is recorded as 4103.
    RecordingCardUiHooks::InSlot().onCardInfo = [&cardPopups](std::int32_t cardId, std::int32_t, std::int32_t num,
                                                              const std::string&, const std::string&,
                                                              Callback<>) { cardPopups.push_back(cardId * 100 + num); };
    const struct {
        std::vector<std::int32_t> entry;
        const char* box;       // the explanation box's text, none for no box
        bool picker;           // the day's cards previewed
        std::int32_t popup;    // card id * 100 + amount of the card popup, 0 for none
    } cases[] = {
        {{6, 1}, "brul_随机史诗卡奖励说明", false, 0},   {{7, 1}, "brul_随机传说卡奖励说明", false, 0},
        {{23, 1, 11, 12}, nullptr, true, 0},             {{26, 1, 11, 12}, nullptr, true, 0},
        {{2, 3, 41}, nullptr, false, 4103},              {{16, 5, 42}, nullptr, false, 4205},
        {{0, 100}, nullptr, false, 0},                   {{8, 20}, nullptr, false, 0},
    };
    for (std::int32_t day : {0, 5}) {  // a signed day and a future one; today is day index 2
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "day " << day << " kind " << c.entry[0]);
            IntLists week = GoldWeek();
            week[static_cast<std::size_t>(day)] = c.entry;
            // The tables are cleared for each case, so the page reads the week just built and not
            // the one before.
            SrcFactory::Reset();
            Rounds({week});
            State(2, 0, 0);
            UISignInOfBoonForm* page = OpenPage();
            ASSERT_NE(page, nullptr);
            boxes->boxes.clear();
            cardPopups.clear();
            // Pickers of earlier cases may still exist, so only the difference made by this click
            // is checked.
            const std::size_t pickersBefore = engine::SceneObject::FindComponents<UISignWeekRewardForm>(true).size();
            page->AddItemClick(day);
            // Holds for each kind of reward, the choice day included: a click on a day other than
            // today must not sign.
            EXPECT_TRUE(SignRequests().empty());
            if (c.box != nullptr) {
                ASSERT_EQ(boxes->boxes.size(), 1u);
                EXPECT_EQ(boxes->boxes[0].title, "brul_说明");
                EXPECT_EQ(boxes->boxes[0].text, c.box);
            } else {
                EXPECT_TRUE(boxes->boxes.empty());
            }
            EXPECT_EQ(engine::SceneObject::FindComponents<UISignWeekRewardForm>(true).size() - pickersBefore,
                      c.picker ? 1u : 0u);
            EXPECT_EQ(cardPopups, c.popup != 0 ? std::vector<std::int32_t>{c.popup} : std::vector<std::int32_t>{});
        }
    }
}

// The reply animates the day just signed at once, before the redraw of the same frame, and the popup
// follows 1.2 s later, with the first week's extra text in round 0 only.
TEST_F(UISignInOfBoonFormTest, ASignedReplyAnimatesTheDayThenShowsTheRewardPopup) {
    for (std::int32_t round : {0, 1}) {
        SCOPED_TRACE(round);
        SrcFactory::Reset();
        Rounds({GoldWeek(), GoldWeek()});
        // The state still counts two signed days when the reply for the third arrives.
        State(2, round, 0);
        UISignInOfBoonForm* page = OpenPage();
        ASSERT_NE(page, nullptr);
        popups->rewardPopups.clear();
        // The reply counts 3 signed days, which is cell 2, and holds two rewards.
        prototest::RunHandler<ResSigninRewardHandler>(signtest::Signed(3, round, 2));
        UISignItemForm& cell = Cell(*page, 2);
        EXPECT_TRUE(cell.IsShowTween) << "the animation started before the redraw";
        EXPECT_EQ(MarkScale(cell), 0.0f) << "the redraw leaves the mark to its tween";
        EXPECT_TRUE(cell.GetIconTween->Enabled());
        EXPECT_TRUE(popups->rewardPopups.empty());
        // 30 frames stay below the 1.2 s wait; the 12 that follow make 42, or 1.4 s, and pass it.
        Frames(30);  // 1 s
        EXPECT_TRUE(popups->rewardPopups.empty());
        Frames(12);
        ASSERT_EQ(popups->rewardPopups, std::vector<std::size_t>{2});
        // Round 0 adds the stamina line to the congratulation.
        EXPECT_EQ(popups->lines.size(), round == 0 ? 2u : 1u);
        EXPECT_FALSE(cell.IsShowTween) << "the mark's tween has finished";
        EXPECT_FALSE(page->SignBtn->interactable);
    }
}

TEST_F(UISignInOfBoonFormTest, AReplyForADayWithoutACellStillShowsThePopup) {
    Rounds({GoldWeek()});
    State(2, 0, 0);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // Both sides of the range: 0 signed days lead to cell -1 and 9 to cell 8, while the page has
    // cells 0 to 6.
    for (std::int32_t times : {0, 9}) {
        popups->rewardPopups.clear();
        prototest::RunHandler<ResSigninRewardHandler>(signtest::Signed(times, 0));
        // 40 frames are about 1.33 s, enough for the popup, which must come although nothing was
        // animated.
        Frames(40);
        EXPECT_EQ(popups->rewardPopups.size(), 1u) << times;
        EXPECT_TRUE(Logged("no day cell for signed day " + std::to_string(times)));
    }
}

// The stay panel by phase: the first week's stamina gift, the countdown to the legendary card and its claim.
TEST_F(UISignInOfBoonFormTest, TheStayPanelShowsThePhaseOfTheState) {
    // The second numbers run from 10 to 16, so the amount shown tells which day was read: six
    // signed days read index 6 and show "X16".
    Stamina("[[8,10],[8,11],[8,12],[8,13],[8,14],[8,15],[8,16]]");
    const struct {
        const char* name;
        std::int32_t times, round, deal, stay;
        // Marks the gift phase, where the button is disabled, the stamina icon is present and the
        // card picture is hidden.
        bool firstWeek;
        std::string text;
        std::string amount;  // "text1"
        bool claims;         // the button sends the claim
    } cases[] = {
        {"first week, day 7 open", 6, 0, 0, 3, true, "1 days left", "X16", false},
        {"first week, day 1", 0, 0, 0, 0, true, "7 days left", "X10", false},
        {"round 0 completed", 7, 0, 1, 5, false, "25 days to the card", "", false},
        {"29 stay days", 2, 1, 0, 29, false, "1 days to the card", "", false},
        {"30 stay days", 2, 1, 0, 30, false, "brul_点击领取", "", true},
    };
    // Two rounds, since the later cases are in round 1 and need a row there.
    Rounds({GoldWeek(), GoldWeek()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State(c.times, c.round, c.deal, c.stay);
        UISignInOfBoonForm* page = OpenPage();
        ASSERT_NE(page, nullptr);
        Frames(1);  // an earlier phase's power icon goes at the end of the frame
        sent->frames.clear();
        // Cleared after the page has opened, so that only calls made by the press are compared.
        CallLog::Clear();
        EXPECT_EQ(page->stayText->GetText(), c.text);
        EXPECT_TRUE(StayShown(*page));
        EXPECT_EQ(page->stayButton->interactable, !c.firstWeek);
        EXPECT_EQ(page->stayButton->Owner()->GetTransform()->Find("PowerBtn") != nullptr, c.firstWeek);
        EXPECT_EQ(page->stayButton->Owner()->GetTransform()->Find("chengka")->Owner()->ActiveSelf(), !c.firstWeek);
        // The amount is compared in the first week only; later phases hide that child and leave
        // its text alone.
        if (c.firstWeek) {
            EXPECT_EQ(ChildText(*page, "text1"), c.amount);
        }
        // Invoke runs the listeners even on a disabled button, so the first week's action is
        // checked as well.
        page->stayButton->onClick.Invoke();
        EXPECT_EQ(sent->Of<ReqGetStayRewardMessage>().size(), c.claims ? 1u : 0u);
        EXPECT_EQ(CallLog::Entries(), c.claims ? std::vector<std::string>{"overlay 3"} : std::vector<std::string>{});
        // A listener left from an earlier phase would open the box and send the claim together.
        EXPECT_EQ(page->stayMessageBox->ActiveSelf(), !c.claims) << "one action per phase";
        // Closed by hand, so the next case does not find the box already open.
        page->stayMessageBox->SetActive(false);
    }
}

TEST_F(UISignInOfBoonFormTest, AClaimedStayRewardHidesThePanelForGoodAndAFailureSaysSo) {
    Rounds({GoldWeek(), GoldWeek()});
    // 31 stay days and no claim yet put the panel in its claim phase.
    State(2, 1, 0, 31);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto reply = std::make_shared<ResGetStayRewardResultMessage>();
    // Any result other than 0 is a refusal: a message appears and the panel stays.
    reply->Result(1);
    prototest::RunHandler<ResGetStayRewardResultHandler>(reply);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "brul_领取失败");
    EXPECT_TRUE(StayShown(*page));

    reply->Result(0);
    reply->Rewards({welfaretest::CardReward(77, 1, 0)});
    prototest::RunHandler<ResGetStayRewardResultHandler>(reply);
    ASSERT_EQ(popups->rewardPopups, std::vector<std::size_t>{1});
    // The flag is already stored before the popup is confirmed.
    EXPECT_EQ(StoredPrefs::PlayerStayDayGetReward("player").Get(), 1);
    // Confirming the popup is what hides the panel on the page still open.
    popups->rewardOk.Invoke();
    EXPECT_FALSE(StayShown(*page));
    // The server has not reported the claim yet: the stored flag keeps the panel hidden.
    State(3, 1, 0, 32, 0);
    EXPECT_FALSE(StayShown(*page));
}

TEST_F(UISignInOfBoonFormTest, TheVisitTimeIsStoredOncePerServerDayAndTheTipsStayHidden) {
    Rounds({GoldWeek()});
    State(2, 0, 0);
    UISignInOfBoonForm* page = OpenPage();
    ASSERT_NE(page, nullptr);
    // The first visit finds no time of the current day and stores its own.
    EXPECT_EQ(StoredPrefs::SignTime("acc").Get(), kNow);
    now = kNow + 600;
    // Disabling the page and opening it again runs OnEnabled, where the visit time is checked.
    page->Owner()->SetActive(false);
    OpenPage();
    EXPECT_EQ(StoredPrefs::SignTime("acc").Get(), kNow) << "same server day";
    // Exactly one day later the stored time lies before the new day's start, so it is replaced.
    now = kNow + 86400;
    page->Owner()->SetActive(false);
    OpenPage();
    EXPECT_EQ(StoredPrefs::SignTime("acc").Get(), kNow + 86400);
    EXPECT_FALSE(page->tipImage->Owner()->ActiveSelf());
    EXPECT_FALSE(page->tipDes->Owner()->ActiveSelf());
}

TEST_F(UISignInOfBoonFormTest, AMissingOrBadStaminaRowLeavesTheAmountEmptyAndDrawsTheRest) {
    Rounds({GoldWeek()});
    // Three ways to have no amount: no row at all, text that does not parse, and a list holding
    // day 0 only.
    for (const char* json : {static_cast<const char*>(nullptr), "not json", "[[8,10]]"}) {
        SCOPED_TRACE(json != nullptr ? json : "no row");
        SrcFactory::t_globalContainer.reset();
        if (json != nullptr) Stamina(json);
        // Three signed days ask for index 3, which the one-element list lacks.
        State(3, 0, 0);
        UISignInOfBoonForm* page = OpenPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(ChildText(*page, "text1"), "");
        // The countdown needs no table: 7 - 3 leaves 4 days, and it is drawn although the amount
        // is empty.
        EXPECT_EQ(page->stayText->GetText(), "4 days left");
        // Each of the three cases must leave a warning that names the row.
        EXPECT_TRUE(Logged("t_global row 85"));
    }
}

}  // namespace UISignInOfBoonForm_test

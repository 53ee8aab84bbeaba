/*
 * Checks the tip queues and the form's display routine on a clock stepped by hand, frame by frame.
 * Tests queue actions through SetTipsList, advance time with Step and then compare the times at
 * which ShowTime changed, the queue sizes, the banner's position or the collected titles. The
 * expected times rest on the default timings: a 5 s step, a slow interval of 6 steps, a 1.8 s stay
 * and a 60 s pause.
 */
#include "guild/PopupTipsSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/core/ClientSetting.h"
#include "app/core/StoredPrefs.h"
#include "engine/objects/UiRect.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "guild/screens/UIPopupTipsForm.h"
#include "support/guild/GuildTestFixture.h"
#include "ui/framework/UIManager.h"

namespace PopupTipsSystem_test {

using namespace guildtest;

constexpr float kFrame = 0.1f;

// Builds an action whose type and player decide its queue. The name is "p" plus the player's id,
// which the honour test reads back from the form's head text.
std::shared_ptr<GuildActionInfo> Action(std::int64_t player, std::int32_t type, std::int64_t time,
                                        std::vector<std::string> params = {"1", "2", "3"}) {
    auto a = std::make_shared<GuildActionInfo>();
    a->PlayerId(player);
    a->Type(type);
    a->Time(time);
    a->ActionParams(std::move(params));
    auto face = std::make_shared<ShowInfo>();
    face->Name("p" + std::to_string(player));
    face->Head(3);
    a->Info(face);
    return a;
}

class PopupTipsTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        ClientSetting::Account = "acct";
        (void)UIManager::Instance();
        // Guild membership lets the routine start; the queue test turns it off again so that its
        // actions stay queued.
        Player::PlayerData->isJoinGuild = true;
        tips().Initialize();
        ASSERT_NE(tips().popupTipsForm, nullptr) << "the form opens from its template";
    }
    void TearDown() override {
        // The form is shut down first, while the base fixture's environment still stands.
        tips().UnInitialization();
        GuildTest::TearDown();
    }

    UIPopupTipsForm& form() { return *tips().popupTipsForm; }

    // Steps the clock `seconds` in frames of kFrame, the forms' per-frame step with it, and returns the
    // times (seconds from the start of the call, to the frame) at which a new tip was shown.
    std::vector<float> Step(float seconds) {
        std::vector<float> shown;
        // A tip is recognised by a change of ShowTime, so two tips with equal times would count as
        // one. The timing tests therefore give their actions distinct times, starting above the
        // initial 0.
        std::int64_t last = tips().ShowTime;
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 1; i <= frames; ++i) {
            Rt().StepFrames(1, kFrame);
            UIManager::Instance().Update(kFrame);
            if (tips().ShowTime != last) {
                last = tips().ShowTime;
                // Rounding to tenths removes float error so that the lists compare exactly: frame
                // 50 gives 5.0.
                shown.push_back(std::round(static_cast<float>(i) * kFrame * 10.0f) / 10.0f);
                // Titles pile up over all Step calls of a test, in the order the tips appeared.
                titles.push_back(form().TitleText ? form().TitleText->GetText() : "");
            }
        }
        clock += seconds;
        return shown;
    }

    float BannerY() const {
        auto* rect = tipsForm()->BG->Owner()->GetTransform()->AsUiRect();
        return rect->AnchoredPosition().y;
    }
    UIPopupTipsForm* tipsForm() const { return CurrentPopupTipsSystem()->popupTipsForm.get(); }

    std::vector<std::string> titles;
    float clock = 0;
};

TEST_F(PopupTipsTest, QueueingDropsOlderActionsAndBoundsTheMemberQueue) {
    Player::PlayerData->isJoinGuild = false;  // no routine: only the queues
    tips().ShowTime = 100;
    tips().SetTipsList(Action(5, 1, 100));
    tips().SetTipsList(Action(5, 1, 99));
    EXPECT_EQ(tips().BehaviorInfoList.size(), 1u) << "equal to ShowTime is queued, older is dropped";
    // Times 101 to 120 add twenty entries to the one already there. The last push finds 20 waiting
    // and drops the entry of time 100, which leaves 101 in front. Type 2 shares the queue with
    // type 1.
    for (std::int64_t t = 101; t < 121; ++t) tips().SetTipsList(Action(5, 2, t));
    ASSERT_EQ(tips().BehaviorInfoList.size(), 20u);
    EXPECT_EQ(tips().BehaviorInfoList.front()->Time(), 101) << "the 21st drops the oldest";
    tips().SetTipsList(Action(kSelf, 1, 200));
    tips().SetTipsList(Action(5, 3, 200));
    tips().SetTipsList(Action(kSelf, 3, 200));
    EXPECT_EQ(tips().OwnBehaviorInfoList.size(), 1u);
    EXPECT_EQ(tips().HonorInfoList.size(), 2u) << "any other type is an honour, whoever acted";
    EXPECT_TRUE(Logged("收到会员的荣誉提示   ===   2"));
    EXPECT_FALSE(form().coroutine.IsRunning());
}

TEST_F(PopupTipsTest, TheIntervalFollowsTheMemberQueuesLength) {
    for (std::int64_t t = 1; t <= 10; ++t) tips().SetTipsList(Action(5, 1, t));
    // The first choice comes after one step; with 10 waiting the next follows 5 s later, with 9 30 s later.
    EXPECT_EQ(Step(46.0f), (std::vector<float>{5.0f, 10.0f, 40.0f}));
    EXPECT_EQ(tips().BehaviorInfoList.size(), 7u);
}

TEST_F(PopupTipsTest, AnOwnActionJumpsAheadOfMemberActions) {
    for (std::int64_t t = 1; t <= 5; ++t) tips().SetTipsList(Action(5, 1, t));
    // Type 3 places this action in HonorInfoList, so the test shows that queue being served before
    // the member queue. It was queued last, yet its time 50 is the first to reach ShowTime.
    tips().SetTipsList(Action(kSelf, 3, 50, {"1", "7", "x"}));
    Step(5.0f);
    EXPECT_EQ(tips().ShowTime, 50);
}

TEST_F(PopupTipsTest, ATapDelaysTheNextTipByThePause) {
    tips().SetTipsList(Action(kSelf, 3, 1));
    tips().SetTipsList(Action(kSelf, 3, 2));
    EXPECT_EQ(Step(5.0f), (std::vector<float>{5.0f}));
    form().OnProvisionalShow();
    // The remaining step ends at 10 s, then the pause of 60 s before the next one shows.
    EXPECT_EQ(Step(70.0f), (std::vector<float>{65.0f}));
}

TEST_F(PopupTipsTest, NothingShowsInABattleAndTheQueuedActionsShowAfterwards) {
    tips().SetTipsList(Action(kSelf, 3, 1));
    Player::IsInBattle = true;
    // Twelve seconds cover two full 5 s steps, so the routine had chances to choose and took none;
    // the action must still be in its queue.
    EXPECT_TRUE(Step(12.0f).empty());
    EXPECT_EQ(tips().HonorInfoList.size(), 1u);
    Player::IsInBattle = false;
    EXPECT_EQ(Step(5.0f).size(), 1u);
}

TEST_F(PopupTipsTest, SwitchingTipsOffStopsChoosingAndStartTipsRestartsTheRoutine) {
    PopupTipsSystem::IsShowTip = false;
    tips().SetTipsList(Action(kSelf, 3, 1));
    EXPECT_FALSE(form().coroutine.IsRunning()) << "switched off, no routine starts";
    PopupTipsSystem::IsShowTip = true;
    // Turning the flag back on does not start a routine by itself; StartTips has to be called.
    AppHook<GuildHooks>::Current().StartTips();
    ASSERT_TRUE(form().coroutine.IsRunning());
    PopupTipsSystem::IsShowTip = false;
    EXPECT_TRUE(Step(12.0f).empty());
    PopupTipsSystem::IsShowTip = true;
    // No StartTips is needed here: the routine kept running while the flag was off, and its next
    // step falls within 5 s.
    EXPECT_EQ(Step(5.0f).size(), 1u);
}

TEST_F(PopupTipsTest, TheHonourTitleNamesTheKindAndTheStoreKeepsTheShowTime) {
    Texts({{"brul_周赛排行", "Weekly"}});
    // The first parameter selects the kind and the second follows the colon. Kind 2 gives
    // "Weekly:7", while kind 5 yields an empty name and so ":9".
    tips().SetTipsList(Action(kSelf, 3, 41, {"2", "7", "second line"}));
    tips().SetTipsList(Action(kSelf, 3, 42, {"5", "9", "x"}));
    Step(10.0f);
    EXPECT_EQ(titles, (std::vector<std::string>{"Weekly:7", ":9"}));
    EXPECT_EQ(form().HeadText->GetText(), "p1000");
    // The stored value is read after a save, under the account name set in SetUp, and holds the
    // time of the later tip as text.
    engine::Prefs::Save();
    EXPECT_EQ(StoredPrefs::ShowTime("acct").Get(), "42");
}

TEST_F(PopupTipsTest, TheBannerSlidesInOnUnscaledTimeAndBackAfterItsStay) {
    tips().SetTipsList(Action(kSelf, 3, 1));
    // 49 frames end one frame before the first choice at 5 s, so the banner is still at its
    // resting place, which has a larger y than the shown position.
    Step(4.9f);
    const float hiddenY = BannerY();
    Step(0.1f);  // the tip is chosen and shown, and the slide takes its first step
    // Scale 0 stops scaled time, so any further movement must come from unscaled time. The slide
    // has done one 0.1 s frame, and two more complete its 0.3 s.
    engine::Time::SetScale(0);
    const float sliding = BannerY();
    EXPECT_LT(sliding, hiddenY);
    EXPECT_GT(sliding, UIPopupTipsForm::kShownY) << "it slides, it does not jump";
    Rt().StepFrames(2, kFrame);
    EXPECT_FLOAT_EQ(BannerY(), UIPopupTipsForm::kShownY) << "0.3 s of unscaled time";
    engine::Time::SetScale(1);
    // 1.6 s ends inside the 1.8 s stay. The 0.6 s after it uses up the remaining 0.2 s and leaves
    // 0.4 s for the way back.
    Step(1.6f);
    EXPECT_FLOAT_EQ(BannerY(), UIPopupTipsForm::kShownY) << "it stays 1.8 s";
    Step(0.6f);
    EXPECT_FLOAT_EQ(BannerY(), hiddenY) << "and slides back";
}

TEST_F(PopupTipsTest, UnreadableParametersShowTheHeadAndTheNextTipStillComes) {
    tips().SetTipsList(Action(kSelf, 2, 1, {"x"}));
    tips().SetTipsList(Action(kSelf, 2, 2, {"1", "3", "0"}));
    // Clearing the console here ensures that the message checked below was logged while showing
    // the tip, not while queueing it.
    console->Clear();
    EXPECT_EQ(Step(10.0f).size(), 2u);
    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_FLOAT_EQ(form().Slider->value, 1.0f) << "a target of 0 shows a full bar";
}

TEST_F(PopupTipsTest, TheRoutineEndsWithItsForm) {
    tips().SetTipsList(Action(kSelf, 3, 1));
    ASSERT_TRUE(form().coroutine.IsRunning());
    tips().UnInitialization();
    // popupTipsForm is null by now. Step reaches form() only when ShowTime changes, so this passes
    // only if the stopped routine shows nothing more.
    EXPECT_NO_THROW(Step(12.0f));
    tips().Initialize();
}

}  // namespace PopupTipsSystem_test

/*
 * Tests the reward form against a scripted SDK hook and small reward tables. Each test writes its
 * rows, creates the form from its template, then changes the hook's fields and triggers a refresh
 * through the event or AfterGetReward. Results are read from the cells and texts, from the log,
 * and from the messages recorded as sent. Rows and the hook's starting state must be set before
 * Form(), because the tests read the first reward without asking for a refresh.
 */
#include "rewards/welfare/qq/UIQQRewardForm.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/GiftTables.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/SdkHook.h"
#include "protocol/qq/QQMessages.h"
#include "support/rewards/signin/SignTestSupport.h"
#include "rewards/welfare/qq/UIRewardItemForm.h"
#include "support/hooks/RecordingCardUiHooks.h"
#include "support/NetHookDoubles.h"

namespace UIQQRewardForm_test {

// The SDK's member state as the platform would report it; records the membership offer.
class MemberSdk : public SdkHookDouble {
public:
    void LogMark(std::int32_t, const std::string&) override {}
    bool isQQVip() override { return member; }
    bool isGetVipReward() override { return taken; }
    std::int32_t vipAwardTimes() override { return times; }
    // Only counts the call, so a test can tell an offer from a claim.
    void GoQQVipWay() override { ++offers; }

    // The defaults describe a non-member who has claimed nothing; tests change these fields
    // between refreshes.
    bool member = false;
    bool taken = false;
    std::int32_t times = 0;
    std::int32_t offers = 0;
};

class UIQQRewardFormTest : public signtest::SignTest {
protected:
    void SetUp() override {
        SignTest::SetUp();
        // The hook is replaced before a form exists, so even the form's first refresh reads this
        // double.
        Hook<SdkHook>::Set(sdk);
        // Card views are checked by the card id they were asked to show, collected here in call
        // order.
        RecordingCardUiHooks::InSlot().onRefresh = [this](engine::SceneObject*, std::int32_t cardId, std::int32_t) {
            cardsShown.push_back(cardId);
        };
    }
    // Ids start at 1 while the form picks rows by position from 0: the first cell text gets id 1
    // and sits at position 0.
    static void Rows(const std::vector<std::string>& cells) {
        auto table = playertest::Table(SrcFactory::t_qqrewardContainer);
        std::int32_t id = 0;
        for (const auto& cell : cells) {
            auto row = std::make_shared<T_qqrewardBean>();
            row->SetId(++id);
            row->SetQqreward(cell);
            table->Put(row);
        }
    }
    UIQQRewardForm* Form() {
        engine::SceneObject* o = UITool::CreateObject(CustomResources::GetTemplateByName("UI/QQ/UIQQRewardForm"));
        return o != nullptr ? o->GetComponent<UIQQRewardForm>() : nullptr;
    }
    // Lists the visible cells in order. Hidden cells are skipped, and a card cell gets the prefix
    // "card ", so an amount of 3 reads "card X3" and cannot be mistaken for an icon cell's "X3".
    static std::vector<std::string> ActiveAmounts(const UIQQRewardForm& form) {
        std::vector<std::string> out;
        for (const auto& ref : form.rewardItemList) {
            const UIRewardItemForm* cell = ref.TryGet();
            if (cell == nullptr || !cell->Owner()->ActiveSelf()) continue;
            out.push_back(cell->CardTran->ActiveSelf() ? "card " + cell->CardNumText->GetText() : cell->RewardNumText->GetText());
        }
        return out;
    }

    std::shared_ptr<MemberSdk> sdk = std::make_shared<MemberSdk>();
    std::vector<std::int32_t> cardsShown;
};

// The stage's row: the first reward until it is taken, then the weekly one.
TEST_F(UIQQRewardFormTest, TheRewardShownFollowsTheClaimStage) {
    // Position 0 holds two entries and position 1 holds one, so moving between them also changes
    // the number of cells needed.
    Rows({"[[0,100],[13,5]]", "[[1,7]]"});
    const struct {
        std::int32_t times;
        bool taken;
        std::vector<std::string> shown;
    } cases[] = {
        {0, false, {"X100", "X5"}}, {1, true, {"X100", "X5"}}, {1, false, {"X7"}}, {2, true, {"X7"}}, {5, false, {"X7"}},
    };
    sdk->member = true;
    UIQQRewardForm* form = Form();
    ASSERT_NE(form, nullptr);
    // One form goes through all cases, so each starts from the cells the last one left. With times
    // at 1, the first row still shows while taken is true, and the weekly row appears once it is
    // false.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << (c.taken ? " taken" : ""));
        sdk->times = c.times;
        sdk->taken = c.taken;
        // Goes through the event, so this also covers the registration made in OnCreated.
        EventManager::Instance().Broadcast(static_cast<std::int32_t>(UIEventDefine::QQRewardRefresh));
        EXPECT_EQ(ActiveAmounts(*form), c.shown) << "a shorter row hides the surplus cells, a longer one shows them";
        EXPECT_EQ(form->BtnText->GetText(), c.taken ? "已领取" : "领取");
        EXPECT_EQ(form->GetBtn->interactable, !c.taken);
    }
    EXPECT_EQ(form->rewardItemList.size(), 2u) << "cells are reused";
}

TEST_F(UIQQRewardFormTest, ACardEntryShowsItsAmountUnderTheCardAndNoIcon) {
    // The entry is read as kind 2, amount 3, card id 501.
    Rows({"[[2,3,501]]", "[[0,1]]"});
    UIQQRewardForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->rewardItemList.size(), 1u);
    const UIRewardItemForm& cell = *form->rewardItemList[0].TryGet();
    EXPECT_TRUE(cell.CardTran->ActiveSelf());
    EXPECT_EQ(cell.CardNumText->GetText(), "X3");
    EXPECT_TRUE(cell.CardNumText->Enabled());
    EXPECT_FALSE(cell.RewardIcon->Enabled());
    EXPECT_FALSE(cell.RewardNumText->Enabled());
    EXPECT_EQ(cardsShown, std::vector<std::int32_t>{501});
}

TEST_F(UIQQRewardFormTest, TheClaimButtonClaimsForAMemberAndOffersMembershipOtherwise) {
    Rows({"[[0,100]]", "[[1,7],[13,2],[2,1,9]]"});
    UIQQRewardForm* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->BtnText->GetText(), "前往开通");
    EXPECT_EQ(form->DescHeadText->GetText(), "开通QQ超级会员可获得如下奖励");
    // The weekly row has three entries but the line names the first two; the card entry [2,1,9] is
    // left out.
    EXPECT_EQ(form->DescBottomText->GetText(), "此后每周还可以领取粉尘*7，钻石*2");
    form->GetBtn->onClick.Invoke();
    EXPECT_EQ(sdk->offers, 1);
    EXPECT_TRUE(sent->Of<ReqQQVipAwardMessage>().empty());

    sdk->member = true;
    form->AfterGetReward();
    EXPECT_EQ(form->DescHeadText->GetText(), "你已是QQ超级会员，每周可以获得如下奖励");
    EXPECT_EQ(form->DescBottomText->GetText(), "");
    form->GetBtn->onClick.Invoke();
    EXPECT_EQ(sent->Of<ReqQQVipAwardMessage>().size(), 1u);
    sdk->taken = true;
    form->AfterGetReward();
    EXPECT_EQ(form->DescBottomText->GetText(), "（周日24点重置领取次数）");
    // Called directly rather than through the button, so the method's own test of the claim state
    // is what stops a second request.
    form->GetVipReward();
    EXPECT_EQ(sent->Of<ReqQQVipAwardMessage>().size(), 1u) << "a taken reward is not claimed again";
    // Still the single offer from the non-member's click; none was added after membership began.
    EXPECT_EQ(sdk->offers, 1);
}

// A table of one row, or a cell that does not parse, changes no cell.
TEST_F(UIQQRewardFormTest, AMissingRowOrABadCellChangesNoCell) {
    Rows({"[[0,100]]"});
    sdk->member = true;
    UIQQRewardForm* form = Form();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(ActiveAmounts(*form), std::vector<std::string>{"X100"});
    // Moves the stage to position 1, which a one-row table does not have.
    sdk->times = 2;
    form->AfterGetReward();
    EXPECT_EQ(ActiveAmounts(*form), std::vector<std::string>{"X100"});
    EXPECT_TRUE(Logged("t_qqreward has no row at position 1"));
    // Clears the earlier row, so the unreadable cell takes position 0.
    SrcFactory::Reset();
    Rows({"not json"});
    // Back to the first position, so the row is found and the failure comes from parsing its text.
    sdk->times = 0;
    form->AfterGetReward();
    EXPECT_EQ(ActiveAmounts(*form), std::vector<std::string>{"X100"});
    EXPECT_TRUE(Logged("is not a reward list"));
}

}  // namespace UIQQRewardForm_test

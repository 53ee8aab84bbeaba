/*
 * Creates a challenge line from its template and checks the texts, the visible button and what the
 * clicks set off. The tests call the line's methods directly with made-up challenges, so no chat
 * or server reply is involved.
 */
#include "guild/screens/UIGuildFightInfo.h"

#include <gtest/gtest.h>

#include "support/guild/screens/GuildHomeTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIGuildFightInfo_test {

using guildhometest::Challenge;
using guildhometest::Face;

class FightInfoTest : public guildhometest::GuildHomeTest {
protected:
    void SetUp() override {
        GuildHomeTest::SetUp();
        Texts({{"brul_公会_发起挑战", "{0} challenges"},
               {"brul_取消挑战", "{0} withdrew"},
               {"brul_挑战超时", "timed out"},
               {"brul_接受挑战", "{0} took on {1}"}});
        engine::SceneObject* made = UITool::CreateObject(CustomResources::GetTemplateByName("UI/UIGuild/UnionFightItem"));
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use `entry`
        // without checking it.
        ASSERT_NE(made, nullptr);
        entry = made->GetComponent<UIGuildFightInfo>();
        ASSERT_NE(entry, nullptr);
    }
    // Looks at the button object's own flag and not at its parents.
    bool Shown(const engine::Ref<engine::Button>& b) const { return b->Owner()->ActiveSelf(); }
    UIGuildFightInfo* entry = nullptr;
};

TEST_F(FightInfoTest, TheClosingOperationsHideBothButtonsAndSayWhy) {
    const auto info = Challenge(5, 2000, 3000, "Sam", "Rae");
    struct Case {
        const char* name;
        std::function<void(UIGuildFightInfo&)> run;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"withdrawn", [&](UIGuildFightInfo& e) { e.CancelFightInfo(info->SenderShowInfo()); }, "Sam withdrew"},
        {"timed out", [](UIGuildFightInfo& e) { e.TimeOutFightInfo(); }, "timed out"},
        {"accepted", [&](UIGuildFightInfo& e) { e.AcceptChallenge(info); }, "Rae took on Sam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the accept button on show first; otherwise the checks after the run would also pass
        // on a line whose buttons had been hidden from the start.
        entry->RefreshBtn(false, info->SenderShowInfo());
        ASSERT_TRUE(Shown(entry->ChanllageBtn));
        c.run(*entry);
        EXPECT_FALSE(Shown(entry->ChanllageBtn));
        EXPECT_FALSE(Shown(entry->CancelBtn));
        EXPECT_EQ(entry->PlayerContent->GetText(), c.content);
    }
}

TEST_F(FightInfoTest, ANameIsAnArgumentNeverAFormat) {
    // The name is full of placeholder syntax, including an unclosed brace. It must come out
    // unchanged, which would fail if the finished text were formatted a second time.
    entry->RefreshBtn(true, Face("{0}{1:D2}{"));
    EXPECT_EQ(entry->PlayerContent->GetText(), "{0}{1:D2}{ challenges");
    EXPECT_TRUE(Shown(entry->CancelBtn));
    EXPECT_FALSE(Shown(entry->ChanllageBtn));
}

TEST_F(FightInfoTest, TheHeadOpensTheChallengersHonourFormAndWithdrawSendsTheCancel) {
    // The sender's id 2000 has to travel through SendPlayerInfo into the head button's click.
    const auto info = Challenge(5, 2000, 0, "Sam");
    entry->SendPlayerInfo(info->SenderShowInfo(), info->Challenge());
    EXPECT_EQ(entry->PlayerName->GetText(), "Sam");
    EXPECT_EQ(entry->mChallengeInfo, info->Challenge());
    entry->HeadButton->onClick.Invoke();
    EXPECT_EQ(honorForms, (std::vector<std::int64_t>{2000}));
    entry->CancelBtn->onClick.Invoke();
    EXPECT_TRUE(Sent(132204));
}

}  // namespace UIGuildFightInfo_test

/*
 * Tests the notice editor from the home screen: a click on the notice line opens it, Save records
 * the sent text in notices, and Confirm plays the server's reply that lets the line change.
 */
#include "guild/screens/UIUnionNoticePanel.h"

#include <gtest/gtest.h>

#include "config/tables/TextTables.h"
#include "social/WordFilter.h"
#include "support/guild/screens/GuildHomeTestFixture.h"
#include "support/social/screens/ChatLineTestRows.h"

namespace UIUnionNoticePanel_test {

using chatlinetest::SensitiveRows;

constexpr const char* kLine = "LabourUnionMask/Center/UnionNoticeBg";

class NoticeTest : public guildhometest::GuildHomeTest {
protected:
    void SetUp() override {
        GuildHomeTest::SetUp();
        Texts({{"brul_暂无公告", "no notice"}});
        // Job 2 may edit the notice; the last test shows 1, 0 and -1 refused. It is set before the
        // home screen is first opened.
        system().PlayerJob = 2;
        Home();
    }
    UIUnionNoticePanel& Panel() { return *Home().noticePanel.TryGet(); }
    void Save(const std::string& text) {
        Click(kLine);
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(Panel().IsOpen());
        Panel().NoticeInput->SetText(text);
        Panel().SaveButton->onClick.Invoke();
    }
    // The server's confirmation of the update.
    void Confirm() { system().ResGuildsOperationResult(guildtest::Operation(1, 0)); }
};

TEST_F(NoticeTest, AnEmptySaveSendsAnEmptyNoticeAndTheConfirmationShowsNoNotice) {
    Save("");
    EXPECT_EQ(notices, (std::vector<std::string>{""}));
    EXPECT_FALSE(Panel().IsOpen());
    Confirm();
    EXPECT_EQ(TextAt(std::string(kLine) + "/UnionNoticeText"), "no notice");
    // Flag 4 follows the confirmed notice: false for an empty one, true once there is text.
    EXPECT_FALSE(system().GetGuildType(4));
}

TEST_F(NoticeTest, TheLineChangesOnlyOnTheConfirmation) {
    Save("meet at nine");
    EXPECT_EQ(TextAt(std::string(kLine) + "/UnionNoticeText"), "");
    Confirm();
    EXPECT_EQ(TextAt(std::string(kLine) + "/UnionNoticeText"), "meet at nine");
    EXPECT_TRUE(system().GetGuildType(4));
}

TEST_F(NoticeTest, ACharacterOutsideTheBasicPlaneIsSentAsTwoStars) {
    // The four bytes are one character, U+1F600, which takes two UTF-16 surrogates, hence two
    // stars.
    Save("ok \xF0\x9F\x98\x80!");
    EXPECT_EQ(notices, (std::vector<std::string>{"ok **!"}));
}

TEST_F(NoticeTest, AFilteredWordIsSentAsWrittenAndShownStarred) {
    auto words = std::make_shared<SensitiveRows>();
    words->Word(1, "bad");
    // The word table must be in place before the tree is built from it. It is static, so it is
    // released at the end to keep it from later tests.
    SrcFactory::t_sensitiveWordsContainer = words;
    WordFilter::BuildTreeOfBlockInGame();
    Save("bad");
    EXPECT_EQ(notices, (std::vector<std::string>{"bad"}));
    Confirm();
    EXPECT_EQ(TextAt(std::string(kLine) + "/UnionNoticeText"), "***");
    SrcFactory::t_sensitiveWordsContainer.reset();
}

TEST_F(NoticeTest, CancelDiscardsTheText) {
    Click(kLine);
    Panel().NoticeInput->SetText("draft");
    Panel().CanclButton->onClick.Invoke();
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_TRUE(notices.empty());
    Click(kLine);
    EXPECT_EQ(Panel().NoticeInput->GetText(), "");
}

TEST_F(NoticeTest, AMemberGetsTheRefusal) {
    for (const std::int32_t job : {1, 0, -1}) {
        boxes->boxes.clear();
        // Changed while the home screen stays open, so the job has to be read at the click.
        system().PlayerJob = job;
        Click(kLine);
        EXPECT_FALSE(Panel().IsOpen()) << job;
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"brul_公会公告无权修改提示"})) << job;
    }
}

}  // namespace UIUnionNoticePanel_test

/*
 * Runs the guild notice handlers against fakes that record each hook call as text, then compares
 * the calls and counts the console lines by kind. The fixture sets process-wide state (the log
 * switch, the language text source and the t_global table) and its destructor puts it back, so
 * nothing carries over to later tests. Most cases concern the leaving leader's confirmation: first
 * the text it shows, then its OK action, invoked after the handler has finished.
 */
#include "protocol/guild/GuildHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "foundation/FLogger.h"
#include "foundation/LanguageText.h"
#include "support/SocialCardsTestFakes.h"
#include "support/ConsoleCapture.h"

namespace GuildHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using prototest::SocialCardsFakes;

// A t_global table filled row by row.
class GuildLeaveGlobals : public T_globalContainer {
public:
    void Row(std::int32_t id, std::int32_t intValue) {
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetIntValue(intValue);
        AddRow(row);
    }
};

class GuildHandlersTest : public ::testing::Test {
protected:
    GuildHandlersTest() {
        // Warnings are written only while the game's log is on.
        FLogger::isWriteLog = true;
        // The text shows its key and every argument, so a test sees what was formatted with what.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed> args) {
            // Parts are joined with a bar, so an empty guild name shows up as two bars in a row.
            std::string text = key;
            for (const engine::Boxed& arg : args) text += "|" + arg.ToString();
            return text;
        });
    }
    ~GuildHandlersTest() override {
        SetLanguageTextSource(nullptr);
        SrcFactory::t_globalContainer.reset();
        FLogger::isWriteLog = false;
    }

    // An empty optional leaves the row out of the table, which takes the handler's missing-row
    // path; a row holding 0 would not. Each call installs a new table, so rows of an earlier case
    // are gone.
    void Globals(std::optional<std::int32_t> row82, std::optional<std::int32_t> row92) {
        auto table = std::make_shared<GuildLeaveGlobals>();
        if (row82) table->Row(82, *row82);
        if (row92) table->Row(92, *row92);
        SrcFactory::t_globalContainer = table;
    }

    // An empty name selects the dissolve text, any other the leader-leaves text.
    static void NewBossName(const std::string& name) {
        auto m = std::make_shared<ResNewBossNameMessage>();
        m->Name(name);
        RunHandler<ResNewBossNameHandler>(m);
    }
};

TEST_F(GuildHandlersTest, TheLeaveConfirmationNamesTheGuildTheNextLeaderAndTheWaitingHours) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> row82;
        std::optional<std::string> viewedGuild;
        std::string box;
        int errors;
        int warnings;
    };
    // The division by 3600 drops the remainder: 86399 gives 23 and the 7200 of row 92 gives 2. A
    // missing row or guild still shows the box, with 0 hours or an empty name, and adds one error
    // or one warning.
    const Case cases[] = {
        {"", 86399, "Hall", "ShowMessage brul_提示 brul_公会提示_解散公会|Hall|23|2 false 2", 0, 0},
        {"Bob", 86399, "Hall", "ShowMessage brul_提示 brul_公会提示_会长离开|Hall|Bob|23|2 false 2", 0, 0},
        // A name that looks like a format stays an argument.
        {"{0}{1}", 86399, "Hall", "ShowMessage brul_提示 brul_公会提示_会长离开|Hall|{0}{1}|23|2 false 2", 0, 0},
        {"", std::nullopt, "Hall", "ShowMessage brul_提示 brul_公会提示_解散公会|Hall|0|2 false 2", 1, 0},
        {"Bob", 86399, std::nullopt, "ShowMessage brul_提示 brul_公会提示_会长离开||Bob|23|2 false 2", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // New fakes for each case keep the recorded calls down to that case's single box.
        SocialCardsFakes f;
        Globals(c.row82, 7200);
        f.guild->guildName = c.viewedGuild;
        engine::test::ConsoleCapture capture;
        NewBossName(c.name);
        EXPECT_EQ(f.calls, Calls{c.box});
        EXPECT_EQ(capture.Count(engine::LogKind::Error), c.errors);
        EXPECT_EQ(capture.Count(engine::LogKind::Warning), c.warnings);
        // The error must name the row that is missing, not merely exist.
        if (c.errors) {
            EXPECT_TRUE(capture.Contains("t_global row 82"));
        }
    }
}

TEST_F(GuildHandlersTest, OkLeavesTheGuildAfterTheHandlerIsGoneAndCancelDoesNothing) {
    SocialCardsFakes f;
    Globals(86399, 7200);
    NewBossName("Bob");
    ASSERT_EQ(f.calls.size(), 1u);
    // The box got no cancel action: cancelling calls nothing.
    EXPECT_EQ(f.calls[0].find(" cancel"), std::string::npos);
    f.calls.clear();
    // Takes its own copy of the action and stops on a null one before it is invoked.
    Callback<> ok = f.rewardBox->lastOk;
    ASSERT_FALSE(ok.IsNull());
    ok.Invoke();
    // The action looks up the guild hook only when pressed, so `f` must still be alive here.
    EXPECT_EQ(f.calls, Calls{"LeaveGuild"});

    // Without an info screen OK only warns.
    f.calls.clear();
    // The same action is pressed again: LeaveGuild is still called, and its failure is what causes
    // the warning.
    f.guild->hasInfoForm = false;
    engine::test::ConsoleCapture capture;
    ok.Invoke();
    EXPECT_EQ(f.calls, Calls{"LeaveGuild"});
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);
}

TEST_F(GuildHandlersTest, ContributionResetsPassTheMessageUnchanged) {
    // The handler does not filter by type, so 5 is passed on just like the daily 1 and the weekly
    // 2.
    for (std::int32_t type : {1, 2, 5}) {
        SocialCardsFakes f;
        auto m = std::make_shared<ResContributeRefreshMessage>();
        m->Type(type);
        RunHandler<ResContributeRefreshHandler>(m);
        EXPECT_EQ(f.calls, Calls{"ClearContributeRefresh " + std::to_string(type)});
        ASSERT_EQ(f.guild->messages.size(), 1u);
        // Compares pointers: the guild system receives the same message object, not a copy.
        EXPECT_EQ(f.guild->messages[0], m);
    }
}

TEST_F(GuildHandlersTest, InvitationAndApplicationNoticesCallNothing) {
    SocialCardsFakes f;
    engine::test::ConsoleCapture capture;
    RunHandler<ResNewInvitationHandler>(std::make_shared<ResNewInvitationMessage>());
    RunHandler<ResNewApplicationHandler>(std::make_shared<ResNewApplicationMessage>());
    EXPECT_EQ(f.calls, Calls{});
    // Ignoring a notice is also silent: no line of any kind is logged.
    EXPECT_EQ(capture.Size(), 0u);
}

}  // namespace GuildHandlers_test

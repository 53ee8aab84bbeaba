/*
 * Runs real message handlers with one hook, or the reconnect system, unregistered and checks how
 * each gives up. A case builds fresh fakes, clears a registration, starts a console capture and
 * only then runs the handler on a message. The captured lines show what was logged, and the fakes'
 * shared call list shows what the handler did before it stopped. The registrations are global
 * state, so each case depends on building its own fakes.
 */
#include "protocol/records/HandlerSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "protocol/fight/FightHandlers.h"
#include "protocol/fightrecord/FightRecordHandlers.h"
#include "protocol/login/LoginHandlers.h"
#include "protocol/match/MatchHandlers.h"
#include "protocol/player/PlayerHandlers.h"
#include "support/ProtocolTestSupport.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/BattleHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PopupTipsHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/ReplayHook.h"
#include "net/hooks/SdkHook.h"

namespace HandlerSupport_test {

using prototest::Fakes;
using prototest::RunHandler;

// Each hook left unregistered: the handler that needs it writes one error line naming its message id and
// the hook, calls nothing, and the test goes on.
TEST(HandlerSupportTest, AMissingHookGivesOneErrorLineAndNoCall) {
    struct Case {
        const char* hook;
        std::function<void()> drop;
        std::function<void()> run;
        const char* id;
    };
    // Two handlers appear twice, 101101 and 102101, because each needs two hooks and either one
    // may be the missing one. Every row still expects a single line, so a failed lookup must not
    // be followed by a second complaint.
    const Case cases[] = {
        {"BattleHook", [] { Hook<BattleHook>::Set(nullptr); },
         [] { RunHandler<ResBoxerInfoHandler>(std::make_shared<ResBoxerInfoMessage>()); }, "105102"},
        {"LoadingTipHook", [] { Hook<LoadingTipHook>::Set(nullptr); },
         [] { RunHandler<ResEnterFightHandler>(std::make_shared<ResEnterFightMessage>()); }, "105101"},
        {"PlayerHook", [] { Hook<PlayerHook>::Set(nullptr); },
         [] { RunHandler<ResFightStepHandler>(std::make_shared<ResFightStepMessage>()); }, "105108"},
        {"PvpHook", [] { Hook<PvpHook>::Set(nullptr); },
         [] { RunHandler<ResMatchFailedHandler>(std::make_shared<ResMatchFailedMessage>()); }, "150101"},
        {"SdkHook", [] { Hook<SdkHook>::Set(nullptr); },
         [] { RunHandler<ResLoginUserSuccessHandler>(std::make_shared<ResLoginUserSuccessMessage>()); }, "101101"},
        {"PopupTipsHook", [] { Hook<PopupTipsHook>::Set(nullptr); },
         [] { RunHandler<ResLoginUserSuccessHandler>(std::make_shared<ResLoginUserSuccessMessage>()); }, "101101"},
        {"GameStateHook", [] { Hook<GameStateHook>::Set(nullptr); },
         [] { RunHandler<ResPlayerBaseInfoHandler>(std::make_shared<ResPlayerBaseInfoMessage>()); }, "102101"},
        {"LobbyHook", [] { Hook<LobbyHook>::Set(nullptr); },
         [] { RunHandler<ResPlayerBaseInfoHandler>(std::make_shared<ResPlayerBaseInfoMessage>()); }, "102101"},
        {"ReplayHook", [] { Hook<ReplayHook>::Set(nullptr); },
         [] { RunHandler<ResFightRecordListHandler>(std::make_shared<ResFightRecordListMessage>()); }, "119102"},
        {"reconnect system", [] { LinkSystems::SetReconnectSystem(nullptr); },
         [] {
             auto m = std::make_shared<ResQuitPlayerMessage>();
             m->Reason(1);
             RunHandler<ResQuitPlayerHandler>(m);
         },
         "101102"},
    };
    for (const Case& c : cases) {
        // The drop has to follow the construction of the fakes, or whatever they register would
        // put the hook back and the handler would run to its end.
        Fakes f;
        c.drop();
        // Capturing starts after the drop, so the count covers what the handler logs and nothing
        // from the setup.
        engine::test::ConsoleCapture capture;
        c.run();
        const auto entries = capture.Entries();
        // Stops the test when there is no line at all, since the checks below index the first
        // entry.
        ASSERT_EQ(entries.size(), 1u) << c.hook;
        EXPECT_EQ(entries[0].kind, engine::LogKind::Error) << c.hook;
        EXPECT_NE(entries[0].text.find(c.hook), std::string::npos) << entries[0].text;
        EXPECT_NE(entries[0].text.find(c.id), std::string::npos) << entries[0].text;
        // Nothing reached another hook, but for the steps a handler takes before the hook it lacks.
        for (const std::string& call : f.calls) EXPECT_EQ(call.rfind("Logdebug", 0), std::string::npos) << call;
    }
}

TEST(HandlerSupportTest, TheDisplacementBoxWithoutItsHookOnlyMarksTheDisplacement) {
    Fakes f;
    f.state->current = GameStateHook::kWorld;
    Hook<MessageBoxHook>::Set(nullptr);
    engine::test::ConsoleCapture capture;
    RunHandler<ResSubstituteHandler>(std::make_shared<ResSubstituteMessage>());
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(capture.Contains("MessageBoxHook"));
    // The whole list is compared: the displacement is marked before the message box is looked up,
    // and nothing follows the failed lookup.
    EXPECT_EQ(f.calls, prototest::Calls{"IsDisplacement true"});
}

}  // namespace HandlerSupport_test

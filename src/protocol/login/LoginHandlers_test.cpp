/*
 * Runs the login handlers against recording fakes and compares the ordered call log with what each
 * message should cause. Table rows get their own Fakes, while Prefs and KyrEventDispatch are
 * reached through static calls and must be cleared by hand. The success tests build their reply
 * with LoginReply; the displacement tests set the current game state before the handler runs,
 * because that state decides whether a box appears and what its OK does.
 */
#include "protocol/login/LoginHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "foundation/KyrEventDispatch.h"
#include "net/hooks/GameStateHook.h"
#include "support/ProtocolTestSupport.h"

namespace LoginHandlers_test {

using prototest::Calls;
using prototest::Fakes;
using prototest::RunHandler;

// Notes each LoginOut broadcast in the call log.
void RecordLoginOut(Calls& calls) {
    // The delegate keeps a reference to the caller's log, so the registration must not outlive
    // that log.
    KyrEventDispatch::RegisterEvent(GameEventType::LoginOut,
                                    DelegateEvent([&calls](engine::Boxed) { calls.push_back("LoginOut"); }));
}

std::shared_ptr<ResLoginUserSuccessMessage> LoginReply(std::int32_t reconnect, const std::string& name) {
    auto m = std::make_shared<ResLoginUserSuccessMessage>();
    m->Account("acc");
    m->Name(name);
    m->Reconnect(reconnect);
    m->Country("CN");
    m->Extend(R"({"logintype":"qq"})");
    return m;
}

TEST(LoginHandlersTest, GuildTipsFollowTheAccountsStoredSetting) {
    struct Case {
        std::optional<std::int32_t> stored;
        const char* shown;
    };
    // With both 0 and 2 listed, neither a test for non-zero nor one for "not 2" would pass.
    const Case cases[] = {
        {std::nullopt, "IsShowTip true"}, {1, "IsShowTip true"}, {2, "IsShowTip false"}, {0, "IsShowTip false"}};
    for (const Case& c : cases) {
        Fakes f;
        // Stored values outlive a round; without this the unset row could read what an earlier one
        // left.
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt("othertguildTip", 2);  // another account's setting is not read
        // The key is the account followed by kGuildTipKey: "acc" and "guildTip" give
        // "accguildTip".
        if (c.stored) engine::Prefs::SetInt("accguildTip", *c.stored);
        RunHandler<ResLoginUserSuccessHandler>(LoginReply(0, "hero"));
        EXPECT_EQ(f.calls,
                  (Calls{"Area CN", "PlayerAccount acc", "LogMark 330 ''", c.shown, R"(DealThird {"logintype":"qq"})"}))
            << (c.stored ? *c.stored : -1);
    }
}

TEST(LoginHandlersTest, AResumedSessionOnlyResetsTheReconnection) {
    struct Case {
        std::int32_t reconnect;
        const char* name;
        Calls tail;
    };
    // The resume flag is compared with 1 and outranks the name: {1, ""} only resets, while {2, ""}
    // counts as a new login and goes to the character creation.
    const Case cases[] = {
        {1, "", {"ResetStatus"}},
        {1, "hero", {"ResetStatus"}},
        {0, "", {"ChangeGameState 1", "LogMark 360 ''"}},
        {0, "hero", {}},
        {2, "", {"ChangeGameState 1", "LogMark 360 ''"}},
    };
    for (const Case& c : cases) {
        Fakes f;
        RunHandler<ResLoginUserSuccessHandler>(LoginReply(c.reconnect, c.name));
        // Five calls are common to all rows, and the assert keeps begin() + 5 inside the log.
        ASSERT_GE(f.calls.size(), 5u);
        EXPECT_EQ(Calls(f.calls.begin() + 5, f.calls.end()), c.tail) << c.reconnect << " '" << c.name << "'";
    }
}

TEST(LoginHandlersTest, OnlyALostNetworkEndsTheSessionWithTheReconnectBox) {
    // Reasons 0 and 3 lie just outside the lost-network range, so both edges are covered.
    for (std::int32_t reason = 0; reason <= 3; ++reason) {
        Fakes f;
        auto m = std::make_shared<ResQuitPlayerMessage>();
        m->Reason(reason);
        RunHandler<ResQuitPlayerHandler>(m);
        const bool lost = reason == 1 || reason == 2;
        EXPECT_EQ(f.calls, lost ? Calls{"StartReconnect brul_无法连接网络"} : Calls{}) << reason;
    }
}

TEST(LoginHandlersTest, DisplacementShowsTheBoxOnlyInTheWorldAndLoginStates) {
    struct Case {
        std::int32_t state;
        bool box;
    };
    const Case cases[] = {
        {GameStateHook::kWorld, true}, {GameStateHook::kLogin, true}, {GameStateHook::kCreate, false}, {-1, false}};
    for (const Case& c : cases) {
        Fakes f;
        f.state->current = c.state;
        RunHandler<ResSubstituteHandler>(std::make_shared<ResSubstituteMessage>());
        // The displacement flag is expected in every state, even where no box follows.
        Calls want = {"IsDisplacement true"};
        if (c.box) want.push_back("ShowMessage brul_提示 brul_您的账号已在其他设备上登录 true 1");
        EXPECT_EQ(f.calls, want) << c.state;
        EXPECT_TRUE(f.reconnect->displacement);
        EXPECT_EQ(f.box->lastOk.IsNull(), !c.box);
    }
}

// The OK actions run after the handler and its message are gone.
TEST(LoginHandlersTest, DisplacementOkSignsThePlayerOut) {
    struct Case {
        const char* name;
        std::int32_t state;
        bool inBattle, replay;
        Calls afterOk;
    };
    const Calls world = {"BeginLoading 7", "ChangeGameStateToLogin", "LoginOut", "ClearInof",
                         "ResetSystem",    "UnloadUnusedAssets"};
    Calls inBattle = world;
    // A battle and a replay both add this step second, after the loading overlay and before the
    // change to the login state.
    inBattle.insert(inBattle.begin() + 1, "ReturnToMenu");
    // The login row sets inBattle to show that the flag has no effect there.
    const Case cases[] = {
        {"world", GameStateHook::kWorld, false, false, world},
        {"world, in a battle", GameStateHook::kWorld, true, false, inBattle},
        {"world, in a replay", GameStateHook::kWorld, false, true, inBattle},
        {"login", GameStateHook::kLogin, true, false, {"LoginOut"}},
    };
    for (const Case& c : cases) {
        Fakes f;
        RecordLoginOut(f.calls);
        f.state->current = c.state;
        f.player->inBattle = c.inBattle;
        f.battle->replay = c.replay;
        {
            // The inner block destroys handler and message before OK is pressed, so an action that
            // kept a plain pointer or reference to either would touch a dead object.
            auto handler = std::make_unique<ResSubstituteHandler>();
            auto m = std::make_shared<ResSubstituteMessage>();
            m->Ip("10.0.0.9");
            handler->message(m);
            handler->Action();
        }
        // Drops the calls made while showing the box, leaving only those OK causes.
        f.calls.clear();
        ASSERT_FALSE(f.box->lastOk.IsNull()) << c.name;
        f.box->lastOk();
        EXPECT_EQ(f.calls, c.afterOk) << c.name;
        // Left registered, the delegate would be called in a later round with a reference to a
        // destroyed log.
        KyrEventDispatch::ResetStatics();
    }
}

}  // namespace LoginHandlers_test

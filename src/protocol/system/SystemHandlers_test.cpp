/*
 * Runs the error, day-change and change-of-server handlers against doubles that record what they
 * are told. The fixture puts new doubles in the global hook and link slots before each test;
 * RunHandler then gives a handler its message and calls Action, and the test reads the records.
 * ConsoleCapture collects the log lines, which tells a silent result from a reported failure. A
 * test that needs an absent target overwrites the slots with null after SetUp.
 */
#include "protocol/system/SystemHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LobbyHook.h"
#include "net/hooks/LoginHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/LinkSystems.h"
#include "support/ConsoleCapture.h"
#include "support/NetHookDoubles.h"

namespace SystemHandlers_test {

// The arguments of one ShowMessage call. The members keep the order of its parameters because
// RecordingBox fills them by position.
struct Shown {
    std::string title, text;
    bool isWarning;
    std::int32_t mode;
    Callback<> onOk, onCancel;
    std::string okText, cancelText;
};

class RecordingBox : public MessageBoxHookDouble {
public:
    void ShowMessage(const std::string& title, const std::string& text, bool isWarning, std::int32_t mode,
                     Callback<> onOk, Callback<> onCancel, const std::string& okText,
                     const std::string& cancelText) override {
        shown.push_back({title, text, isWarning, mode, onOk, onCancel, okText, cancelText});
    }
    std::vector<Shown> shown;
};

// The lobby starts closed, so a test has to set exists before it can expect a CrossDayMess call.
class RecordingLobby : public LobbyHookDouble {
public:
    bool Exists() override { return exists; }
    void CrossDayMess() override { ++crossDays; }
    bool exists = false;
    int crossDays = 0;
};

class RecordingLogin : public LoginHook {
public:
    void ResetLogin(std::int32_t serverId) override { servers.push_back(serverId); }
    std::vector<std::int32_t> servers;
};

// Keeps the dialog key of each StartReconnect call and starts nothing.
class RecordingReconnect : public LinkReconnect {
public:
    void StartReconnect(const std::string& tipKey) override { keys.push_back(tipKey); }
    std::vector<std::string> keys;
};

// The caller names H, and M is deduced from the pointer. The handler lives only for this call, so
// what it leaves in a double, such as the box's OK callback, must work without it.
template <class H, class M>
void RunHandler(std::shared_ptr<M> message) {
    H handler;
    handler.message(std::move(message));
    handler.Action();
}

std::shared_ptr<ResErrorMessage> Error(std::int32_t reason) {
    auto m = std::make_shared<ResErrorMessage>();
    m->Reason(reason);
    return m;
}

// gtest builds a new fixture for each test, so the records start empty, but the slots are global
// and have to be set again each time.
class SystemHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hook<MessageBoxHook>::Set(box);
        Hook<LobbyHook>::Set(lobby);
        Hook<LoginHook>::Set(login);
        LinkSystems::SetReconnectSystem(reconnect);
    }
    // The fixture keeps its own references, typed as the doubles, so the records stay readable
    // whatever happens to the slots.
    std::shared_ptr<RecordingBox> box = std::make_shared<RecordingBox>();
    std::shared_ptr<RecordingLobby> lobby = std::make_shared<RecordingLobby>();
    std::shared_ptr<RecordingLogin> login = std::make_shared<RecordingLogin>();
    std::shared_ptr<RecordingReconnect> reconnect = std::make_shared<RecordingReconnect>();
};

// The codes 11004 and 11005 share one text. The codes 0 and 12345 are not in the table and must
// neither show a box nor log a line.
TEST_F(SystemHandlersTest, ErrorReasonsShowTheirText) {
    struct Case {
        std::int32_t reason;
        const char* text;  // empty: nothing shown
    };
    const Case cases[] = {
        {10005, "帐号禁止登录"},
        {11004, "您输入的字符中含有敏感词汇请重新输入"},
        {11005, "您输入的字符中含有敏感词汇请重新输入"},
        {-1, "未知错误"},
        {10201, "角色创建数据库错误"},
        {0, ""},
        {12345, ""},
    };
    for (const Case& c : cases) {
        // One box serves the whole loop, so an entry left by an earlier case would break the count
        // of one below.
        box->shown.clear();
        engine::test::ConsoleCapture capture;
        RunHandler<ResErrorHandler>(Error(c.reason));
        EXPECT_EQ(capture.Size(), 0u) << c.reason;
        if (!*c.text) {
            EXPECT_TRUE(box->shown.empty()) << c.reason;
            continue;
        }
        ASSERT_EQ(box->shown.size(), 1u) << c.reason;
        const Shown& s = box->shown[0];
        EXPECT_EQ(s.title, "错误");
        EXPECT_EQ(s.text, c.text);
        EXPECT_TRUE(s.isWarning);
        EXPECT_EQ(s.mode, 1);
        EXPECT_FALSE(s.onOk.IsNull());
        EXPECT_TRUE(s.onCancel.IsNull());
    }
    // Notices a code added to or dropped from the table that the cases above do not try.
    EXPECT_EQ(ResErrorHandler::ReasonTexts().size(), 18u);
}

// Showing the box must not broadcast by itself: the count stays 0 until the recorded OK callback
// is called, after the handler has been destroyed, and is then 1.
TEST_F(SystemHandlersTest, OkOfTheErrorBoxBroadcastsReturnLandOnce) {
    int returns = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIReturnLand, Callback<>([&returns] { ++returns; }));
    RunHandler<ResErrorHandler>(Error(10005));
    ASSERT_EQ(box->shown.size(), 1u);
    EXPECT_EQ(returns, 0);
    box->shown[0].onOk();
    EXPECT_EQ(returns, 1);
}

// The lobby hook is registered both times; what differs is the answer of Exists.
TEST_F(SystemHandlersTest, DayChangeAsksTheLobbyOnlyWhenItExists) {
    RunHandler<ResCrossDayHandler>(std::make_shared<ResCrossDayMessage>());
    EXPECT_EQ(lobby->crossDays, 0);
    lobby->exists = true;
    RunHandler<ResCrossDayHandler>(std::make_shared<ResCrossDayMessage>());
    EXPECT_EQ(lobby->crossDays, 1);
}

TEST_F(SystemHandlersTest, ChangeOfServer) {
    auto to = [](std::int32_t id) {
        auto m = std::make_shared<ResChangeServerMessage>();
        m->ServerId(id);
        return m;
    };
    // Id 0 goes to the reconnect system and leaves the login alone; id 3 does the reverse.
    RunHandler<ResChangeServerHandler>(to(0));
    EXPECT_EQ(reconnect->keys, std::vector<std::string>{"brul_服务器已满员"});
    EXPECT_TRUE(login->servers.empty());
    RunHandler<ResChangeServerHandler>(to(3));
    EXPECT_EQ(login->servers, std::vector<std::int32_t>{3});
    // Still the one key of the first call: a nonzero id does not open the dialog as well.
    EXPECT_EQ(reconnect->keys.size(), 1u);
}

TEST_F(SystemHandlersTest, MissingHooksLogOneErrorLineAndDoNothing) {
    Hook<MessageBoxHook>::Set(nullptr);
    Hook<LobbyHook>::Set(nullptr);
    Hook<LoginHook>::Set(nullptr);
    LinkSystems::SetReconnectSystem(nullptr);
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas of the cases capture nothing.
        void (*run)();
        const char* mentions;
    };
    // The server id picks the target that is missed: 3 leads to the login, while the last case
    // leaves the id at its default 0 and so reaches the reconnect system.
    const Case cases[] = {
        {"error box", [] { RunHandler<ResErrorHandler>(Error(10005)); }, "MessageBoxHook"},
        {"lobby", [] { RunHandler<ResCrossDayHandler>(std::make_shared<ResCrossDayMessage>()); }, "LobbyHook"},
        {"login",
         [] {
             auto m = std::make_shared<ResChangeServerMessage>();
             m->ServerId(3);
             RunHandler<ResChangeServerHandler>(m);
         },
         "LoginHook"},
        {"reconnect", [] { RunHandler<ResChangeServerHandler>(std::make_shared<ResChangeServerMessage>()); }, "reconnect"},
    };
    for (const Case& c : cases) {
        engine::test::ConsoleCapture capture;
        c.run();
        // This counts the error lines alone and the next check every captured line, so together
        // they rule out a second line of another kind.
        ASSERT_EQ(capture.Count(engine::LogKind::Error), 1) << c.name;
        EXPECT_EQ(capture.Size(), 1u) << c.name;
        EXPECT_TRUE(capture.Contains(c.mentions)) << c.name;
    }
}

// The reset clears the hooks and the link slots alike. The fixture still owns the box, so a null
// here means that the slot was emptied, not that the box was destroyed.
TEST_F(SystemHandlersTest, NetStaticResetDropsHooksAndSlots) {
    EXPECT_EQ(Hook<MessageBoxHook>::Get(), box);
    ResetNetStatics();
    EXPECT_EQ(Hook<MessageBoxHook>::Get(), nullptr);
    EXPECT_EQ(LinkSystems::ReconnectSystem(), nullptr);
}

}  // namespace SystemHandlers_test

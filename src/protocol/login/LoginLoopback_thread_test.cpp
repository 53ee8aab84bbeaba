// A token login against the local game server on loopback: the real link reads the server's replies and
// runs this library's handlers, whose hooks are recording fakes.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "foundation/FLogger.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "support/ProtocolTestSupport.h"
#include "support/ConsoleCapture.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"

namespace LoginLoopback_thread_test {

constexpr const char* kToken = "tok-loopback-8d41";
constexpr std::int32_t kServerTime = 1712345678;

// Polls `done` every millisecond for at most five seconds; the bound only keeps a broken test from hanging.
bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound();
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool Has(const prototest::Calls& calls, const std::string& call) {
    for (const auto& c : calls) {
        if (c == call) return true;
    }
    return false;
}

TEST(LoginLoopbackTest, ATokenLoginIsAnsweredAndHandled) {
    prototest::Fakes f;
    MessageCatalogue catalogue;
    protocol::RegisterAll(catalogue);

    // Every line of the console, the server's request log included, for the secret check at the end.
    engine::test::ConsoleCapture capture;
    LocalGameServer::Options options;
    options.catalogue = &catalogue;
    options.serverTime = kServerTime;
    options.onRequest = [](const ServerRequest& r) {
        FLogger::LogError("request " + std::to_string(r.id) + " " + (r.message ? r.message->ToString() : "?"));
    };
    LocalGameServer server(options);
    server.On(ReqLoginUserForSDKMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest&) {
        ResLoginUserSuccessMessage ok;
        ok.ServerId(1);
        ok.Account("acc");
        ok.Name("hero");
        ok.PlayerId(77);
        ok.Country("EN");
        c.Send(ok);
        ResPlayerBaseInfoMessage record;
        record.PlayerId(77);
        auto face = std::make_shared<ShowInfo>();
        face->Name("hero");
        face->Head(4);
        record.ShowInfo(face);
        record.Gold(1234);
        record.UnlockRate({1, 2, 3});
        c.Send(record);
        ResPlayerNewbieInfoMessage newbie;
        newbie.Rates({3, 17, 5});
        c.Send(newbie);
    });

    Networker& net = Networker::Instance();
    net.SetCatalogue(catalogue);
    net.Initialize();
    auto heart = std::make_shared<HeartSystem>(&net);
    LinkSystems::SetHeartSystem(heart);
    net.AddThreadHandleFunc([h = heart.get()](float delta) { h->Update(delta); });
    net.IP = "127.0.0.1";
    net.Port = server.Port();

    std::mutex m;
    std::vector<bool> connected;
    net.Connect([&](bool ok, const std::string&) {
        std::lock_guard lock(m);
        connected.push_back(ok);
    });
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(m);
        return !connected.empty();
    }));
    ASSERT_TRUE(connected.front());
    net.StartThread();

    // The heartbeat on accept is handled on the network thread: the server clock moves although the main
    // thread has not pumped.
    ASSERT_TRUE(WaitFor([&] { return heart->ServerTime() == kServerTime; }));

    ReqLoginUserForSDKMessage login;
    login.PlatformName("quorvan");
    login.ServerId(1);
    login.Name("acc");
    login.Token(kToken);
    login.Language("Language_EN");
    login.Phone("ANDROID");
    ASSERT_TRUE(net.SendMessage(login, login.GetId()));
    const auto request = server.WaitForRequest(ReqLoginUserForSDKMessage::ID);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->checkOk);
    auto received = std::dynamic_pointer_cast<ReqLoginUserForSDKMessage>(request->message);
    ASSERT_NE(received, nullptr);
    // Compared, never printed: a failure message must not carry the token either.
    EXPECT_TRUE(received->Token() == kToken);

    ASSERT_TRUE(WaitFor([&] {
        net.FixedUpdate(0.02f);
        return Has(f.calls, "InitGuide");
    }));
    net.Uninitialize();

    const prototest::Calls want = {// 101101
                                   "Area EN", "PlayerAccount acc", "LogMark 330 ''", "IsShowTip true", "DealThird ",
                                   // 102101
                                   "Name hero", "EnsureSaveData", "PlayerId 77", "Head 4", "Country 0", "Gold 1234",
                                   "Diamonds 0", "Dust 0", "Vitality 100", "PVE_TotalNum 10", "MaxPower 0",
                                   "ChangeNameCount 0", "PlayerCreatTime 0", "UnLockList 3", "PlayerHonorList 0",
                                   "ClearDeckList", "LoginEventOnClick", "iNewPlayerStep 1", "ChangeGameState 2",
                                   "RequestYuLeWinTimes",
                                   // 102102
                                   "InitGuide"};
    EXPECT_EQ(f.calls, want);
    ASSERT_NE(f.player->guide, nullptr);
    EXPECT_EQ(f.player->guide->Rates(), (std::vector<std::int32_t>{3, 17, 5}));
    EXPECT_EQ(f.player->unlockList, (std::vector<std::int32_t>{1, 2, 3}));

    // The request was logged by the server, with the token redacted.
    EXPECT_TRUE(capture.Contains("request 101204 [platformName:quorvan"));
    for (const auto& e : capture.Entries()) {
        EXPECT_TRUE(e.text.find(kToken) == std::string::npos);
        EXPECT_TRUE(e.stack.find(kToken) == std::string::npos);
    }
}

}  // namespace LoginLoopback_thread_test

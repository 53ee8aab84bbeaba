#pragma once

// What the main link's tests share: probe messages and handlers that record where and in which order they
// ran, recording fakes of the link's hooks, the stepped clock, and a fixture that runs a Networker
// against the local game server on loopback. Tests only.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/Clock.h"
#include "foundation/FLogger.h"
#include "net/HeartSystem.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/ReconnectHost.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "net/ReconnectSystem.h"
#include "net/SocketClient.h"
#include "support/LocalGameServer.h"
#include "support/NetHookDoubles.h"
#include "support/ScopedRuntime.h"
#include "support/WaitBounds.h"

namespace nettest {

// One handler run: the message id, its payload and the thread it ran on.
struct Run {
    std::int32_t id = 0;
    std::int32_t n = 0;
    std::thread::id thread;
};

// What handlers and hooks add to from any thread, in order, for the test to read.
template <class T>
class LockedLog {
public:
    void Add(T entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }
    std::vector<T> All() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> entries_;
};

class RunLog : public LockedLog<Run> {
public:
    static RunLog& Get() {
        static RunLog log;
        return log;
    }
    std::vector<Run> Runs() const { return All(); }
    std::vector<std::int32_t> Ns(std::int32_t id) const {
        std::vector<std::int32_t> out;
        for (const auto& r : All()) {
            if (r.id == id) out.push_back(r.n);
        }
        return out;
    }
};

// A response of any id with one int field.
template <std::int32_t Id>
struct Probe : MessageOf<Probe<Id>, Id> {
    std::int32_t n = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("n", n);
    }
};

// Records its run; throws for n == kThrow.
template <std::int32_t Id>
struct ProbeHandler : HandlerOf<Probe<Id>> {
    static constexpr std::int32_t kThrow = 13;
    void Action() override {
        const std::int32_t n = this->Msg().n;
        RunLog::Get().Add(Run{Id, n, std::this_thread::get_id()});
        if (n == kThrow) throw std::runtime_error("probe handler fails on purpose");
    }
};

// The heartbeat response as the client reads it: recorded, then fed to the registered heartbeat.
struct TestHeart : MessageOf<TestHeart, 100101> {
    std::int32_t time = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("time", time);
    }
};

struct TestHeartHandler : HandlerOf<TestHeart> {
    void Action() override {
        RunLog::Get().Add(Run{100101, Msg().time, std::this_thread::get_id()});
        if (auto heart = LinkSystems::HeartSystem()) heart->OnHearMsgReceive(Msg().time);
    }
};

struct Ping : MessageOf<Ping, 100201> {
    template <class V>
    void Fields(V&) {}
};

struct Say : MessageOf<Say, 104201> {
    std::int32_t n = 0;
    template <class V>
    void Fields(V& v) {
        v.Int("n", n);
    }
};

// The SDK login request as the session messages define it: 15 fields, the token secret.
struct SdkLogin : MessageOf<SdkLogin, 101204> {
    std::string platformName;
    std::int32_t serverId = 0;
    std::string name;
    std::string token;
    std::int32_t reconnect = 0;
    std::string deviceVer, deviceOs, device, language, androidId, gaId, iosId, imei, mac, phone;
    template <class V>
    void Fields(V& v) {
        v.String("platformName", platformName);
        v.Int("serverId", serverId);
        v.String("name", name);
        v.String("token", token, Secret);
        v.Int("reconnect", reconnect);
        v.String("deviceVer", deviceVer);
        v.String("deviceOs", deviceOs);
        v.String("device", device);
        v.String("language", language);
        v.String("androidId", androidId);
        v.String("gaId", gaId);
        v.String("iosId", iosId);
        v.String("imei", imei);
        v.String("mac", mac);
        v.String("phone", phone);
    }
};

template <std::int32_t Id>
void AddProbe(MessageCatalogue& c) {
    c.AddResponse<Probe<Id>, ProbeHandler<Id>>();
}

// The responses and requests the link tests use.
inline void FillCatalogue(MessageCatalogue& c) {
    c.AddResponse<TestHeart, TestHeartHandler>();
    AddProbe<104101>(c);
    AddProbe<104102>(c);
    AddProbe<105101>(c);
    AddProbe<105102>(c);
    AddProbe<105103>(c);
    AddProbe<105109>(c);
    AddProbe<106099>(c);
    AddProbe<106100>(c);
    AddProbe<106101>(c);
    c.AddRequest<Ping>();
    c.AddRequest<Say>();
    c.AddRequest<SdkLogin>();
}

template <std::int32_t Id>
std::vector<std::uint8_t> ProbeFrame(std::int32_t n, bool compressed = false) {
    Probe<Id> p;
    p.n = n;
    return LocalGameServer::ResponseFrame(p, compressed);
}

inline engine::FakeClock& Clock() {
    auto* fake = dynamic_cast<engine::FakeClock*>(&engine::test::CurrentTestRuntime().GetClock());
    if (!fake) throw std::logic_error("the test runtime has no FakeClock");
    return *fake;
}

inline void StepMs(std::int64_t ms) { Clock().Advance(static_cast<double>(ms) / 1000.0); }

// Polls `done` every `poll` (a millisecond) for at most `timeout`; the bound only keeps a broken test from
// hanging.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = testsupport::WaitBound(),
                    std::chrono::microseconds poll = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(poll);
    }
    return true;
}

// Connects `net` and waits for the completion, which the link reports on its connect thread; the result
// and error text.
inline std::pair<bool, std::string> ConnectAndWait(Networker& net) {
    std::mutex m;
    std::vector<std::pair<bool, std::string>> results;
    net.Connect([&](bool ok, const std::string& error) {
        std::lock_guard lock(m);
        results.emplace_back(ok, error);
    });
    const bool done = WaitFor([&] {
        std::lock_guard lock(m);
        return !results.empty();
    });
    EXPECT_TRUE(done) << "the connect did not complete";
    std::lock_guard lock(m);
    EXPECT_LE(results.size(), 1u);
    return results.empty() ? std::make_pair(false, std::string("no completion")) : results.front();
}


// ---- recording hooks ----

class Calls : public LockedLog<std::string> {
public:
    int Count(const std::string& call) const {
        const auto all = All();
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }
};

// A hook double that adds its calls to the test's log.
template <class Double>
struct RecordingTo : Double {
    explicit RecordingTo(Calls& c) : calls(c) {}
    Calls& calls;
};

struct RecordingBox : RecordingTo<MessageBoxHookDouble> {
    using RecordingTo::RecordingTo;
    void ShowMessage(const std::string& title, const std::string& text, bool, std::int32_t mode, Callback<> onOk,
                     Callback<>, const std::string&, const std::string&) override {
        calls.Add("box " + title + " | " + text + " | " + std::to_string(mode));
        std::lock_guard lock(mutex);
        lastOk = onOk;
    }
    void PressOk() {
        Callback<> ok;
        {
            std::lock_guard lock(mutex);
            ok = lastOk;
        }
        if (!ok.IsNull()) ok();
    }
    std::mutex mutex;
    Callback<> lastOk;
};

struct RecordingTips : RecordingTo<LoadingTipHookDouble> {
    using RecordingTo::RecordingTo;
    void BeginLoading(std::int32_t seconds) override { calls.Add("loading " + std::to_string(seconds)); }
    void ShowReconnect() override { calls.Add("show overlay"); }
    void HideReconnect() override { calls.Add("hide overlay"); }
};

struct RecordingState : RecordingTo<GameStateHookDouble> {
    using RecordingTo::RecordingTo;
    void ResetSystem() override { calls.Add("reset systems"); }
    void ChangeGameStateToLogin() override { calls.Add("state login"); }
};

struct RecordingPlayer : RecordingTo<PlayerHookDouble> {
    using RecordingTo::RecordingTo;
    void ClearInof() override { calls.Add("clear player"); }
};

struct RecordingSdk : RecordingTo<SdkHookDouble> {
    RecordingSdk(Calls& c, Networker& n) : RecordingTo(c), net(n) {}
    void LogMark(std::int32_t mark, const std::string& text) override {
        // The counter shows whether the login request was already queued.
        calls.Add("mark " + std::to_string(mark) + " '" + text + "' counter " + std::to_string(net.SendCounter()));
    }
    Networker& net;
};

struct RecordingBattle : BattleQueueHook {
    void Append(std::unique_ptr<Handler> handler) override {
        std::lock_guard lock(mutex);
        handlers.push_back(std::move(handler));
    }
    std::vector<std::int32_t> Ids() {
        std::lock_guard lock(mutex);
        std::vector<std::int32_t> ids;
        for (const auto& h : handlers) ids.push_back(h && h->message() ? h->message()->GetId() : 0);
        return ids;
    }
    std::mutex mutex;
    std::vector<std::unique_ptr<Handler>> handlers;
};

struct FakeHost : ReconnectHost {
    std::int32_t ServerId() override { return 7; }
    std::string Account() override { return "player-one"; }
    std::string Token() override { return "tok-secret-42"; }
    std::string AndroidId() override { return "android-9"; }
    std::string PhoneModel() override { return "Pixel 3"; }
    std::string OsVersion() override { return "Android 12"; }
    std::string LanguageName() override { return "ChineseSimplified"; }
    std::string AdvertisingId() override { return "ga-77"; }
    std::shared_ptr<Message> MakeSdkLoginRequest(const SdkLoginFields& f) override {
        auto m = std::make_shared<SdkLogin>();
        m->platformName = f.platformName;
        m->serverId = f.serverId;
        m->name = f.name;
        m->token = f.token;
        m->reconnect = f.reconnect;
        m->deviceOs = f.deviceOs;
        m->device = f.device;
        m->language = f.language;
        m->androidId = f.androidId;
        m->gaId = f.gaId;
        m->phone = f.phone;
        return m;
    }
};

// A Networker wired as app core wires it (heartbeat as the per-pass function, the reconnect system on the
// loss reports), the recording hooks registered, and a local game server on loopback.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RunLog::Get().Clear();
        FillCatalogue(catalogue);
        net.SetCatalogue(catalogue);
        net.Initialize();
        heart = std::make_shared<HeartSystem>(&net);
        reconnect = std::make_shared<ReconnectSystem>(&net);
        LinkSystems::SetHeartSystem(heart);
        LinkSystems::SetReconnectSystem(reconnect);
        net.AddThreadHandleFunc([h = heart.get()](float delta) { h->Update(delta); });
        reconnect->Initialize();
        Hook<MessageBoxHook>::Set(box);
        Hook<LoadingTipHook>::Set(std::make_shared<RecordingTips>(calls));
        Hook<GameStateHook>::Set(std::make_shared<RecordingState>(calls));
        Hook<PlayerHook>::Set(std::make_shared<RecordingPlayer>(calls));
        Hook<SdkHook>::Set(std::make_shared<RecordingSdk>(calls, net));
        Hook<BattleQueueHook>::Set(battle);
        Hook<ReconnectHost>::Set(std::make_shared<FakeHost>());
    }

    void TearDown() override {
        net.Uninitialize();  // every link thread joined before the runtime goes
        server.reset();
        RunLog::Get().Clear();
    }

    LocalGameServer& StartServer(LocalGameServer::Options options = {}) {
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        net.IP = "127.0.0.1";
        net.Port = server->Port();
        return *server;
    }

    // Connects and waits for the completion; the result and error text.
    std::pair<bool, std::string> ConnectAndWait() { return nettest::ConnectAndWait(net); }

    // Runs pumps until `done` holds (bounded).
    bool PumpUntil(const std::function<bool()>& done) {
        return WaitFor([&] {
            net.FixedUpdate(0.02f);
            return done();
        });
    }

    MessageCatalogue catalogue;
    Networker net;
    std::shared_ptr<HeartSystem> heart;
    std::shared_ptr<ReconnectSystem> reconnect;
    Calls calls;
    std::shared_ptr<RecordingBox> box = std::make_shared<RecordingBox>(calls);
    std::shared_ptr<RecordingBattle> battle = std::make_shared<RecordingBattle>();
    std::unique_ptr<LocalGameServer> server;
};

}  // namespace nettest

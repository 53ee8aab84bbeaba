#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/login/ServerJsonObject.h"

class Networker;

// What the sign-in flow tells the live title screen. The title registers itself with SetTitle while it
// lives; the flow holds it weakly, so a destroyed title is simply not told.
class LoginTitle {
public:
    virtual ~LoginTitle() = default;
    // The connect of the current login failed (or timed out); the cannot-connect box is being shown.
    virtual void OnConnectFailed() {}
};

// Carries the player from a platform sign-in to a login on a game server: holds the login identity,
// keeps the SDK's server list and chooses a server from it, connects the main link, takes the connect
// result from the connect thread to the main thread, sends the SDK login request, shows the
// cannot-connect box and moves to another server when the game server says so.
//
// Main thread only, except OnReturnConnect, which the connect thread calls. The token (`_password`) is
// kept in memory only and never logged, marked or traced.
class LoginSystem {
public:
    // The low 13 bits of a server key are the server id.
    static constexpr std::int32_t kServerIdMask = 0x1FFF;
    // Statistics marks.
    static constexpr std::int32_t kConnectGSStart = 300;
    static constexpr std::int32_t kConnectGSSuccess = 310;
    static constexpr std::int32_t kConnectBeginSendMsg = 311;
    static constexpr std::int32_t kConnectGSFail = 320;
    static constexpr double kDefaultConnectTimeoutSeconds = 10.0;
    // The error text of an attempt given up by the time-out.
    static constexpr const char* kConnectTimeoutError = "connect time-out";
    // The error text of an attempt given up because the login request went unanswered.
    static constexpr const char* kLoginTimeoutError = "no login answer";

    // A draw of one index in [0, count) for the random server choice; tests give a seeded one.
    using IndexDraw = std::function<std::size_t(std::size_t count)>;

    LoginSystem();
    ~LoginSystem();
    LoginSystem(const LoginSystem&) = delete;
    LoginSystem& operator=(const LoginSystem&) = delete;

    // ---- the login identity (plain get/set pairs) ----
    const std::string& LsIp() const { return _lsIp; }
    void LsIp(std::string value) { _lsIp = std::move(value); }
    std::int32_t LsPort() const { return _lsPort; }
    void LsPort(std::int32_t value) { _lsPort = value; }
    // The platform login token. Never logged.
    const std::string& Password() const { return _password; }
    void Password(std::string value) { _password = std::move(value); }
    const std::string& Account() const { return _account; }
    void Account(std::string value) { _account = std::move(value); }
    std::int32_t ServerId() const { return _serverId; }
    void ServerId(std::int32_t value) { _serverId = value; }
    const std::string& PlatformType() const { return _platformType; }
    void PlatformType(std::string value) { _platformType = std::move(value); }
    bool IsWhiteList() const { return isWhiteList; }
    void IsWhiteList(bool value) { isWhiteList = value; }

    // Server switches made during the current login; the world state sets it to 0 when entered.
    std::int32_t LoginCont = 0;

    // ---- the server list ----
    // Keeps `list` and chooses the server: the account's stored one when it still matches, else a random
    // open one, else the first; points the main link at it, fills ClientSetting's server fields and
    // stores the choice for the account. An empty list logs "服务器列表获取失败！" and changes nothing.
    // When the chosen server does not resolve, the link, ClientSetting and the stored choice stay as they
    // were and the error is logged. True when a server was chosen (the list counts as received).
    bool SetServerList(std::vector<ServerJsonObject> list);
    // The list from the addresses configured for the first scene (Define.ServerIP); nothing calls it.
    bool SetServerList();
    const std::vector<ServerJsonObject>& ServersList() const { return _hasRoleServers; }
    // The index in ServersList of the server the login will name; none before a successful choice.
    std::optional<std::size_t> ChosenIndex() const { return chosenIndex_; }
    // The server the login will name; null before a successful choice.
    const ServerJsonObject* ChosenServer() const;
    // Makes entry `index` of ServersList the choice (the white-list drop-down): the link's address, port
    // and server id, ClientSetting's server key, id and name, ServerId and the account's stored choice all
    // follow it, so the login request names the server that was picked. False, with nothing changed and
    // the error logged, for an index out of range or a name that does not resolve.
    bool SetServerChoice(std::size_t index);
    // The random draw of the choice; a fresh generator per draw when none is set.
    void SetIndexDraw(IndexDraw draw) { indexDraw_ = std::move(draw); }

    // ---- the login ----
    // Stores the four values, then doRealLogin.
    void DoLogin(std::string account, std::string token, std::int32_t serverId, std::string platform);
    // Stores account and password, then doRealLogin (no caller).
    void DoLogion(std::string account, std::string password);
    // Connects the main link to the address and port already set on the link.
    void doRealLogin();
    // The connect result of attempt `attempt`, on the connect thread. A result of an attempt that is no
    // longer the current one (superseded or timed out) is ignored.
    void OnReturnConnect(std::uint64_t attempt, bool connected, const std::string& error);
    // Per frame, main thread: acts once on a waiting connect result, or gives the current attempt up once
    // the connect time-out, or after the login request the link's login-answer time-out, has passed on
    // the engine's monotonic clock; both end like a failed connect (the mark, the title told, the box).
    void Update();
    // Sends the SDK login request (101204).
    void sendLoginMsgWithSDK();
    // Sends the plain login request (101201); `account` is not read (no caller).
    void sendLoginMsg(const std::string& account);
    // Back to the title screen's start state after a failed connect: LoginOut, then EndLoading.
    void ReLogin();
    // Moves to the server the game server names (101103) and logs in there. A name that does not resolve
    // is logged and shows the cannot-connect box, whose OK runs ReLogin.
    void ResetLogin(std::int32_t serverID);

    // The attempt number of the connect in flight; 0 when none was started.
    std::uint64_t CurrentAttempt() const { return attempt_; }
    // A connect is under way: doRealLogin ran and no result has been acted on or timed out yet.
    bool IsConnecting() const { return connecting_; }
    // The login request went out and its answer is awaited, within the link's login-answer time-out.
    bool IsAwaitingLoginAnswer() const;

    // ---- settings and seams ----
    double ConnectTimeoutSeconds() const { return connectTimeoutSeconds_; }
    // A non-positive or NaN value restores the default.
    void ConnectTimeoutSeconds(double seconds);
    // The link the flow drives; Networker::Instance() when none is set. Must outlive this system.
    void SetNetworker(Networker* networker) { networker_ = networker; }
    void SetTitle(std::weak_ptr<LoginTitle> title) { title_ = std::move(title); }

    // Empty hooks of the logic system.
    void Open(const std::string&) {}
    void Hide() {}
    void Show() {}
    void Close() {}
    void doSDKLogin() {}

private:
    Networker& Link() const;
    // Points the link and the settings at the server, then saves the account's three keys of the choice.
    void UseServer(const ServerJsonObject& server, const std::string& address, std::int32_t port) const;
    std::optional<std::size_t> FindStoredMatch(const std::vector<ServerJsonObject>& list) const;
    std::size_t DrawIndex(std::size_t count);
    void ConnectFailed(const std::string& error);
    void ShowCannotConnect();

    std::string _lsIp;
    std::int32_t _lsPort = 0;
    std::string _password;
    std::string _account;
    std::int32_t _serverId = 0;
    std::string _platformType;
    std::vector<ServerJsonObject> _hasRoleServers;
    bool isWhiteList = false;

    // The hand-off from the connect thread. Shared with the connect callback, so a result that arrives
    // after this system is gone lands in it harmlessly. The result and the error text are written first,
    // then `_enableWaitThreadResult` with release order; Update reads the flag with acquire order first.
    struct ConnectHandOff {
        std::atomic<bool> _enableWaitThreadResult{false};
        bool _connectResult = false;
        std::string exceptionStr;
        std::uint64_t resultAttempt = 0;
        // The current attempt; the connect thread reads it to drop results of older ones.
        std::atomic<std::uint64_t> currentAttempt{0};

        void Deliver(std::uint64_t attempt, bool connected, const std::string& error);
    };
    std::shared_ptr<ConnectHandOff> handOff_;

    std::uint64_t attempt_ = 0;
    bool connecting_ = false;
    double attemptStartedAt_ = 0;
    // The bounded waits of the current attempt (see LinkWait); 0 when none.
    std::uint64_t connectWait_ = 0;
    std::uint64_t loginWait_ = 0;
    double connectTimeoutSeconds_ = kDefaultConnectTimeoutSeconds;
    std::optional<std::size_t> chosenIndex_;
    // Server lists taken so far, so a failure the title's retry repeats says which attempt it was.
    std::uint64_t serverListAttempt_ = 0;
    IndexDraw indexDraw_;
    Networker* networker_ = nullptr;
    std::weak_ptr<LoginTitle> title_;
};

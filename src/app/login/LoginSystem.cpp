/*
 * Chooses a game server, points the main link at it and carries one connect at a time through to
 * the login request. A server list, a pick or a switch first resolves its entry; UseServer then
 * writes the link, the settings and the stored choice together. doRealLogin numbers an attempt and
 * starts the connect, whose callback leaves the result in a shared hand-off. Update takes the
 * result up on the main thread and either sends the login request or goes through ConnectFailed,
 * which is also where both time-outs end.
 */
#include "app/login/LoginSystem.h"

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string_view>

#include "app/core/ClientSetting.h"
#include "app/core/Define.h"
#include "app/core/StoredPrefs.h"
#include "app/login/NameResolver.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkSystems.h"
#include "net/LinkWait.h"
#include "net/Network.h"
#include "net/Networker.h"
#include "net/SocketLog.h"
#include "protocol/login/LoginMessages.h"
#include "ui/lang/LanguageEnum.h"

namespace {

constexpr const char* kTitleKey = "brul_提示";
constexpr const char* kCannotConnectKey = "brul_无法连接网络";
constexpr const char* kServerFullKey = "brul_服务器已满员";
constexpr const char* kServerUnknownKey = "brul_登录_服务器异常";

// The whole text as a decimal int; none otherwise.
std::optional<std::int32_t> ParseLoginInt(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // test on ptr is what rejects "70a". A value too large for 32 bits comes back as an error
    // code, and leading blanks or a plus sign are refused.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Ports 1 to 65535 pass. "0" and "70000" are fine as numbers and fall to the range test, "http"
// already to the parse.
std::optional<std::int32_t> ParsePort(std::string_view text) {
    const std::optional<std::int32_t> port = ParseLoginInt(text);
    if (!port || *port < 1 || *port > 65535) return std::nullopt;
    return port;
}

// The address and port a server entry connects to; throws when its name does not resolve or its port is
// no port.
struct Endpoint {
    std::string address;
    std::int32_t port = 0;
};

Endpoint ResolveEntry(const ServerJsonObject& server) {
    // The port is checked before the name, so an entry with a bad port costs no name lookup. Both
    // failures leave as exceptions, which the callers catch before they have changed anything.
    const std::optional<std::int32_t> port = ParsePort(server.port);
    if (!port) throw std::invalid_argument("server " + server.serverId + " has no valid port");
    return {NameResolver::Resolve(server.ip), *port};
}

std::string ServerText(const Networker& link) { return link.IP + ":" + std::to_string(link.Port); }

// Without the SDK hook the mark is dropped and the login goes on.
void Mark(std::int32_t mark, const std::string& text) {
    if (auto sdk = Hook<SdkHook>::Require("LoginSystem")) sdk->LogMark(mark, text);
}

void StartReconnect(const std::string& key) {
    if (auto reconnect = LinkSystems::ReconnectSystem()) {
        reconnect->StartReconnect(key);
    } else {
        FLogger::LogError("LoginSystem: no reconnect system for \"" + key + "\"");
    }
}

// Touches nothing of the system, so a box's OK stays safe after the system is gone.
void ReLoginSteps() {
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    if (auto tips = Hook<LoadingTipHook>::Require("LoginSystem.ReLogin")) tips->EndLoading();
}

}  // namespace

void LoginSystem::ConnectHandOff::Deliver(std::uint64_t attempt, bool connected, const std::string& error) {
    // A superseded or timed-out attempt: nobody waits for it.
    if (attempt == 0 || currentAttempt.load(std::memory_order_acquire) != attempt) return;
    // The plain fields are written before the release store of the flag, which is what lets Update
    // read them after its acquire load. A success leaves an older error text standing; Update
    // reads the text only for a failed result.
    _connectResult = connected;
    if (!connected) exceptionStr = error;
    resultAttempt = attempt;
    _enableWaitThreadResult.store(true, std::memory_order_release);
}

LoginSystem::LoginSystem() : handOff_(std::make_shared<ConnectHandOff>()) {}

LoginSystem::~LoginSystem() {
    // A connect still under way reports into the shared hand-off; mark it stale so it is dropped.
    handOff_->currentAttempt.store(0, std::memory_order_release);
}

Networker& LoginSystem::Link() const { return networker_ ? *networker_ : Networker::Instance(); }

void LoginSystem::ConnectTimeoutSeconds(double seconds) {
    // NaN needs its own test because a comparison with it is false, so `seconds <= 0` alone would
    // let it through.
    connectTimeoutSeconds_ = (std::isnan(seconds) || seconds <= 0) ? kDefaultConnectTimeoutSeconds : seconds;
}

// ---- the server list ----

const ServerJsonObject* LoginSystem::ChosenServer() const {
    if (!chosenIndex_ || *chosenIndex_ >= _hasRoleServers.size()) return nullptr;
    return &_hasRoleServers[*chosenIndex_];
}

// Needs a count of at least 1, since `count - 1` would wrap round at 0; SetServerList draws only
// when some server is eligible.
std::size_t LoginSystem::DrawIndex(std::size_t count) {
    std::size_t index = 0;
    if (indexDraw_) {
        index = indexDraw_(count);
    } else {
        std::mt19937 generator{std::random_device{}()};
        index = std::uniform_int_distribution<std::size_t>(0, count - 1)(generator);
    }
    // A supplied draw may answer out of range and is then held to the last index: 5 out of 3 gives
    // 2.
    return index < count ? index : count - 1;
}

// Compares the stored address with what the name resolves to now, since UseServer stores the
// resolved address and not the name. A server whose name has moved to another address therefore no
// longer matches and the choice is made afresh. One missing key of the three counts as nothing
// stored.
std::optional<std::size_t> LoginSystem::FindStoredMatch(const std::vector<ServerJsonObject>& list) const {
    const std::string& account = ClientSetting::Account;
    const auto idKey = StoredPrefs::ServerID(account);
    const auto ipKey = StoredPrefs::ServerIP(account);
    const auto portKey = StoredPrefs::ServerPort(account);
    if (!idKey.Has() || !ipKey.Has() || !portKey.Has()) return std::nullopt;
    const std::string id = idKey.Get();
    const std::string address = ipKey.Get();
    const std::string port = portKey.Get();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ServerJsonObject& server = list[i];
        // The text comparisons come first, so only an entry with the stored id and port costs a
        // name lookup.
        if (server.serverId != id || server.port != port || !ParsePort(server.port)) continue;
        try {
            if (NameResolver::Resolve(server.ip) == address) return i;
        } catch (const std::exception&) {
            // A name that no longer resolves is no match.
        }
    }
    return std::nullopt;
}

// Takes an address and port that were already resolved, so a caller can refuse a bad server before
// the link, the settings or the prefs are touched. The link's ServerID and `_serverId` are not set
// here; SetServerChoice and ResetLogin set them beside this call.
void LoginSystem::UseServer(const ServerJsonObject& server, const std::string& address, std::int32_t port) const {
    Networker& link = Link();
    link.IP = address;
    link.Port = port;
    Network::serverStatu = server.status;
    // The key keeps the whole number and the id its low 13 bits: "8292" gives key 8292 and id 8292
    // - 8192 = 100. A server id that is no number gives 0 for both.
    ClientSetting::ServerKey = ParseLoginInt(server.serverId).value_or(0);
    ClientSetting::ServerId = ClientSetting::ServerKey & kServerIdMask;
    ClientSetting::ServerName = server.serverName;
    const std::string& account = ClientSetting::Account;
    // These three values are exactly what FindStoredMatch compares next time: id and port as the
    // list wrote them, the address as resolved.
    StoredPrefs::ServerID(account).Set(server.serverId);
    StoredPrefs::ServerIP(account).Set(address);
    StoredPrefs::ServerPort(account).Set(server.port);
    engine::Prefs::Save();
}

bool LoginSystem::SetServerList(std::vector<ServerJsonObject> list) {
    // Counted before the empty check, so an empty list uses up an attempt number too.
    const std::uint64_t listAttempt = ++serverListAttempt_;
    if (list.empty()) {
        FLogger::LogError("服务器列表获取失败！");
        return false;
    }
    std::size_t chosen = 0;
    if (std::optional<std::size_t> stored = FindStoredMatch(list)) {
        chosen = *stored;
    } else if (list.size() > 1) {
        // Holds indices into `list`, so a draw has to be mapped back: with the states hide, open,
        // debug, full it is {1, 3}, and a draw of 1 means server 3. The comparison is
        // case-sensitive, so "Debug" stays eligible. A stored match or a list of one server does
        // not come through this filter.
        std::vector<std::size_t> eligible;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].status != "debug" && list[i].status != "hide") eligible.push_back(i);
        }
        // With no eligible server `chosen` stays 0 and the first entry is used.
        if (!eligible.empty()) chosen = eligible[DrawIndex(eligible.size())];
    }

    const ServerJsonObject& server = list[chosen];
    Endpoint endpoint;
    try {
        endpoint = ResolveEntry(server);
    } catch (const std::exception& e) {
        // Nothing changes, so the link never points at a server it cannot reach; the title asks again. The
        // link's wait records the failure as a refused connect does, so whoever waits on the sign-in (a
        // headless run) learns of it at once.
        FLogger::LogError("LoginSystem.SetServerList: the chosen server cannot be used (attempt " +
                          std::to_string(listAttempt) + "): " + e.what());
        const std::string address = server.ip + ":" + server.port;
        LinkWait::Fail(LinkWait::Begin("server's address", address, 0), "the server " + address + " cannot be used: " + e.what());
        return false;
    }
    UseServer(server, endpoint.address, endpoint.port);
    // List and index are replaced together and only after the entry resolved, so after a refusal
    // the old index still belongs to the old list.
    _hasRoleServers = std::move(list);
    chosenIndex_ = chosen;
    return true;
}

// Turns the configured entries into the form the other overload takes; the port becomes text
// because ResolveEntry parses it back.
bool LoginSystem::SetServerList() {
    std::vector<ServerJsonObject> list;
    list.reserve(Define::ServerIP.size());
    for (const IPaddress& entry : Define::ServerIP) {
        ServerJsonObject server;
        server.ip = entry.address;
        server.port = std::to_string(entry.port);
        server.serverId = entry.serverID;
        list.push_back(std::move(server));
    }
    return SetServerList(std::move(list));
}

bool LoginSystem::SetServerChoice(std::size_t index) {
    if (index >= _hasRoleServers.size()) {
        FLogger::LogError("LoginSystem.SetServerChoice: no server at index " + std::to_string(index));
        return false;
    }
    const ServerJsonObject& server = _hasRoleServers[index];
    Endpoint endpoint;
    try {
        endpoint = ResolveEntry(server);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("LoginSystem.SetServerChoice: the server cannot be used: ") + e.what());
        return false;
    }
    // The pick has to reach both login requests: sendLoginMsg reads the link's ServerID,
    // sendLoginMsgWithSDK reads `_serverId`. The first is the id as listed, the second the masked
    // number UseServer has just put into ClientSetting.
    Link().ServerID = server.serverId;
    UseServer(server, endpoint.address, endpoint.port);
    _serverId = ClientSetting::ServerId;
    chosenIndex_ = index;
    return true;
}

// ---- the login ----

void LoginSystem::DoLogin(std::string account, std::string token, std::int32_t serverId, std::string platform) {
    _account = std::move(account);
    _password = std::move(token);
    _serverId = serverId;
    _platformType = std::move(platform);
    doRealLogin();
}

// Server id and platform type stay as an earlier DoLogin or setter left them.
void LoginSystem::DoLogion(std::string account, std::string password) {
    _account = std::move(account);
    _password = std::move(password);
    doRealLogin();
}

void LoginSystem::doRealLogin() {
    Networker& link = Link();
    // Joins the previous connect thread too, so at most one attempt can report at a time.
    link.Uninitialize();
    FLogger::Log("正在连接登录服 [" + link.IP + ", " + std::to_string(link.Port) + "]");
    Mark(kConnectGSStart, "");

    const std::uint64_t attempt = ++attempt_;
    handOff_->_enableWaitThreadResult.store(false, std::memory_order_relaxed);
    // Published before Connect, because a link that fails at once calls back from inside Connect;
    // with the number set later, Deliver would drop that result and the player would wait for the
    // time-out.
    handOff_->currentAttempt.store(attempt, std::memory_order_release);
    connecting_ = true;
    // The login wait of an earlier attempt ends here, or Update could time it out and close the
    // new link.
    LinkWait::Abandon(loginWait_);
    loginWait_ = 0;
    attemptStartedAt_ = engine::Time::RealSinceStartupPrecise();
    connectWait_ = LinkWait::Begin("answer to the connect", ServerText(link), connectTimeoutSeconds_);
    link.Connect([handOff = handOff_, attempt](bool connected, const std::string& error) {
        handOff->Deliver(attempt, connected, error);
    });
}

void LoginSystem::OnReturnConnect(std::uint64_t attempt, bool connected, const std::string& error) {
    handOff_->Deliver(attempt, connected, error);
}

bool LoginSystem::IsAwaitingLoginAnswer() const { return LinkWait::Waiting(loginWait_); }

void LoginSystem::Update() {
    // TimedOut logs the line naming the server and the awaited answer.
    if (loginWait_ != 0 && LinkWait::TimedOut(loginWait_)) {
        loginWait_ = 0;
        // The silent link is closed without a loss report: the box below is the one answer to it.
        Link().Disconnect(false);
        ConnectFailed(kLoginTimeoutError);
        return;
    }
    if (!handOff_->_enableWaitThreadResult.load(std::memory_order_acquire)) {
        // Looked at only when no result is waiting, so a result that arrived just before the
        // deadline still counts. Started at 100.0 with the default of 10 seconds, the attempt ends
        // in the first Update at 110.0 or later.
        if (connecting_ && engine::Time::RealSinceStartupPrecise() - attemptStartedAt_ >= connectTimeoutSeconds_) {
            // Stale from here on: a late callback of this attempt is dropped, and closing the link gives
            // the connect up (and joins its thread), so nothing of it can arrive afterwards.
            handOff_->currentAttempt.store(0, std::memory_order_release);
            Link().Disconnect(false);
            // Cleared after the link is closed: the connect thread may have passed Deliver's check
            // before the number went to 0 and raised the flag since.
            handOff_->_enableWaitThreadResult.store(false, std::memory_order_relaxed);
            connecting_ = false;
            LinkWait::GiveUp(connectWait_);
            connectWait_ = 0;
            ConnectFailed(kConnectTimeoutError);
        }
        return;
    }
    // Taken down before the result is acted on, so one result is handled once.
    handOff_->_enableWaitThreadResult.store(false, std::memory_order_relaxed);
    if (!connecting_ || handOff_->resultAttempt != attempt_) return;
    connecting_ = false;
    if (handOff_->_connectResult) {
        LinkWait::Finish(connectWait_);
        connectWait_ = 0;
        Mark(kConnectGSSuccess, "");
        Networker& link = Link();
        link.StartThread();
        _lsIp = link.IP;
        _lsPort = link.Port;
        sendLoginMsgWithSDK();
        // The login answer gets its own time limit, counted from after the request was handed to
        // the link.
        loginWait_ = LinkWait::Begin("login answer", ServerText(link), link.Settings().LoginAnswerTimeoutSeconds());
    } else {
        // The socket's own words; a failure found after the connect began leaves them in the socket log.
        std::string reason = handOff_->exceptionStr.empty() ? SocketLog::ERROR_MSG() : handOff_->exceptionStr;
        if (reason.empty()) reason = "no reason given by the socket";
        const std::string failure = "the connect to " + ServerText(Link()) + " failed: " + reason;
        FLogger::LogError("LoginSystem: " + failure);
        LinkWait::Fail(connectWait_, failure);
        connectWait_ = 0;
        ConnectFailed(handOff_->exceptionStr);
    }
}

// Common end of a refused connect, a connect time-out and a missing login answer. The title is
// told before the box goes up, and lock() keeps it alive during the call.
void LoginSystem::ConnectFailed(const std::string& error) {
    Mark(kConnectGSFail, "Socket连接失败 原因:" + error);
    if (auto title = title_.lock()) title->OnConnectFailed();
    ShowCannotConnect();
}

void LoginSystem::ShowCannotConnect() {
    auto box = Hook<MessageBoxHook>::Require("LoginSystem");
    if (!box) return;
    box->ShowMessage(kTitleKey, kCannotConnectKey, true, 1, Callback<>([] { ReLoginSteps(); }), Callback<>(), "", "");
}

void LoginSystem::sendLoginMsgWithSDK() {
    ReqLoginUserForSDKMessage request;
    request.PlatformName(ClientSetting::PlatformType);
    request.ServerId(_serverId);
    request.Name(_account);
    request.Token(_password);
    request.Reconnect(0);
    request.DeviceOs(ClientSetting::SystemVersion);
    request.Device(ClientSetting::PhoneModel);
    std::array<char, 12> scratch{};
    request.Language(std::string(languageenum::MemberName(ClientSetting::Language, scratch)));
    request.AndroidId(ClientSetting::AndroidId);
    request.GaId(ClientSetting::AdvertisingId);
    request.Imei(ClientSetting::IMEI);
    request.Mac(ClientSetting::MacAddr);
    request.Phone("ANDROID");
    Mark(kConnectBeginSendMsg, "");
    Link().SendMessage(request, ReqLoginUserForSDKMessage::ID);
}

// Takes the server id from the link's text, not from `_serverId`. Text that is no number is logged
// and the request still goes out, with id 0.
void LoginSystem::sendLoginMsg(const std::string& /*account*/) {
    ReqLoginUserMessage request;
    request.Name(_account);
    request.Password(_password);
    request.PlatformName("tesmir");
    const std::optional<std::int32_t> serverId = ParseLoginInt(Link().ServerID);
    if (!serverId) FLogger::LogError("LoginSystem.sendLoginMsg: the link's server id is no number");
    request.ServerId(serverId.value_or(0));
    request.Reconnect(0);
    Link().SendMessage(request, ReqLoginUserMessage::ID);
}

void LoginSystem::ReLogin() { ReLoginSteps(); }

void LoginSystem::ResetLogin(std::int32_t serverID) {
    // Refuses only when there were more switches than servers: with three servers a count of 3
    // still moves and 4 is refused, which also resets the count. A negative count is taken as 0,
    // since the cast would make it huge.
    if (_hasRoleServers.size() < static_cast<std::size_t>(LoginCont < 0 ? 0 : LoginCont)) {
        LoginCont = 0;
        StartReconnect(kServerFullKey);
        return;
    }
    // 9000 becomes 9000 - 8192 = 808, and the list is then searched for the text "808".
    const std::int32_t id = serverID & kServerIdMask;
    const std::string idText = std::to_string(id);
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < _hasRoleServers.size(); ++i) {
        if (_hasRoleServers[i].serverId == idText) {
            found = i;
            break;
        }
    }
    if (!found) {
        StartReconnect(kServerUnknownKey);
        return;
    }
    const ServerJsonObject& server = _hasRoleServers[*found];
    Endpoint endpoint;
    try {
        endpoint = ResolveEntry(server);
    } catch (const std::exception& e) {
        // The player would be stuck without a box: say so, and let OK return to the title.
        FLogger::LogError(std::string("LoginSystem.ResetLogin: cannot move to server ") + idText + ": " + e.what());
        ShowCannotConnect();
        return;
    }
    // The entry's id is `idText`, so the settings' id comes out as `id`.
    Link().ServerID = idText;
    UseServer(server, endpoint.address, endpoint.port);
    // Reached only once the target has resolved, so refused moves do not count as switches.
    ++LoginCont;
    _serverId = id;
    chosenIndex_ = found;
    doRealLogin();
}

/*
 * Keeps the client's connection to the game server and routes what arrives on it. FillAddresses
 * picks a server, Connect opens a queued link to it, and each ProcessMessage call pops one frame
 * and hands it to the handlers of its type. Frames of a type without a table entry wait in the
 * battle queue until RecvBattleMsg takes them. Addresses and login state are static, while links,
 * handlers and the queue belong to the single instance; a mutex guards only the queue and another
 * the re-login steps.
 */
#include "net/older/Network.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <utility>

#include "config/MiscGameData.h"
#include "engine/runtime/App.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"
#include "foundation/KyrEventDispatch.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/older/NetworkSystem.h"
#include "net/older/OlderLinkWorkers.h"
#include "net/older/OlderRpc.h"

namespace {

// A function-local static is built on first use, so the lock is ready even for a caller running
// during static initialisation.
std::mutex& NetworkStepsLock() {
    static std::mutex m;
    return m;
}

// Hands out a bare reference; hold NetworkStepsLock while reading or writing through it.
std::function<void()>& NetworkReLoginSteps() {
    static std::function<void()> steps;
    return steps;
}

// Its initialiser does the work: it registers the reset before main uses the facade. The value
// itself is not read.
[[maybe_unused]] const bool kNetworkFacadeRegistered = [] {
    engine::StaticResets::Register("net.Network", &Network::ResetStatics);
    return true;
}();

void NetworkEndLoading() {
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
}

// The host's first address of the family by name, else the text as an address literal of that family.
std::string NetworkResolveOne(const std::string& host, bool ipv6, const Network::Resolver& resolve) {
    if (host.empty()) return {};
    if (resolve) {
        // A supplied resolver replaces getaddrinfo. When it finds nothing, the text still gets its
        // chance as a literal below.
        const std::vector<std::string> found = resolve(host, ipv6);
        if (!found.empty()) return found.front();
    } else {
        addrinfo hints{};
        hints.ai_family = ipv6 ? AF_INET6 : AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* result = nullptr;
        if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) == 0 && result != nullptr) {
            char text[INET6_ADDRSTRLEN] = {};
            // The hints restrict the results to one family, which is what makes the matching cast
            // valid.
            const void* where = ipv6 ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(result->ai_addr)->sin6_addr)
                                     : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr);
            ::inet_ntop(ipv6 ? AF_INET6 : AF_INET, where, text, sizeof(text));
            ::freeaddrinfo(result);
            return text;
        }
        if (result != nullptr) ::freeaddrinfo(result);
    }
    // Sized for IPv6, 16 bytes, so the 4 bytes of an IPv4 address fit as well. Only the success of
    // the parse matters; the original text is returned.
    unsigned char literal[sizeof(in6_addr)];
    if (::inet_pton(ipv6 ? AF_INET6 : AF_INET, host.c_str(), literal) == 1) return host;
    FLogger::LogWarning("Network.FillAddresses: \"" + host + "\" neither resolves nor is an address");
    return {};
}

}  // namespace

Network& Network::Instance() {
    static Network instance;
    return instance;
}

// ---- the link ----

int Network::CreatSocket() {
    if (serverIP.empty() && serverIPv6.empty()) {
        throw VornNet::SocketError("no game-server address is configured", EDESTADDRREQ);
    }
    // IPv4 goes first and a socket error there leads to IPv6. If that fails too, the loading tip
    // is ended and the second error travels on to Connect.
    try {
        return VornNet::LinkInClient::ConnectSocket(serverIP, serverPort);
    } catch (const VornNet::SocketError&) {
        FLogger::Log("使用IPV6连接...");
        FLogger::Log("link=" + serverIPv6);
        try {
            return VornNet::LinkInClient::ConnectSocket(serverIPv6, serverPort);
        } catch (const VornNet::SocketError&) {
            NetworkEndLoading();
            throw;
        }
    }
}

void Network::Connect() {
    // Frames left from the previous connection must not be read as part of the new one.
    ClearBattleMsg();
    if (gslink_) {
        FLogger::Log("重连断开老连接");
        // CloseLink does not fire the offline event, so replacing a link is not reported as a lost
        // connection.
        gslink_->CloseLink("重连断开老连接");
        // Released here, on the main thread: the old link's I/O thread is stopped and joined first.
        ReleaseLinks();
    }
    try {
        const int socket = CreatSocket();
        auto link = std::make_shared<VornNet::LinkInClient>(socket, false, linkLingerSeconds);
        // Both pointers share one link: link_ is used to pop frames, gslink_ to close it and ask
        // its state through the interface.
        link_ = link;
        gslink_ = link;
        link->StartReceive();
        // Sent after the link is stored and receiving, so a listener that uses the facade at once
        // finds it in place.
        KyrEventDispatch::BroardcastEvent(GameEventType::OnConnect);
        NetworkEndLoading();
    } catch (const VornNet::SocketError& e) {
        ReleaseLinks();
        isLogin = false;
        FLogger::LogError("Network.Connect: socket error " + std::to_string(e.code) + ": " + e.what());
        KyrEventDispatch::BroardcastEvent(GameEventType::ConnectError);
    } catch (const std::exception& e) {
        FLogger::LogError(std::string("Network.Connect: ") + e.what());
    }
}

void Network::Disconnect() {
    // Closes but keeps both pointers; the objects go at the next Connect, reset or test link.
    if (gslink_ && gslink_->IsConnected()) gslink_->CloseLink("手动断开");
}

void Network::ReleaseLinks() {
    // The members are emptied before the link is destroyed, so code that looks at the facade while
    // the I/O thread is being joined finds no link.
    std::shared_ptr<VornNet::ILink> old = std::move(gslink_);
    std::shared_ptr<VornNet::LinkInClient> oldLink = std::move(link_);
    gslink_.reset();
    link_.reset();
    // The last reference goes here; a link's destructor stops and joins its I/O thread.
    oldLink.reset();
    old.reset();
}

void Network::DroppedSend(std::uint16_t type) {
    FLogger::Log("发送消息" + VornNet::MsgTypeName(type) + "时已断开");
}

// ---- pumping ----

void Network::ProcessMessage() {
    // Null before the first connect, after a release and with a test link, which fills only
    // gslink_.
    if (!link_) return;
    std::optional<VornNet::RecMsg> frame = link_->RecMsg();
    if (!frame) return;
    Dispatch(frame->type, std::move(frame->ms));
}

void Network::DeliverForTest(std::uint16_t type, const std::string& body) {
    Dispatch(type, std::make_shared<std::istringstream>(body));
}

void Network::Dispatch(std::uint16_t type, std::shared_ptr<std::istringstream> body) {
    auto it = dictMsgHandlers.find(type);
    if (it == dictMsgHandlers.end()) {
        std::lock_guard lock(battleMutex_);
        queueBattleMsg.push_back(VornNet::RecMsg{type, std::move(body)});
        return;
    }
    // The entry's callbacks at the start; a callback may change the table while it runs.
    const auto callbacks = it->second.GetInvocationList();
    for (const MessageHandler& one : callbacks) {
        if (one.IsTargetDestroyed()) {
            // Looked up again because an earlier callback may have erased the entry, leaving `it`
            // invalid.
            auto entry = dictMsgHandlers.find(type);
            if (entry != dictMsgHandlers.end()) {
                entry->second = MessageHandler::FromDelegate(Delegate::Remove(entry->second, one));
            }
            continue;
        }
        // The callbacks share one stream. The flags are cleared before the seek, since a stream
        // left in a failed state would refuse to move back to the start.
        body->clear();
        body->seekg(0);
        // Caught per callback, so one failing handler does not keep the rest from seeing the
        // frame.
        try {
            one.Invoke(*body);
        } catch (const std::exception& e) {
            FLogger::LogError("Network: the handler of " + VornNet::MsgTypeName(type) + " failed: " + e.what());
        }
    }
}

void Network::ClearBattleMsg() {
    std::lock_guard lock(battleMutex_);
    queueBattleMsg.clear();
}

// Takes the oldest frame, rewound for reading. An empty queue gives type 0, false and null.
std::shared_ptr<std::istringstream> Network::RecvBattleMsg(std::uint16_t& type, bool& hasMessage) {
    std::lock_guard lock(battleMutex_);
    if (queueBattleMsg.empty()) {
        type = 0;
        hasMessage = false;
        return nullptr;
    }
    VornNet::RecMsg frame = std::move(queueBattleMsg.front());
    queueBattleMsg.pop_front();
    frame.ms->clear();
    frame.ms->seekg(0);
    type = frame.type;
    hasMessage = true;
    return frame.ms;
}

void Network::RegisterMessageHandler(std::int32_t msgType, MessageHandler handler) {
    // Replaces an existing entry; handlers are not combined here.
    dictMsgHandlers[msgType] = std::move(handler);
}

void Network::UnregisterMessageHandler(std::int32_t msgType) { dictMsgHandlers.erase(msgType); }

void Network::UnregisterMessageHandler(std::int32_t msgType, const MessageHandler& handler) {
    auto it = dictMsgHandlers.find(msgType);
    if (it == dictMsgHandlers.end()) return;
    // The key stays even when its last callback goes, so frames of this type still do not reach
    // the battle queue. The overload above erases the key, and later frames are queued.
    it->second = MessageHandler::FromDelegate(Delegate::Remove(it->second, handler));
}

// ---- the rest ----

void Network::ReLogin() {
    isLogin = false;
    std::function<void()> steps;
    {
        std::lock_guard lock(NetworkStepsLock());
        // Copied under the lock and run outside it, so the steps may call SetReLoginSteps without
        // deadlocking on a non-recursive mutex.
        steps = NetworkReLoginSteps();
    }
    if (!steps) {
        FLogger::LogError("Network.ReLogin: no re-login steps are registered");
        return;
    }
    steps();
}

void Network::SetReLoginSteps(std::function<void()> steps) {
    std::lock_guard lock(NetworkStepsLock());
    NetworkReLoginSteps() = std::move(steps);
}

void Network::GoToDownloadPage() {
    const std::string& url = downloadPageAddress;
    // rfind limited to position 0 is a prefix test, and it is case-sensitive.
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        FLogger::LogWarning("Network.GoToDownloadPage: \"" + url + "\" is not an http(s) address; not opened");
        return;
    }
    engine::App::OpenUrl(url);
}

void Network::FillAddresses(const AreaServerlist& region, const std::function<int(int)>& randomBelow,
                            const Resolver& resolve) {
    if (!region.ServerList || region.ServerList->empty()) {
        FLogger::LogWarning("Network.FillAddresses: region \"" + region.RegionName + "\" lists no server");
        return;
    }
    const auto& list = *region.ServerList;
    int index = randomBelow ? randomBelow(static_cast<int>(list.size())) : 0;
    // With three servers, a result of 3 or -1 falls back to entry 0.
    if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
    const std::shared_ptr<IPitem>& item = list[static_cast<std::size_t>(index)];
    if (!item) return;
    // Overwrites the old address even when resolving fails, which leaves it empty. CreatSocket
    // refuses up front only when both are empty.
    serverIP = NetworkResolveOne(item->IP, false, resolve);
    serverIPv6 = NetworkResolveOne(item->IPV6, true, resolve);
    serverPort = item->PORT;
}

void Network::SetLinkForTest(std::shared_ptr<VornNet::ILink> link) {
    ReleaseLinks();
    gslink_ = std::move(link);
}

void Network::ResetStatics() {
    serverStatu.clear();
    isLogin = false;
    serverIP.clear();
    serverIPv6.clear();
    serverPort = kDefaultServerPort;
    linkLingerSeconds = VornNet::LinkInClient::kDefaultLingerSeconds;
    downloadPageAddress.clear();
    // Stores an empty function, so ReLogin logs an error until steps are set again.
    SetReLoginSteps(nullptr);
    Network& facade = Instance();
    // Destroying the links joins their I/O threads before the worker pool is shut down below.
    facade.ReleaseLinks();
    facade.dictMsgHandlers.clear();
    facade.ClearBattleMsg();
    facade.strToken.clear();
    // No remote-call work outlives the facade's links.
    VornNet::OlderLinkWorkers::Shutdown();
    VornNet::VNDebug::ResetStatics();
    VornNet::OlderLinkSettings::ResetStatics();
    NetworkSystem::ResetStatics();
}

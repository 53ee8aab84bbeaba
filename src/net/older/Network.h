#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "net/older/LinkInClient.h"

struct AreaServerlist;

// The process-wide facade of the older game-server link: one link in the queued mode (the IPv4 address
// first, the IPv6 one second, on one port), a table of handlers per message type pumped by
// ProcessMessage, and a queue of the frames no handler claims, for the battle screen. Nothing in the
// client opens the link, so GSLink is none and sends are dropped. Everything but the link's own thread
// runs on the main thread.
class Network {
public:
    // Status word of the chosen game server ("debug" and "hide" mark maintenance).
    static inline std::string serverStatu;
    static inline bool isLogin = false;
    // Client settings: the server to connect to (no built-in address) and its port.
    static inline std::string serverIP;
    static inline std::string serverIPv6;
    static constexpr std::int32_t kDefaultServerPort = 21717;
    static inline std::int32_t serverPort = kDefaultServerPort;
    // How long a closing link goes on sending what is queued (a link setting).
    static inline double linkLingerSeconds = VornNet::LinkInClient::kDefaultLingerSeconds;
    // The game's store page that GoToDownloadPage opens (a client setting, empty by default).
    static inline std::string downloadPageAddress;

    using MessageHandler = Callback<std::istream&>;

    // Made on first use; lives for the process.
    static Network& Instance();

    // The current link, or none.
    VornNet::ILink* GSLink() const { return gslink_.get(); }

    // Opens the link (any old one is closed with "重连断开老连接" and released first); OnConnect on
    // success, ConnectError with isLogin cleared when neither address connects.
    void Connect();
    void BattleReconnect() { Connect(); }
    // A connected socket to serverIP, else serverIPv6, on serverPort; SocketError when neither connects.
    int CreatSocket();
    // Closes a connected link with "手动断开" (no offline event); nothing without one.
    void Disconnect();
    // One pump step: at most one frame, to its handlers or the battle queue.
    void ProcessMessage();
    void ClearBattleMsg();
    // The oldest unclaimed frame's body, rewound, with its type; none, 0 and false when empty.
    std::shared_ptr<std::istringstream> RecvBattleMsg(std::uint16_t& type, bool& hasMessage);
    void Update() {}

    // Sends through the link; without one the body is dropped with one log line.
    template <class T>
    void Send(std::uint16_t type, const T& record) {
        if (VornNet::ILink* link = GSLink()) {
            link->SendMsg(type, record);
        } else {
            DroppedSend(type);
        }
    }

    void RegisterMessageHandler(std::int32_t msgType, MessageHandler handler);
    void UnregisterMessageHandler(std::int32_t msgType);
    // Removes one callback; the type stays claimed, possibly with none.
    void UnregisterMessageHandler(std::int32_t msgType, const MessageHandler& handler);
    bool HasMessageHandler(std::int32_t msgType) const { return dictMsgHandlers.count(msgType) != 0; }

    // Marks the older link as not logged in, then runs the app's steps (LoginOut, the "Title" scene, the
    // end of the loading overlay). Without them registered it logs one error line.
    static void ReLogin();
    static void SetReLoginSteps(std::function<void()> steps);
    // Opens downloadPageAddress when it is an http(s) address; refuses anything else with one log line.
    void GoToDownloadPage();
    void SendHandshake() {}
    void OnReconnectHandshakeResult(std::istream&) {}

    // The address step of the login screen (nothing calls it): one random server of the region, its
    // names resolved (first address) or taken as literals, into serverIP, serverIPv6 and serverPort.
    using Resolver = std::function<std::vector<std::string>(const std::string& host, bool ipv6)>;
    static void FillAddresses(const AreaServerlist& region, const std::function<int(int)>& randomBelow,
                              const Resolver& resolve = nullptr);

    // Tests: a stand-in link, and one frame run through the ProcessMessage path.
    void SetLinkForTest(std::shared_ptr<VornNet::ILink> link);
    void DeliverForTest(std::uint16_t type, const std::string& body);
    // The real link, when one is open.
    std::shared_ptr<VornNet::LinkInClient> RealLink() const { return link_; }

    // Every static of the older link (the facade's, the links' released and joined, the worker pool, the
    // debug hooks, the remote-call settings, the scene object's) back to its start state.
    static void ResetStatics();

    // Read by nothing; kept as the facade's state.
    std::string strToken;
    float NoNetworkWaitTime = 0;
    bool Reconnecting = false;
    float ReconnectTime = 0;
    bool isBattleBreak = false;

private:
    Network() = default;

    void Dispatch(std::uint16_t type, std::shared_ptr<std::istringstream> body);
    void ReleaseLinks();
    static void DroppedSend(std::uint16_t type);

    std::shared_ptr<VornNet::ILink> gslink_;
    std::shared_ptr<VornNet::LinkInClient> link_;
    std::map<std::int32_t, MessageHandler> dictMsgHandlers;
    std::mutex battleMutex_;
    std::deque<VornNet::RecMsg> queueBattleMsg;
};

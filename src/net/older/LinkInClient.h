#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/older/MsgType.h"
#include "net/older/OlderCodec.h"
#include "net/older/OlderRpc.h"

namespace VornNet {

// A socket call that failed; `code` is the errno.
class SocketError : public std::runtime_error {
public:
    SocketError(const std::string& what, int code);
    int code;
};

// The two logging hooks of the older link. Unset in this client, so each debug step is skipped.
class VNDebug {
public:
    using Debuglog = std::function<void(const std::string& format, const std::vector<std::string>& args)>;
    static void SetLogDebug(Debuglog hook);
    static void SetLogError(Debuglog hook);
    static void LogDebug(const std::string& format, const std::vector<std::string>& args);
    static void LogError(const std::string& format, const std::vector<std::string>& args);
    static void ResetStatics();
};

// What the facade and the screens see of an older link; a recording stand-in replaces it in tests.
class ILink {
public:
    virtual ~ILink() = default;
    // Frames and queues one body under `type`; dropped while the link is not connected.
    virtual void SendBody(std::uint16_t type, const std::string& body) = 0;
    virtual bool IsConnected() const = 0;
    virtual void CloseLink(const std::string& reason) = 0;

    // Serialises `record` (a record, a bare value or a message) and sends it. A record that cannot be
    // serialised is not sent: one error line names the type and the error.
    template <class T>
    void SendMsg(std::uint16_t type, const T& record) {
        std::string body;
        try {
            body = Encode(record);
        } catch (const std::exception& e) {
            FLogger::LogError("LinkInClient.获取消息体.Serialize<" + MsgTypeName(type) + "> Error:\n" + e.what());
            return;
        }
        SendBody(type, body);
    }
    template <class T>
    void SendMsg(MsgType type, const T& record) {
        SendMsg(static_cast<std::uint16_t>(type), record);
    }
};

// A received frame: its type and a read-only stream over its body.
struct RecMsg {
    std::uint16_t type = 0;
    std::shared_ptr<std::istringstream> ms;
};

class LinkInClient;
class RPCFuncs;

// One TCP connection of the older game-server link: frames of a 4-byte little-endian length L, a 16-bit
// type and L - 2 body bytes, one I/O thread that sends whole frames in order and assembles received ones,
// and either a queue that RecMsg drains (queued mode) or handlers fired on the I/O thread (asynchronous
// mode). Closing is final. The owner must not destroy a link on its own I/O thread.
class LinkInClient : public ILink, public std::enable_shared_from_this<LinkInClient> {
public:
    static constexpr std::int32_t recbufLenth = 65536;
    static constexpr std::int32_t LengthFieldSize = 4;
    static constexpr std::int32_t TypeFieldSize = 2;
    static constexpr std::int32_t HeaderLength = 6;
    static constexpr std::int32_t MaxMessageLength = 2000000;
    // How long a closing link goes on sending what is queued.
    static constexpr double kDefaultLingerSeconds = 15.0;

    using InMsg = Callback<LinkInClient&, std::istream&>;
    using DisconnectHandler = Callback<LinkInClient&>;

    // Wraps a connected stream socket, which the link then owns.
    LinkInClient(int socket, bool async, double lingerSeconds = kDefaultLingerSeconds);
    // Connects a socket of the literal's family synchronously; SocketError when that fails.
    LinkInClient(const std::string& address, std::int32_t port, bool async,
                 double lingerSeconds = kDefaultLingerSeconds);
    ~LinkInClient() override;
    // A stream socket of the literal's family, connected synchronously; SocketError with the errno.
    static int ConnectSocket(const std::string& address, std::int32_t port);
    LinkInClient(const LinkInClient&) = delete;
    LinkInClient& operator=(const LinkInClient&) = delete;

    std::uint64_t IPID = 0;
    std::string EP;
    std::atomic<std::int32_t> ErrorMessageCount{0};

    bool IsConnected() const override;
    // The remote address's text, without the "::ffff:" of an IPv4 address mapped into IPv6.
    std::string IP() const;
    // Arms the first receive; called once by the owner.
    void StartReceive();

    void SendBody(std::uint16_t type, const std::string& body) override;
    // One frame of `body` under `type`.
    std::vector<std::uint8_t> GetMessageBody(std::uint16_t type, const std::string& body);

    // Queued mode: at most one received frame; remote-call frames are handled here and give none.
    std::optional<VornNet::RecMsg> RecMsg();

    void RegisterMessageEvent(std::uint16_t type, InMsg handler);
    void RegisterMessageEvent(MsgType type, InMsg handler) {
        RegisterMessageEvent(static_cast<std::uint16_t>(type), std::move(handler));
    }
    // Removes one handler; with none given, clears the type's handler (the key stays).
    void UnregisterMessageEvent(std::uint16_t type, const InMsg& handler = nullptr);
    void ClearMessageEvents();

    void AddOnDisconnected(const DisconnectHandler& handler);
    void RemoveOnDisconnected(const DisconnectHandler& handler);
    // Raises OnDisconnected once, then closes with `reason`; nothing once closing.
    void RaiseOfflineEvent(const std::string& reason);
    void CloseLink(const std::string& reason) override;

    bool Closing() const { return closing_.load(std::memory_order_acquire); }
    // The reason the link was closed with; empty while open.
    std::string CloseReason() const;
    bool Disposed() const { return disposed_; }
    void Disposed(bool value) { disposed_ = value; }

    // ---- remote calls ----
    RPCFuncs& RpcHandlers();
    void RpcHandlers(std::shared_ptr<RPCFuncs> funcs);

    // Starts a call of `function` with `arg`; the handle completes when the answer arrives.
    template <class TArg, class TRet>
    std::shared_ptr<RPC_Ret<TRet>> Rpc(RPCTYPE function, const TArg& arg) {
        auto handle = std::make_shared<RPC_Ret<TRet>>();
        std::uint64_t id = 0;
        {
            std::lock_guard lock(mutex_);
            id = RpcSerial++;
            RegisterRpcCallback(id, [handle](const std::string& bytes) {
                handle->msg = Decode<TRet>(bytes);
                handle->Received.store(true, std::memory_order_release);
            });
        }
        olderlink::RPCmsg call;
        const std::string argument = Encode(arg);
        if (!argument.empty()) call.set_msg(argument);
        if (function != RPCTYPE::test) call.set_function(static_cast<std::int32_t>(function));
        if (id != 0) call.set_callid(id);
        SendMsg(MsgType::RPC_CALL, call);
        return handle;
    }
    // Completes `callback` with the answer of call `id`; prunes the calls whose 90 seconds have passed.
    void RegisterRpcCallback(std::uint64_t id, std::function<void(const std::string&)> callback);
    // Answers one incoming call.
    void HandleRpc(const std::string& body);
    // The answer of a call: runs and forgets its callback; false when no call with that id is pending.
    bool CompleteRpc(const std::string& body, bool onWorkers);
    // Pending remote calls, for tests.
    std::size_t PendingRpcCount() const;

    static constexpr double kRpcExpirySeconds = 90.0;

private:
    void Identify();
    void StartThread();
    void IoLoop();
    // Under mutex_.
    void SendReady();
    void ReceiveReady();
    void Assemble(const std::uint8_t* bytes, std::size_t size);
    void OnCompleteMessage(std::vector<std::uint8_t> data);
    void FireMessageEvent(std::uint16_t type, const std::string& body);
    void Wake();
    void CloseSocket();

    mutable std::recursive_mutex mutex_;
    int socket_ = -1;
    int wake_ = -1;
    bool async_ = false;
    double lingerSeconds_ = kDefaultLingerSeconds;
    std::atomic<bool> closing_{false};
    std::atomic<bool> offlineRaised_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> receiving_{false};
    bool disposed_ = false;
    std::string closeReason_;
    std::thread io_;

    // Send state: whole frames, the head in flight from sendOffset_.
    std::deque<std::vector<std::uint8_t>> SendQue;
    std::size_t sendOffset_ = 0;
    std::vector<std::uint8_t> ms_;

    // Receive state of the frame being assembled.
    std::vector<std::uint8_t> recbuf_;
    std::uint8_t LengthBuffer[4] = {0, 0, 0, 0};
    std::vector<std::uint8_t> data_;
    std::uint32_t frameLength_ = 0;
    std::uint32_t dataBytes_ = 0;

    std::mutex recMsgMutex_;
    std::deque<VornNet::RecMsg> RecMsgList;

    std::mutex eventMutex_;
    std::map<std::uint16_t, InMsg> eventDic;

    std::mutex disconnectMutex_;
    DisconnectHandler OnDisconnected;

    std::shared_ptr<RPCFuncs> rpcHandlers_;
    std::uint64_t RpcSerial = 0;
    mutable std::mutex rpcCallbacksMutex_;
    std::map<std::uint64_t, std::function<void(const std::string&)>> RpcCallbacks;
    mutable std::mutex rpcExpiryMutex_;
    std::map<std::uint64_t, double> RpcCallbackExpiry;
};

}  // namespace VornNet

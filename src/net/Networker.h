#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "foundation/ByteBuffer.h"
#include "foundation/Singleton.h"
#include "net/LinkSettings.h"
#include "net/Message.h"
#include "net/MessageCatalogue.h"
#include "net/SendQueue.h"

class SocketClient;

// The client of the main game-server link. A request frame is a 16-byte header of big-endian words (total
// length - 4, check word, message id, 0) and the request's fields.
//
// Three threads meet here: the receive thread of the current connection queues one entry per response;
// the network thread (StartThread) runs the in-thread handlers (the heartbeat response), flushes the send
// queue and calls the per-pass function (the heartbeat); the main thread's fixed-step pump (FixedUpdate)
// runs every other handler, or hands battle messages to the battle queue. Connect, Uninitialize and the
// pump run on the main thread. Every thread is joined by its owner; none is detached.
class Networker : public Singleton<Networker> {
public:
    using ConnectCallback = std::function<void(bool connected, const std::string& error)>;

    static constexpr std::int32_t MAX_BUFFER_LENGTH = 268435455;
    static constexpr std::int32_t BYTE_BUFFER_SIZE = 102400;
    // The one id handled on the network thread: the heartbeat response.
    static constexpr std::int32_t kHeartResponseId = 100101;
    // Responses from here to kBattleLast, except kBattleRunAtOnce, go to the battle queue.
    static constexpr std::int32_t kBattleFirst = 105102;
    static constexpr std::int32_t kBattleLast = 106099;
    static constexpr std::int32_t kBattleRunAtOnce = 105109;

    Networker() = default;
    ~Networker() override;

    // The queue the client flushes to its socket. None: sends are refused with an error line.
    void SetSendQueue(std::shared_ptr<SendQueue> queue);
    void SetLinkSettings(const LinkSettings& settings);
    LinkSettings Settings() const;
    // The registry of responses for the receive streams of later connects and the requests the heartbeat
    // makes by id; MessageCatalogue::Instance() until set. Must outlive the link.
    void SetCatalogue(const MessageCatalogue& catalogue);
    const MessageCatalogue& Catalogue() const;

    // The request frame of `aSendMsgObj` built with the current send counter (which it does not change);
    // none for no message or a frame of MAX_BUFFER_LENGTH bytes or more. BeanEncodeError when the fields
    // cannot be written.
    std::unique_ptr<ByteBuffer> ObjToBuffer(const Message* aSendMsgObj);

    // Frames the request, posts it to the send queue and counts it, as one step under the send lock, so
    // the counters of the frames follow their order in the queue whichever thread sends. `msgID` is only
    // logged. A request that cannot be framed or queued is reported in one error line naming its id and
    // the reason; then nothing is queued, the counter is unchanged and the result is false.
    bool SendMessage(const Message* msgObj, std::int32_t msgID);
    bool SendMessage(const Message& msgObj, std::int32_t msgID) { return SendMessage(&msgObj, msgID); }

    // The next frame is built with counter 0; the client calls it on every successful connect.
    void ReInitSocketCounter();
    std::int32_t SendCounter() const;

    // Skip count 0, a socket client with an empty send queue as the send queue, network thread off, 100101
    // handled on the network thread.
    void Initialize();
    // Closes the socket client, stops and joins the network thread. The client stays for the next Connect.
    void Uninitialize();
    // Waits, up to the link's quit flush time, for the network thread to write every queued request to the
    // connected socket. True when nothing is left queued; false at once when there is no connected socket
    // or no network thread to write it.
    bool FlushSendQueue();
    // Connects the socket client to IP:Port. `requestCallback(connected, errorText)` runs on the connect
    // thread when the connect completes, after the send counter was reset (on success) and receiving set.
    void Connect(ConnectCallback requestCallback);
    void Disconnect(bool notify);
    bool IsConnected() const;

    // Starts the network thread unless it runs; never two at once.
    void StartThread();
    // The network thread ends after its current pass; it is joined by the next StartThread or Uninitialize.
    void StopThread();
    bool ThreadRunning() const { return _enableThread.load(std::memory_order_acquire); }
    // The network thread's per-pass function, given the whole milliseconds since the previous pass.
    void AddThreadHandleFunc(std::function<void(float)> func);
    // Told the code of each lost connection (a failed send's socket error, 0, or 1 from the receive side),
    // on the thread that saw it.
    void OnSocketDisconnect(std::function<void(std::int32_t)> callback);

    void ReflushSendQueue();
    void SkipMessageLoop(std::int32_t count);
    std::int32_t GetSkipCount() const { return _msgLoopSkipCount.load(std::memory_order_acquire); }
    std::int32_t GetSocketErrorCode() const;
    // The socket client; none before Initialize.
    std::shared_ptr<SocketClient> Client() const;

    // The server's address, set by the login flow before a connect.
    std::string IP = LinkSettings::kDefaultIP;
    std::int32_t Port = LinkSettings::kDefaultPort;
    std::string ServerID = LinkSettings::kDefaultServerID;

protected:
    // The fixed-step pump (Singleton::FixedUpdate): ages the entry pool, then, while the socket is
    // connected and no pump is to be skipped, runs every queued handler or hands battle messages on.
    void OnFixedUpdate(float fixedDeltaTime) override;
    void OnInitialize() override { Initialize(); }
    void OnUninitialize() override { Uninitialize(); }

private:
    std::unique_ptr<ByteBuffer> Frame(const Message& message, std::int32_t counter, const LinkSettings& settings) const;
    void threadFunc();
    void RunInThreadEntry(SocketClient& client);
    void StopAndJoinThread();

    mutable std::mutex lockSendBuffer;
    std::int32_t msgSendCounter = 0;
    std::shared_ptr<SendQueue> sendQueue_;
    LinkSettings settings_;

    mutable std::mutex clientLock_;  // the client pointer, the catalogue and the callbacks
    std::shared_ptr<SocketClient> _sockeClient;
    const MessageCatalogue* catalogue_ = nullptr;
    std::function<void(float)> OnUpdateFunc;
    std::function<void(std::int32_t)> _onDisconnnect;

    std::atomic<std::int32_t> _msgLoopSkipCount{0};
    std::mutex threadLock_;  // StartThread, StopThread and the joins
    std::thread _thread;
    std::atomic<bool> _enableThread{false};
};

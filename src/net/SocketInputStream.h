#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/SyncQueue.h"
#include "net/FrameCutter.h"
#include "net/LinkSettings.h"
#include "net/MessageCatalogue.h"
#include "net/MessageData.h"
#include "net/MessagePool.h"
#include "net/SocketInstance.h"

// The receive side of one main-link connection: its receive thread reads the socket, cuts the bytes into
// frames and queues one entry per message on the queue of the thread that must run it (in-thread ids on
// the network thread's queue, the rest on the normal queue for the main thread's pump).
//
// The thread starts with the stream and idles until receiving is turned on. A peer's end of stream, a
// hang-up, a read error or a frame over the size limit turns receiving off and reports the loss once
// through the callback given at construction (code 1). CleanUp (and the destructor) stop and join the
// thread, so nothing it uses is freed under it.
class SocketInputStream {
public:
    using DisconnectCallback = std::function<void(std::int32_t code)>;

    static constexpr std::uint32_t kDefaultBufferLen = 262144;

    SocketInputStream(std::shared_ptr<SocketInstance> socket, std::uint32_t BufferLen,
                      const MessageCatalogue& catalogue, LinkSettings settings, DisconnectCallback onDisconnect);
    ~SocketInputStream();
    SocketInputStream(const SocketInputStream&) = delete;
    SocketInputStream& operator=(const SocketInputStream&) = delete;

    // Receiving off, the thread stopped and joined, the socket closed, the normal and in-thread queues
    // emptied, the receive array zeroed. Idempotent; not callable from the receive thread itself.
    void CleanUp();
    void EnableReceive(bool enable) { _enableReceive.store(enable, std::memory_order_release); }
    bool IsReceiving() const { return _enableReceive.load(std::memory_order_acquire); }

    // Each none when its queue is empty.
    std::shared_ptr<MessageData> PopNormalMessageBuffer();
    std::shared_ptr<MessageData> PopHighPriorityMsgBuffer();
    std::shared_ptr<MessageData> PopInThreadMessageBuffer();
    std::int32_t ReceiveNormalMsgBufferCount() const { return msgDataNormalList.Count(); }

    // The ids whose handlers run on the network thread, and those taken before the normal queue. Adding
    // an id already listed does nothing.
    static void SetThreadHandelMsgID(std::int32_t id);
    static void SetHighPriorityMsgID(std::int32_t id);
    static bool IsThreadHandelMsgID(std::int32_t id);
    static bool IsHighPriorityMsgID(std::int32_t id);
    static void ResetStatics();

    void clearDataList();
    void ClearBufferTemp();

private:
    void threadFunc();
    void receive();
    void ReceiveCallBack(std::size_t nRecvSize);
    void pushMsg(std::shared_ptr<MessageData> entry);
    // A read or wait that failed: the link is lost, unless our own close ended it.
    void LoseLink();
    // Reports the loss once per connection (code 1), whichever side saw it first.
    void ReportLoss();

    std::shared_ptr<SocketInstance> _pSocket;
    DisconnectCallback OnSocketDisconnect;
    std::atomic<bool> _enableReceive{false};
    std::atomic<bool> _recvFlag{false};
    std::atomic<bool> _runThread{true};
    const std::uint32_t _bufferLen;
    std::vector<std::uint8_t> _bufferReving;
    MessagePool msgPool;
    FrameCutter cutter_;
    SyncQueue<std::shared_ptr<MessageData>> msgDataNormalList;
    SyncQueue<std::shared_ptr<MessageData>> msgDataHighPriorityList;
    SyncQueue<std::shared_ptr<MessageData>> msgDataHandleInThreadList;
    // Last, so it starts after everything it uses is made.
    std::thread _recvThread;
};

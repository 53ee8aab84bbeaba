/*
 * Polls one socket from a thread of its own and hands the results to other threads through queues.
 * Bytes go from threadFunc to receive, then through the cutter, which calls back into pushMsg to
 * choose a queue; the Pop methods are the consumers' end. Failed reads and refused frames meet in
 * ReportLoss, which runs on the receive thread. The id lists that steer pushMsg are shared by all
 * streams and consulted when a message is queued, so listing an id later does not move entries
 * already waiting.
 */
#include "net/SocketInputStream.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <mutex>
#include <string>

#include "foundation/FLogger.h"
#include "foundation/ThreadJoin.h"
#include "net/NetStatics.h"
#include "net/SocketAPI.h"

namespace {

// Nothing reads this constant; it exists so that its initialiser calls RegisterNetStatics during
// static initialisation.
[[maybe_unused]] const bool kSocketInputStreamRegistered = RegisterNetStatics();

struct IdLists {
    std::mutex lock;
    std::vector<std::int32_t> inThread;
    std::vector<std::int32_t> highPriority;
};

// Built on first use, so the lists are ready even for a caller that runs during static
// initialisation.
IdLists& Lists() {
    static IdLists lists;
    return lists;
}

// One mutex guards both lists. Callers pass a reference to a list without holding it, as the lock
// is taken here and std::mutex cannot be locked twice by one thread.
void AddId(std::vector<std::int32_t>& list, std::int32_t id) {
    std::lock_guard lock(Lists().lock);
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

bool HasId(const std::vector<std::int32_t>& list, std::int32_t id) {
    std::lock_guard lock(Lists().lock);
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::shared_ptr<MessageData> PopOrNone(SyncQueue<std::shared_ptr<MessageData>>& queue) {
    return queue.TryDequeue().value_or(nullptr);
}

}  // namespace

SocketInputStream::SocketInputStream(std::shared_ptr<SocketInstance> socket, std::uint32_t BufferLen,
                                     const MessageCatalogue& catalogue, LinkSettings settings,
                                     DisconnectCallback onDisconnect)
    : _pSocket(std::move(socket)),
      OnSocketDisconnect(std::move(onDisconnect)),
      _bufferLen(BufferLen),
      _bufferReving(BufferLen),
      msgPool(catalogue),
      cutter_(
          msgPool, [this](std::shared_ptr<MessageData> entry) { pushMsg(std::move(entry)); },
          [this](const ProtocolError&) {
              // The stream cannot be read on past a frame it refuses: the link is closed.
              if (_pSocket) _pSocket->close();
              // Calls ReportLoss and not LoseLink: the socket was closed just above, and LoseLink
              // stays silent on a closed socket.
              ReportLoss();
          },
          settings) {
    _recvThread = std::thread([this] {
        SocketAPI::NameThisThread("net-recv");
        threadFunc();
    });
}

SocketInputStream::~SocketInputStream() { CleanUp(); }

void SocketInputStream::CleanUp() {
    _enableReceive.store(false, std::memory_order_release);
    _runThread.store(false, std::memory_order_release);
    // The join comes before the socket is closed and the buffer zeroed, because the receive thread
    // uses both. On the receive thread itself no join is possible, so the call ends here with both
    // flags off but the socket still open and the queues untouched.
    if (!JoinUnlessCurrent(_recvThread)) {
        FLogger::LogError("SocketInputStream::CleanUp called from its own receive thread");
        return;
    }
    if (_pSocket) _pSocket->close();
    clearDataList();
    ClearBufferTemp();
}

// Serves high-priority entries first, so a normal message waits until that queue is found empty.
std::shared_ptr<MessageData> SocketInputStream::PopNormalMessageBuffer() {
    if (auto high = PopOrNone(msgDataHighPriorityList)) return high;
    return PopOrNone(msgDataNormalList);
}

std::shared_ptr<MessageData> SocketInputStream::PopHighPriorityMsgBuffer() { return PopOrNone(msgDataHighPriorityList); }

std::shared_ptr<MessageData> SocketInputStream::PopInThreadMessageBuffer() {
    return PopOrNone(msgDataHandleInThreadList);
}

void SocketInputStream::SetThreadHandelMsgID(std::int32_t id) { AddId(Lists().inThread, id); }
void SocketInputStream::SetHighPriorityMsgID(std::int32_t id) { AddId(Lists().highPriority, id); }
bool SocketInputStream::IsThreadHandelMsgID(std::int32_t id) { return HasId(Lists().inThread, id); }
bool SocketInputStream::IsHighPriorityMsgID(std::int32_t id) { return HasId(Lists().highPriority, id); }

void SocketInputStream::ResetStatics() {
    std::lock_guard lock(Lists().lock);
    Lists().inThread.clear();
    Lists().highPriority.clear();
}

void SocketInputStream::clearDataList() {
    msgDataNormalList.Clear();
    msgDataHandleInThreadList.Clear();
}

void SocketInputStream::ClearBufferTemp() { std::fill(_bufferReving.begin(), _bufferReving.end(), std::uint8_t{0}); }

void SocketInputStream::threadFunc() {
    while (_runThread.load(std::memory_order_acquire)) {
        try {
            if (_enableReceive.load(std::memory_order_acquire)) {
                _recvFlag.store(true, std::memory_order_release);
                receive();  // waits up to 1 ms for bytes
                _recvFlag.store(false, std::memory_order_release);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        } catch (const std::exception& e) {
            // The exception skipped the store after receive(), so the flag is lowered here. The
            // loop then goes on: an exception alone neither ends the thread nor turns receiving
            // off.
            _recvFlag.store(false, std::memory_order_release);
            FLogger::LogError(std::string("receive thread: ") + e.what());
        } catch (...) {
            _recvFlag.store(false, std::memory_order_release);
            FLogger::LogError("receive thread: unknown error");
        }
    }
}

void SocketInputStream::receive() {
    const int fd = _pSocket ? _pSocket->Descriptor() : -1;
    if (fd < 0 || _pSocket->IsClosed()) {
        // Without this pause the loop would spin at full speed while there is no open descriptor
        // to wait on.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    // The short wait also bounds how long CleanUp's join can be held up on an idle link, since
    // _runThread is only checked between calls.
    const int ready = SocketAPI::WaitReadable(fd, 1);
    if (ready == 0) return;
    if (ready < 0) {
        LoseLink();
        return;
    }
    int error = 0;
    const std::int64_t n = SocketAPI::Recv(fd, _bufferReving.data(), _bufferLen, error);
    // Readiness was reported but no bytes could be had; that is no loss, and the next pass waits
    // again.
    if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK)) return;
    if (n <= 0) {
        // The peer closed the link, hung up or the read failed.
        LoseLink();
        return;
    }
    ReceiveCallBack(static_cast<std::size_t>(n));
}

void SocketInputStream::ReceiveCallBack(std::size_t nRecvSize) {
    // The span views the receive array, which the next read overwrites from its start, so the tail
    // of an unfinished frame has to be kept by the cutter.
    cutter_.Append(std::span<const std::uint8_t>(_bufferReving.data(), nRecvSize));
}

void SocketInputStream::pushMsg(std::shared_ptr<MessageData> entry) {
    // The in-thread list is asked first, so an id on both lists goes to the network thread's
    // queue.
    if (IsThreadHandelMsgID(entry->ID)) {
        msgDataHandleInThreadList.Enqueue(std::move(entry));
    } else if (IsHighPriorityMsgID(entry->ID)) {
        msgDataHighPriorityList.Enqueue(std::move(entry));
    } else {
        msgDataNormalList.Enqueue(std::move(entry));
    }
}

void SocketInputStream::LoseLink() {
    _enableReceive.store(false, std::memory_order_release);
    // A read ended by the client's own close (which marks the socket closed before it shuts it down) is no
    // loss of the link: reported, it would start a reconnect on top of the close's own connect or sign-in.
    if (_pSocket && _pSocket->IsClosed()) return;
    ReportLoss();
}

void SocketInputStream::ReportLoss() {
    _enableReceive.store(false, std::memory_order_release);
    if (_pSocket) _pSocket->MarkLost();
    // Only the first claim on this socket goes on to the callback. With no socket there is nothing
    // to claim, and the callback runs each time.
    if (_pSocket && !_pSocket->ClaimLossReport()) return;
    if (OnSocketDisconnect) OnSocketDisconnect(1);
}

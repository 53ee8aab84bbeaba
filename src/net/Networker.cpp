/*
 * Frames and numbers requests for a send queue, and dispatches received entries either on the
 * network thread or from the fixed-step pump. Initialize has to come before Connect, because it
 * creates the client that also serves as the send queue; StartThread is then needed for queued
 * frames to be written. Three mutexes divide the state: one for queue, counter and settings, one
 * for client, catalogue and callbacks, one for starting and joining the thread. Pointers and
 * callbacks are mostly copied under their lock and used after it is released, so slow calls do not
 * hold up other threads.
 */
#include "net/Networker.h"

#include <chrono>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/Time.h"
#include "foundation/FLogger.h"
#include "foundation/ThreadJoin.h"
#include "foundation/GuardedSlot.h"
#include "net/hooks/BattleQueueHook.h"
#include "net/SocketAPI.h"
#include "net/LoggedRun.h"
#include "net/SocketClient.h"

namespace {

// The monotonic clock in whole milliseconds; safe off the main thread.
std::int64_t MonotonicMs() {
    // The small addition keeps a product that lands just under a whole number from losing a
    // millisecond: 4.9999999999 becomes 5, not 4.
    return static_cast<std::int64_t>(std::floor(engine::Time::RealSinceStartupPrecise() * 1000.0 + 1e-6));
}

// With the header's constants, 105101, 105109 and 106100 run at once, while 105102 and 106099, the
// two ends of the range, go to the battle queue.
bool RunsAtOnce(std::int32_t id) {
    return id == Networker::kBattleRunAtOnce || id < Networker::kBattleFirst || id > Networker::kBattleLast;
}

// Runs a handler's step; a failure is one error line under the message id, and the pump goes on.
template <class Step>
void RunHandlerLogged(std::int32_t id, const Step& step) {
    try {
        step();
    } catch (const std::exception& e) {
        FLogger::LogErrorFormat("Handler failed  MessageID = {0}  {1}", {engine::Boxed(id), engine::Boxed(std::string(e.what()))});
    } catch (...) {
        FLogger::LogErrorFormat("Handler failed  MessageID = {0}  unknown error", {engine::Boxed(id)});
    }
}

}  // namespace

Networker::~Networker() {
    // The network thread is joined here, before any member it uses is destroyed.
    Uninitialize();
    std::shared_ptr<SocketClient> client;
    {
        std::lock_guard lock(clientLock_);
        // Moving the pointer to a local drops this reference after clientLock_ is released.
        // sendQueue_ may still hold the same client until the members are destroyed.
        client.swap(_sockeClient);
    }
}

void Networker::SetCatalogue(const MessageCatalogue& catalogue) {
    std::shared_ptr<SocketClient> client;
    {
        std::lock_guard lock(clientLock_);
        catalogue_ = &catalogue;
        client = _sockeClient;
    }
    if (client) client->SetCatalogue(&catalogue);
}

const MessageCatalogue& Networker::Catalogue() const {
    std::lock_guard lock(clientLock_);
    return catalogue_ ? *catalogue_ : MessageCatalogue::Instance();
}

std::shared_ptr<SocketClient> Networker::Client() const {
    std::lock_guard lock(clientLock_);
    return _sockeClient;
}

void Networker::Initialize() {
    _msgLoopSkipCount.store(0, std::memory_order_release);
    std::shared_ptr<SocketClient> old = Client();
    if (old) old->Close(false);
    // The old network thread has to end before a new client is published, so no pass spans both
    // clients. Initialize leaves the thread off; StartThread has to be called again.
    StopAndJoinThread();
    auto client = std::make_shared<SocketClient>();
    client->Initialize();
    client->SetLinkSettings(Settings());
    {
        std::lock_guard lock(clientLock_);
        // The catalogue and the loss callback are set before _sockeClient is assigned, so another
        // thread that calls Client() gets a client with both in place.
        client->SetCatalogue(catalogue_);
        // Capturing this instead of the handler means that a handler registered after Initialize
        // is the one told of a loss.
        client->OnSocketDisconnect([this](std::int32_t code) { CallOutsideLock(clientLock_, _onDisconnnect, code); });
        _sockeClient = client;
    }
    // The same object now receives the frames posted by SendMessage and writes them when
    // threadFunc calls HandleMsgSendQueue.
    SetSendQueue(client);
    client->SetThreadHandelMsgID(kHeartResponseId);
}

void Networker::Uninitialize() {
    if (auto client = Client()) client->Close(false);  // releases a send blocked on the socket first
    StopAndJoinThread();
}

bool Networker::FlushSendQueue() {
    const std::shared_ptr<SocketClient> client = Client();
    if (!client) return true;
    const double bound = Settings().QuitFlushSeconds();
    // Rounding up keeps a tiny positive bound from becoming no wait at all: 0.0004 s gives 1 ms,
    // and 0.5 s gives 500 ms.
    const std::int64_t deadline = MonotonicMs() + static_cast<std::int64_t>(std::ceil(bound * 1000.0));
    // The network thread writes the queue every millisecond; without it (or a socket) nothing would.
    while (client->SendQueueCount() > 0) {
        // This is tested only while something is queued, so an empty queue counts as flushed even
        // with no connection or thread.
        if (!client->IsConnected() || !ThreadRunning() || MonotonicMs() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Networker::Connect(ConnectCallback requestCallback) {
    // Skips left over from an earlier connection would otherwise swallow the first pumps of the
    // new one.
    _msgLoopSkipCount.store(0, std::memory_order_release);
    std::shared_ptr<SocketClient> client = Client();
    if (!client) {
        FLogger::LogError("Networker::Connect before Initialize");
        if (requestCallback) requestCallback(false, "the link is not initialised");
        return;
    }
    client->SetLinkSettings(Settings());
    // The callback is handed to the client itself, so a strong pointer inside it could keep the
    // client alive for as long as the callback is stored.
    std::weak_ptr<SocketClient> weak = client;
    client->Connect(
        [this, weak, callback = std::move(requestCallback)](bool connected, const std::string& error) {
            // The counter is reset before the caller's callback runs, so a request sent from that
            // callback is framed with counter 0. A failed connect leaves the counter as it was.
            if (connected) ReInitSocketCounter();
            if (auto c = weak.lock()) c->EnableReceive(connected);
            if (callback) callback(connected, error);
        },
        IP, Port);
}

void Networker::Disconnect(bool notify) {
    if (auto client = Client()) client->Close(notify);
}

bool Networker::IsConnected() const {
    auto client = Client();
    return client && client->IsConnected();
}

void Networker::StartThread() {
    std::lock_guard lock(threadLock_);
    if (_enableThread.load(std::memory_order_acquire)) return;
    // A thread told to stop by StopThread may still be finishing its pass.
    if (_thread.joinable()) _thread.join();
    // The flag is set before the thread exists because threadFunc tests it on entry and would
    // return at once if it were still false.
    _enableThread.store(true, std::memory_order_release);
    _thread = std::thread([this] {
        SocketAPI::NameThisThread("net");
        threadFunc();
    });
}

// Clears the flag without waiting, so the per-pass function can call it from the network thread
// itself.
void Networker::StopThread() { _enableThread.store(false, std::memory_order_release); }

void Networker::StopAndJoinThread() {
    // The lock is held through the join, so a concurrent StartThread waits until the join returns.
    std::lock_guard lock(threadLock_);
    _enableThread.store(false, std::memory_order_release);
    if (!JoinUnlessCurrent(_thread)) FLogger::LogError("Networker: the network thread cannot join itself");
}

void Networker::AddThreadHandleFunc(std::function<void(float)> func) {
    std::lock_guard lock(clientLock_);
    OnUpdateFunc = std::move(func);
}

void Networker::OnSocketDisconnect(std::function<void(std::int32_t)> callback) {
    std::lock_guard lock(clientLock_);
    _onDisconnnect = std::move(callback);
}

void Networker::ReflushSendQueue() {
    auto client = Client();
    if (client && client->HasSocket()) client->ReflushSendQueue();
}

// Counts add up: calls with 2 and 3 skip five pumps. Pumps that return early for want of a
// connection do not use any up.
void Networker::SkipMessageLoop(std::int32_t count) { _msgLoopSkipCount.fetch_add(count, std::memory_order_acq_rel); }

std::int32_t Networker::GetSocketErrorCode() const {
    auto client = Client();
    return client ? client->GetSocketErrorCode() : 0;
}

void Networker::threadFunc() {
    // Each pass is given the time since the previous one, so no time between passes is lost.
    std::int64_t last = MonotonicMs();
    while (_enableThread.load(std::memory_order_acquire)) {
        // The shared pointer is held for the whole pass, so the client cannot be destroyed while
        // the pass uses it.
        std::shared_ptr<SocketClient> client = Client();
        if (!client) break;
        netdetail::RunLogged("network thread: ", "network thread: unknown error", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunInThreadEntry(*client);
            if (client->HasSocket()) client->HandleMsgSendQueue(0.0f);
            const std::int64_t now = MonotonicMs();
            const std::int64_t elapsed = now - last;
            // Updated before the callback runs, so the time the callback takes counts towards the
            // next pass. With last at 103 and now at 105, the callback gets 2.
            last = now;
            std::function<void(float)> update;
            {
                std::lock_guard lock(clientLock_);
                // Called from a copy outside the lock, so the function may itself call Client() or
                // AddThreadHandleFunc, which take the same mutex.
                update = OnUpdateFunc;
            }
            if (update) update(static_cast<float>(elapsed));
        });
    }
}

// Handles at most one entry per pass. If Action() throws, the exception leaves the step before
// Handled() is reached.
void Networker::RunInThreadEntry(SocketClient& client) {
    std::shared_ptr<MessageData> entry = client.PopMessageBufferHandelInThread();
    if (!entry || !entry->handler) return;
    RunHandlerLogged(entry->ID, [&] {
        entry->handler->Action();
        entry->Handled();
    });
}

void Networker::OnFixedUpdate(float fixedDeltaTime) {
    // The pool is aged before the connection checks, so this goes on while the link is down or
    // pumps are being skipped.
    MessageData::Update(fixedDeltaTime);
    std::shared_ptr<SocketClient> client = Client();
    if (!client || !client->HasSocket() || !client->IsConnected()) return;
    // A skipped pump leaves its entries queued; they run in the first pump after the count reaches
    // 0.
    if (_msgLoopSkipCount.load(std::memory_order_acquire) > 0) {
        _msgLoopSkipCount.fetch_sub(1, std::memory_order_acq_rel);
        return;
    }
    do {
        std::shared_ptr<MessageData> entry = client->PopNormalMessageBuffer();
        // In a do-while loop, continue jumps to the condition, so an empty pop ends the loop once
        // the queue count is 0. Entries that arrive while handlers run are taken in the same pump.
        if (!entry || !entry->handler) continue;
        const std::int32_t id = entry->ID;
        RunHandlerLogged(id, [&] {
            // Both ids are read before the dispatch, because the handler may be moved away or
            // reset by the time the second log line needs them.
            const std::int32_t messageId = entry->handler->message() ? entry->handler->message()->GetId() : 0;
            FLogger::LogFormat("取出消息 ： {0}  ==   {1}", {engine::Boxed(id), engine::Boxed(messageId)});
            if (RunsAtOnce(id)) {
                entry->handler->Action();
            } else if (auto battle = Hook<BattleQueueHook>::Get()) {
                // The battle system owns the handler from here and runs it in the battle's order.
                battle->Append(std::move(entry->handler));
            } else {
                // Running it now would put it before the battle messages it belongs after.
                FLogger::LogErrorFormat("Battle message dropped  MessageID = {0}  " + HookSlot<BattleQueueHook>::EmptyLine(),
                                        {engine::Boxed(id)});
                entry->handler.reset();
            }
            FLogger::LogFormat("处理消息 ： {0}  ==   {1}", {engine::Boxed(id), engine::Boxed(messageId)});
            entry->Handled();
        });
    } while (client->ReceiveNormalMsgBufferCount() > 0);
}

void Networker::SetSendQueue(std::shared_ptr<SendQueue> queue) {
    std::lock_guard lock(lockSendBuffer);
    sendQueue_ = std::move(queue);
}

void Networker::SetLinkSettings(const LinkSettings& settings) {
    std::lock_guard lock(lockSendBuffer);
    settings_ = settings;
}

LinkSettings Networker::Settings() const {
    std::lock_guard lock(lockSendBuffer);
    return settings_;
}

std::unique_ptr<ByteBuffer> Networker::Frame(const Message& message, std::int32_t counter,
                                             const LinkSettings& settings) const {
    auto buf = std::make_unique<ByteBuffer>(1024);
    // Reserves the 16 header bytes, since the total length is known only after the fields are
    // written. The first three words are overwritten below and the fourth stays 0.
    for (int i = 0; i < 4; ++i) buf->PutInt(0);
    message.WriteBuff(*buf);
    const std::int32_t total = buf->Position();
    buf->Flip();
    // The length word leaves out its own four bytes, and the check word is computed from it, not
    // from the total. A request without fields has a total of 16 and a length word of 12.
    const auto lengthWord = static_cast<std::uint32_t>(total - 4);
    buf->PutInt(static_cast<std::int32_t>(lengthWord));
    buf->PutInt(static_cast<std::int32_t>(settings.CheckWord(lengthWord, static_cast<std::uint32_t>(counter))));
    buf->PutInt(message.GetId());
    // Moves back to the start so that Unread() yields the header as well as the fields.
    buf->Rewind();
    // A total of 268435455 is refused and 268435454 passes. The check comes after the frame has
    // been built in full.
    if (total >= MAX_BUFFER_LENGTH) return nullptr;
    return buf;
}

std::unique_ptr<ByteBuffer> Networker::ObjToBuffer(const Message* aSendMsgObj) {
    if (!aSendMsgObj) return nullptr;
    std::lock_guard lock(lockSendBuffer);
    return Frame(*aSendMsgObj, msgSendCounter, settings_);
}

bool Networker::SendMessage(const Message* msgObj, std::int32_t msgID) {
    FLogger::Log(std::string("111发送消息ID：") + std::to_string(msgID));
    auto refuse = [msgID](const std::string& reason) {
        FLogger::LogErrorFormat("Request not sent  MessageID = {0}  {1}", {engine::Boxed(msgID), engine::Boxed(reason)});
        return false;
    };
    if (!msgObj) return refuse("the message is none");
    std::lock_guard lock(lockSendBuffer);
    if (!sendQueue_) return refuse("no send queue is set");
    std::unique_ptr<ByteBuffer> frame;
    try {
        frame = Frame(*msgObj, msgSendCounter, settings_);
    } catch (const std::exception& e) {
        return refuse(msgObj->ClassName() + ": " + e.what());
    }
    if (!frame) return refuse(msgObj->ClassName() + ": the frame is longer than MAX_BUFFER_LENGTH");
    const auto bytes = frame->Unread();
    try {
        // Post runs with lockSendBuffer held, so a queue's Post must not call back into
        // SendMessage, Settings or any other method that takes this lock.
        sendQueue_->Post(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        return refuse(std::string("the send queue refused the frame: ") + e.what());
    }
    // Counted only after Post returns, so a refused request leaves no gap in the sequence. The
    // unsigned addition avoids signed overflow: 2147483647 is followed by -2147483648.
    msgSendCounter = static_cast<std::int32_t>(static_cast<std::uint32_t>(msgSendCounter) + 1u);
    return true;
}

void Networker::ReInitSocketCounter() {
    std::lock_guard lock(lockSendBuffer);
    msgSendCounter = 0;
}

std::int32_t Networker::SendCounter() const {
    std::lock_guard lock(lockSendBuffer);
    return msgSendCounter;
}

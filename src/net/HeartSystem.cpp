/*
 * Keeps a heartbeat cycle going between network passes and server responses. A response restarts
 * the server clock and a countdown; Update advances the clock, sends one request when the
 * countdown ends, then watches for silence. Until the next response the shown ping grows with each
 * pass. Nothing runs in Update while `enable` is false, which a response sets.
 */
#include "net/HeartSystem.h"

#include <chrono>
#include <memory>

#include "engine/runtime/WallClock.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "foundation/TimeUtils.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"

HeartSystem::HeartSystem(Networker* networker) : networker_(networker ? networker : &Networker::Instance()) {
    // Without this start value, a heartbeat enabled before any request would measure its silence
    // from 0 and report a loss at once.
    sendTime.store(LocalNowMs());
    receiveTime.store(LocalNowMs());
    // Made here, on the main thread, so the network thread's broadcast only reads it.
    EventManager::Instance();
    SetServerTimeSource([this] { return ServerTime(); });
}

// The registered source captures `this`, so it must go before the object does.
HeartSystem::~HeartSystem() { SetServerTimeSource(nullptr); }

std::int64_t HeartSystem::LocalNowMs() {
    const auto utc = engine::WallClock::UtcNow();
    const auto local = utc + engine::WallClock::Zone().OffsetAt(utc);
    return std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
}

std::int32_t HeartSystem::ServerTime() const {
    return static_cast<std::int32_t>(serverTimeMs_.load(std::memory_order_acquire) / 1000);
}

void HeartSystem::OnHearMsgReceive(std::int32_t serverTimeSeconds) {
    std::lock_guard lock(lockObj);
    startTick.store(TimeUtils::GetSystemTicksMS(), std::memory_order_release);
    enableTimeDown.store(true, std::memory_order_release);
    enable.store(true, std::memory_order_release);
    serverTimeMs_.store(static_cast<std::int64_t>(serverTimeSeconds) * 1000, std::memory_order_release);
    const std::int64_t now = LocalNowMs();
    receiveTime.store(now, std::memory_order_release);
    // With no request counted since the last reset there is nothing to measure, so the ping is 0.
    // A request at 5000 answered at 5250 gives 250.
    const std::int64_t ping = counter.load(std::memory_order_acquire) != 0 ? now - sendTime.load() : 0;
    NetPingValue_.store(static_cast<std::int32_t>(ping), std::memory_order_release);
}

void HeartSystem::Update(float delta) {
    if (!enable.load(std::memory_order_acquire)) return;
    // Drops the fraction: a 16.7 ms pass adds 16.
    const auto step = static_cast<std::int64_t>(delta);
    serverTimeMs_.fetch_add(step, std::memory_order_acq_rel);
    if (enableTimeDown.load(std::memory_order_acquire)) {
        std::lock_guard lock(lockObj);
        // The tick has 31 bits; the masked difference stays right across its wrap.
        const auto elapsed = (static_cast<std::uint32_t>(TimeUtils::GetSystemTicksMS()) -
                              static_cast<std::uint32_t>(startTick.load(std::memory_order_acquire))) &
                             0x7FFFFFFFu;
        // Across the wrap, a start of 0x7FFFFFFF and a tick of 2 give 3.
        if (elapsed >= static_cast<std::uint32_t>(interval)) {
            enableTimeDown.store(false, std::memory_order_release);
            SendHeartMsgToCheckAccelerater();
        }
        // Still counting down: no request is outstanding, so neither ping nor silence is tracked.
        if (enableTimeDown.load(std::memory_order_acquire)) return;
    }
    NetPingValue_.fetch_add(static_cast<std::int32_t>(step), std::memory_order_acq_rel);
    if (static_cast<double>(LocalNowMs() - sendTime.load(std::memory_order_acquire)) >= testingTime) {
        if (isStartReconnect.load(std::memory_order_acquire)) {
            EventManager::Instance().Broadcast(UIEventDefine::UIHeartTesting);
        }
        // Later responses leave this false; only EnabelHeartMsg and Uninitialize set it again.
        isStartReconnect.store(false, std::memory_order_release);
    }
}

// Update calls this holding `lockObj`, which is not recursive, so it must not lock it.
void HeartSystem::SendHeartMsgToCheckAccelerater() {
    std::shared_ptr<Message> request = networker_->Catalogue().CreateRequest(kRequestId);
    if (!request) {
        FLogger::LogError("HeartSystem: the heartbeat request 100201 is not registered");
    } else {
        networker_->SendMessage(request.get(), request->GetId());
    }
    // Noted even when no request could be made, so the silence check still runs from here.
    sendTime.store(LocalNowMs(), std::memory_order_release);
    counter.fetch_add(1, std::memory_order_acq_rel);
}

// Re-arms the loss event for either value; the clock keeps its last time.
void HeartSystem::EnabelHeartMsg(bool value) {
    enable.store(value, std::memory_order_release);
    counter.store(0, std::memory_order_release);
    isStartReconnect.store(true, std::memory_order_release);
}

void HeartSystem::Uninitialize() {
    enable.store(false, std::memory_order_release);
    counter.store(0, std::memory_order_release);
    isStartReconnect.store(true, std::memory_order_release);
}

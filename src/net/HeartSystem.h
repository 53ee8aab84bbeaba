#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

class Networker;

// The main link's heartbeat: each heartbeat response (100101) carries the server's time in seconds; 10 s
// after a response a heartbeat request (100201) goes out, and when none comes back within 20 s of a
// request the UI event UIHeartTesting is broadcast, once until re-armed. It keeps the game's server clock
// (the last response's time, advanced by the network thread's passes) and the round trip.
//
// Update and OnHearMsgReceive run on the network thread under the heartbeat lock (which is taken before
// the send locks); the main thread reads the clock and flips the flags, so all shared state is atomic.
class HeartSystem {
public:
    static constexpr float interval = 10000.0f;
    static constexpr std::int32_t kRequestId = 100201;

    // Sends through `networker`, Networker::Instance() when none. Registers itself as the foundation's
    // server-clock source.
    explicit HeartSystem(Networker* networker = nullptr);
    ~HeartSystem();
    HeartSystem(const HeartSystem&) = delete;
    HeartSystem& operator=(const HeartSystem&) = delete;

    // One pass of the network thread, `delta` its milliseconds.
    void Update(float delta);
    // A heartbeat response with the server's time in seconds.
    void OnHearMsgReceive(std::int32_t serverTimeSeconds);
    // Sends one heartbeat request (made from the link's catalogue by id) and notes the time.
    void SendHeartMsgToCheckAccelerater();
    void EnabelHeartMsg(bool enable);
    void Uninitialize();

    // The server clock in whole seconds; 0 before the first response.
    std::int32_t ServerTime() const;
    float GetServerTime() const { return static_cast<float>(ServerTime()); }
    std::int64_t serverTimeMs() const { return serverTimeMs_.load(std::memory_order_acquire); }
    std::int32_t NetPingValue() const { return NetPingValue_.load(std::memory_order_acquire); }
    bool Enabled() const { return enable.load(std::memory_order_acquire); }
    std::int32_t Counter() const { return counter.load(std::memory_order_acquire); }

    float testingTime = 20000.0f;

private:
    // Local wall-clock time in milliseconds.
    static std::int64_t LocalNowMs();

    Networker* networker_;
    std::mutex lockObj;
    std::atomic<std::int32_t> startTick{0};
    std::atomic<bool> enable{false};
    std::atomic<bool> enableTimeDown{false};
    std::atomic<bool> isStartReconnect{true};
    std::atomic<std::int32_t> counter{0};
    std::atomic<std::int64_t> sendTime{0};
    std::atomic<std::int64_t> receiveTime{0};
    std::atomic<std::int64_t> serverTimeMs_{0};
    std::atomic<std::int32_t> NetPingValue_{0};
};

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/device/DeviceProfile.h"
#include "foundation/Callback.h"
#include "net/LinkSystems.h"

class Networker;

// Brings the main link back after a loss: the reconnect overlay, a 3 s wait, up to three connects in a
// row, then the SDK login again. When that fails, or the heartbeat reports the server silent, the
// cannot-connect dialog; its OK returns the whole game to the login state (ReLogin).
//
// A re-login that is lost, or left unanswered past the link's login-answer time-out, counts as a failed
// attempt of the same cycle: the cycle starts again (overlay, wait, connect) until the failed connects and
// failed re-logins together reach MaxReconnectCount, then the dialog. Nothing waits without a bound.
// The server's answer to the re-login ends the reconnect, wherever the player is.
//
// The loss reports (OnDisconnect, OnHeartSend) and the connect completion arrive on other threads and
// only write the atomic flags and counters; Update, the dialogs and ReLogin run on the main thread.
class ReconnectSystem : public LinkReconnect {
public:
    static constexpr std::int32_t MaxReconnectCount = 3;
    static constexpr std::int32_t STEP_CONNECT_RESULT = 1;
    static constexpr std::int32_t STEP_START = 2;
    static constexpr std::int64_t kWaitMs = 3000;
    static constexpr const char* kTitleKey = "brul_提示";
    static constexpr const char* kCannotConnectKey = "brul_无法连接网络";
    static constexpr std::int32_t kConnectBeginSendMsg = 311;

    // Connects and sends through `networker`, Networker::Instance() when none.
    explicit ReconnectSystem(Networker* networker = nullptr);
    ~ReconnectSystem() override;

    // Takes the link's loss reports and the heartbeat's lost-link event.
    void Initialize();
    void OnDisconnect(std::int32_t code);
    void OnHeartSend();
    // The per-frame step.
    void Update();
    void Reconnect();
    void StartReconnect(const std::string& tip) override;
    void SendLoginMsgWithSDK();
    void ReLogin();
    void ResetStatus() override;
    // True while the device's reachability is what it was at the last check; otherwise the dialog.
    bool NetWorkerTesting();
    bool ReconnectSocketResult() const { return _connectSocketResult.load(std::memory_order_acquire); }
    void ReconnectEnd(bool) {}

    bool IsReconnectLoging() const override { return IsReconnectLoging_.load(std::memory_order_acquire); }
    void IsReconnectLoging(bool value) override { IsReconnectLoging_.store(value, std::memory_order_release); }
    bool IsDisplacement() const override { return IsDisplacement_.load(std::memory_order_acquire); }
    void IsDisplacement(bool value) override { IsDisplacement_.store(value, std::memory_order_release); }

    std::int32_t ReconnectCount() const { return _reconnectCount.load(std::memory_order_acquire); }
    std::int32_t NeedReconnect() const { return _needReconnect.load(std::memory_order_acquire); }
    bool IsReconnecting() const { return _isReconnecting.load(std::memory_order_acquire); }
    // True from the moment a socket connect of the reconnect is started until its result comes back.
    bool ConnectInFlight() const { return connectInFlight_.load(std::memory_order_acquire); }
    // Re-logins of the current reconnect that were lost or went unanswered.
    std::int32_t FailedLogins() const { return failedLogins_.load(std::memory_order_acquire); }
    // From a loss until the reconnect ends or gives up with the cannot-connect dialog: every step between
    // (the overlay's wait, the connects, the re-logins) is bounded. Main thread.
    bool UnderWay() const { return IsReconnecting() && !gaveUp_; }

private:
    // The monotonic clock in whole milliseconds, 64 bits.
    static std::int64_t MonotonicMs();
    void ShowCannotConnect();
    // The re-login under way came to nothing: counts it, then starts the cycle again or gives up.
    void ReloginFailed(const std::string& reason);
    // The server answered the re-login under way (its wait ended with the answer).
    bool ReloginAnswered() const;
    // The answered re-login ends the reconnect: back to idle, so a later loss starts a reconnect of its
    // own instead of counting as a failed re-login of this one.
    void ReconnectDone();
    std::string ServerText() const;

    Networker* networker_;
    std::atomic<bool> IsDisplacement_{false};
    std::atomic<bool> IsReconnectLoging_{false};
    std::atomic<std::int32_t> _reconnectCount{0};
    std::atomic<std::int32_t> _needReconnect{0};
    // When the overlay of the current attempt was shown (none: not yet), and whether the next start
    // retries at once; kept apart so that no clock reading is mistaken for a marker.
    std::optional<std::int64_t> tipsShownAt_;
    bool retryAtOnce_ = false;
    // The reconnect showed the cannot-connect dialog; main thread.
    bool gaveUp_ = false;
    std::atomic<bool> _connectSocketResult{false};
    std::atomic<bool> _isReconnecting{false};
    std::atomic<bool> connectInFlight_{false};
    std::atomic<std::int32_t> faultCount{0};
    std::atomic<bool> isStartHeart{false};
    // Set by a loss report that arrives after the socket came back; taken up by Update.
    std::atomic<bool> lossDuringLogin_{false};
    std::atomic<std::int32_t> failedLogins_{0};
    // The bounded wait for the re-login answer (main thread); 0 when none.
    std::uint64_t reloginWait_ = 0;
    engine::NetworkReachability curNetworkReachability;
    Callback<> heartHandler_;
};

/*
 * Turns a lost connection into connect and re-login attempts, advanced by Update. OnDisconnect
 * arms the start step; Update shows the overlay, waits and calls Reconnect, whose callback
 * publishes the result step for a later Update. A good connect leads to the login request and a
 * timed wait for its answer, which ends the cycle. Failures start another attempt until failed
 * connects and failed re-logins together reach MaxReconnectCount; then a message box leads to a
 * full ReLogin. State shared with the connect and network threads is atomic, while the overlay
 * time, retry flag and wait ticket are plain members that belong to Update's thread.
 */
#include "net/ReconnectSystem.h"

#include <cmath>
#include <memory>

#include "engine/console/Console.h"
#include "engine/device/Device.h"
#include "engine/runtime/Time.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/GameEventType.h"
#include "foundation/KyrEventDispatch.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/GameStateHook.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/ReconnectHost.h"
#include "net/hooks/SdkHook.h"
#include "net/LinkWait.h"
#include "net/Networker.h"

ReconnectSystem::ReconnectSystem(Networker* networker)
    : networker_(networker ? networker : &Networker::Instance()),
      curNetworkReachability(engine::Device::Reachability()) {}

ReconnectSystem::~ReconnectSystem() {
    if (!heartHandler_.IsNull() && EventManager::HasInstance()) {
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UIHeartTesting, heartHandler_);
    }
}

std::int64_t ReconnectSystem::MonotonicMs() {
    return static_cast<std::int64_t>(std::floor(engine::Time::RealSinceStartupPrecise() * 1000.0 + 1e-6));
}

void ReconnectSystem::Initialize() {
    isStartHeart.store(false, std::memory_order_release);
    curNetworkReachability = engine::Device::Reachability();
    // Networker keeps a single loss callback, so this replaces any that was set before.
    networker_->OnSocketDisconnect([this](std::int32_t code) { OnDisconnect(code); });
    // A repeated Initialize does not register the listener twice. After ReLogin the handle is null
    // again, and the next Initialize registers a new one.
    if (heartHandler_.IsNull()) {
        heartHandler_ = Callback<>([this] { OnHeartSend(); });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIHeartTesting, heartHandler_);
    }
}

void ReconnectSystem::OnDisconnect(std::int32_t) {
    if (IsDisplacement_.load(std::memory_order_acquire)) return;
    // The exchange lets only one of several simultaneous loss reports see false, so a single cycle
    // is started.
    if (!_isReconnecting.exchange(true, std::memory_order_acq_rel)) {
        _needReconnect.store(STEP_START, std::memory_order_release);
        return;
    }
    // Already reconnecting. Before the socket came back this is the same loss reported again; after, the
    // new link was lost during the re-login, which Update takes up.
    if (_connectSocketResult.load(std::memory_order_acquire)) lossDuringLogin_.store(true, std::memory_order_release);
}

// Only raises a flag; the message box is shown by the next Update.
void ReconnectSystem::OnHeartSend() { isStartHeart.store(true, std::memory_order_release); }

void ReconnectSystem::Update() {
    if (isStartHeart.load(std::memory_order_acquire)) {
        StartReconnect(kCannotConnectKey);
        isStartHeart.store(false, std::memory_order_release);
        return;
    }
    if (lossDuringLogin_.exchange(false, std::memory_order_acq_rel)) {
        ReloginFailed("the link was lost during the re-login");
        return;
    }
    // TimedOut logs the line naming the server and the awaited answer.
    if (reloginWait_ != 0 && LinkWait::TimedOut(reloginWait_)) {
        ReloginFailed("");
        return;
    }
    if (reloginWait_ != 0 && ReloginAnswered()) {
        ReconnectDone();
        return;
    }
    if (_needReconnect.load(std::memory_order_acquire) == STEP_CONNECT_RESULT) {
        if (_connectSocketResult.load(std::memory_order_acquire)) {
            _needReconnect.store(0, std::memory_order_release);
            if (auto tip = Hook<LoadingTipHook>::Require("ReconnectSystem")) tip->HideReconnect();
            // A loss reported between the connect and this frame may have come before the result was
            // published, and so not have been taken as a loss during the re-login.
            if (!networker_->IsConnected()) {
                lossDuringLogin_.store(false, std::memory_order_release);
                ReloginFailed("the link was lost before the re-login was sent");
                return;
            }
            SendLoginMsgWithSDK();
            return;
        }
        // Gives up once the two counts together reach the maximum. If MaxReconnectCount were 5, a
        // sum of 4 would still retry and 5 would stop.
        if (_reconnectCount.load(std::memory_order_acquire) + failedLogins_.load(std::memory_order_acquire) >
            MaxReconnectCount - 1) {
            _needReconnect.store(0, std::memory_order_release);
            if (auto tip = Hook<LoadingTipHook>::Require("ReconnectSystem")) tip->HideReconnect();
            ShowCannotConnect();
            return;
        }
        _needReconnect.store(STEP_START, std::memory_order_release);
        // Control falls through to the start step below, so the retry connects in this same frame
        // without a new overlay or wait.
        retryAtOnce_ = true;
    }
    if (_needReconnect.load(std::memory_order_acquire) == STEP_START) {
        // tipsShownAt_ marks the overlay as already shown, so it appears once per cycle while
        // later frames only compare the time.
        if (!retryAtOnce_ && !tipsShownAt_) {
            if (auto tip = Hook<LoadingTipHook>::Require("ReconnectSystem")) tip->ShowReconnect();
            tipsShownAt_ = MonotonicMs();
            if (auto player = Hook<PlayerHook>::Require("ReconnectSystem")) player->ClearInof();
        }
        if (retryAtOnce_ || (tipsShownAt_ && MonotonicMs() - *tipsShownAt_ >= kWaitMs)) {
            // Cleared before Reconnect because the connect callback may publish its result from
            // another thread before Reconnect returns; clearing it afterwards could erase that
            // result and stall the cycle.
            _needReconnect.store(0, std::memory_order_release);
            engine::Console::Log("1. 发起断线重连 ");
            Reconnect();
            retryAtOnce_ = false;
            tipsShownAt_.reset();
        }
    }
}

void ReconnectSystem::Reconnect() {
    if (!_connectSocketResult.load(std::memory_order_acquire)) {
        engine::Console::Log("2. 重连Socket");
        connectInFlight_.store(true, std::memory_order_release);
        networker_->Connect([this](bool connected, const std::string&) {
            if (connected) {
                // Only failed connects are forgotten here. failedLogins_ is kept, so a server that
                // accepts connections but never completes a login still reaches the limit.
                _reconnectCount.store(0, std::memory_order_release);
            } else {
                _reconnectCount.fetch_add(1, std::memory_order_acq_rel);
            }
            _connectSocketResult.store(connected, std::memory_order_release);
            const std::int32_t count = _reconnectCount.load(std::memory_order_acquire);
            connectInFlight_.store(false, std::memory_order_release);
            // Published last: the main thread acts on the result once it sees the step.
            _needReconnect.store(STEP_CONNECT_RESULT, std::memory_order_release);
            engine::Console::Log(std::string("2. 重连结果: ") + (connected ? "True" : "False") +
                                 "  次数: " + std::to_string(count));
        });
        return;
    }
    // The socket came back but the login did not complete.
    if (faultCount.load(std::memory_order_acquire) > 1) {
        faultCount.store(0, std::memory_order_release);
        ShowCannotConnect();
        _reconnectCount.store(0, std::memory_order_release);
    } else {
        faultCount.fetch_add(1, std::memory_order_acq_rel);
        _reconnectCount.store(0, std::memory_order_release);
        _needReconnect.store(STEP_CONNECT_RESULT, std::memory_order_release);
    }
}

void ReconnectSystem::ShowCannotConnect() {
    gaveUp_ = true;
    StartReconnect(kCannotConnectKey);
}

std::string ReconnectSystem::ServerText() const { return networker_->IP + ":" + std::to_string(networker_->Port); }

void ReconnectSystem::ReloginFailed(const std::string& reason) {
    // The wait is abandoned and its ticket zeroed first, so a late answer or timeout cannot be
    // taken for the next attempt's.
    LinkWait::Abandon(reloginWait_);
    reloginWait_ = 0;
    IsReconnectLoging_.store(false, std::memory_order_release);
    // Cleared before the socket is closed, so a loss reported from now on counts as the one
    // already being handled. _isReconnecting stays true, which keeps such a report from starting a
    // second cycle.
    _connectSocketResult.store(false, std::memory_order_release);
    // The socket of the failed re-login goes without a further loss report; the next connect replaces it.
    networker_->Disconnect(false);
    // fetch_add returns the old value, so the addition gives the count including this failure.
    const std::int32_t failed = failedLogins_.fetch_add(1, std::memory_order_acq_rel) + 1;
    if (!reason.empty()) {
        FLogger::LogError("ReconnectSystem: " + reason + " with " + ServerText() + " (failed re-login " +
                          std::to_string(failed) + " of " + std::to_string(MaxReconnectCount) + ")");
    }
    // Without this, Update would see the overlay as already shown and could connect with no new
    // wait.
    tipsShownAt_.reset();
    retryAtOnce_ = false;
    if (_reconnectCount.load(std::memory_order_acquire) + failed > MaxReconnectCount - 1) {
        _needReconnect.store(0, std::memory_order_release);
        ShowCannotConnect();
        return;
    }
    // A fresh cycle: the overlay, the wait, then a connect.
    _needReconnect.store(STEP_START, std::memory_order_release);
}

bool ReconnectSystem::ReloginAnswered() const {
    const LinkWait::Status wait = LinkWait::Current();
    // The ticket is compared as well as the state, so an answer to a different wait does not end
    // this reconnect.
    return wait.ticket == reloginWait_ && wait.state == LinkWait::State::Answered;
}

void ReconnectSystem::ReconnectDone() {
    ResetStatus();
    // A loss reported while the reset ran was taken as one of the reconnect just ended; it starts a new one.
    if (!networker_->IsConnected()) OnDisconnect(0);
}

void ReconnectSystem::StartReconnect(const std::string& tip) {
    auto box = Hook<MessageBoxHook>::Require("ReconnectSystem.StartReconnect");
    if (!box) return;
    // The box's first callback starts a full ReLogin, not another connect attempt. With no message
    // box hook, the method returns without doing either.
    box->ShowMessage(kTitleKey, LanguageText(tip), false, 1, Callback<>([this] { ReLogin(); }), Callback<>(), "", "");
}

void ReconnectSystem::SendLoginMsgWithSDK() {
    auto host = Hook<ReconnectHost>::Require("ReconnectSystem.SendLoginMsgWithSDK");
    if (!host) return;
    SdkLoginFields fields;
    fields.platformName = "tesmir";
    fields.serverId = host->ServerId();
    fields.name = host->Account();
    fields.token = host->Token();
    fields.androidId = host->AndroidId();
    fields.device = host->PhoneModel();
    fields.deviceOs = host->OsVersion();
    fields.language = host->LanguageName();
    fields.gaId = host->AdvertisingId();
    fields.phone = "ANDROID";
    fields.reconnect = 0;
    std::shared_ptr<Message> request = host->MakeSdkLoginRequest(fields);
    if (!request) {
        FLogger::LogError("ReconnectSystem.SendLoginMsgWithSDK: the host made no login request");
        return;
    }
    if (auto sdk = Hook<SdkHook>::Require("ReconnectSystem.SendLoginMsgWithSDK")) sdk->LogMark(kConnectBeginSendMsg, "");
    // The request carries the token: the send logs only its id.
    networker_->SendMessage(request.get(), request->GetId());
    IsReconnectLoging_.store(true, std::memory_order_release);
    // The wait begins even if SendMessage refused the request, so its timeout still leads to
    // ReloginFailed. A non-zero ticket is what makes Update look for the answer.
    reloginWait_ = LinkWait::Begin("re-login answer", ServerText(), networker_->Settings().LoginAnswerTimeoutSeconds());
}

void ReconnectSystem::ReLogin() {
    if (auto tip = Hook<LoadingTipHook>::Require("ReconnectSystem.ReLogin")) tip->BeginLoading(3);
    EventManager::Instance().UnRegisterAll();
    // The heartbeat listener went with every other handler.
    heartHandler_ = Callback<>();
    auto state = Hook<GameStateHook>::Require("ReconnectSystem.ReLogin");
    if (state) state->ResetSystem();
    if (state) state->ChangeGameStateToLogin();
    KyrEventDispatch::BroardcastEvent(GameEventType::LoginOut);
    if (auto player = Hook<PlayerHook>::Require("ReconnectSystem.ReLogin")) player->ClearInof();
}

void ReconnectSystem::ResetStatus() {
    _reconnectCount.store(0, std::memory_order_release);
    // The step is cleared before _isReconnecting. In the opposite order, a loss reported in
    // between could arm the start step and have it wiped here, leaving the flag set with no cycle
    // running.
    _needReconnect.store(0, std::memory_order_release);
    tipsShownAt_.reset();
    retryAtOnce_ = false;
    gaveUp_ = false;
    _connectSocketResult.store(false, std::memory_order_release);
    _isReconnecting.store(false, std::memory_order_release);
    lossDuringLogin_.store(false, std::memory_order_release);
    failedLogins_.store(0, std::memory_order_release);
    LinkWait::Abandon(reloginWait_);
    reloginWait_ = 0;
}

bool ReconnectSystem::NetWorkerTesting() {
    const engine::NetworkReachability now = engine::Device::Reachability();
    if (now == curNetworkReachability) return true;
    // The new state is stored before the box is shown, so each change is reported once: the call
    // that notices it returns false, and the next returns true unless the state has changed again.
    curNetworkReachability = now;
    StartReconnect(kCannotConnectKey);
    return false;
}

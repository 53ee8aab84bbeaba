/*
 * Holds one replaceable re-login function behind a mutex and runs it on request. The link's static
 * login and address fields are cleared by a reset that registers itself during static
 * initialisation.
 */
#include "net/Network.h"

#include <mutex>
#include <utility>

#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"

namespace {

std::mutex& StepsLock() {
    static std::mutex m;
    return m;
}

std::function<void()>& Steps() {
    static std::function<void()> steps;
    return steps;
}

[[maybe_unused]] const bool kNetworkRegistered = [] {
    engine::StaticResets::Register("net.Network", &Network::ResetStatics);
    return true;
}();

}  // namespace

Network& Network::Instance() {
    static Network instance;
    return instance;
}

void Network::ReLogin() {
    isLogin = false;
    std::function<void()> steps;
    {
        // The function is copied under the lock and called after its release, so steps that call
        // SetReLoginSteps do not block on a mutex their own thread holds.
        std::lock_guard lock(StepsLock());
        steps = Steps();
    }
    if (!steps) {
        FLogger::LogError("Network.ReLogin: no re-login steps are registered");
        return;
    }
    steps();
}

void Network::SetReLoginSteps(std::function<void()> steps) {
    std::lock_guard lock(StepsLock());
    Steps() = std::move(steps);
}

void Network::ResetStatics() {
    serverStatu.clear();
    isLogin = false;
    serverIP.clear();
    serverIPv6.clear();
    serverPort = 0;
    SetReLoginSteps(nullptr);
}

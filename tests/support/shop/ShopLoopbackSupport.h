#pragma once

// Shared by the shop layer's loopback tests: the process's main link (through which the shop screens
// send) connected to a local game server, a pump that runs frames and the link's dispatch until a
// condition holds, and the texts of the bridge calls the scripted platform host received.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/platform/ScriptedPlatformHost.h"
#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"

namespace shoploopback {

class MainLink {
public:
    // `frame` steps the test's engine by one frame.
    explicit MainLink(std::function<void()> frame) : frame_(std::move(frame)) {}

    bool Connect(LocalGameServer& server, MessageCatalogue& catalogue) {
        net.SetCatalogue(catalogue);
        net.Initialize();
        heart = std::make_shared<HeartSystem>(&net);
        LinkSystems::SetHeartSystem(heart);
        net.IP = "127.0.0.1";
        net.Port = server.Port();
        std::mutex m;
        std::vector<bool> connected;
        net.Connect([&](bool ok, const std::string&) {
            std::lock_guard lock(m);
            connected.push_back(ok);
        });
        const bool done = Pump([&] {
            std::lock_guard lock(m);
            return !connected.empty();
        });
        std::lock_guard lock(m);
        if (!done || !connected.front()) return false;
        net.StartThread();
        return true;
    }

    // Runs frames and the link's dispatch until `done`; the bound only stops a broken test.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return done();
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void Step() {
        frame_();
        net.FixedUpdate(0.02f);
    }

    void Close() { net.Uninitialize(); }

    Networker& net = Networker::Instance();
    std::shared_ptr<HeartSystem> heart;

private:
    std::function<void()> frame_;
};

// The text arrays of the calls `method` of `activity` whose operation (first argument) is `name`.
inline std::vector<std::vector<std::string>> BridgeCalls(const engine::ScriptedPlatformHost& host, const std::string& activity,
                                                         const std::string& method, const std::string& name) {
    std::vector<std::vector<std::string>> out;
    for (const auto& call : host.CallsTo(activity, method)) {
        if (!call.args || call.args->size() < 2) continue;
        const auto* op = std::get_if<std::string>(&(*call.args)[0]);
        const auto* texts = std::get_if<std::vector<std::string>>(&(*call.args)[1]);
        if (op && *op == name) out.push_back(texts ? *texts : std::vector<std::string>{});
    }
    return out;
}

}  // namespace shoploopback

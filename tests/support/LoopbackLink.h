#pragma once

// A main link of a test's own, connected to a local game server on loopback: the link with its heartbeat
// on the link thread, and a pump that runs the main thread's dispatch until a condition holds. The
// libraries' loopback tests drive their systems through it.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "net/HeartSystem.h"
#include "net/LinkSystems.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"

namespace loopbacklink {

// Polls `done` every millisecond; the bound only keeps a broken test from hanging.
inline bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class LoopbackLink {
public:
    LoopbackLink() : own_(std::make_unique<Networker>()), net(*own_) {}
    // Drives the process's Networker::Instance(), for handlers that answer through it, instead of a link
    // of its own.
    explicit LoopbackLink(Networker& shared) : net(shared) {}
    LoopbackLink(const LoopbackLink&) = delete;
    LoopbackLink& operator=(const LoopbackLink&) = delete;

    // Connects to 127.0.0.1:`port`, decoding with `catalogue`, and starts the link thread; false when the
    // connect fails or gets no answer within the pump's bound.
    bool Connect(std::uint16_t port, MessageCatalogue& catalogue) {
        net.SetCatalogue(catalogue);
        net.Initialize();
        heart = std::make_shared<HeartSystem>(&net);
        LinkSystems::SetHeartSystem(heart);
        net.AddThreadHandleFunc([h = heart.get()](float delta) { h->Update(delta); });
        net.IP = "127.0.0.1";
        net.Port = port;
        auto result = std::make_shared<std::atomic<int>>(0);
        net.Connect([result](bool ok, const std::string&) { result->store(ok ? 1 : 2); });
        if (!Pump([&] { return result->load() != 0; }) || result->load() != 1) return false;
        net.StartThread();
        return true;
    }
    bool Connect(LocalGameServer& server, MessageCatalogue& catalogue) { return Connect(server.Port(), catalogue); }

    // Runs the main thread's dispatch until `done` holds; the bound only keeps a broken test from hanging.
    bool Pump(const std::function<bool()>& done) {
        return WaitFor([&] {
            if (done()) return true;
            net.FixedUpdate(0.02f);
            return false;
        });
    }

    // A few more turns of the dispatch after the expected answers: one beyond them would show up here.
    void Settle(int turns = 20) {
        for (int i = 0; i < turns; ++i) {
            net.FixedUpdate(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Stops the link thread and closes the connection; the heartbeat goes with the link.
    void Close() {
        net.Uninitialize();
        LinkSystems::SetHeartSystem(nullptr);
        heart.reset();
    }

private:
    std::unique_ptr<Networker> own_;

public:
    Networker& net;
    std::shared_ptr<HeartSystem> heart;
};

}  // namespace loopbacklink

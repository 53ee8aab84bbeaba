#pragma once

// A main link of a test's own, connected to a local game server on loopback: the link with its heartbeat
// on the link thread, and a pump that runs the main thread's dispatch until a condition holds. The
// libraries' loopback tests drive their systems through it.

#include <atomic>
#include <chrono>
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

class LoopbackLink {
public:
    // Connects to `server`, decoding with `catalogue`, and starts the link thread; false when the
    // connect fails or gets no answer within the pump's bound.
    bool Connect(LocalGameServer& server, MessageCatalogue& catalogue) {
        net.SetCatalogue(catalogue);
        net.Initialize();
        heart = std::make_shared<HeartSystem>(&net);
        LinkSystems::SetHeartSystem(heart);
        net.AddThreadHandleFunc([h = heart.get()](float delta) { h->Update(delta); });
        net.IP = "127.0.0.1";
        net.Port = server.Port();
        auto result = std::make_shared<std::atomic<int>>(0);
        net.Connect([result](bool ok, const std::string&) { result->store(ok ? 1 : 2); });
        if (!Pump([&] { return result->load() != 0; }) || result->load() != 1) return false;
        net.StartThread();
        return true;
    }

    // Runs the main thread's dispatch until `done` holds; the bound only keeps a broken test from hanging.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline) return done();
            net.FixedUpdate(0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Stops the link thread and closes the connection; the heartbeat goes with the link.
    void Close() {
        net.Uninitialize();
        LinkSystems::SetHeartSystem(nullptr);
        heart.reset();
    }

    Networker net;
    std::shared_ptr<HeartSystem> heart;
};

}  // namespace loopbacklink

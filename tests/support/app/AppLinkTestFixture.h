#pragma once

// Shared by the app's thread tests that need the main link: the hub initialised and its link connected
// to a local game server on loopback, with the link's thread running.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "app/core/GameCenter.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"
#include "support/app/AppTestFixture.h"

namespace apptest {

class LinkedAppTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BeforeHub();
        protocol::RegisterAll();
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        GameCenter::Initialize();
        Frames(3);
        Networker& net = *GameCenter::networker;
        net.IP = "127.0.0.1";
        net.Port = server->Port();
        auto connected = std::make_shared<std::atomic<bool>>(false);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok); });
        ASSERT_TRUE(server->WaitUntil([&] { return connected->load(); }, testsupport::WaitBound(), "the connect"));
        net.StartThread();
    }

    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        AppTest::TearDown();
    }

    // A layer's test installs the layer here, so that the hub makes its systems from the layer's factories.
    virtual void BeforeHub() {}

    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
};

}  // namespace apptest

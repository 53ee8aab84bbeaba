#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/qq/QQMessages.h"
#include "sdk/SdkSetup.h"
#include "sdk/SdkSystem.h"
#include "support/LocalGameServer.h"

namespace SdkLoopback_thread_test {

using apptest::AppTest;

// The platform features system as the hub makes it, on a link up to the local game server.
class SdkLoopbackTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallSdk();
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
        ASSERT_TRUE(server->WaitUntil([&] { return connected->load(); }, std::chrono::seconds(5), "the connect"));
        net.StartThread();
    }

    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        AppTest::TearDown();
    }

    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
};

TEST_F(SdkLoopbackTest, TheSystemsRequestsReachTheServerWithTheirFields) {
    SdkSystem* sdk = SdkSystem::Current();
    ASSERT_NE(sdk, nullptr) << "the hub made the platform features system from its factory";

    sdk->isLoadedAd = true;
    sdk->RefreshAdvertisementPos(PlayAdsPosP::DustStore, 7);
    sdk->WatchAdsCallback();
    const auto watched = server->WaitForRequest(133205);
    ASSERT_TRUE(watched.has_value());
    auto* read = dynamic_cast<ReqReadAdvertisementMessage*>(watched->message.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Pos(), 2);
    EXPECT_EQ(read->CardpackageId(), 7);

    sdk->GetQQVipCallback(1);
    const auto vip = server->WaitForRequest(133203);
    ASSERT_TRUE(vip.has_value());
    auto* info = dynamic_cast<ReqQQInfoMessage*>(vip->message.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Svip(), 1);

    sdk->ShareQQFinish();
    ASSERT_TRUE(server->WaitForRequest(133201).has_value());
    EXPECT_EQ(server->RequestsOf(133205).size(), 1u);
}

}  // namespace SdkLoopback_thread_test

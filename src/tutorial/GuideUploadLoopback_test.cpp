// The guide's progress uploads over the real main link to the local game server on loopback: a fresh
// player's script walked from the scripted battle to its end, with the server recording each 102204.

#include <gtest/gtest.h>

#include <atomic>

#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/LocalGameServer.h"
#include "support/net/NetTestSupport.h"
#include "support/tutorial/TutorialTestFixture.h"

namespace GuideUploadLoopback_test {

using tutorialtest::Row;

class UploadLoopbackTest : public tutorialtest::TutorialTest {
protected:
    static Networker& net() { return Networker::Instance(); }

    void SetUp() override {
        TutorialTest::SetUp();
        protocol::RegisterAll();
        net().SetCatalogue(MessageCatalogue::Instance());
        net().Initialize();
        server = std::make_unique<LocalGameServer>();
        net().IP = "127.0.0.1";
        net().Port = server->Port();
        // The completion may come on the link's own thread.
        std::atomic<int> connected{0};
        net().Connect([&](bool ok, const std::string&) { connected = ok ? 1 : -1; });
        ASSERT_TRUE(nettest::WaitFor([&] { return connected.load() != 0; }));
        ASSERT_EQ(connected.load(), 1) << "the loopback connect failed";
        net().StartThread();
        ASSERT_TRUE(server->WaitForConnection(1));
        UIGuideManagerForm::SendHook = nullptr;  // the real link
    }
    void TearDown() override {
        net().Uninitialize();
        server.reset();
        TutorialTest::TearDown();
    }

    std::vector<std::int32_t> ServerRates() const {
        std::vector<std::int32_t> rates;
        for (const ServerRequest& r : server->RequestsOf(ReqNewRateMessage::ID)) {
            if (auto* m = dynamic_cast<const ReqNewRateMessage*>(r.message.get())) rates.push_back(m->Rates());
        }
        return rates;
    }

    std::unique_ptr<LocalGameServer> server;
};

TEST_F(UploadLoopbackTest, AFreshPlayersScriptIsUploadedStepByStepToItsEnd) {
    Script({
        {.id = 1, .condition = "[10]", .group = 1, .part = 1, .type = "[12]"},
        {.id = 2, .condition = "[0]", .group = 1, .part = 2, .type = "[12]"},
        {.id = 3, .condition = "[4]", .group = 1, .part = 3, .type = "[5]", .params = "[[1]]"},
        {.id = 4, .kind = 1, .condition = "[100]", .group = 2, .part = 1},
        {.id = 5, .kind = 1, .condition = "[14]", .group = 3, .part = 1},
        {.id = 6, .kind = 1, .condition = "[18, 2]", .group = 3, .part = 2},
    });
    Create();
    EXPECT_EQ(services->controller->stages, std::vector<std::string>{"10000_1"});
    Report(ConditionType::BeforeBattleStart);  // swallowed once
    Report(ConditionType::BeforeBattleStart);
    Report(ConditionType::ClickScreen);
    Report(ConditionType::ExitBattle);
    // The battle's last dialog: its next button rebuilds the queue, which reports TriggerDirectly.
    ASSERT_TRUE(Shown(form->NextDialog));
    form->NextDialog->Press();
    ReportUI(UIGuide::TapPvp);
    ReportUI(UIGuide::TapShop, 2);
    for (int i = 0; i < 5; ++i) net().FixedUpdate(0.0f);
    ASSERT_TRUE(nettest::WaitFor([&] { return ServerRates().size() >= 6; })) << ::testing::PrintToString(ServerRates());
    EXPECT_EQ(ServerRates(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Player::PlayerData->GuideId, 6);
    EXPECT_TRUE(Logged("新手引导结束"));
}

}  // namespace GuideUploadLoopback_test

#pragma once

// Tests only: the lobby made from its stand-in template by the UI manager, as the world state makes it,
// on the fake clock, with the requests sent recorded and the later layers' calls on a recording hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/LobbyNeighbours.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/ProtocolTestSupport.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/app/AppTestFixture.h"
#include "ui/framework/UIManager.h"

namespace lobbytest {

// The older link as a recording stand-in: every message type and body sent.
class RecordingOlderLink : public LobbyOlderLink {
public:
    void SendMsg(std::int32_t msgType, std::int32_t body) override { sent.emplace_back(msgType, body); }
    std::vector<std::pair<std::int32_t, std::int32_t>> sent;
};

// The later layers: the reward popups are kept with their texts and OK actions.
class RecordingNeighbours : public RecordingLobbyNeighbours {
public:
    struct Popup {
        std::size_t rewards = 0;
        std::vector<std::string> texts;
        Callback<> onOk;
    };
    void ShowReward(Rewards& rewards, const std::vector<std::string>& texts, Callback<> onOk) override {
        CallLog::Add("MessageBox.ShowReward");
        popups.push_back({rewards.size(), texts, std::move(onOk)});
    }
    std::vector<Popup> popups;
};

class LobbyTest : public apptest::AppTest {
protected:
    static constexpr const char* kPlain = "Templates/UI/UIGameMain";
    static constexpr const char* kWithAdvert = "Templates/UI/UIGameMainPlayAd";

    void Configure(engine::RuntimeConfig& config) override {
        clock = std::make_shared<engine::FakeClock>();
        config.clock = clock;
    }

    void SetUp() override {
        AppTest::SetUp();
        protocol::RegisterAll();
        GameCenter::Initialize();
        Frames(3);
        Networker::Instance().SetSendQueue(sendQueue);
        neighbours = std::make_shared<RecordingNeighbours>();
        AppHook<LobbyNeighbours>::Set(neighbours);
    }

    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        AppTest::TearDown();
    }

    // Opens the lobby from `path`; its created hook has run, its start comes with the next frame.
    GameMain* Open(const char* path = kPlain) {
        GameMain* lobby = UIManager::Instance().Open<GameMain>(UILevelDefine::KNone, path);
        EXPECT_NE(lobby, nullptr) << path;
        return lobby;
    }

    std::size_t Sent(std::int32_t id) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "Send " + std::to_string(id)));
    }

    std::size_t IndexOf(const std::string& entry) const {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
    }

    // Whether the entries appear in the call log in this order (others may come between).
    ::testing::AssertionResult InOrder(const std::vector<std::string>& entries) const {
        const auto& log = CallLog::Entries();
        auto at = log.begin();
        for (const std::string& e : entries) {
            at = std::find(at, log.end(), e);
            if (at == log.end()) return ::testing::AssertionFailure() << "\"" << e << "\" missing or out of order";
            ++at;
        }
        return ::testing::AssertionSuccess();
    }

    std::shared_ptr<engine::FakeClock> clock;
    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
    std::shared_ptr<RecordingNeighbours> neighbours;
};

}  // namespace lobbytest

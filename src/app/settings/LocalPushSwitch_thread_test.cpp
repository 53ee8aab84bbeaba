/*
 * Runs the settings system against a local game server under a fixed clock and checks what a
 * notification row causes in three places: the JSON handed to the SDK hooks, the request the
 * server receives and the stored preference. The fixture puts two table rows in place, and each
 * test then calls Init itself. A recording hook keeps every list in the order it was handed over,
 * so index 0 is the full schedule from Init and index 1 the list from the first switch.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "app/core/GameSettingSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"
#include "app/hooks/SdkHooks.h"
#include "config/SrcFactory.h"
#include "config/tables/TaskTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "foundation/FieldJson.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/player/PlayerMessages.h"
#include "pvp/tournaments/UITourPushItem.h"
#include "support/LocalGameServer.h"
#include "support/app/AppLinkTestFixture.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace LocalPushSwitch_thread_test {

using namespace std::chrono;

class RecordingLocalPush : public RecordingSdkHooks {
public:
    // Parsing on arrival makes malformed text throw inside the call that produced it, not later in
    // a check.
    void LocalPush(const std::string& json) override { handed.push_back(nlohmann::json::parse(json)); }
    std::vector<nlohmann::json> handed;
};

// The settings system on a live link to the local game server, with a daily and a weekly row still to come.
class LocalPushSwitchTest : public apptest::LinkedAppTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        // 2026-01-07 08:00 UTC.
        config.clock = std::make_shared<engine::FakeClock>(sys_days{2026y / January / 7} + hours{8});
    }
    void SetUp() override {
        LinkedAppTest::SetUp();
        // A fresh container for each test keeps the row indices starting at 0.
        SrcFactory::t_localPushContainer = std::make_shared<T_localPushContainer>();
        // The first row has no week days and gives one daily entry. The second has two week days
        // and one hour and gives two weekly entries, so the full schedule holds 1 + 2 = 3.
        for (const char* cells : {R"({"id": 1, "en_time": "[10,12]", "open": 1, "push_title": "a"})",
                                  R"({"id": 2, "en_week": "[3,4]", "en_time": "[20]", "open": 1, "push_title": "b"})"}) {
            auto row = std::make_shared<T_localPushBean>();
            FromJson(nlohmann::json::parse(cells), *row);
            SrcFactory::t_localPushContainer->GetList().push_back(row);
        }
        sdk = std::make_shared<RecordingLocalPush>();
        AppHook<SdkHooks>::Set(sdk);
    }
    void TearDown() override {
        // The container is static and would otherwise carry its rows into the next test.
        SrcFactory::t_localPushContainer.reset();
        LinkedAppTest::TearDown();
    }

    // The PvP layer's row, as the settings screen fills it.
    UITourPushItem* RowItem(int index) {
        RegisterUITourPushItemType();
        engine::SceneObject* parent = engine::SceneObject::Create("TourPushTran");
        auto* item = parent->AddComponent<UITourPushItem>();
        const auto& rows = SrcFactory::t_localPushContainer->GetList();
        // The same index picks the table row and its switch, so Init must have filled pushBools
        // before this is called.
        item->Refresh(rows[index], GameCenter::setSystem->pushBools[index]);
        return item;
    }

    std::shared_ptr<RecordingLocalPush> sdk;
};

TEST_F(LocalPushSwitchTest, SwitchingARowOffTellsTheServerAndHandsOnlyThatRow) {
    GameCenter::setSystem->Init();
    ASSERT_EQ(sdk->handed.size(), 1u);
    EXPECT_EQ(sdk->handed[0].size(), 3u) << "the full schedule: one daily entry and two weekly ones";

    UITourPushItem* item = RowItem(1);
    ASSERT_NE(item, nullptr);
    // The item's ID is the row index, 1, while the request below carries the table's id for that
    // row, 2.
    EXPECT_EQ(item->ID, 1);
    item->OnValueChange(false);
    // The preference holds -1 for off and 1 for on.
    EXPECT_EQ(StoredPrefs::PushTour(1).Get(), -1);

    // The request travels over the link, so the test waits for it to arrive.
    const auto request = server->WaitForRequest(ReqChangeMsgPushMessage::ID);
    ASSERT_TRUE(request.has_value()) << "ReqChangeMsgPushMessage did not reach the server";
    auto message = std::dynamic_pointer_cast<ReqChangeMsgPushMessage>(request->message);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->SwitchId(), 2);
    EXPECT_EQ(message->Operation(), 0);

    ASSERT_EQ(sdk->handed.size(), 2u);
    const nlohmann::json& changed = sdk->handed[1];
    ASSERT_EQ(changed.size(), 2u);
    for (const auto& entry : changed) {
        EXPECT_EQ(entry["type"], 0);
        EXPECT_EQ(entry["isOpen"], 0);
    }

    // Back on: the server hears operation 1, and the next lobby creation keeps the choice.
    item->OnValueChange(true);
    // The server's record still holds the first request, so the test waits for a count of two and
    // reads index 1.
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqChangeMsgPushMessage::ID).size() == 2; },
                                  seconds(5), "the second switch"));
    auto second = std::dynamic_pointer_cast<ReqChangeMsgPushMessage>(
        server->RequestsOf(ReqChangeMsgPushMessage::ID)[1].message);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Operation(), 1);
    EXPECT_EQ(StoredPrefs::PushTour(1).Get(), 1);
}

TEST_F(LocalPushSwitchTest, AStoredOffKeepsARowOffAgainstTheTable) {
    // Stored before Init, because Init builds the schedule from the choice: -1 wins over the
    // table's open value of 1.
    StoredPrefs::PushTour(0).Set(-1);
    GameCenter::setSystem->Init();
    ASSERT_EQ(sdk->handed.size(), 1u);
    const nlohmann::json& list = sdk->handed[0];
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]["type"], 1);
    EXPECT_EQ(list[0]["isOpen"], 0);
    // This entry belongs to the weekly row, which has no stored choice here and stays on as in the
    // table.
    EXPECT_EQ(list[1]["isOpen"], 1);
    EXPECT_FALSE(GameCenter::setSystem->pushBools[0]);
    EXPECT_EQ(RowItem(0)->ID, 0);
}

}  // namespace LocalPushSwitch_thread_test

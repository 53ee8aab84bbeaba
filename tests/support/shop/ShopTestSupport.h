#pragma once

// Shared by the shop tests: the shop layer installed over the app's test fixture, the four systems put in
// the hub's fields, recording fakes of the popups and the loading overlay, tables filled in memory and a
// recorder of the UI events the systems raise.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/records/RewardRecords.h"
#include "shop/ShopSetup.h"
#include "shop/packs/CardPackageSystem.h"
#include "shop/recharge/BlessSystem.h"
#include "shop/stores/GiftSystem.h"
#include "shop/stores/ShopSystem.h"
#include "support/NetHookDoubles.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"

namespace shoptest {

struct RewardPopup {
    std::vector<std::shared_ptr<Reward>> rewards;
    std::vector<std::string> lines;
    Callback<> onClose;
};

// The message boxes and the reward popups as the UI would have shown them.
class RecordingPopups : public apptest::RecordingBoxes {
public:
    void ShowReward(std::vector<std::shared_ptr<Reward>> rewards, std::vector<std::string> lines, Callback<> onClose,
                    bool) override {
        popups.push_back({std::move(rewards), std::move(lines), std::move(onClose)});
    }
    void ShowGoToPopup(const std::string& text, Callback<> onGo) override { goTo.push_back({text, std::move(onGo)}); }
    std::vector<RewardPopup> popups;
    struct GoTo {
        std::string text;
        Callback<> onGo;
    };
    std::vector<GoTo> goTo;
};

using RecordingTips = LoadingTipRecorder;

class ShopTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallShop();
        popups = std::make_shared<RecordingPopups>();
        Hook<MessageBoxHook>::Set(popups);
        tips = std::make_shared<RecordingTips>();
        Hook<LoadingTipHook>::Set(tips);
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        GameCenter::shopSystem = std::make_unique<ShopSystem>();
        GameCenter::giftSystem = std::make_unique<GiftSystem>();
        GameCenter::blessSystem = std::make_unique<BlessSystem>();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
    }
    void TearDown() override {
        GameCenter::cardPackageSystem.reset();
        GameCenter::shopSystem.reset();
        GameCenter::giftSystem.reset();
        GameCenter::blessSystem.reset();
        SrcFactory::Reset();
        AppTest::TearDown();
    }

    CardPackageSystem& Packs() { return *GameCenter::System<CardPackageSystem>(GameCenter::cardPackageSystem); }
    ShopSystem& Shop() { return *GameCenter::System<ShopSystem>(GameCenter::shopSystem); }
    GiftSystem& Gifts() { return *GameCenter::System<GiftSystem>(GameCenter::giftSystem); }
    BlessSystem& Bless() { return *GameCenter::System<BlessSystem>(GameCenter::blessSystem); }

    // Records "<name>" or "<name> <int>" in `events` whenever the event is raised.
    void Listen(UIEventDefine event, const std::string& name) {
        EventManager::Instance().RegisterEventHandle(event, Callback<>([this, name] { events.push_back(name); }));
    }
    void ListenInt(UIEventDefine event, const std::string& name) {
        EventManager::Instance().RegisterEventHandle(
            event, Callback<std::int32_t>([this, name](std::int32_t v) { events.push_back(name + " " + std::to_string(v)); }));
    }

    std::shared_ptr<RecordingPopups> popups;
    std::shared_ptr<RecordingTips> tips;
    std::vector<std::string> events;
};

inline std::shared_ptr<Reward> RewardOf(std::int32_t type, std::int32_t id, std::int32_t number) {
    auto reward = std::make_shared<Reward>();
    reward->RewardType(static_cast<::RewardType>(type));
    reward->RewardId(id);
    reward->RewardNumber(number);
    return reward;
}

// The in-memory table behind a SrcFactory field: the one a test already put there, else a new one.
template <class C>
std::shared_ptr<playertest::RowsOf<C>> RowsIn(std::shared_ptr<C>& field) {
    if (auto rows = std::dynamic_pointer_cast<playertest::RowsOf<C>>(field)) return rows;
    return playertest::Table(field);
}

// A row with `id`, filled by `fill`, put in `table`.
template <class Row, class Table, class Fill>
void PutRow(const std::shared_ptr<Table>& table, std::int32_t id, Fill fill) {
    auto row = std::make_shared<Row>();
    row->SetId(id);
    fill(*row);
    table->Put(row);
}

inline void CardShopRow(std::int32_t id, std::int32_t num) {
    PutRow<T_cardshopResolve>(RowsIn(SrcFactory::t_cardshopContainer), id, [&](auto& row) { row.SetNum(num); });
}

// A text row in a new global table; an int row in the one a test already made.
inline void GlobalRow(std::int32_t id, const std::string& text) {
    PutRow<T_globalBean>(playertest::Table(SrcFactory::t_globalContainer), id,
                         [&](auto& row) { row.SetStringValue(text); });
}

inline void GlobalIntRow(std::int32_t id, std::int32_t value) {
    PutRow<T_globalBean>(RowsIn(SrcFactory::t_globalContainer), id, [&](auto& row) { row.SetIntValue(value); });
}

}  // namespace shoptest

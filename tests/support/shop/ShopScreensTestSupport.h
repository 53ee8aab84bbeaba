#pragma once

// Shared by the tests of the shop screens: the shop test fixture with the card layer installed, the
// protocol registered, the Networker sending into a recording queue, the clock stepped by hand, a small
// language table whose texts show their arguments, and the pack tables built row by row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "cards/CardsSetup.h"
#include "cards/model/CardSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Clock.h"
#include "engine/ui/Text.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "support/ProtocolTestSupport.h"
#include "support/shop/ShopTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingTutorialHooks.h"

namespace shopscreentest {

// A language row whose text is the same in the languages the tests switch between.
inline uitest::LangRow SameText(const std::string& key, const std::string& text) {
    return uitest::LangRow{.key = key, .cn = text, .en = text};
}

// The texts the shop screens format, each showing its arguments so a test reads the number it got.
inline std::vector<uitest::LangRow> ShopLanguage() {
    const auto row = SameText;
    std::vector<uitest::LangRow> rows = {
        row("brul_免费次数: {0}", "free {0}"),
        row("brul_累计抽包{0}次解锁", "after {0} packs"),
        row("brul_卡包_解锁购买次数", "points needed {0}"),
        row("brul_剩余可购买", "rights {0}"),
        row("brul_神秘商店解锁条件", "mystery after {0}"),
        row("brul_广告_卡包广告提示", "advert for {0}"),
        row("brul_pack_13", "Pack Thirteen"),
        row("brul_抽包获取积分", "points {0}"),
    };
    // The remaining-count texts of the packs the tests build ("brul_" + cardDes2).
    for (int id = 1; id <= 120; ++id) rows.push_back(row("brul_Pack " + std::to_string(id), "left {0}"));
    return rows;
}

// The tutorial form as the store sees it: present and guiding when the test says so.
class GuidingTutorial : public RecordingTutorialHooks {
public:
    bool HasTutorialForm() override { return present; }
    bool isGuide() override { return guiding; }
    bool present = true;
    bool guiding = true;
};

class ShopScreenTest : public shoptest::ShopTest {
protected:
    void Configure(engine::RuntimeConfig& config) override {
        clock = std::make_shared<engine::FakeClock>();
        config.clock = clock;
    }

    void SetUp() override {
        ShopTest::SetUp();
        protocol::RegisterAll();
        InstallCards();
        InstallShop();
        GameCenter::cardSystem = std::make_unique<CardSystem>();
        // The UI root the hub opens under, as the UI manager's system makes it at start-up.
        UIManager::Initialize();
        Networker::Instance().SetSendQueue(sendQueue);
        uitest::LoadLanguageTable(ShopLanguage());
        LanguageTool::LoadingLanguage();
        Player::PlayerData->PlayerId = 77;
    }

    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        GameCenter::cardSystem.reset();
        ShopTest::TearDown();
    }

public:
    // Table builders, public so that the cases of a table can build their own rows.
    using ShopTest::Packs;

    // A t_cardshop row; `unlock` names a t_function row (0: none, always unlocked).
    std::shared_ptr<T_cardshopResolve> Pack(std::int32_t id, std::int32_t shopOrder, std::int32_t unlock = 0) {
        auto table = shoptest::RowsIn(SrcFactory::t_cardshopContainer);
        auto row = std::make_shared<T_cardshopResolve>();
        row->SetId(id);
        row->SetShopOrder(shopOrder);
        row->SetUnlock(unlock);
        row->SetName("pack_" + std::to_string(id));
        row->SetCardDes2("Pack " + std::to_string(id));
        row->SetPicture("pack_model_3");
        table->Put(row);
        return row;
    }

    // A t_lotter row: the prices of purchase `count` of pack `pack`.
    void Price(std::int32_t pack, std::int32_t count, std::int32_t gold, std::int32_t diamond, std::int32_t dust) {
        auto table = shoptest::RowsIn(SrcFactory::t_lotterContainer);
        auto row = std::make_shared<T_lotterBean>();
        row->SetId(std::to_string(pack) + "_" + std::to_string(count));
        row->SetType(pack);
        row->SetTime(count);
        row->SetGold(gold);
        row->SetDiamond(diamond);
        row->SetDust(dust);
        table->Put(row);
    }

    // The bodies of the purchase requests sent, in order.
    std::vector<std::vector<std::uint8_t>> Purchases() const {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (const auto& frame : sendQueue->frames) {
            std::int32_t id = 0;
            for (std::size_t i = 8; i < 12 && i < frame.size(); ++i) id = (id << 8) | frame[i];
            if (id == 106201) bodies.emplace_back(frame.begin() + 16, frame.end());
        }
        return bodies;
    }

    std::size_t SentCount(std::int32_t id) const {
        return static_cast<std::size_t>(std::count(sent.begin(), sent.end(), "Send " + std::to_string(id)));
    }

    std::shared_ptr<engine::FakeClock> clock;
    prototest::Calls sent;
    std::shared_ptr<prototest::RecordingSendQueue> sendQueue = std::make_shared<prototest::RecordingSendQueue>(sent);
};

// Whether the entries stand in the call log in this order (others may come between).
inline bool InLog(const std::vector<std::string>& entries) {
    const auto& log = CallLog::Entries();
    auto at = log.begin();
    for (const std::string& e : entries) {
        at = std::find(at, log.end(), e);
        if (at == log.end()) return false;
        ++at;
    }
    return true;
}

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
inline bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }

}  // namespace shopscreentest

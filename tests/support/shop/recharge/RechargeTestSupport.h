#pragma once

// Shared by the recharge screens' tests: the shop screens' fixture with the recharge texts (each showing
// its arguments), t_gemStore rows built in memory, Mira's settings, a held buff, the server clock fixed,
// and a recorder of what the screens ask of the platform bridge beyond the payment.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/player/PlayerRulesHooks.h"
#include "cards/screens/UICardCommonForm.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/templates/Template.h"
#include "foundation/ServerClock.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "shop/recharge/PayItem.h"
#include "shop/recharge/RechargeGoods.h"
#include "support/RecordingPlayerRules.h"
#include "ui/hooks/AssetLoader.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace rechargetest {

inline constexpr std::int32_t kNow = 1'000'000;

// The attribution events and the currency lookups, recorded; the rest as the default bridge does it.
class RecordingSdk : public RecordingSdkHooks {
public:
    void AppFlyer(std::int32_t type, std::vector<std::string> params) override {
        std::string entry = std::to_string(type);
        for (const auto& p : params) entry += " " + p;
        statistics.push_back(entry);
    }
    std::vector<std::string> statistics;
};

inline std::vector<uitest::LangRow> RechargeLanguage() {
    const auto row = shopscreentest::SameText;
    std::vector<uitest::LangRow> rows = shopscreentest::ShopLanguage();
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"brul_米拉的财富可购买次数", "fortune buys {0}"},
        {"brul_米拉解锁条件", "fortune after {0}"},
        {"brul_米拉的宝石盒购买后显示", "box buys {0}"},
        {"brul_米拉的宝石盒购买前显示", "box after {0}"},
        {"brul_月卡剩余时间", "month left "},
        {"brul_购买后30天有效", "month valid"},
        {"brul_周卡剩余时间", "week left "},
        {"brul_购买后7天有效", "week valid"},
        {"brul_米拉的宝石盒规则1", "rule1 {0} {1} {2} {3}"},
        {"brul_米拉的宝石盒规则2", "rule2 {0} {1} {2}"},
        {"brul_月卡购买规则", "month rule {0} {1} {2} {3} {4}"},
        {"brul_月卡购买结果", "month result {0} {1} {2}"},
        {"brul_卡牌超出上限提示", "cap {0}"},
        {"brul_新手超值礼包", "newbie deal"},
    };
    for (const auto& [key, text] : texts) rows.push_back(row(key, text));
    // Each goods' own stems: title, description before and after, result, popup description, lock.
    for (const char* stem : {"gem", "month", "week", "mila", "newmila", "weekbox", "ballon", "wish", "idr", "thb"}) {
        const std::string s = stem;
        rows.push_back(row("brul_" + s, "title " + s));
        rows.push_back(row("brul_" + s + "_d1", "before " + s));
        rows.push_back(row("brul_" + s + "_d2", "after " + s));
        rows.push_back(row("brul_" + s + "_d3", "result " + s));
        rows.push_back(row("brul_" + s + "_d4", "popup " + s + " {0}"));
        rows.push_back(row("brul_" + s + "解锁条件", "locked " + s));
    }
    return rows;
}

class RechargeTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        uitest::LoadLanguageTable(RechargeLanguage());
        LanguageTool::LoadingLanguage();
        sdk = std::make_shared<RecordingSdk>();
        AppHook<SdkHooks>::Set(sdk);
        SetServerTimeSource([] { return kNow; });
        MiraPacks(10);
        Player::MiraGemBoxOpenableCount = 0;
        Player::MiraGemBoxLastCardCount = 0;
    }

    void TearDown() override {
        SetServerTimeSource({});
        GameDatas::clientGameData.reset();
        ShopScreenTest::TearDown();
    }

public:
    using ShopTest::Shop;
    using ShopTest::Packs;
    using apptest::AppTest::console;
    using ShopTest::popups;
    using ShopTest::tips;

    // The state one case of a table builds, cleared for the next: the tables, the shop's systems, the
    // player's Mira counters and buffs, the boxes and overlays recorded.
    void Reset() {
        SrcFactory::t_gemStoreContainer.reset();
        SrcFactory::t_globalContainer.reset();
        SrcFactory::t_functionContainer.reset();
        SrcFactory::t_toolsbufContainer.reset();
        SrcFactory::t_giftsContainer.reset();
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        GameCenter::shopSystem = std::make_unique<ShopSystem>();
        TestPlayerRules().buffMap.Clear();
        MiraPacks(10);
        Player::MiraGemBoxOpenableCount = 0;
        Player::MiraGemBoxLastCardCount = 0;
        popups->boxes.clear();
        popups->popups.clear();
        popups->goTo.clear();
        tips->begins.clear();
        tips->ends = 0;
        sdk->statistics.clear();
        CallLog::Clear();
    }

    void GlobalInt(std::int32_t id, std::int32_t value) { shoptest::GlobalIntRow(id, value); }

    static void MiraPacks(std::int32_t perPurchase) {
        auto data = std::make_shared<MiscGameData>();
        data->MiraFortuneUnlockPacks = perPurchase;
        GameDatas::clientGameData = data;
    }

    // A t_gemStore row named by its stem; `id` is the full product id.
    std::shared_ptr<T_gemStoreResolve> Gem(const std::string& id, const std::string& stem, std::int32_t shopType,
                                           std::int32_t shopOrder = 1) {
        auto table = shoptest::RowsIn(SrcFactory::t_gemStoreContainer);
        auto row = std::make_shared<T_gemStoreResolve>();
        row->SetId(id);
        row->SetName(stem);
        row->SetIcon("recharge_card");
        row->SetPrice(5);
        row->SetOn(1);
        row->SetLimit(1);
        row->SetDes01(stem + "_d1");
        row->SetDes02(stem + "_d2");
        row->SetDes03(stem + "_d3");
        row->SetDes04(stem + "_d4");
        row->SetShopOrder(shopOrder);
        row->SetShopType(shopType);
        table->Put(row);
        return row;
    }
    std::shared_ptr<T_gemStoreResolve> Special(RechargeGoods::Special goods, const std::string& stem,
                                               std::int32_t shopType = 1) {
        return Gem(RechargeGoods::Id(goods), stem, shopType);
    }

    static void HoldBuff(std::int32_t buff, std::int32_t endsAt) {
        auto info = std::make_shared<BuffInfo>();
        info->Limit(endsAt);
        TestPlayerRules().buffMap[buff] = info;
    }

    // A tile made from its template, as a shop makes it.
    static PayItem& Tile() {
        auto made = UITool::CreateObject(AssetLoader::Load<engine::Template>("Templates/UI/Shop/PayItem"));
        EXPECT_NE(made, nullptr);
        PayItem* tile = made->GetComponent<PayItem>();
        EXPECT_NE(tile, nullptr);
        return *tile;
    }

    static bool ModelLocked(const PayItem& tile) {
        const UICardSkeleton* model = tile.skeletonModel.TryGet();
        return model != nullptr && model->skeletonEffect && !model->skeletonEffect->ActiveSelf();
    }

    std::shared_ptr<RecordingSdk> sdk;
};

inline bool TextShown(const engine::Ref<engine::Text>& t) { return t && t->Owner()->ActiveSelf(); }

}  // namespace rechargetest

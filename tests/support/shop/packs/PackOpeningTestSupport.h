/*
 * Sets up the shop screen so that a test can run a pack opening and inspect its tiles. SetUp loads
 * texts and cards and installs the recording SDK, Buying fills the static purchase state of
 * ShopControl, and Open passes the drawn cards to the hub and keeps the screen that comes up. Tile
 * and Effects read from that screen, so they need a successful Open first. Statistics and shares
 * collect in sdk.
 */
#pragma once

// Shared by the tests of the pack opening: the shop screen fixture with card definitions, the rarity
// dust rows, the label texts, a recording SDK for the attribution statistics and the hub's opening screen.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "cards/model/CardSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "shop/packs/CardInPack.h"
#include "shop/packs/CardPackAni.h"
#include "shop/stores/ShopControl.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingSdkHooks.h"

namespace packopeningtest {

// The statistics sent, as "type:text".
class RecordingSdk : public RecordingSdkHooks {
public:
    // Keeps only the first parameter: type 7 with "a" and "b" is recorded as "7:a", and with no
    // parameters as "7:".
    void AppFlyer(std::int32_t type, std::vector<std::string> params) override {
        statistics.push_back(std::to_string(type) + ":" + (params.empty() ? std::string() : params[0]));
    }
    void ShareFB() override { ++shares; }
    std::vector<std::string> statistics;
    int shares = 0;
};

class PackOpeningTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        auto rows = shopscreentest::ShopLanguage();
        const auto row = shopscreentest::SameText;
        for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{
                 {"brul_普通", "Common"}, {"brul_稀有", "Rare"}, {"brul_史诗", "Epic"}, {"brul_传说", "Legendary"},
                 {"brul_训练", "Training"}, {"brul_闪亮普通", "Shiny Common"}, {"brul_闪亮稀有", "Shiny Rare"},
                 {"brul_pack_1", "Starter"}, {"brul_deck_a", "Deck A"}, {"brul_deck_b", "Deck B"}, {"brul_种族包解锁提示{0}", "unlocked {0}"}}) {
            rows.push_back(row(key, text));
        }
        uitest::LoadLanguageTable(rows);
        LanguageTool::LoadingLanguage();
        sdk = std::make_shared<RecordingSdk>();
        AppHook<SdkHooks>::Set(sdk);
        playertest::Cards({playertest::CardDef(1001, CardRarity::Common), playertest::CardDef(1002, CardRarity::Rare),
                           playertest::CardDef(1003, CardRarity::Epic), playertest::CardDef(1004, CardRarity::Legendary),
                           playertest::CardDef(1005, CardRarity::Training), playertest::CardDef(1006, CardRarity::Common),
                           playertest::CardDef(101001, CardRarity::Common), playertest::CardDef(101002, CardRarity::Rare),
                           playertest::CardDef(1101, CardRarity::Common), playertest::CardDef(1102, CardRarity::Common)});
        // Dust per copy: Common 20, Rare 40, Epic 200, Legendary 800; twinkle copies 100, 400, 1000, 3200.
        GlobalText(CardSystem::kFenchenRarityRow, "[20,40,200,800]");
        GlobalText(CardSystem::kFenchenFlashRow, "[100,400,1000,3200]");
        hub = ShopControl::Instance();
        // A failure here is fatal, so GoogleTest skips the test body and tests can use hub without
        // a null check.
        ASSERT_NE(hub, nullptr);
    }

    void TearDown() override {
        // Unhooked before the base teardown, so calls made during that teardown do not reach the
        // recorder.
        AppHook<SdkHooks>::Reset();
        ShopScreenTest::TearDown();
    }

    static void GlobalText(std::int32_t id, const std::string& text) {
        auto table = shoptest::RowsIn(SrcFactory::t_globalContainer);
        auto row = std::make_shared<T_globalBean>();
        row->SetId(id);
        row->SetStringValue(text);
        table->Put(row);
    }

    // The pack being bought, as a store item leaves it.
    void Buying(std::int32_t packId, std::int32_t currency = 0) {
        auto row = SrcFactory::t_cardshopContainer ? SrcFactory::t_cardshopContainer->GetBean(packId) : nullptr;
        // A row already in the table is reused, so a test can prepare the pack with its own values
        // first; a missing table or id gets a new row.
        if (!row) row = Pack(packId, packId);
        // Starting from an empty PackStruc keeps fields such as extractNum from carrying over from
        // an earlier purchase.
        ShopControl::CurrentPurchasePack = PackStruc{};
        ShopControl::CurrentPurchasePack.cardBean = row;
        ShopControl::mPackShopConsumeType = currency;
    }

    void Open(const ShopControl::PackInts& cards, const ShopControl::PackInts& dust = {},
              const ShopControl::PackInts& copies = {}, const ShopControl::PackFlags& isNew = {}) {
        // The hub takes isNew second, while Open takes it last so that tests can leave the flags
        // out.
        hub->ShowCardPackAni(cards, isNew, dust, copies);
        screen = hub->cardPackAni.TryGet();
        ASSERT_NE(screen, nullptr);
    }

    // The assertion in Open leaves only Open itself, not the test, and neither screen nor the tile
    // pointer is checked here.
    CardInPack& Tile(std::int32_t i) { return *screen->Tile(i); }

    // The named effect children of tile i that are not being destroyed.
    std::int32_t Effects(std::int32_t i, const std::string& name) {
        std::int32_t n = 0;
        for (engine::Transform* child : Tile(i).Owner()->GetTransform()->Children()) {
            // A child marked for destruction can still be listed, so it is filtered out: two
            // children of that name with one pending count as 1. Deeper descendants are not
            // searched.
            if (child->Owner()->Name() == name && !child->Owner()->IsDestroyPending()) ++n;
        }
        return n;
    }

    std::shared_ptr<RecordingSdk> sdk;
    ShopControl* hub = nullptr;
    CardPackAni* screen = nullptr;
};

}  // namespace packopeningtest

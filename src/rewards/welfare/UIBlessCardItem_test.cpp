/*
 * Checks the two card cells on instances made from templates: which mark and dust a cell shows,
 * how a dust amount is looked up, and what a tap sends or opens. The picker cell's look has two
 * inputs, the player's held cards and the cards claimed for the tier, and the main table test
 * varies them together. The fixture puts the claim state, the card hook and a two-card table in
 * place before any cell is built. Tables, player data and the rewards hook outlive a test, so
 * TearDown resets them.
 */
#include "rewards/welfare/UIBlessCardItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "rewards/RewardsServices.h"
#include "support/RecordingRewardsServices.h"
#include "rewards/RewardsSetup.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "support/hooks/RecordingCardHooks.h"

namespace UIBlessCardItem_test {

constexpr std::int32_t kRare = 31;
constexpr std::int32_t kLegend = 33;

// A cumulative-recharge state whose tier 2 was claimed with `chosen`.
class ClaimedTier : public RecordingRewardsServices {
public:
    // Builds a new record from `chosen` on each call, so a test can change the claim between cells
    // without installing the service again. An empty `chosen` gives null, the case of no recharge
    // state, rather than a record without cards.
    std::shared_ptr<SumRechargeInfo> SumInfo() override {
        if (chosen.empty()) return nullptr;
        auto record = std::make_shared<SumRechargeIndex>();
        record->Index(2);
        record->CardIndex(chosen);
        auto info = std::make_shared<SumRechargeInfo>();
        info->RewardIndex({record});
        return info;
    }
    std::vector<std::int32_t> chosen;
};

// Puts `value` into row 13 as raw text, so a test can store broken JSON as easily as a proper
// array.
void DustRow(const std::string& value) {
    auto table = playertest::Table(SrcFactory::t_globalContainer);
    auto row = std::make_shared<T_globalBean>();
    row->SetId(13);
    row->SetStringValue(value);
    table->Put(row);
}

class UIBlessCardItemTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallRewards();
        // Both languages carry the same word, so the expected text holds whichever one is
        // selected.
        uitest::LoadLanguageTable({{.key = "brul_已集齐", .cn = "Collected", .en = "Collected"}});
        LanguageTool::LoadingLanguage();
        AppHook<RewardsServices>::Set(state);
        auto cards = std::make_shared<RecordingCardHooks>();
        // The same amounts as row 13 in the table test, so the hook and the table agree on what
        // each rarity is worth.
        cards->dustByRarity = {5, 20, 100, 400};
        AppHook<CardHooks>::Set(cards);
        playertest::Cards({playertest::CardDef(kRare, CardRarity::Rare), playertest::CardDef(kLegend, CardRarity::Legendary)});
    }
    void TearDown() override {
        SrcFactory::Reset();
        DBtools::ResetStatics();
        Player::ResetStatics();
        AppHook<RewardsServices>::Reset();
        LobbyInCodeTest::TearDown();
    }
    // An unbound reference counts as hidden. Only the object's own active flag is read, so an
    // inactive parent makes no difference.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o.TryGet() != nullptr && o->ActiveSelf(); }

    std::shared_ptr<ClaimedTier> state = std::make_shared<ClaimedTier>();
};

// A claim outranks collection: a chosen card shows its mark and no dust even when it is also held.
// One copy completes a legendary, while a rare with one copy is not collected and with three is.
// The dust of the rare, "20", is the second amount of the row. A claim on another card of the same
// tier changes nothing for this one.
TEST_F(UIBlessCardItemTest, TheCellMarksTheChosenCardOrTheCollectedCardWithItsDust) {
    DustRow("[5, 20, 100, 400]");
    const struct {
        std::string name;
        std::int32_t card;
        std::vector<std::int32_t> held;
        std::vector<std::int32_t> chosen;
        bool mark, collected;
        std::string dust;
    } cases[] = {
        {"chosen and collected", kLegend, {kLegend}, {kLegend}, true, false, ""},
        {"chosen, not held", kRare, {}, {kRare}, true, false, ""},
        {"a legendary with one copy", kLegend, {kLegend}, {}, false, true, "400"},
        {"a rare with one copy", kRare, {kRare}, {}, false, false, ""},
        {"a rare with three copies", kRare, {kRare, kRare, kRare}, {}, false, true, "20"},
        {"another card chosen for the tier", kRare, {kRare, kRare, kRare}, {kLegend}, false, true, "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player::PlayerData->HaveCardList = c.held;
        state->chosen = c.chosen;
        // A new cell for each case, so a mark that shows was set by this case and not left by the
        // last.
        UIBlessCardItem* cell = welfaretest::FromTemplate<UIBlessCardItem>(UIBlessCardItem::kTemplate);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->mCard) << "the cell makes its card view";
        // Page 2 is the tier ClaimedTier records, so `chosen` applies to this cell.
        cell->ShowCard(c.card, 1, 2, nullptr);
        EXPECT_EQ(Shown(cell->rewardOobj), c.mark);
        EXPECT_EQ(Shown(cell->DustObj), c.collected);
        // The background serves both marks, whereas the text and the dust belong to the collected
        // mark alone.
        EXPECT_EQ(Shown(cell->Bg), c.mark || c.collected);
        EXPECT_EQ(cell->IsHave->text, c.collected ? "Collected" : "");
        EXPECT_EQ(cell->DustNum->text, c.dust);
        engine::SceneObject::DestroyImmediate(cell->Owner());
    }
}

// The rarity is a zero-based index into the row's array: 2 in [5, 20, 100, 400] gives 100. An
// index outside the array gives 0, and a quoted "20" is not converted to a number.
TEST_F(UIBlessCardItemTest, TheDustOfARarityIsZeroForAnythingButANumberAtItsPlace) {
    const struct {
        std::string name;
        std::string row;  // none: no row 13
        std::int32_t rarity;
        std::int32_t dust;
    } cases[] = {
        {"a number", "[5, 20, 100, 400]", 2, 100},
        {"no row", "", 1, 0},
        {"not JSON", "[5, 20", 1, 0},
        {"not an array", "{\"a\": 1}", 0, 0},
        {"past the end", "[5, 20]", 3, 0},
        {"a text element", "[5, \"20\"]", 1, 0},
        {"a negative rarity", "[5, 20]", -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the row of the case before; without this the "no row" case would still find the
        // first case's amounts.
        SrcFactory::Reset();
        if (!c.row.empty()) DustRow(c.row);
        EXPECT_EQ(UIBlessCardItem::GetDustNum(c.rarity), c.dust);
    }
}

// One list records both events, so the comparison fixes their order as well as the object they
// carry. The tap comes without an earlier ShowCard and so needs no card data.
TEST_F(UIBlessCardItemTest, ATapTellsBothPickerModesWithTheCellsObject) {
    std::vector<std::pair<std::string, engine::SceneObject*>> heard;
    EventManager& bus = EventManager::Instance();
    bus.RegisterEventHandle(UIEventDefine::UIRefreshBlessCard,
                            Callback<engine::SceneObject*>([&heard](engine::SceneObject* o) { heard.emplace_back("bless", o); }));
    bus.RegisterEventHandle(UIEventDefine::UIRefreshPointCard,
                            Callback<engine::SceneObject*>([&heard](engine::SceneObject* o) { heard.emplace_back("points", o); }));
    UIBlessCardItem* cell = welfaretest::FromTemplate<UIBlessCardItem>(UIBlessCardItem::kTemplate);
    cell->ClickCard();
    const std::vector<std::pair<std::string, engine::SceneObject*>> want = {{"bless", cell->Owner()},
                                                                          {"points", cell->Owner()}};
    EXPECT_EQ(heard, want);
}

TEST_F(UIBlessCardItemTest, APackItemMarksACollectedCardAndItsTapOpensTheDetailFromNoPage) {
    UIBlessCardPackItem* cell = welfaretest::FromTemplate<UIBlessCardPackItem>("UI/UIBlessCardPackItem");
    ASSERT_NE(cell, nullptr);
    Player::PlayerData->HaveCardList = {kLegend};
    cell->ShowCard(kLegend, nullptr);
    EXPECT_EQ(cell->IsHave->text, "Collected");
    EXPECT_TRUE(Shown(cell->Bg));
    // The same cell is used again with a single rare, which is not enough to be collected, so this
    // ShowCard has to clear the text and background the legendary left.
    Player::PlayerData->HaveCardList = {kRare};
    cell->ShowCard(kRare, nullptr);
    EXPECT_EQ(cell->IsHave->text, "");
    EXPECT_FALSE(Shown(cell->Bg));

    // Starts from a real page, so the None expected below can only come from the tap.
    GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::CardPackage;
    CallLog::Clear();
    cell->ClickCard();
    EXPECT_EQ(GameCenter::gameMainSystem->PreCardPage, PreCardDetailPage::None);
    const auto& log = CallLog::Entries();
    // A match at position 0 is a prefix test, so the entry may go on with further arguments after
    // the card id.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& e) {
        return e.rfind("ShowCardDetail.ShowCardInfo " + std::to_string(kRare), 0) == 0;
    })) << "the detail opens on the cell's card";
}

}  // namespace UIBlessCardItem_test

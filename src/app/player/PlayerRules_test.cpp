/*
 * Checks Player's rules against tables of cases: a test sets up the rows, hook doubles and player
 * fields that a case needs, then compares the answer. Time rules run on chosen seconds, since the
 * fixture feeds the server clock from serverTime. The cases of one loop share a fixture, so each
 * loop must undo or overwrite what the previous case left; the unlock loops do it with
 * ResetPlayerState. Many thresholds come in pairs, one case on the limit and one just beside it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "foundation/EventManager.h"
#include "foundation/ServerClock.h"
#include "foundation/UIEventDefine.h"
#include "protocol/player/PlayerMessages.h"
#include "support/RecordingPlayerRules.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/hooks/RecordingShopHooks.h"

namespace PlayerRules_test {

using namespace playertest;

constexpr std::int32_t kDay = 86400;
// 2026-03-10 00:00 UTC, a day boundary.
constexpr std::int32_t kDayStart = 1773100800;

// serverTime is public because the setup lambdas of the cases are not members and reach it through
// a reference to the fixture.
class PlayerRulesTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Read at each question to the clock, so a case can move the time after SetUp. The lambda
        // holds this fixture's address, which is why TearDown takes it out again.
        SetServerTimeSource([this] { return serverTime; });
    }
    void TearDown() override {
        // Done first, so that nothing in the rest of the teardown reads the clock through a
        // fixture that is going away.
        SetServerTimeSource(nullptr);
        DBtools::ResetStatics();
        AppTest::TearDown();
    }
public:
    // Read by the server clock; the cases set it.
    std::int32_t serverTime = 0;

protected:
    // The state one table row may have left: tables, the systems' values and the player.
    void ResetPlayerState() {
        // The doubles are replaced along with the tables, as pack counts, recharges and held buffs
        // live in them and would leak into the next case. The setups write through
        // Player.PlayerData directly, so a record must exist again after ResetStatics.
        SrcFactory::Reset();
        AppHook<ShopHooks>::Set(std::make_shared<RecordingShopHooks>());
        AppHook<PlayerRulesHooks>::Set(std::make_shared<RecordingPlayerRules>());
        Player::ResetStatics();
        serverTime = 0;
    }
};

// Null when the record has no such buff. Otherwise it is the same object that the map holds, so
// later AddBuff calls show through it.
std::shared_ptr<Buff> BuffOf(const PlayerSaveData& save, std::int32_t id) {
    std::shared_ptr<Buff> buff;
    save.BUFFS.TryGetValue(id, buff);
    return buff;
}

// ---- unlock rules ----

constexpr std::int32_t kRow = 40;

// One question to IsFunctionUnlocked: type and value go into row 40, then setup prepares the
// player, then the answer is compared with unlocked.
struct UnlockCase {
    const char* name;
    std::int32_t type;  // 0: no t_function row at all
    std::int32_t value;
    std::function<void(PlayerRulesTest&)> setup;
    bool unlocked;
};

// Sets the counts per pack kind. The total behind kind 1 adds them up, so {1, 2} and {3, 3} make
// 5.
void Packs(std::initializer_list<std::pair<std::int32_t, std::int32_t>> kinds) {
    for (const auto& [kind, count] : kinds) Shop().PackTimes()[kind] = count;
}

// Counts `count` copies of `race` and `others` of every other race, so a rule that reads the wrong slot
// fails one way or the other.
std::function<void(PlayerRulesTest&)> RaceCount(std::size_t race, std::int32_t count, std::int32_t others) {
    return [race, count, others](PlayerRulesTest&) {
        Player::RaceCardCounts.assign(7, others);
        Player::RaceCardCounts[race] = count;
    };
}

// One stage with a Clearance of 3, won twice, and with a Transfer_id set. The two cases of kind 26
// pin the resulting count to exactly 2: a value of 2 opens and 3 does not.
void Campaign1WithTwoWinsOnAPortal() {
    auto battles = Table(SrcFactory::t_battleContainer);
    auto battle = std::make_shared<T_battleResolve>();
    battle->SetId(1);
    battle->SetDisplay(1);
    battles->Put(battle);
    auto stages = Table(SrcFactory::t_pveContainer);
    auto stage = std::make_shared<T_pveBean>();
    stage->SetId("1_1");
    stage->SetClearance(3);
    stage->SetTransfer_id(9);
    stages->Put(stage);
    auto record = std::make_shared<PlayerCampaignRecord>();
    record->CampaignId = 1;
    auto played = std::make_shared<PlayerStageRecord>();
    played->Number = 1;
    played->Wins = 2;
    record->StageRecords.push_back(played);
    Player::PlayerData->CampaignLogList.push_back(record);
}

// Running sums of 3, 8 and 13: 2 wins are level 1 and 3 wins level 2, the two sides that the cases
// of kind 24 ask about.
void FunMatchLevels() {
    auto rows = Table(SrcFactory::t_funMatchContainer);
    for (const auto& [id, upgrade] : {std::pair{1, 3}, std::pair{2, 5}, std::pair{3, 5}}) {
        auto row = std::make_shared<T_funMatchResolve>();
        row->SetId(id);
        row->SetUpgrade(upgrade);
        rows->Put(row);
    }
}

// Four tiers of 100 points each.
void FourTiers() { ArenaRanks({{1, 100}, {2, 100}, {3, 100}, {4, 100}}); }

// Wraps `fill` into a setup that first makes sure a save record exists. Cases without it run with
// no save record, which is what their names say they check. The function is captured by value, as
// the setup runs long after this call.
auto Save(std::function<void(PlayerSaveData&)> fill) {
    return [fill](PlayerRulesTest&) { fill(Player::EnsureSaveData()); };
}

const auto kNothing = [](PlayerRulesTest&) {};

std::vector<UnlockCase> UnlockCases() {
    std::vector<UnlockCase> cases = {
        {"no row", 0, 0, kNothing, true},
        {"1 packs opened at", 1, 5, [](PlayerRulesTest&) { Packs({{1, 2}, {3, 3}}); }, true},
        {"1 packs opened below", 1, 5, [](PlayerRulesTest&) { Packs({{1, 2}, {2, 2}}); }, false},
        {"2 power at", 2, 100, [](PlayerRulesTest&) { Player::PlayerData->MaxPower = 100; }, true},
        {"2 power below", 2, 100, [](PlayerRulesTest&) { Player::PlayerData->MaxPower = 99; }, false},
        {"3 days by server time", 3, 2,
         [](PlayerRulesTest& t) {
             // Created at 01:00, so the case also shows that days are spans of 24 hours from the
             // creation second and not calendar days.
             Player::PlayerData->PlayerCreatTime = kDayStart + 3600;
             t.serverTime = kDayStart + 3600 + 2 * kDay;
         },
         true},
        {"3 days one second short", 3, 2,
         [](PlayerRulesTest& t) {
             Player::PlayerData->PlayerCreatTime = kDayStart + 3600;
             // Just under 2 days; any rounding up would open the function.
             t.serverTime = kDayStart + 3600 + 2 * kDay - 1;
         },
         false},
        {"3 days ignore the save record's stamp", 3, 2,
         [](PlayerRulesTest& t) {
             // Counted from this stamp, thousands of days would have passed and the function would
             // open. Counted from the player's record it is 1 day, short of 2.
             Player::EnsureSaveData().CreatedAt = DateTime(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
             Player::PlayerData->PlayerCreatTime = kDayStart;
             t.serverTime = kDayStart + kDay;
         },
         false},
        {"4 cards at", 4, 3, [](PlayerRulesTest&) { Player::PlayerData->HaveCardList = {1, 1, 2}; }, true},
        {"4 cards below", 4, 3, [](PlayerRulesTest&) { Player::PlayerData->HaveCardList = {1, 2}; }, false},
        {"5 level at", 5, 10, Save([](PlayerSaveData& s) { s.Level = 10; }), true},
        {"5 level below", 5, 10, Save([](PlayerSaveData& s) { s.Level = 9; }), false},
        {"5 level without a save record", 5, 0, kNothing, false},
        {"6 whatever its value", 6, 1000000, kNothing, true},
        {"6 with a negative value", 6, -3, kNothing, true},
        {"18 newbie packs at", 18, 2, [](PlayerRulesTest&) { Packs({{1, 2}}); }, true},
        {"18 newbie packs below", 18, 2, [](PlayerRulesTest&) { Packs({{1, 1}, {2, 9}}); }, false},
        {"18 without key 1 at value 0", 18, 0, [](PlayerRulesTest&) { Packs({{2, 5}, {3, 5}}); }, false},
        {"19 starter packs at", 19, 2, [](PlayerRulesTest&) { Packs({{2, 2}}); }, true},
        {"19 without key 2", 19, 0, [](PlayerRulesTest&) { Packs({{1, 9}}); }, false},
        {"20 expert packs at", 20, 4, [](PlayerRulesTest&) { Packs({{3, 4}}); }, true},
        {"20 expert packs below", 20, 4, [](PlayerRulesTest&) { Packs({{3, 3}, {1, 9}}); }, false},
        {"21 buff held", 21, 7, [](PlayerRulesTest&) { HoldBuff(7, 1); }, true},
        {"21 another buff", 21, 7, [](PlayerRulesTest&) { HoldBuff(8, 1); }, false},
        {"22 recharge at", 22, 30, Save([](PlayerSaveData& s) { s.PayAmount = 30; }), true},
        {"22 recharge below", 22, 30, Save([](PlayerSaveData& s) { s.PayAmount = 29; }), false},
        {"22 without a save record", 22, 0, kNothing, false},
        {"23 diamonds at", 23, 500, Save([](PlayerSaveData& s) { s.RechargedDiamonds = 500; }), true},
        {"23 diamonds below", 23, 500, Save([](PlayerSaveData& s) { s.RechargedDiamonds = 499; }), false},
        {"23 without a save record", 23, 0, kNothing, false},
        {"24 fun-match level at", 24, 2,
         [](PlayerRulesTest&) {
             FunMatchLevels();
             Player::PlayerData->YuLeWinTime = 3;
         },
         true},
        {"24 fun-match level below", 24, 2,
         [](PlayerRulesTest&) {
             FunMatchLevels();
             Player::PlayerData->YuLeWinTime = 2;
         },
         false},
        {"25 tier 3 and best 5 against 4", 25, 4,
         [](PlayerRulesTest&) {
             // Tiers of 100 put 250 points in the third, so only the best of 5 gets past 4.
             FourTiers();
             Player::PlayerData->PVP_DanIntegral = 250;
             Player::PlayerData->PVP_DanBest = 5;
         },
         true},
        {"25 tier 3 without the best", 25, 4,
         [](PlayerRulesTest&) {
             // The best keeps its default of 0 here, which leaves tier 3 to decide.
             FourTiers();
             Player::PlayerData->PVP_DanIntegral = 250;
         },
         false},
        {"25 tier from the points alone", 25, 4,
         [](PlayerRulesTest&) {
             // The fourth tier covers 300 to 399 points, so 350 reach it without a best.
             FourTiers();
             Player::PlayerData->PVP_DanIntegral = 350;
         },
         true},
        {"26 campaign wins with the portal", 26, 2, [](PlayerRulesTest&) { Campaign1WithTwoWinsOnAPortal(); }, true},
        {"26 campaign wins below", 26, 3, [](PlayerRulesTest&) { Campaign1WithTwoWinsOnAPortal(); }, false},
        {"29 week card bought", 29, 99,
         [](PlayerRulesTest&) { Shop().MapRecharge()["com.quorvan.galdrenvoke.weekcard"] = 1; }, true},
        {"29 other products only", 29, 0,
         [](PlayerRulesTest&) { Shop().MapRecharge()["com.quorvan.galdrenvoke.mila"] = 1; }, false},
        {"30 PvE unlocks at", 30, 4, [](PlayerRulesTest&) { Player::PlayerData->PVEUnLockNum = 4; }, true},
        {"30 PvE unlocks below", 30, 4, [](PlayerRulesTest&) { Player::PlayerData->PVEUnLockNum = 3; }, false},
        {"31 newbie wins at", 31, 2, [](PlayerRulesTest&) { Player::PlayerData->PVP_NewbieWin = 2; }, true},
        {"31 newbie wins below", 31, 2, [](PlayerRulesTest&) { Player::PlayerData->PVP_NewbieWin = 1; }, false},
        {"32 ranked wins at", 32, 6, [](PlayerRulesTest&) { Player::PlayerData->PVP_RankWin = 6; }, true},
        {"32 ranked wins below", 32, 6, [](PlayerRulesTest&) { Player::PlayerData->PVP_RankWin = 5; }, false},
        {"37 gift buff", 37, 0, [](PlayerRulesTest&) { HoldBuff(1, 1); }, true},
        {"37 inside the guard", 37, 0,
         [](PlayerRulesTest& t) {
             // The hours go into row 37 while the question is about row 40. Created at 10:00, 10
             // hours end at 20:00 on the same day, so the guard lasts to the next midnight.
             FunctionRow(37, 0, 10);
             Player::PlayerData->PlayerCreatTime = kDayStart + 36000;
             // The very second of the end still counts as guarded.
             t.serverTime = kDayStart + kDay;
         },
         false},
        {"37 past the guard", 37, 0,
         [](PlayerRulesTest& t) {
             FunctionRow(37, 0, 10);
             Player::PlayerData->PlayerCreatTime = kDayStart + 36000;
             t.serverTime = kDayStart + kDay + 1;
         },
         true},
    };
    // Race counts: kind 11 Paradise 6, 12 Zen 4, 13 Abyss 2, 14 Stone 1, 15 WinterGod 3, 16 Empire 0,
    // 17 Secret 5.
    const std::pair<std::int32_t, std::size_t> races[] = {{11, 6}, {12, 4}, {13, 2}, {14, 1},
                                                          {15, 3}, {16, 0}, {17, 5}};
    // The race's count is 100 in both cases, against thresholds of 100 and 101. The names repeat
    // for the seven kinds, so the failure text adds the type.
    for (const auto& [type, race] : races) {
        cases.push_back({"race count at", type, 100, RaceCount(race, 100, 0), true});
        cases.push_back({"race count below", type, 101, RaceCount(race, 100, 1000), false});
    }
    // Kinds without a rule open whatever their value.
    for (std::int32_t type : {7, 8, 9, 10, 27, 28, 33, 34, 35, 36, 38, 99}) {
        // A value of a million would fail a comparison with any quantity set up here, so an open
        // answer shows that it is not compared.
        cases.push_back({"no rule", type, 1000000, kNothing, true});
    }
    return cases;
}

TEST_F(PlayerRulesTest, IsFunctionUnlockedFollowsTheConditionKind) {
    for (const UnlockCase& c : UnlockCases()) {
        // The order matters: the reset drops all tables and the player's data, so the row and the
        // setup must come after it.
        ResetPlayerState();
        // Type 0 writes no row, which is how the case without one is made.
        if (c.type != 0) FunctionRow(kRow, c.type, c.value);
        c.setup(*this);
        EXPECT_EQ(Player::IsFunctionUnlocked(kRow), c.unlocked) << c.name << " (type " << c.type << ")";
    }
}

TEST_F(PlayerRulesTest, IsFunctionUnlockedCountsThePacksOpened) {
    // Kind 5 belongs to the total as well: 2 + 3 + 4 = 9. The test writes no row 40, so it also
    // shows that the total is refreshed before the absent row ends the call.
    Packs({{1, 2}, {2, 3}, {5, 4}});
    Player::IsFunctionUnlocked(kRow);
    EXPECT_EQ(Player::TotalPacksOpened, 9);
}

// Laid out like UnlockCase, with the answer expected from JustReachedUnlock.
struct JustReachedCase {
    const char* name;
    std::int32_t type;
    std::int32_t value;
    std::function<void(PlayerRulesTest&)> setup;
    bool reached;
};

// The cases on the limit are true and those one step past it false. Kinds 24 and 30 are met
// exactly, by level 1 and by a count of 0, and still answer false because they are not threshold
// kinds.
TEST_F(PlayerRulesTest, JustReachedUnlockIsTheExactThreshold) {
    const JustReachedCase cases[] = {
        {"no row", 0, 0, kNothing, false},
        {"1 packs equal", 1, 5, [](PlayerRulesTest&) { Packs({{1, 5}}); }, true},
        {"1 packs past", 1, 5, [](PlayerRulesTest&) { Packs({{1, 6}}); }, false},
        {"2 power equal", 2, 100, [](PlayerRulesTest&) { Player::PlayerData->MaxPower = 100; }, true},
        {"2 power past", 2, 100, [](PlayerRulesTest&) { Player::PlayerData->MaxPower = 101; }, false},
        {"3 exactly two days", 3, 2,
         [](PlayerRulesTest& t) {
             Player::PlayerData->PlayerCreatTime = kDayStart;
             // 172800 / 86400 is exactly 2 as a double, so the comparison for equality can hold
             // here.
             t.serverTime = kDayStart + 2 * kDay;
         },
         true},
        {"3 two days and a second", 3, 2,
         [](PlayerRulesTest& t) {
             Player::PlayerData->PlayerCreatTime = kDayStart;
             // One second more already breaks the equality, as the days are not rounded.
             t.serverTime = kDayStart + 2 * kDay + 1;
         },
         false},
        {"5 level equal", 5, 10, Save([](PlayerSaveData& s) { s.Level = 10; }), true},
        {"5 without a save record", 5, 0, kNothing, false},
        {"14 race count equal", 14, 100, RaceCount(1, 100, 0), true},
        {"14 race count past", 14, 99, RaceCount(1, 100, 99), false},
        {"18 packs equal", 18, 2, [](PlayerRulesTest&) { Packs({{1, 2}}); }, true},
        {"18 without key 1", 18, 0, kNothing, false},
        {"21 buff held", 21, 7, [](PlayerRulesTest&) { HoldBuff(7, 1); }, true},
        {"22 recharge equal", 22, 30, Save([](PlayerSaveData& s) { s.PayAmount = 30; }), true},
        {"23 diamonds past", 23, 30, Save([](PlayerSaveData& s) { s.RechargedDiamonds = 31; }), false},
        {"6 always open, never just reached", 6, 0, kNothing, false},
        {"24 met exactly", 24, 1, kNothing, false},
        {"30 met exactly", 30, 0, kNothing, false},
        {"99 unknown kind", 99, 0, kNothing, false},
    };
    for (const auto& c : cases) {
        ResetPlayerState();
        if (c.type != 0) FunctionRow(kRow, c.type, c.value);
        c.setup(*this);
        EXPECT_EQ(Player::JustReachedUnlock(kRow), c.reached) << c.name;
    }
}

// Opening one row at a time shows which one a map reads: map 7 opens with row 32 and not with 26,
// and map 8 the other way round.
TEST_F(PlayerRulesTest, IsUnLockMapReadsTheRowOfTheMap) {
    const struct {
        std::int32_t mapID;
        std::int32_t openRow;  // the one row of 26 to 32 that is open; 0 for none
        bool unlocked;
    } cases[] = {
        {1, 0, true},    {0, 0, true},    {-4, 0, true},   {2, 27, true},  {2, 26, false}, {3, 28, true},
        {4, 29, true},   {5, 30, true},   {6, 31, true},   {7, 32, true},  {7, 26, false}, {8, 26, true},
        {8, 32, false},  {9, 26, true},   {9, 27, false},  {40, 26, true},
    };
    for (const auto& c : cases) {
        SrcFactory::Reset();
        // The rows are of kind 2, so 10 power meets a value of 10 and misses 11; the value alone
        // decides which row is open.
        Player::PlayerData->MaxPower = 10;
        // Rows 26 to 32 need more power than the player has, except the open one.
        for (std::int32_t row = 26; row <= 32; ++row) FunctionRow(row, 2, row == c.openRow ? 10 : 11);
        EXPECT_EQ(Player::isUnLockMap(c.mapID), c.unlocked) << "map " << c.mapID << ", row " << c.openRow << " open";
    }
}

// Each end is asked about twice, on its own second and one later, so a shift by a single second
// fails the test.
TEST_F(PlayerRulesTest, IsProtectionTimeEndsAtTheCreationDayOrTheNext) {
    const struct {
        std::int32_t guardHours;
        std::int32_t end;
    } cases[] = {
        {10, kDayStart + kDay},       // 20:00 on the creation day: ends at the next midnight
        {14, kDayStart + kDay},       // exactly midnight still fits
        {20, kDayStart + 2 * kDay},   // reaches past midnight: a day later
        {72, kDayStart + 2 * kDay},   // longer than a day: still only a day later
    };
    for (const auto& c : cases) {
        SrcFactory::Reset();
        FunctionRow(37, 0, c.guardHours);
        // Created at 10:00, which makes 14 hours the longest guard that still ends at the first
        // midnight.
        Player::PlayerData->PlayerCreatTime = kDayStart + 10 * 3600;
        serverTime = c.end;
        EXPECT_FALSE(Player::IsProtectionTime()) << c.guardHours << " h at the end";
        serverTime = c.end + 1;
        EXPECT_TRUE(Player::IsProtectionTime()) << c.guardHours << " h just after the end";
        // No gift buff is held in this test, so the gift opens through the elapsed guard alone.
        EXPECT_TRUE(Player::IsGiftUnlocked());
    }
}

// ---- ladder tiers ----

TEST_F(PlayerRulesTest, RankTierWalksTheTierSpans) {
    // The ids start at 11, so tier 1, the answer for no points, cannot be mistaken for the id of a
    // row.
    ArenaRanks({{11, 100}, {12, 200}});
    // 99 and 100 lie on either side of the first tier's end, 299 and 300 on either side of the
    // last one's. 5000000000 does not fit into 32 bits and would land in another tier if it were
    // cut.
    const struct {
        std::int64_t points;
        std::int32_t tier;
    } cases[] = {{0, 1}, {-50, 1}, {1, 11}, {99, 11}, {100, 12}, {299, 12}, {300, 12}, {5000000000LL, 12}};
    for (const auto& c : cases) EXPECT_EQ(Player::GetPlayerRankTier(c.points), c.tier) << c.points << " points";

    SrcFactory::Reset();
    // Points above 0 need the table and get 0 without it, while 0 points are answered before the
    // table is looked at.
    EXPECT_EQ(Player::GetPlayerRankTier(50), 0) << "no tiers at all";
    EXPECT_EQ(Player::GetPlayerRankTier(0), 1);
}

TEST_F(PlayerRulesTest, RankTierTextsStarsAndCaps) {
    // The caps are the running sums 100, 300 and 350, and the expected texts are the lookup keys.
    // The id 99 has no row and gives empty texts and zeros.
    ArenaRanks({{11, 100}, {12, 200}, {13, 50}});
    const struct {
        std::int32_t id;
        const char* name;
        const char* number;
        std::int32_t stars;
        std::int64_t cap;
    } cases[] = {
        {11, "brul_Rank11", "brul_1", 1, 100},
        {12, "brul_Rank12", "brul_2", 2, 300},
        {13, "brul_Rank13", "brul_3", 3, 350},
        {99, "", "", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Player::GetRankTierName(c.id), c.name) << c.id;
        EXPECT_EQ(Player::GetRankTierNumber(c.id), c.number) << c.id;
        EXPECT_EQ(Player::GetRankTierStars(c.id), c.stars) << c.id;
        EXPECT_EQ(Player::GetRankTierScoreCap(c.id), c.cap) << c.id;
    }
}

// ---- currencies ----

TEST_F(PlayerRulesTest, BonusTextsShowTheBuffBonus) {
    // The count matters for dust only: 20 dust three times show 60, but the bonus at 50 percent is
    // that of one unit, 10. Unlike gold, an amount of 0 dust still shows (+1).
    const struct {
        bool gold;
        std::int32_t ratio;
        std::int32_t amount;
        std::int32_t count;
        const char* text;
    } cases[] = {
        {true, 10, 0, 1, "+0<color=#00922EFF>(+0)</color>"},
        {true, 10, 5, 1, "+5<color=#00922EFF>(+1)</color>"},
        {true, 0, 5, 1, "+5"},
        {true, 10, 250, 1, "+250<color=#00922EFF>(+25)</color>"},
        {false, 50, 20, 3, "+60<color=#00922EFF>(+10)</color>"},
        {false, 0, 20, 3, "+60"},
        {false, 50, 1, 1, "+1<color=#00922EFF>(+1)</color>"},
        {false, 50, 0, 1, "+0<color=#00922EFF>(+1)</color>"},
    };
    for (const auto& c : cases) {
        // The other currency gets a ratio of 77, so a text built from the wrong ratio would differ
        // from the expected one.
        Player::GoldIncomeRatio = c.gold ? c.ratio : 77;
        Player::DustIncomeRatio = c.gold ? 77 : c.ratio;
        const std::string text = c.gold ? Player::GoldBonusText(c.amount) : Player::DustBonusText(c.amount, c.count);
        EXPECT_EQ(text, c.text) << (c.gold ? "gold " : "dust ") << c.amount << " at " << c.ratio;
    }
}

TEST_F(PlayerRulesTest, CreditsAddTheBonusAndRedrawTheCurrencies) {
    int redraws = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICurrency_Refresh,
                                                 Callback<>([&redraws] { ++redraws; }));
    Player::GoldIncomeRatio = 10;
    Player::DustIncomeRatio = 50;
    Player::PlayerData->Gold = 1000;
    Player::PlayerData->Dust = 100;
    Player::PlayerData->Diamonds = 7;

    Player::AddGold(255);
    // 10 percent of 255 is 25.5, and the fraction is dropped.
    EXPECT_EQ(Player::PlayerData->Gold, 1000 + 255 + 25);
    Player::AddDiamonds(30);
    EXPECT_EQ(Player::PlayerData->Diamonds, 37) << "diamonds get no bonus";

    // Before the first base-info reply there is no save record: the dust is credited all the same.
    Player::AddDust(21);
    // Half of 21 is credited as 10, which brings the balance to 131.
    EXPECT_EQ(Player::PlayerData->Dust, 100 + 21 + 10);
    EXPECT_EQ(Player::SaveData, nullptr);

    Player::EnsureSaveData().TotalDustIncome = 5;
    Player::AddDust(21);
    EXPECT_EQ(Player::PlayerData->Dust, 131 + 31);
    EXPECT_EQ(Player::SaveData->TotalDustIncome, 26) << "the total counts the amount without the bonus";
    // One broadcast for each of the four credits: gold, diamonds and dust twice, the dust without
    // a save record included.
    EXPECT_EQ(redraws, 4);
}

// ---- buffs ----

TEST_F(PlayerRulesTest, AddBuffExtendsTimedBuffsAndAddsUpCountedOnes) {
    // The arguments are id, buff type, minutes and then effects: 3 is timed, 4 is counted, and 5
    // is of the timed type but lasts 0 minutes.
    ToolsBuff(3, 1, 60);
    ToolsBuff(4, 2, 0);
    ToolsBuff(5, 1, 0);
    // The buff system's own map decides the fields; AddBuff recomputes them.
    ToolsBuff(6, 2, 0, {{3, 15}});
    // Held twice with an effect of 15 on the gold ratio, it gives the 30 checked at the end,
    // although it is never put into the save record.
    HoldBuff(6, 2);
    auto& save = Player::EnsureSaveData();
    // The expiry checks compare for equality, so UtcNow must give the test and AddBuff the same
    // moment; a clock that moved between the calls would fail them.
    const DateTime now = DateTime::UtcNow();

    Player::AddBuff(3, 1);
    const auto timed = BuffOf(save, 3);
    ASSERT_NE(timed, nullptr);
    EXPECT_EQ(timed->ID, 3);
    EXPECT_EQ(timed->Count, 1);
    EXPECT_EQ(timed->ExpireTime, now.AddMinutes(60));
    EXPECT_FALSE(timed->Permanent);
    Player::AddBuff(3, 5);
    ASSERT_EQ(BuffOf(save, 3), timed) << "the same entry, stored again";
    EXPECT_EQ(timed->ExpireTime, now.AddMinutes(120));
    EXPECT_EQ(timed->Count, 1) << "a timed buff does not count up";

    Player::AddBuff(4, 2);
    Player::AddBuff(4, 3);
    const auto counted = BuffOf(save, 4);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->Count, 5);
    EXPECT_TRUE(counted->Permanent);
    EXPECT_EQ(counted->ExpireTime, now) << "a counted buff keeps its first expiry";

    Player::AddBuff(5, 1);
    ASSERT_NE(BuffOf(save, 5), nullptr);
    EXPECT_TRUE(BuffOf(save, 5)->Permanent) << "a timed buff of no minutes is permanent";

    Player::AddBuff(404, 1);
    EXPECT_FALSE(save.BUFFS.ContainsKey(404)) << "a buff without a row is not recorded";
    // Buffs 3, 4 and 5. Buff 6 is only in the buff system's map.
    EXPECT_EQ(save.BUFFS.Count(), 3);
    EXPECT_EQ(Player::GoldIncomeRatio, 30);
}

TEST_F(PlayerRulesTest, AddBuffWithoutASaveRecordOnlyWarns) {
    ToolsBuff(3, 1, 60);
    Player::AddBuff(3, 1);
    // The early return must not create a save record either.
    EXPECT_EQ(Player::SaveData, nullptr);
    EXPECT_TRUE(Logged("AddBuff 3"));
}

TEST_F(PlayerRulesTest, RecalcPlayerBuffsSumsTheHeldBuffEffects) {
    // Buff 3 is held twice and buff 4 once, so gold comes to 10 * 2 + 1 = 21 and dust to 5 * 2 =
    // 10. Kind 7 is out of range and {9} has no amount, so both are skipped.
    ToolsBuff(3, 1, 60, {{3, 10}, {4, 5}, {7, 100}});
    ToolsBuff(4, 2, 0, {{1, 2}, {2, 1}, {3, 1}, {9}});
    HoldBuff(3, 2);
    HoldBuff(4, 1);
    HoldBuff(99, 4);  // no row: skipped
    Player::EnsureSaveData().BUFFS[3] = std::make_shared<Buff>();  // the save record's buffs take no part
    // Starting at 50 shows that the sums replace the old values and are not added to them.
    Player::BalloonTransportVitality = Player::DeckCardLimit = Player::GoldIncomeRatio = Player::DustIncomeRatio = 50;

    Player::RecalcPlayerBuffs();
    EXPECT_EQ(Player::BalloonTransportVitality, 2);
    EXPECT_EQ(Player::DeckCardLimit, 1);
    EXPECT_EQ(Player::GoldIncomeRatio, 21);
    EXPECT_EQ(Player::DustIncomeRatio, 10);

    // With no buffs held the fields must fall back to 0 and not keep the last sums.
    Rules().buffMap.Clear();
    Player::RecalcPlayerBuffs();
    EXPECT_EQ(Player::GoldIncomeRatio, 0);
    EXPECT_EQ(Player::BalloonTransportVitality, 0);
}

// ---- card points, Mira offer, tutorial ----

void IntegralRows(std::initializer_list<std::pair<std::int32_t, std::int32_t>> idAndCondition) {
    auto table = Table(SrcFactory::t_integralContainer);
    for (const auto& [id, condition] : idAndCondition) {
        auto row = std::make_shared<T_integralResolve>();
        row->SetId(id);
        row->SetCondition(condition);
        table->Put(row);
    }
}

TEST_F(PlayerRulesTest, CardPointRewardsAndTheFirstPage) {
    // With only the third claimed and no points, the last claimed row is also the last page, so
    // the answer stays 2. With 35 points and the second claimed, rows 1 and 3 can both be claimed
    // and the first wins.
    const struct {
        std::int32_t points;
        std::vector<std::int32_t> claimed;
        bool claimable;
        std::int32_t page;
    } cases[] = {
        {0, {}, false, 0},
        {15, {}, true, 0},
        {15, {1}, false, 1},          // row 2 out of reach: the page after the last claimed
        {25, {1}, true, 1},
        {25, {1, 2}, false, 2},       // the third out of reach
        {99, {1, 2, 3}, false, 2},    // all claimed: the last index
        {0, {3}, false, 2},
        {35, {2}, true, 0},
    };
    IntegralRows({{1, 10}, {2, 20}, {3, 30}});
    for (const auto& c : cases) {
        Rules().integralRewards.Clear();
        // Only the key marks a reward as claimed; the stored 1 is not read by these rules.
        for (std::int32_t id : c.claimed) Rules().integralRewards[id] = 1;
        Player::PlayerData->Points = c.points;
        EXPECT_EQ(Player::HasClaimableReward(), c.claimable)
            << c.points << " points, " << c.claimed.size() << " claimed";
        EXPECT_EQ(Player::GetIntegralPage(), c.page) << c.points << " points, " << c.claimed.size() << " claimed";
    }
}

TEST_F(PlayerRulesTest, RefreshMiraWealthCountsOffersAndPacks) {
    // Leftover counts of 40 show that both counters are rebuilt from nothing and not added to.
    Player::MiraPurchaseCount = 40;
    Player::MiraPacksOpened = 40;
    Player::RefreshMiraWealth();
    EXPECT_EQ(Player::MiraPurchaseCount, 0);
    EXPECT_EQ(Player::MiraPacksOpened, 0);

    Shop().MapRecharge()["com.quorvan.galdrenvoke.mila"] = 2;
    // The week card's 5 must not reach the Mira count. The packs, in contrast, are the total of
    // all kinds: 3 + 4 = 7.
    Shop().MapRecharge()["com.quorvan.galdrenvoke.weekcard"] = 5;
    Packs({{1, 3}, {2, 4}});
    Player::RefreshMiraWealth();
    EXPECT_EQ(Player::MiraPurchaseCount, 2);
    EXPECT_EQ(Player::MiraPacksOpened, 7);
}

// Overrides only the two lobby calls: the test chooses whether the lobby has loaded and counts how
// often it is told. Everything else comes from the recording double.
class LobbySeam : public RecordingPlayerRules {
public:
    bool IsLobbyLoadFinish() override { return loadFinish; }
    void LobbyInitGuide() override { ++initGuides; }
    bool loadFinish = false;
    int initGuides = 0;
};

TEST_F(PlayerRulesTest, InitGuideTakesTheLargestStepAndTellsALoadedLobby) {
    auto seam = std::make_shared<LobbySeam>();
    AppHook<PlayerRulesHooks>::Set(seam);
    // InitGuide sets its flag only on an existing object, so the test has to supply one.
    GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
    auto message = std::make_shared<ResPlayerNewbieInfoMessage>();

    // The largest step stands in the middle, so taking the first or the last as received would
    // fail.
    message->Rates({3, 17, 5});
    Player::InitGuide(message);
    EXPECT_EQ(Player::PlayerData->GuideId, 17);
    EXPECT_TRUE(GameCenter::gameMainSystem->IsGetPlayerGuide);
    EXPECT_EQ(seam->initGuides, 0) << "the lobby has not finished loading";

    seam->loadFinish = true;
    // Set again because the first call sorted the message's own list; this way the second call
    // also starts from unsorted steps.
    message->Rates({3, 17, 5});
    Player::InitGuide(message);
    EXPECT_EQ(seam->initGuides, 1);
    EXPECT_TRUE(Logged(" player InitGuide "));

    // An empty list must set the step back to 0 and not leave the 17 in place.
    message->Rates({});
    Player::InitGuide(message);
    EXPECT_EQ(Player::PlayerData->GuideId, 0);
}

}  // namespace PlayerRules_test

/*
 * Checks which values the settings records hold when a data file stores little or nothing, along
 * with the rarity and rank lookups and the designer defaults. Snapshot walks a record's field list
 * and files one Held under each field name; Take wraps that walk, and Empty applies it to a record
 * read from an empty message. ExpectDefaults compares such a map with a table of names, field
 * numbers and values. The file tests pass hand-written message bytes to Decode and inspect the
 * record that comes back, while the later ones build their records in code. Tests share nothing
 * but the constant tables.
 */
#include "config/MiscGameData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "foundation/FieldEquality.h"
#include "support/config/GameDataTestFiles.h"

namespace MiscGameData_test {

using gamedatatest::Bytes;
using gamedatatest::Decode;

// What a record holds, field by field: the number of a scalar, or whether a list or record is there.
struct Held {
    // The field number the record's own list gives, compared with the table so that a renumbered
    // field is caught even when its default is unchanged.
    std::int32_t pb = 0;
    // Left unset for strings, nested records and optional lists. A plain list stores its length
    // here, and scalars and enums store their value; a double holds any int32 exactly.
    std::optional<double> number;
    // Stays false for scalars and enums, so for those it says nothing about whether the message
    // stored a value.
    bool present = false;
};

// Turns a typed record into a map that can be compared by name, which lets one table check fields
// of different C++ types. It only reads the fields, although they arrive as non-const references.
class Snapshot : public FieldVisitor<Snapshot> {
public:
    // Takes fields of every kind, so the size of the map can stand for the size of the record's
    // field list.
    static constexpr bool Accepts(FieldKind) { return true; }

    // The kind is a template argument, so the branches must be if constexpr: a comparison with
    // nullptr or a call to empty() would not compile for an int field.
    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        // Indexing creates the entry. Two fields listed under one name would share it, and the map
        // would come out smaller than the field list.
        Held& held = fields[std::string(info.name)];
        held.pb = info.pb;
        if constexpr (K == FieldKind::Bean) {
            held.present = value != nullptr;
        } else if constexpr (K == FieldKind::String) {
            // An empty string counts as absent, since a plain string has no separate unset state.
            held.present = !value.empty();
        } else if constexpr (K == FieldKind::Enum) {
            // Goes through int32 first because a scoped enum has no implicit conversion to a
            // number.
            held.number = static_cast<double>(static_cast<std::int32_t>(value));
        } else {
            held.number = static_cast<double>(value);
        }
    }
    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        Held& held = fields[std::string(info.name)];
        held.pb = info.pb;
        // A plain list has no absent state, so it is present even at length 0; the Deck case in
        // the nested record test relies on this.
        held.present = true;
        held.number = static_cast<double>(list.size());
    }
    template <FieldKind E, class T>
    void OptionalListField(const FieldInfo& info, std::optional<std::vector<T>>& list) {
        Held& held = fields[std::string(info.name)];
        held.pb = info.pb;
        // Only presence is kept, so a list that is there but empty reports true, and no length is
        // recorded.
        held.present = list.has_value();
    }

    std::map<std::string, Held> fields;
};

// The parameter is a non-const reference, so a temporary cannot be passed; callers decode into a
// named variable first.
template <class T>
std::map<std::string, Held> Take(T& record) {
    Snapshot s;
    VisitFields(record, s);
    return s.fields;
}

// A record read from an empty message of its type.
template <class T, class M>
std::map<std::string, Held> Empty() {
    T record;
    // The record goes through the real read path instead of just being constructed. A read that
    // wrote 0 over a default such as Race1 = -1 would show up in the result.
    ReadProtoFields(M{}, record);
    return Take(record);
}

// A null pointer, recognised by comparing pointers, whereas kPresent is recognised by its text.
constexpr const char* kAbsent = nullptr;
constexpr const char* kPresent = "present";

// One expected row. Numbers are kept as text so that the same column can also hold the two
// markers; "60.0" and "60" mean the same once parsed.
struct FieldDefault {
    // The lookup key. Rows may stand in any order as far as the check goes, because the snapshot
    // is keyed by name.
    const char* name;
    std::int32_t pb;
    const char* value;  // a number, kAbsent or kPresent
};

// The settings and their defaults as the game gives them, in declaration order.
const FieldDefault kMiscDefaults[] = {
    {"ConfigVersion", 27, "0"},
    {"ClosedBetaCompensationBatch", 112, "0"},
    {"AreaServerConfig", 8, kAbsent},
    {"ChannelDownloadUrls", 21, kAbsent},
    {"ReplayExpiryTime", 23, "6"},
    {"PveBattleTimeoutSeconds", 1, "99"},
    {"PlayerDisconnectTimeoutSeconds", 2, "99"},
    {"InitialVitality", 3, "99"},
    {"VitalityCap", 4, "99"},
    {"VitalityRecoveryInterval", 5, "99"},
    {"VitalityBalloonRefreshHours", 6, "12"},
    {"VitalityBalloonAmount", 7, "6"},
    {"MonthlyCardDailyDiamonds", 9, "99"},
    {"PvpMinCombatPower", 10, "99"},
    {"StarSeaExpeditionUnlockWins", 11, "99"},
    {"InitialRankTierScore", 12, "0"},
    {"DrawRarityOdds", 13, kAbsent},
    {"StarterPacks", 14, kAbsent},
    {"RankTierScoreThresholds", 15, kAbsent},
    {"SuggestedLowCostCreatureCount", 16, "10"},
    {"SuggestedDeckCreatureCount", 17, "18"},
    {"CombatPowerPerRarity", 18, kAbsent},
    {"MysteryShopSlotOdds", 19, kAbsent},
    {"DustBuyPrice", 20, kAbsent},
    {"DustConvertPrice", 22, kAbsent},
    {"DustShopRefreshHours", 24, "0"},
    {"MaxDecksPerPlayer", 25, "10"},
    {"DeckSizeLimit", 30, "30"},
    {"StarterDeck", 31, kAbsent},
    {"WildsOverlordUnlockWins", 32, "0"},
    {"PointsMatchMatchingTimeLimit", 33, "60.0"},
    {"PointsMatchRoundTimeLimit", 34, "45.0"},
    {"PointsMatchEnterBattleTimeLimit", 35, "15.0"},
    {"FunMatchMatchingTimeLimit", 1033, "0"},
    {"FunMatchRoundTimeLimit", 1034, "45.0"},
    {"FunMatchEnterBattleTimeLimit", 1035, "15.0"},
    {"PvpOpenTime", 36, kAbsent},
    {"DailyPointsMatchLimit", 37, "0"},
    {"DailyFunMatchLimit", 41, "0"},
    {"PointsMatchWinGold", 38, "0"},
    {"PointsMatchLossGold", 39, "0"},
    {"PointsMatchRequiredCombatPower", 40, "0"},
    {"FunMatchTier2AiCombatPower", 44, "0"},
    {"FunMatchTier3AiCombatPower", 42, "0"},
    {"FunMatchWinGold", 43, "0"},
    {"FunMatchLossGold", 45, "0"},
    {"PointsMatchMaxScoreGap", 46, "0"},
    {"PointsMatchImmediatePlayers", 47, "0"},
    {"PointsMatchMaxMatchInterval", 48, "0"},
    {"PointsMatchTier3AiScoreCap", 49, "0"},
    {"PointsMatchTier2AiScoreCap", 50, "0"},
    {"PointsMatchTier1AiScoreCap", 51, "0"},
    {"PointsMatchFallbackPlayers", 52, "0"},
    {"PointsMatchFallbackInterval", 53, "0"},
    {"FunMatchMaxMatchInterval", 54, "0"},
    {"FunMatchImmediatePlayers", 55, "0"},
    {"FunMatchMaxCombatPowerGap", 56, "0"},
    {"FunMatchCombatPowerRandomRange", 57, "0"},
    {"MinPacksForLegendary", 58, "0"},
    {"MaxPacksForLegendary", 59, "0"},
    {"MinPacksForEpic", 60, "0"},
    {"MaxPacksForEpic", 61, "0"},
    {"DustBlackMarketRefreshHours", 62, "0"},
    {"BlackMarketSlotOdds", 63, kAbsent},
    {"BlackMarketUnlockPacks", 64, "0"},
    {"StarSeaUnlockCombatPower", 65, "0"},
    {"TreasuryOpenTime", 66, kPresent},
    {"TreasuryRequiredCombatPower", 67, "0"},
    {"TreasuryDailyLossCap", 68, "0"},
    {"TreasuryMaxWins", 69, "0"},
    {"TreasuryMatchingTimeLimit", 70, "0"},
    {"TreasuryImmediatePlayers", 71, "0"},
    {"TreasuryMaxMatchInterval", 72, "0"},
    {"TreasuryWinGold", 73, "0"},
    {"FirstPveDrawOrder", 74, kAbsent},
    {"SecondPveDrawOrder", 75, kAbsent},
    {"ThirdPveDrawOrder", 76, kAbsent},
    {"MeijiIllusionBoxUnlockCombatPower", 77, "0"},
    {"BillBalloonUnlockCombatPower", 78, "0"},
    {"PetrelBlessingUnlockCombatPower", 79, "0"},
    {"LeilaWishUnlockCombatPower", 80, "0"},
    {"MiraFortuneUnlockPacks", 81, "0"},
    {"MeijiIllusionBoxPrice", 87, "0"},
    {"BillBalloonPrice", 88, "0"},
    {"PetrelBlessingPrice", 89, "0"},
    {"LeilaWishPrice", 90, "0"},
    {"MiraFortunePrice", 91, "0"},
    {"BillBalloonVitalityBonus", 92, "0"},
    {"BillBalloonVitalityCapBonus", 93, "0"},
    {"BillBalloonBalloonRecoveryBonus", 94, "0"},
    {"PetrelBlessingGoldBonus", 95, "0"},
    {"MiraFortuneGoldBonus", 96, "0"},
    {"LeilaWishIncomeBonusPercent", 97, "35"},
    {"MeijiIllusionBoxDustBonusPercent", 98, "25"},
    {"MeijiIllusionBoxExtraDecks", 108, "0"},
    {"PetrelBlessingIncomeBonusPercent", 99, "100"},
    {"LeilaWishIncomeCap", 100, "0"},
    {"MeijiIllusionBoxDustCap", 101, "0"},
    {"WeeklyMatchOpenTime", 102, kAbsent},
    {"WeeklyMatchMatchingTimeLimit", 103, "0"},
    {"WeeklyMatchRankRewards", 104, kAbsent},
    {"WeeklyMatchMaxMatchInterval", 105, "0"},
    {"WeeklyMatchImmediatePlayers", 106, "0"},
    {"WeeklyMatchWinGold", 107, "0"},
    {"MeijiIllusionBoxInitialDust", 110, "0"},
    {"LeilaWishInitialGold", 109, "0"},
    {"BillBalloonGoldBonus", 113, "0"},
    {"MeteorBoutSettings", 111, kAbsent},
    {"WeeklyMatchNewcomerRankRewards", 120, kAbsent},
    {"FunMatchOpenTime", 121, kAbsent},
    {"NewcomerMinutes", 122, "0"},
    {"EventFixedRewards", 123, kAbsent},
    {"MagicBoxDuelAiConfig", 124, kAbsent},
    {"SmallStageWinExp", 125, "0"},
    {"MediumStageWinExp", 126, "0"},
    {"LargeStageWinExp", 127, "0"},
    {"ExperienceRankSettings", 128, kAbsent},
    {"TreasuryOpenStartTime", 129, "0"},
    {"TreasuryOpenEndTime", 130, "0"},
    {"TreasuryAiMatchMaxWait", 131, "0"},
    {"TreasuryAiMatchMaxWins", 132, "0"},
    {"TreasuryAiMatchRules", 133, kAbsent},
    {"PvpMaxRewardedMatches", 134, "0"},
    {"WeeklyMatchAiMatchMaxWait", 135, "0"},
    {"WeeklyMatchAiMatchMaxWins", 136, "0"},
    {"WeeklyMatchAiMatchRules", 137, kAbsent},
    {"NewAccountInitialGold", 138, "0"},
};
// Same row form as the settings table, but checked against a record that is only constructed, so
// these are the defaults of the C++ type itself.
const FieldDefault kMeteorDefaults[] = {
    {"EntryVitality", 1, "0"},
    {"AllowedLosses", 2, "0"},
    {"MaxWins", 3, "0"},
    {"PacksToOpen", 4, "0"},
    {"BoxCardRarityOdds", 5, kAbsent},
    {"ExcludedCards", 6, kAbsent},
    {"OpenUtcHours", 7, kAbsent},
    {"GoldPerWin", 8, "0"},
    {"RacePenaltyHp", 11, kAbsent},
    {"RacePenaltyHandSize", 12, kAbsent},
    {"UnlockCardCount", 13, "0"},
    {"GuaranteedPurplePacks", 14, "0"},
    {"OneWinChestRewards", 15, kAbsent},
    {"ThreeWinChestRewards", 16, kAbsent},
    {"SixWinChestRewards", 17, kAbsent},
    {"NineWinChestRewards", 18, kAbsent},
    {"TwelveWinChestRewards", 19, kAbsent},
};

// Compares a snapshot with a table row by row, leaving out the row named by skip. It returns void
// because the ASSERT macros need that; a failed ASSERT ends this function but not the calling
// test.
void ExpectDefaults(const std::map<std::string, Held>& held, const FieldDefault* table, std::size_t count,
                    const std::string& skip) {
    // Catches a field added to the record without a row here, which the loop alone would miss
    // since it only walks the table. A skipped row still counts, so ConfigVersion stays in the
    // table.
    ASSERT_EQ(held.size(), count) << "the record and the table list different fields";
    for (std::size_t i = 0; i < count; ++i) {
        const FieldDefault& d = table[i];
        if (d.name == skip) continue;
        const auto it = held.find(d.name);
        // Must stop here on a missing name, because the next lines dereference the iterator.
        ASSERT_NE(it, held.end()) << d.name;
        EXPECT_EQ(it->second.pb, d.pb) << d.name;
        // The null test has to come first: building a std::string from a null pointer in the next
        // branch is undefined.
        if (d.value == kAbsent) {
            EXPECT_FALSE(it->second.present) << d.name;
        } else if (std::string(d.value) == kPresent) {
            EXPECT_TRUE(it->second.present) << d.name;
        } else {
            // A row with a number for a string, nested record or optional list ends here, before
            // the empty optional is dereferenced.
            ASSERT_TRUE(it->second.number.has_value()) << d.name;
            // Exact comparison of doubles works because the numbers in both tables are whole, such
            // as 99 or 45.0.
            EXPECT_EQ(*it->second.number, std::stod(d.value)) << d.name;
        }
    }
}

// A file that holds only ConfigVersion (field 27 = 3) leaves every other setting at its default.
TEST(MiscGameDataFile, OnlyConfigVersionLeavesEveryOtherDefault) {
    // 0xD8 0x01 is the tag 88 + 1 * 128 = 216 = 27 * 8 + 0, which is field 27 as a varint, and
    // 0x03 is its value.
    auto settings = Decode<MiscGameData>(Bytes({0xD8, 0x01, 0x03}));
    EXPECT_EQ(settings.ConfigVersion, 3);
    ExpectDefaults(Take(settings), kMiscDefaults, std::size(kMiscDefaults), "ConfigVersion");
    // The table only says that this record is present, so its contents are checked separately
    // here.
    ASSERT_NE(settings.TreasuryOpenTime, nullptr);
    EXPECT_EQ(settings.TreasuryOpenTime->IntervalMinutes, 120.0);
    EXPECT_EQ(settings.TreasuryOpenTime->OpenMinutes, 60.0);
    EXPECT_EQ(settings.TreasuryOpenTime->FirstOpenUtcTime, 0);

    MiscGameData::MeteorBoutConfig meteor;
    ExpectDefaults(Take(meteor), kMeteorDefaults, std::size(kMeteorDefaults), "");
}

// Presence, not value, decides: a stored 0 overrides a non-zero default.
TEST(MiscGameDataFile, AStoredZeroOverridesTheDefault) {
    const struct {
        std::string bytes;
        // A pointer to member lets one loop check different settings; it fits only fields declared
        // as std::int32_t.
        std::int32_t MiscGameData::*field;
        std::int32_t expected;
    } cases[] = {
        {Bytes({0x20, 0x00}), &MiscGameData::VitalityCap, 0},
        {Bytes({0x20, 0x07}), &MiscGameData::VitalityCap, 7},
        {Bytes({}), &MiscGameData::VitalityCap, 99},
        {Bytes({0xF0, 0x01, 0x00}), &MiscGameData::DeckSizeLimit, 0},
        {Bytes({0x88, 0x06, 0x00}), &MiscGameData::LeilaWishIncomeBonusPercent, 0},
    };
    // The tags decode as field * 8 + wire type: 0x20 = 32 is field 4, 0xF0 0x01 = 112 + 128 = 240
    // is field 30, and 0x88 0x06 = 8 + 768 = 776 is field 97. VitalityCap appears with 0, with 7
    // and with nothing stored, so only the last case gives its default of 99.
    for (const auto& c : cases) {
        EXPECT_EQ(Decode<MiscGameData>(c.bytes).*c.field, c.expected);
    }
    // A stored treasury time replaces the default record, with that record's own defaults.
    const auto treasury = Decode<MiscGameData>(Bytes({0x92, 0x04, 0x02, 0x08, 0x05}));
    // 0x92 0x04 is the tag 18 + 512 = 530 = 66 * 8 + 2, field 66 as a nested message. Its length
    // is 2, and 0x08 0x05 inside sets field 1 to 5. The interval is not stored, so it has to come
    // from the nested record's default of 120.
    ASSERT_NE(treasury.TreasuryOpenTime, nullptr);
    EXPECT_EQ(treasury.TreasuryOpenTime->FirstOpenUtcTime, 5);
    EXPECT_EQ(treasury.TreasuryOpenTime->IntervalMinutes, 120.0);
}

// The nested records read from an empty message: every field 0, none or absent, except their defaults.
TEST(MiscGameDataFile, NestedRecordsStartAtTheirDefaults) {
    const struct {
        const char* record;
        std::map<std::string, Held> held;
        // Defaults that differ from 0, by field name; a numeric field not listed here must be 0.
        std::map<std::string, double> nonZero;
    } cases[] = {
        {"IPitem", Empty<IPitem, gamedata::IPitem>(), {}},
        {"AreaServerlist", Empty<AreaServerlist, gamedata::AreaServerlist>(), {}},
        {"ChannelDownloadUrl", Empty<ChannelDownloadUrl, gamedata::ChannelDownloadUrl>(), {}},
        {"RarityWeight", Empty<RarityWeight, gamedata::RarityWeight>(), {}},
        {"CardConfig", Empty<CardConfig, gamedata::CardConfig>(), {}},
        {"OpenTimeSetting", Empty<OpenTimeSetting, gamedata::OpenTimeSetting>(), {{"IntervalMinutes", 120.0}, {"OpenMinutes", 60.0}}},
        {"LeagueOpenTimeSetting", Empty<LeagueOpenTimeSetting, gamedata::LeagueOpenTimeSetting>(), {}},
        {"LeagueOpenTimeSettingItem", Empty<LeagueOpenTimeSettingItem, gamedata::LeagueOpenTimeSettingItem>(), {}},
        {"WeeklyMatchRankReward", Empty<WeeklyMatchRankReward, gamedata::WeeklyMatchRankReward>(), {}},
        {"LimitedMatchChestRewardSetting", Empty<LimitedMatchChestRewardSetting, gamedata::LimitedMatchChestRewardSetting>(), {}},
        {"MatchEventFixedReward", Empty<MatchEventFixedReward, gamedata::MatchEventFixedReward>(), {}},
        {"MagicBoxDuelAiSetting", Empty<MagicBoxDuelAiSetting, gamedata::MagicBoxDuelAiSetting>(), {}},
        {"ExperienceRankSetting", Empty<ExperienceRankSetting, gamedata::ExperienceRankSetting>(), {}},
        {"ExperienceRankSetting.MatchAi", Empty<ExperienceRankSetting::MatchAi, gamedata::ExperienceRankSetting_MatchAi>(), {}},
        {"TreasuryOpenSetting", Empty<TreasuryOpenSetting, gamedata::TreasuryOpenSetting>(), {}},
        {"WeeklyMatchOpenSetting.MatchAi", Empty<WeeklyMatchOpenSetting::MatchAi, gamedata::WeeklyMatchOpenSetting_MatchAi>(), {}},
        {"AiDeck", Empty<AiDeck, gamedata::AiDeck>(), {}},
        {"AiRegionWeight", Empty<AiRegionWeight, gamedata::AiRegionWeight>(), {{"Weight", 1000.0}}},
        {"AIdatas", Empty<AIdatas, gamedata::AIdatas>(), {}},
        {"DeckRecord", Empty<DeckRecord, gamedata::DeckRecord>(), {{"Race1", -1.0}, {"Race2", -1.0}, {"Deck", 0.0}}},
    };
    for (const auto& c : cases) {
        for (const auto& [name, held] : c.held) {
            const auto special = c.nonZero.find(name);
            // Matched by field name alone, whatever the record. Deck is a plain list, so the
            // snapshot marks it present with length 0; a plain list under another name would fail
            // the check in the other branch.
            if (name == "Deck") {
                EXPECT_TRUE(held.present) << c.record << "." << name << ": an empty list, not absent";
            } else {
                // Scalars pass this trivially because their flag is never set; it matters for
                // strings, nested records and optional lists.
                EXPECT_FALSE(held.present) << c.record << "." << name;
            }
            // Strings, nested records and optional lists carry no number and are already covered
            // by the presence check.
            if (held.number) {
                EXPECT_EQ(*held.number, special == c.nonZero.end() ? 0.0 : special->second) << c.record << "." << name;
            }
        }
    }
    // The records read from the file match these, so reading adds nothing of its own.
    EXPECT_EQ(FieldDiff(Decode<MiscGameData>(Bytes({0x92, 0x04, 0x00})), MiscGameData{}), "");
    // 0xFA 0x01 is the tag 122 + 128 = 250 = 31 * 8 + 2, field 31 with length 0. An empty nested
    // message still counts as stored, so the deck exists here although the setting is absent by
    // default, and it starts with its own defaults.
    const auto deck = Decode<MiscGameData>(Bytes({0xFA, 0x01, 0x00})).StarterDeck;
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->Deck.empty());
    EXPECT_EQ(deck->Race1, -1);
}

// The weights are listed from the highest code down: code 3 gives the first, 1000, and code 1 the
// third, 30. Code 0 and codes outside 0 to 3 give the last, 4, so a bad code yields a weight
// instead of an error.
TEST(RarityWeight, GetByRarityCodeAndTotal) {
    const RarityWeight w{1000, 200, 30, 4};
    const struct {
        std::int32_t n;
        std::int32_t expected;
    } cases[] = {{0, 4}, {1, 30}, {2, 200}, {3, 1000}, {4, 4}, {-1, 4}, {99, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(w.Get(c.n), c.expected) << c.n;
        // The index operator must agree with Get, including the fallback for codes out of range.
        EXPECT_EQ(w[c.n], c.expected) << c.n;
    }
    EXPECT_EQ(w.Total(), 1234);
}

// The tier is the 1-based position of the first threshold strictly above the score. With 100, 200,
// 300 a score of 99 gives 1, while 100 is no longer below the first threshold and gives 2. From
// 300 on no threshold is above, and the result stays at the last position, 3.
TEST(MiscGameDataRankTier, FirstThresholdAboveTheScore) {
    MiscGameData settings;
    settings.RankTierScoreThresholds = std::vector<std::int32_t>{100, 200, 300};
    const struct {
        std::int32_t score;
        std::int32_t tier;
    } cases[] = {{-5, 1}, {50, 1}, {99, 1}, {100, 2}, {150, 2}, {299, 3}, {300, 3}, {5000, 3}};
    for (const auto& c : cases) EXPECT_EQ(settings.GetRankTierForScore(c.score), c.tier) << c.score;

    // Without thresholds the result is 0, which no score gets from a filled list. An absent list
    // and a present but empty one must both lead there.
    MiscGameData none;
    EXPECT_EQ(none.GetRankTierForScore(50), 0);
    none.RankTierScoreThresholds.emplace();
    EXPECT_EQ(none.GetRankTierForScore(50), 0);
}

// InitDefaultData fills settings that a constructed record leaves absent, such as the odds and the
// starter packs.
TEST(MiscGameDataDesigner, InitDefaultDataGivesTheDesignerDefaults) {
    MiscGameData settings;
    settings.InitDefaultData();
    ASSERT_TRUE(settings.DrawRarityOdds.has_value());
    ASSERT_EQ(settings.DrawRarityOdds->size(), 5u);
    for (const auto& odds : *settings.DrawRarityOdds) {
        // Every entry must be a real record here, unlike the shop slots below, which are counted
        // but null.
        ASSERT_NE(odds, nullptr);
        EXPECT_EQ(odds->Total(), 0);
    }
    ASSERT_TRUE(settings.StarterPacks.has_value());
    ASSERT_EQ(settings.StarterPacks->size(), 2u);
    for (const auto& pack : *settings.StarterPacks) {
        // FieldDiff names the fields that differ, so a failure shows which card of the pack is
        // wrong.
        EXPECT_EQ(FieldDiff(*pack, CardConfig{1001, 1001, 1001, 1001, 1001}), "");
    }
    EXPECT_EQ(FieldDiff(*settings.CombatPowerPerRarity, RarityWeight{100, 60, 30, 10}), "");
    EXPECT_EQ(FieldDiff(*settings.DustBuyPrice, RarityWeight{}), "");
    EXPECT_EQ(FieldDiff(*settings.DustConvertPrice, RarityWeight{}), "");
    ASSERT_TRUE(settings.MysteryShopSlotOdds.has_value());
    ASSERT_EQ(settings.MysteryShopSlotOdds->size(), 7u);
    // The seven slots exist as places in the list, but none holds a record yet, so code that walks
    // this list must expect null.
    for (const auto& slot : *settings.MysteryShopSlotOdds) EXPECT_EQ(slot, nullptr);
    // Compares the pointers, not the weights: the two settings must be separate objects, or a
    // change to one would alter the other.
    EXPECT_NE(settings.CombatPowerPerRarity, settings.DustBuyPrice);
}

}  // namespace MiscGameData_test

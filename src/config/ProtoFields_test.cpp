/*
 * Checks the code that ties C++ records to protobuf messages through each record's own field list.
 * CheckProtoFields compares such a list with the message descriptor and returns one text per
 * problem, first for the real records and then for two deliberately wrong ones. The remaining
 * tests encode records and decode them again, or decode hand-written bytes, to pin down what
 * survives the trip: values, absent and empty lists, null entries and numbers out of range. A
 * wrong field list and a bad stored value raise different errors.
 */
#include "foundation/ProtoFields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/FieldEquality.h"
#include "foundation/FieldLogForm.h"
#include "support/ConsoleCapture.h"
#include "support/config/GameDataTestFiles.h"

namespace ProtoFields_test {

using gamedatatest::Bytes;
using gamedatatest::Decode;
using gamedatatest::Encode;

// Gives the check for each pair of record and message the same signature without arguments, so
// that pairs of unrelated types fit in one table.
template <class T, class M>
std::vector<std::string> Check() {
    return CheckProtoFields<T>(*M::descriptor());
}

// Every record of the data files against its message: the roots walk their nested records.
TEST(ProtoFieldsSchema, EveryRecordMatchesItsMessage) {
    const struct {
        const char* name;
        std::function<std::vector<std::string>()> check;
    } records[] = {
        {"MiscGameData", Check<MiscGameData, gamedata::MiscGameData>},
        {"AIdatas", Check<AIdatas, gamedata::AIdatas>},
        {"Tasks", Check<DataFileList<TaskConfig>, gamedata::TaskConfigList>},
        {"CardPacks", Check<DataFileList<CardPackConfig>, gamedata::CardPackConfigList>},
        {"UnitCards", Check<DataFileList<dCard_Unit>, gamedata::UnitCardList>},
        {"OtherCards", Check<DataFileList<dCard_Other>, gamedata::OtherCardList>},
        {"Buffs", Check<DataFileList<UnitBuffMod>, gamedata::UnitBuffModList>},
        {"Events", Check<DataFileList<EventMod>, gamedata::EventModList>},
        {"StarSeaExpedition", Check<StarSeaExpedition, gamedata::StarSeaExpedition>},
        {"Language", Check<Language, gamedata::Language>},
    };
    for (const auto& record : records) {
        const std::vector<std::string> problems = record.check();
        // All problems are joined into one message, so a single run shows everything that is wrong
        // with a record.
        std::string text;
        for (const auto& p : problems) text += p + "\n";
        EXPECT_TRUE(problems.empty()) << record.name << ":\n" << text;
    }
}

// A record that gets its schema wrong in every way the check knows.
struct WrongIPitem {
    // The one field that matches the schema, so it must add nothing to the report.
    std::string IP;
    std::int32_t PORT = 0;  // stored as uint32
    std::string Host;       // the schema calls field 3 IPV6
    std::string Extra;      // no field 9

    // Each call gives a name, the member and a field number. The method called, such as Int or
    // String, sets the kind that is checked against the stored type.
    template <class V>
    void Fields(V& v) {
        v.String("IP", IP, Pb{1});
        v.Int("PORT", PORT, Pb{2});
        v.String("Host", Host, Pb{3});
        v.String("Extra", Extra, Pb{9});
    }
};

struct DefaultMismatch {
    double IntervalMinutes = 90.0;  // the schema says 120

    template <class V>
    void Fields(V& v) {
        // Only field 2 is listed, so the check also has to report fields 1 and 3 of the message as
        // missing.
        v.Double("IntervalMinutes", IntervalMinutes, Pb{2});
    }
};

TEST(ProtoFieldsSchema, ReportsEachKindOfMismatch) {
    const auto problems = CheckProtoFields<WrongIPitem>(*gamedata::IPitem::descriptor());
    std::string text;
    for (const auto& p : problems) text += p + "\n";
    EXPECT_NE(text.find("PORT (2): stored as uint32"), std::string::npos) << text;
    EXPECT_NE(text.find("Host (3): the schema names it IPV6"), std::string::npos) << text;
    EXPECT_NE(text.find("Extra (9): no such field number"), std::string::npos) << text;
    // The exact count matters: Host claims number 3, so it is reported once as misnamed and IPV6
    // is not reported again as missing. Fields are paired by number, not by name.
    EXPECT_EQ(problems.size(), 3u) << text;

    const auto defaults = CheckProtoFields<DefaultMismatch>(*gamedata::OpenTimeSetting::descriptor());
    ASSERT_EQ(defaults.size(), 3u);  // the default, and fields 1 and 3 missing from the list
    // Problems with listed fields come first, and fields missing from the list follow, which is
    // why the indexes are fixed.
    EXPECT_NE(defaults[0].find("default differs"), std::string::npos);
    EXPECT_NE(defaults[1].find("FirstOpenUtcTime (1): not in the record's field list"), std::string::npos);
}

TEST(ProtoFieldsRead, AFieldTheMessageLacksIsAProgrammingError) {
    gamedata::IPitem message;
    WrongIPitem record;
    // The message is empty, so the error comes from the field list itself and not from a stored
    // value; bad data raises ProtoRangeError instead.
    EXPECT_THROW(ReadProtoFields(message, record), ProtoFieldError);
}

// Everything set, written and read back, gives the same record.
TEST(ProtoFieldsRoundTrip, AFullRecordSurvivesWriteAndRead) {
    dCard_Unit card;
    card.ID = 1001;
    card.Name = "Golem";
    card.Cost = 4;
    // Cast from a bare number: 77 has to come back unchanged, whether or not the enum names it.
    card.CostModifier = static_cast<CostModifierType>(77);
    card.Rarity = CardRarity::Legendary;
    card.Race = RaceEnum::none;
    card.version = "Beta";
    // 0.25, -1.5 and 2.5 have exact binary forms, so the comparison after the trip needs no
    // tolerance.
    card.DrawRateMultiplier = 0.25f;
    card.IconScale = -1.5f;
    card.Data = std::make_shared<UnitData>();
    card.Data->Attack = -3;
    card.Data->EnemySideCannotGainLife = 1;
    card.BoundTriggerEffects = std::make_shared<BoundTriggerEffects>();
    card.BoundTriggerEffects->EffectWholeField = "Quake";
    card.InnateBuff = 9001;
    card.FrozenCellChangeValue = 2.5f;
    card.DeathDisplay = UnitLeaveDisplayEnum::IllusionVanish;
    DataFileList<dCard_Unit> list;
    // Copying the card copies its pointers, so the list entry and card share one UnitData until
    // the record is written.
    list.items.push_back(std::make_shared<dCard_Unit>(card));

    const auto read = Decode<DataFileList<dCard_Unit>>(Encode(list));
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(FieldDiff(*read.items[0], card), "");
    // Together with the check above this shows that FieldDiff compares what nested records
    // contain, not their addresses.
    EXPECT_NE(read.items[0]->Data, card.Data);  // read as a record of its own

    StarSeaExpedition expedition;
    expedition.IslandLibraryIds = {3, 1, 2};
    auto library = std::make_shared<StageLibrary>();
    library->key = 3;
    auto stage = std::make_shared<EventSpecialStage>();
    stage->Id = 7;
    stage->EnemyCardIds = std::vector<std::int32_t>{1001, 1002};
    // The optional list starts absent and must be created before anything can be pushed into it.
    stage->InitialEnemyUnits.emplace();
    stage->InitialEnemyUnits->push_back(std::make_shared<BattlefieldInitialUnit>(BattlefieldInitialUnit{4, 1, 1003}));
    stage->RewardType = RewardType::Diamond;
    library->value.push_back(stage);
    expedition.StageLibraries.push_back(library);
    EXPECT_EQ(FieldDiff(Decode<StarSeaExpedition>(Encode(expedition)), expedition), "");
}

TEST(ProtoFieldsLists, AbsentAndEmptyListsBothReadAsAbsent) {
    EventSpecialStage absent;
    EventSpecialStage empty;
    empty.EnemyCardIds.emplace();
    // The kit tells them apart; the wire cannot.
    EXPECT_EQ(FieldDiff(absent, empty), "EnemyCardIds");
    StarSeaExpedition expedition;
    auto library = std::make_shared<StageLibrary>();
    // One stage of each sort goes into the same library, so both take the same path through write
    // and read.
    library->value = {std::make_shared<EventSpecialStage>(absent), std::make_shared<EventSpecialStage>(empty)};
    expedition.StageLibraries.push_back(library);
    const auto read = Decode<StarSeaExpedition>(Encode(expedition));
    ASSERT_EQ(read.StageLibraries.size(), 1u);
    ASSERT_EQ(read.StageLibraries[0]->value.size(), 2u);
    // A repeated field with no entries writes nothing, so the reader cannot tell whether the list
    // existed. Code that needs the difference must not rely on it after a trip through a file.
    EXPECT_FALSE(read.StageLibraries[0]->value[0]->EnemyCardIds.has_value());
    EXPECT_FALSE(read.StageLibraries[0]->value[1]->EnemyCardIds.has_value());
    // The log form shows an absent list as an empty one.
    EXPECT_NE(LogForm(absent).find("EnemyCardIds:{}"), std::string::npos);
}

TEST(ProtoFieldsLists, ANoneEntryIsWrittenAsAnEmptyRecord) {
    MiscGameData settings;
    // Makes two null entries; only the second is filled below.
    settings.MysteryShopSlotOdds.emplace(2);
    (*settings.MysteryShopSlotOdds)[1] = std::make_shared<RarityWeight>(RarityWeight{1, 2, 3, 4});
    const auto read = Decode<MiscGameData>(Encode(settings));
    ASSERT_TRUE(read.MysteryShopSlotOdds.has_value());
    ASSERT_EQ(read.MysteryShopSlotOdds->size(), 2u);
    // The null entry keeps its place, so the indexes of later entries do not shift, but it comes
    // back as a record with all weights 0. Null itself does not survive.
    ASSERT_NE((*read.MysteryShopSlotOdds)[0], nullptr);
    EXPECT_EQ((*read.MysteryShopSlotOdds)[0]->Total(), 0);
    // Code 3 reads the first weight, which is 1 here.
    EXPECT_EQ((*read.MysteryShopSlotOdds)[1]->Get(3), 1);
}

// A stored value outside its field's range fails that record; in a list only that entry is left out.
TEST(ProtoFieldsRange, AnOutOfRangeEntryIsLoggedAndLeftOut) {
    // Must exist before the decode, since it can only count what is logged while it is capturing.
    engine::test::ConsoleCapture console;
    // Region "r" with ports 80, 70000 and 65535.
    const std::string bytes = Bytes({0x42, 0x13, 0x0A, 0x01, 'r',                     // AreaServerConfig (8)
                                     0x12, 0x02, 0x10, 0x50,                          // PORT 80
                                     0x12, 0x04, 0x10, 0xF0, 0xA2, 0x04,              // PORT 70000
                                     0x12, 0x04, 0x10, 0xFF, 0xFF, 0x03});            // PORT 65535
    // The outer length 0x13 = 19 covers 3 bytes for the name and 4 + 6 + 6 for the servers. The
    // middle port is 0x70 + 0x22 * 128 + 4 * 16384 = 112 + 4352 + 65536 = 70000.
    const auto settings = Decode<MiscGameData>(bytes);
    ASSERT_TRUE(settings.AreaServerConfig.has_value());
    ASSERT_EQ(settings.AreaServerConfig->size(), 1u);
    const auto& servers = (*settings.AreaServerConfig)[0]->ServerList;
    ASSERT_TRUE(servers.has_value());
    ASSERT_EQ(servers->size(), 2u);
    EXPECT_EQ((*servers)[0]->PORT, 80);
    // 65535 is the highest port that fits. It was entry 2 in the message and moves up to 1, while
    // the logged ServerList[1] refers to the position in the message.
    EXPECT_EQ((*servers)[1]->PORT, 65535);
    ASSERT_EQ(console.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(console.Contains("ServerList[1]: PORT: 70000 is out of range"));

    gamedata::IPitem alone;
    alone.set_port(65536);
    IPitem item;
    // Read on its own, the record has no list to be left out of, so the error reaches the caller;
    // 65536 is the first value past the range.
    EXPECT_THROW(ReadProtoFields(alone, item), ProtoRangeError);
}

}  // namespace ProtoFields_test

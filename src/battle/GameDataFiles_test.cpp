// The battle's records read from the game data files through the schema, with the built-in buffs added
// by the game data loader.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "battle/BattleServices.h"
#include "battle/SystemBuffs.h"
#include "config/DBtools.h"
#include "config/GameDataMessages.h"
#include "config/GameDatas.h"
#include "engine/console/ConsoleHub.h"
#include "engine/runtime/RuntimeConfig.h"
#include "foundation/ProtoFields.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"

namespace GameDataFiles_test {

// Writes a text-format list as the binary data file `Datas/<name>` under a streaming-assets folder.
template <class Message>
void WriteDataFile(const engine::test::TempFolder& folder, const std::string& name, const std::string& text) {
    // The text is parsed against the schema's own message type, so a misspelt field or a wrong
    // value type stops here and the text is printed. An ASSERT in a helper returns from the helper
    // alone; the calling test still runs on.
    Message message;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message)) << text;
    // Folders that already exist are no error, so one test may write several files.
    std::filesystem::create_directories(folder.Path() / "StreamingAssets" / "Datas");
    // Binary mode keeps newline translation away from the serialized bytes. The stream closes when
    // the function returns, so the file is complete before a test loads it.
    std::ofstream out(folder.Path() / "StreamingAssets" / "Datas" / name, std::ios::binary);
    ASSERT_TRUE(message.SerializeToOstream(&out));
}

// Gives each test a temp folder of its own, since GoogleTest builds a new fixture object per test.
// A test writes its data file, starts a ScopedRuntime from Config() and then loads through
// GameDatas. Locals of the test body are destroyed before folder_, so the folder outlives the
// runtime whose paths point into it.
class GameDataFilesTest : public testing::Test {
protected:
    // The StreamingAssets name has to match the one in WriteDataFile; a load path such as
    // /Datas/Buffs.pb continues from that folder.
    engine::RuntimeConfig Config() const {
        engine::RuntimeConfig config;
        config.streamingAssetsPath = (folder_.Path() / "StreamingAssets").string();
        config.persistentDataPath = (folder_.Path() / "Persistent").string();
        return config;
    }

    engine::test::TempFolder folder_;
};

// Three entries under two IDs: 300001 comes twice with different descriptions, so the test can
// tell which one was kept, and 200000003 is also the ID of a built-in buff.
constexpr const char* kBuffs = R"(
items { ID: 300001 Description: "file buff" BuffType: 2 ExpiresAtRoundEnd: true Data { Attack: 2 Silence: 1 }
        AddedTriggerEffects { EffectSelf1: "E1" } }
items { ID: 200000003 Description: "clash with a built-in" Data { Life: 7 } }
items { ID: 300001 Description: "repeat" }
)";

// The two E1 entries differ in SettleOrder (2 and 9), which shows which one survives. NoEffects
// sets neither effect, for the check that an absent record stays null.
constexpr const char* kEvents = R"(
items { Name: "E1" TriggerTiming: 3 SettleOrder: 2 Condition: 1015
        EffectIfMet { Effect: 70 Param: -1 EffectDuration: 0.5 } }
items { Name: "E1" SettleOrder: 9 }
items { Name: "NoEffects" OneShot: true }
)";

// Follows the loading order: file list, dictionary, built-ins, Init. The expected size counts the
// two distinct file IDs plus the built-ins, less the one ID both share; with 10 built-ins it would
// be 2 + 10 - 1 = 11.
TEST_F(GameDataFilesTest, BuffsLoadWithTheBuiltInsAndClashesAreLogged) {
    WriteDataFile<gamedata::UnitBuffModList>(folder_, "Buffs.pb", kBuffs);
    engine::test::ScopedRuntime runtime(Config());
    // The capture must be in place before the dictionary is filled, because the clash messages are
    // logged during that step.
    engine::test::ConsoleCapture console;
    RegisterBattleStatics();

    std::shared_ptr<DataFileList<UnitBuffMod>> buffs;
    ASSERT_EQ(GameDatas::LoadConfigFile(buffs, "/Datas/Buffs.pb"), 0);
    // The lambda supplies the key, and {0} in the message stands for a key that is already taken:
    // the second 300001 gives the first text looked for below.
    GameDatas::ToDic<UnitBuffMod, std::int32_t>(GameDatas::Buffs_Dic, buffs->items,
                                                [](const UnitBuffMod& b) { return b.ID; }, "ID{0}Buff配置重复!");
    // Runs after ToDic so that the file's 200000003 is already in the dictionary and wins over the
    // built-in with that ID.
    GameDatas::AddSystemBuffs();
    GameDatas::Init();

    EXPECT_TRUE(console.Contains("ID300001Buff配置重复!"));
    // The file holds 200000003 just once, so this message comes from the clash with the built-in,
    // not from a repeat within the file.
    EXPECT_TRUE(console.Contains("ID200000003Buff配置重复!"));
    // The file's entries are kept; the other built-ins are all there, as the very same objects.
    EXPECT_EQ(GameDatas::Buffs_Dic.size(), 2u + SystemBuffs().size() - 1u);
    const auto fileBuff = DBtools::GetBuffMod(300001);
    ASSERT_NE(fileBuff, nullptr);
    // The description is that of the first 300001 entry; "repeat" here would mean that the later
    // one had replaced it.
    EXPECT_EQ(fileBuff->Description, "file buff");
    // The file carries the number 2, which has to arrive as the enumerator Harmful.
    EXPECT_EQ(fileBuff->BuffType, BuffTypeEnum::Harmful);
    EXPECT_TRUE(fileBuff->ExpiresAtRoundEnd);
    ASSERT_NE(fileBuff->Data, nullptr);
    EXPECT_EQ(fileBuff->Data->Attack, 2);
    EXPECT_EQ(fileBuff->Data->Silence, 1);
    ASSERT_NE(fileBuff->AddedTriggerEffects, nullptr);
    EXPECT_EQ(fileBuff->AddedTriggerEffects->EffectSelf1, "E1");
    EXPECT_EQ(DBtools::GetBuffMod(200000003)->Description, "clash with a built-in");
    // Compares shared pointers, not contents: a copied built-in with equal fields would fail.
    for (const auto& builtIn : SystemBuffs()) {
        // This ID is held by the file's entry, so its pointer differs from the built-in's.
        if (builtIn->ID == 200000003) continue;
        EXPECT_EQ(DBtools::GetBuffMod(builtIn->ID), builtIn) << builtIn->ID;
    }
    // An ID that is neither in the file nor built in gives null and logs a message naming the ID.
    EXPECT_EQ(DBtools::GetBuffMod(5), nullptr);
    EXPECT_TRUE(console.Contains("没有配置ID5的BUFF"));
}

// Reads events keyed by name instead of by number. The second E1 must be logged and dropped, and
// enum fields must keep whatever number the file holds.
TEST_F(GameDataFilesTest, EventsKeepTheFirstOfARepeatAndValuesWithoutNames) {
    WriteDataFile<gamedata::EventModList>(folder_, "Events.pb", kEvents);
    engine::test::ScopedRuntime runtime(Config());
    engine::test::ConsoleCapture console;

    std::shared_ptr<DataFileList<EventMod>> events;
    ASSERT_EQ(GameDatas::LoadConfigFile(events, "/Datas/Events.pb"), 0);
    // The message puts quotes around {0}, so the key E1 shows up in the log as "E1" with its
    // quotes.
    GameDatas::ToDic<EventMod, std::string>(GameDatas::Events_Dic, events->items,
                                            [](const EventMod& e) { return e.Name; }, "\"{0}\"Event配置重复!");
    GameDatas::Init();

    EXPECT_TRUE(console.Contains("\"E1\"Event配置重复!"));
    const auto e1 = DBtools::GetEventMod("E1");
    ASSERT_NE(e1, nullptr);
    // 2 is the first entry's value; the dropped repeat had 9.
    EXPECT_EQ(e1->SettleOrder, 2);
    EXPECT_EQ(e1->TriggerTiming, AbilityTriggerTiming::UnitRoundEnd);
    // Compared as a plain number through a cast, so the check needs no enumerator for 1015; the
    // same goes for effect 70 below.
    EXPECT_EQ(static_cast<std::int32_t>(e1->Condition), 1015);
    ASSERT_NE(e1->EffectIfMet, nullptr);
    EXPECT_EQ(static_cast<std::int32_t>(e1->EffectIfMet->Effect), 70);
    EXPECT_EQ(e1->EffectIfMet->Param, -1);
    EXPECT_FLOAT_EQ(e1->EffectIfMet->EffectDuration, 0.5f);
    // The entry has no EffectIfNotMet, and the reader leaves the pointer null instead of creating
    // an empty record. Code that uses an event has to test for this.
    EXPECT_EQ(e1->EffectIfNotMet, nullptr);
    // A second lookup gives the same object, not a new copy.
    EXPECT_EQ(DBtools::GetEventMod("E1"), e1);

    const auto bare = DBtools::GetEventMod("NoEffects");
    ASSERT_NE(bare, nullptr);
    EXPECT_TRUE(bare->OneShot);
    EXPECT_EQ(bare->EffectIfMet, nullptr);
    EXPECT_EQ(bare->EffectIfNotMet, nullptr);
}

// Pins the binary format in both directions: fixed bytes are read into the game's record through
// ReadProtoFields, then the same values set on the schema message must serialize to exactly those
// bytes. A change that altered reading and writing alike would still be caught, because the bytes
// stay fixed.
TEST(GameDataGoldenBytesTest, OneEventModFile) {
    const std::vector<std::uint8_t> golden = {0x0A, 0x19, 0x0A, 0x01, 0x41, 0x28, 0x05, 0x3A, 0x12, 0x08, 0x01,
                                              0x30, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                              0x55, 0x00, 0x00, 0x00, 0x3F};
    // Built from an iterator range so that the zero bytes in the table are kept; a C-string
    // constructor would stop at the first one.
    const std::string bytes(golden.begin(), golden.end());
    gamedata::EventModList message;
    ASSERT_TRUE(message.ParseFromString(bytes));
    DataFileList<EventMod> list;
    ReadProtoFields(message, list);
    ASSERT_EQ(list.items.size(), 1u);
    const EventMod& event = *list.items[0];
    EXPECT_EQ(event.Name, "A");
    EXPECT_EQ(event.SettleOrder, 5);
    // Fields missing from the bytes keep the record's defaults: an empty string here, UnitEnter
    // for the timing and null for EffectIfNotMet.
    EXPECT_EQ(event.DescriptionText, "");
    EXPECT_EQ(event.TriggerTiming, AbilityTriggerTiming::UnitEnter);
    ASSERT_NE(event.EffectIfMet, nullptr);
    EXPECT_EQ(event.EffectIfMet->Effect, EffectType::Damage);
    EXPECT_EQ(event.EffectIfMet->Param, -1);
    EXPECT_EQ(event.EffectIfMet->EffectDuration, 0.5f);
    EXPECT_EQ(event.EffectIfNotMet, nullptr);

    // The schema writes the same record, with only the fields it holds, back to the same bytes.
    gamedata::EventModList written;
    gamedata::EventMod* mod = written.add_items();
    mod->set_name("A");
    mod->set_settleorder(5);
    // Calling the mutable accessor creates the nested message and marks it present; the parent
    // message owns it.
    gamedata::EffectData* effect = mod->mutable_effectifmet();
    effect->set_effect(1);
    effect->set_param(-1);
    effect->set_effectduration(0.5f);
    // Unset fields write nothing, so setting one more field to a non-default value above would
    // lengthen the output and break this equality.
    EXPECT_EQ(written.SerializeAsString(), bytes);
}

// The declaration order and protobuf numbers of the battle's records, as the data files carry them.
struct FieldNumbers {
    // Filled in the order in which Fields() visits the members, which is not sorted by number.
    std::vector<std::pair<std::string, std::int32_t>> fields;
    // Takes the field by reference but leaves it unnamed, since only the name and the number are
    // recorded.
    template <class T>
    void Add(std::string_view name, T&, Pb pb) {
        fields.emplace_back(std::string(name), pb.number);
    }
    // The named methods form the interface that a record's Fields() calls on its visitor, one per
    // kind of field; here they all end in Add.
    void Int(std::string_view n, std::int32_t& f, Pb pb) { Add(n, f, pb); }
    void Float(std::string_view n, float& f, Pb pb) { Add(n, f, pb); }
    void Bool(std::string_view n, bool& f, Pb pb) { Add(n, f, pb); }
    void String(std::string_view n, std::string& f, Pb pb) { Add(n, f, pb); }
    template <class E>
    void Enum(std::string_view n, E& f, Pb pb) { Add(n, f, pb); }
    // Records the nested member itself and does not step into it, so EffectData, UnitData and
    // BoundTriggerEffects are listed by calls of their own.
    template <class R>
    void Bean(std::string_view n, std::shared_ptr<R>& f, Pb pb) { Add(n, f, pb); }
};

// Runs Fields() on a default-constructed record, so the list comes from the declarations alone,
// without any file or schema.
template <class T>
std::vector<std::pair<std::string, std::int32_t>> NumbersOf() {
    T record;
    FieldNumbers visitor;
    record.Fields(visitor);
    return visitor.fields;
}

using Numbers = std::vector<std::pair<std::string, std::int32_t>>;

// Vector equality compares order as well as content, so moving a field fails just as renumbering
// it does. The two orders differ on purpose in the lists: DescriptionParam has number 9 but stands
// third.
TEST(GameDataRecordsTest, FieldsAndNumbersAreThoseOfTheDataFiles) {
    EXPECT_EQ(NumbersOf<EventMod>(), (Numbers{{"Name", 1}, {"DescriptionText", 2}, {"DescriptionParam", 9},
                                              {"OneShot", 3}, {"TriggerTiming", 4}, {"SettleOrder", 5},
                                              {"Condition", 6}, {"EffectIfMet", 7}, {"EffectIfNotMet", 8}}));
    // Numbers 7 and 14 do not occur in this record.
    EXPECT_EQ(NumbersOf<EffectData>(),
              (Numbers{{"Effect", 1}, {"Range", 2}, {"Side", 3}, {"Mode", 4}, {"ValueSource", 5}, {"Param", 6},
                       {"Motion", 20}, {"MotionDelay", 16}, {"TriggerFxId", 8}, {"TargetFxId", 9},
                       {"EffectDuration", 10}, {"SettlePointDelay", 11}, {"SettlePointInterval", 12},
                       {"PositionAdvanceInterval", 13}, {"TargetFxDelay", 15}, {"FxPlayMode", 17},
                       {"NoTriggerHint", 18}, {"PlayFxWhenNoEffect", 19}}));
    EXPECT_EQ(NumbersOf<UnitBuffMod>(), (Numbers{{"ID", 2}, {"Description", 1}, {"ExpiresAtRoundEnd", 3},
                                                 {"BuffType", 6}, {"Data", 4}, {"AddedTriggerEffects", 5}}));
    EXPECT_EQ(NumbersOf<BoundTriggerEffects>(),
              (Numbers{{"EffectSelf1", 1}, {"EffectSelf2", 2}, {"EffectOtherAllies", 3}, {"EffectAboveAndBelow", 4},
                       {"EffectRowAllies", 5}, {"EffectColumnAllies", 6}, {"EffectCrossAllies", 7},
                       {"EffectSurrounding8Allies", 8}, {"EffectEnemies", 9}, {"EffectOppositeRowEnemies", 10},
                       {"EffectWholeField", 11}}));
    // The 31 fields use the numbers 1 to 31 once each, with ImmuneToNewUnitDamage (21) standing
    // third.
    EXPECT_EQ(NumbersOf<UnitData>(),
              (Numbers{{"Attack", 1}, {"Life", 2}, {"ImmuneToNewUnitDamage", 21}, {"ExtraDamageToKing", 3},
                       {"Ward", 4}, {"Trample", 5}, {"AttackArmor", 6}, {"Armor", 7}, {"FirstStrike", 8},
                       {"OwnExtraMana", 9}, {"EnemyExtraMana", 10}, {"Garrison", 11}, {"Silence", 12},
                       {"Pierce", 13}, {"ExtraAttackCount", 14}, {"Assist", 15}, {"Inheritance", 16}, {"Veil", 17},
                       {"Lifelink", 18}, {"LastWords", 19}, {"TriggeredAbility", 20}, {"DoubleCast", 22},
                       {"Ethereal", 23}, {"PreDeployInsight", 24}, {"Deathtouch", 25}, {"PreDeployExposed", 26},
                       {"DoubleLifeGain", 27}, {"ReturnsToHandAfterSpell", 28}, {"CounterWhenDamaged", 29},
                       {"OwnSideCannotGainLife", 30}, {"EnemySideCannotGainLife", 31}}));
    // And the schema agrees with every one of them.
    EXPECT_EQ(CheckProtoFields<EventMod>(*gamedata::EventMod::descriptor()), std::vector<std::string>{});
    // CheckProtoFields returns its findings as text, so an empty list means agreement and a
    // failure prints what differs.
    EXPECT_EQ(CheckProtoFields<UnitBuffMod>(*gamedata::UnitBuffMod::descriptor()), std::vector<std::string>{});
}

}  // namespace GameDataFiles_test

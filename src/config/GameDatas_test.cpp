/*
 * Runs GameDatas against data files on disk: a test encodes small records, writes them through
 * DataFolders, calls LoadConfig or LoadConfigFile, then compares the static maps and the exact
 * error lines. ValidSet gives ten good files in load order, and a test replaces or leaves out one
 * by its index to bring about a single case. GameDatas keeps its results in statics, so a test
 * that runs LoadConfig in a loop calls ResetStatics before each round. The console capture starts,
 * or is cleared, before the step whose output is checked, so earlier lines do not count.
 */
#include "config/GameDatas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/CardUnit.h"
#include "config/DBtools.h"
#include "support/ConsoleCapture.h"
#include "support/config/GameDataTestFiles.h"

namespace GameDatas_test {

using engine::LogKind;
using gamedatatest::Bytes;
using gamedatatest::DataFolders;
using gamedatatest::Encode;
using gamedatatest::Item;
using gamedatatest::ScopedBuiltinBuffs;

// Keeps the error lines in the order they were written and drops other kinds, so a test can
// compare the whole list at once: an extra, lacking or misplaced error fails it, while a warning
// does not.
std::vector<std::string> Errors(const engine::test::ConsoleCapture& console) {
    std::vector<std::string> lines;
    for (const auto& e : console.Entries()) {
        if (e.kind == LogKind::Error) lines.push_back(e.text);
    }
    return lines;
}

// Data and BoundTriggerEffects are filled in so that a twinkle copy has something to share with
// its base card. Type stays at the record's default; the test of a card that does not fit its
// record overrides it.
std::shared_ptr<dCard_Unit> Unit(std::int32_t id, const std::string& name = "unit") {
    auto card = std::make_shared<dCard_Unit>();
    card->ID = id;
    card->Name = name;
    card->Data = std::make_shared<UnitData>();
    card->Data->Attack = 2;
    card->BoundTriggerEffects = std::make_shared<BoundTriggerEffects>();
    card->BoundTriggerEffects->EffectSelf1 = "E1";
    return card;
}

// Unlike Unit, this sets Type explicitly, since the type has to fit the record for a twinkle copy
// to be made.
std::shared_ptr<dCard_Other> Support(std::int32_t id, const std::string& name = "support") {
    auto card = std::make_shared<dCard_Other>();
    card->ID = id;
    card->Name = name;
    card->Type = CardType::Support;
    card->Effect1 = "E1";
    return card;
}

// The description serves as a marker: when two buffs have one id, it tells which of them stayed in
// the map.
std::shared_ptr<UnitBuffMod> Buff(std::int32_t id, const std::string& description = "buff") {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = id;
    buff->Description = description;
    return buff;
}

// The order plays the same part for events: two events of one name are told apart by their
// SettleOrder.
std::shared_ptr<EventMod> Event(const std::string& name, std::int32_t order = 0) {
    auto event = std::make_shared<EventMod>();
    event->Name = name;
    event->SettleOrder = order;
    return event;
}

// Each inner list becomes one stage library, with keys counting from 1. A stage is named after its
// id and its library key, so {{7, 9}, {7}} gives "stage7.1", "stage9.1" and "stage7.2", and the
// name shows which library a repeated id was taken from.
std::string Expedition(std::vector<std::vector<std::int32_t>> libraries) {
    StarSeaExpedition expedition;
    std::int32_t key = 1;
    for (const auto& ids : libraries) {
        auto library = std::make_shared<StageLibrary>();
        library->key = key++;
        for (std::int32_t id : ids) {
            auto stage = std::make_shared<EventSpecialStage>();
            stage->Id = id;
            stage->Name = "stage" + std::to_string(id) + "." + std::to_string(library->key);
            library->value.push_back(stage);
        }
        expedition.StageLibraries.push_back(library);
    }
    return Encode(expedition);
}

// Wraps the records in DataFileList, so the bytes have the same root message that the loader
// decodes for list files.
template <class T>
std::string List(std::vector<std::shared_ptr<T>> items) {
    DataFileList<T> list;
    list.items = std::move(items);
    return Encode(list);
}

// The data files in load order, each with a small valid content.
struct DataFile {
    // Begins with a slash because it is appended to the folder path, as LoadConfigFile expects.
    const char* tail;
    std::string bytes;
};

// The order is part of the contract: tests address files by index (1 tasks, 3 unit cards, 4
// support cards, 5 buffs, 6 events, 7 and 8 the first two expeditions), and Loaded lists its
// results by the same positions. The ids do not collide, even after adding 100000 for the twinkle
// copies, so the set loads without an error line. Inserting a file means updating those indexes.
std::vector<DataFile> ValidSet() {
    MiscGameData settings;
    settings.ConfigVersion = 4;
    TaskConfig task;
    task.TaskIndex = 1;
    CardPackConfig pack;
    pack.coin = 100;
    return {
        {"/Datas/MiscDatas.pb", Encode(settings)},
        {"/Datas/Tasks.pb", List<TaskConfig>({Item(task)})},
        {"/Datas/CardPacks.pb", List<CardPackConfig>({Item(pack)})},
        {"/Datas/UnitCards.pb", List<dCard_Unit>({Unit(1001)})},
        {"/Datas/OtherCards.pb", List<dCard_Other>({Support(2001)})},
        {"/Datas/Buffs.pb", List<UnitBuffMod>({Buff(9001)})},
        {"/Datas/Events.pb", List<EventMod>({Event("E1")})},
        {"/Datas/StarOcean1.pb", Expedition({{101}})},
        {"/Datas/StarOcean2.pb", Expedition({{201}})},
        {"/Datas/StarOcean3.pb", Expedition({{301}})},
    };
}

// `skip` is the index of a file to leave out; the default of -1 equals no index, so the full set
// is written. Files go to the streaming-assets folder only, which is why the expected path in a
// decoding error is the streaming one.
void WriteSet(const DataFolders& folders, const std::vector<DataFile>& files, int skip = -1) {
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        if (i != skip) folders.WriteStreaming(files[i].tail, files[i].bytes);
    }
}

// What each step of the load leaves behind, in load order (both card files fill one map).
std::vector<bool> Loaded() {
    // Has one entry for each file of ValidSet, so that entry i speaks for file i. The card map
    // appears twice to keep the positions aligned, as its two files cannot be told apart by what
    // they leave.
    return {GameDatas::clientGameData != nullptr,
            GameDatas::TaskConfigInfo.has_value(),
            !GameDatas::ShopPackList.empty(),
            !GameDatas::Cards_Dic.empty(),
            !GameDatas::Cards_Dic.empty(),
            !GameDatas::Buffs_Dic.empty(),
            !GameDatas::Events_Dic.empty(),
            GameDatas::NormalStarSeaExpedition != nullptr,
            GameDatas::NightmareStarSeaExpedition != nullptr,
            GameDatas::HellStarSeaExpedition != nullptr};
}

TEST(GameDatasLoad, AValidSetLoadsEveryFile) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    WriteSet(folders, ValidSet());
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::LoadConfig(), 0);
    EXPECT_EQ(Loaded(), std::vector<bool>(10, true));
    EXPECT_EQ(GameDatas::clientGameData->ConfigVersion, 4);
    EXPECT_EQ(GameDatas::TaskConfigInfo->size(), 1u);
    EXPECT_EQ(GameDatas::ShopPackList.at(0)->coin, 100);
    EXPECT_EQ(GameDatas::Cards_Dic.size(), 4u);  // two cards and their twinkle copies
    // Finding the stage by its id shows that the expedition was indexed after decoding, not merely
    // read.
    EXPECT_EQ(GameDatas::HellStarSeaExpedition->StagesById.count(301), 1u);
    EXPECT_TRUE(Errors(console).empty());
}

// A file that is in neither folder ends the load there, with two lines naming it; what came before stays
// loaded.
TEST(GameDatasLoad, AMissingFileStopsTheLoadInOrder) {
    const std::vector<DataFile> files = ValidSet();
    for (int missing = 0; missing < static_cast<int>(files.size()); ++missing) {
        SCOPED_TRACE(files[missing].tail);
        // Without this, maps filled in the previous round would still be there and would pass for
        // files loaded in this one.
        GameDatas::ResetStatics();
        DataFolders folders;
        ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
        WriteSet(folders, files, missing);
        engine::test::ConsoleCapture console;
        EXPECT_EQ(GameDatas::LoadConfig(), 1);
        std::vector<bool> expected;
        // With OtherCards.pb missing (index 4), steps 0 to 2 are expected as loaded, but step 3
        // counts as 4 and 4 < 4 is false: the unit cards were read, yet the map is still empty.
        // With index 5 missing, both card steps hold, since 4 < 5.
        for (int step = 0; step < static_cast<int>(files.size()); ++step) {
            // The card map is built once both card files are read.
            const int done = (step == 3) ? 4 : step;
            expected.push_back(done < missing);
        }
        EXPECT_EQ(Loaded(), expected);
        // Both paths are needed: the first error line names the streaming place alone, while the
        // second lists the places in the order they are tried, persistent first.
        const std::string persistent = folders.PersistentFile(files[missing].tail).string();
        const std::string streaming = folders.StreamingFile(files[missing].tail).string();
        EXPECT_EQ(Errors(console), (std::vector<std::string>{streaming + "配置文件读取错误",
                                                             "no readable copy of the data file: " + persistent +
                                                                 ": no such file; " + streaming + ": no such file"}));
    }
}

// What stands in each place looked at is named; a folder in the persistent place gives way to the shipped
// copy like a missing file does, and inside the editor only the streaming-assets place is looked at.
TEST(GameDatasLoad, APlaceWithoutAFileIsNamedWithWhatIsThere) {
    // What to put in a place before the read; Nothing leaves the path absent.
    enum class At { Nothing, Folder, File };
    const struct {
        const char* name;
        bool editor;
        At persistent;
        At streaming;
        const char* failure;  // after "no readable copy of the data file: ", {0} and {1} the two paths
    } cases[] = {
        {"folder in the streaming place", false, At::Nothing, At::Folder,
         "{0}: no such file; {1}: a folder is in its place"},
        {"folder in the persistent place", false, At::Folder, At::Nothing,
         "{0}: a folder is in its place; {1}: no such file"},
        {"folders in both places", false, At::Folder, At::Folder,
         "{0}: a folder is in its place; {1}: a folder is in its place"},
        {"editor with a folder in the streaming place", true, At::File, At::Folder, "{1}: a folder is in its place"},
        {"folder in the persistent place, shipped copy read", false, At::Folder, At::File, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag sets whether the load behaves as inside the editor. In the editor row a good
        // persistent file exists, yet the read still fails and the message does not mention that
        // place.
        DataFolders folders(c.editor);
        const auto persistent = folders.PersistentFile("/Datas/MiscDatas.pb");
        const auto streaming = folders.StreamingFile("/Datas/MiscDatas.pb");
        const auto place = [](At at, const std::filesystem::path& path, int version) {
            if (at == At::Folder) std::filesystem::create_directories(path);
            // The last byte comes back as ConfigVersion, so the value read tells which copy was
            // used: 1 for the persistent one, 2 for the streaming one.
            if (at == At::File) gamedatatest::WriteFile(path, Bytes({0xD8, 0x01, version}));
        };
        place(c.persistent, persistent, 1);
        place(c.streaming, streaming, 2);
        engine::test::ConsoleCapture console;
        std::shared_ptr<MiscGameData> settings;
        const std::int32_t result = GameDatas::LoadConfigFile(settings, "/Datas/MiscDatas.pb");
        // A null `failure` marks the row that must succeed. Version 2 proves that the streaming
        // copy was read past the folder, and no error may be logged for the place that was passed
        // over.
        if (c.failure == nullptr) {
            EXPECT_EQ(result, 0);
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->ConfigVersion, 2);
            EXPECT_TRUE(Errors(console).empty());
            continue;
        }
        EXPECT_EQ(result, 1);
        EXPECT_EQ(settings, nullptr);
        const std::string failure = Format(c.failure, persistent.string(), streaming.string());
        EXPECT_EQ(Errors(console), (std::vector<std::string>{streaming.string() + "配置文件读取错误",
                                                             "no readable copy of the data file: " + failure}));
    }
}

TEST(GameDatasLoad, AMissingSecondExpeditionKeepsTheFirstIndexed) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    auto files = ValidSet();
    // Two libraries with ids 101, 102 and 103 give three indexed stages. Leaving out file 8 then
    // stops the load right after the first expedition, so the count of 3 shows that its index is
    // built before the second file is needed, not once all three are in.
    files[7].bytes = Expedition({{101, 102}, {103}});
    WriteSet(folders, files, 8);
    EXPECT_EQ(GameDatas::LoadConfig(), 1);
    ASSERT_NE(GameDatas::NormalStarSeaExpedition, nullptr);
    EXPECT_EQ(GameDatas::NormalStarSeaExpedition->StagesById.size(), 3u);
    EXPECT_EQ(GameDatas::NightmareStarSeaExpedition, nullptr);
    EXPECT_EQ(GameDatas::HellStarSeaExpedition, nullptr);
}

TEST(GameDatasLoad, ACorruptFileWritesTwoLinesAndStops) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    auto files = ValidSet();
    // The length byte 0x7F announces 127 bytes and only one follows, so decoding has to fail
    // although the file itself can be read.
    files[1].bytes = Bytes({0x0A, 0x7F, 0x08});  // an element longer than the file
    WriteSet(folders, files);
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::LoadConfig(), 1);
    const auto errors = Errors(console);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], folders.StreamingFile("/Datas/Tasks.pb").string() + "配置文件读取错误");
    // For a file that opens but does not decode, the second line gives the decoder's reason with
    // the message type; the path is only in the first line.
    EXPECT_EQ(errors[1], "the file is not a valid gamedata.TaskConfigList message");
    EXPECT_NE(GameDatas::clientGameData, nullptr);
    EXPECT_FALSE(GameDatas::TaskConfigInfo.has_value());
    // CardPacks.pb and the card files were written in good order, so their empty containers show
    // that nothing after the bad file was loaded.
    EXPECT_TRUE(GameDatas::ShopPackList.empty());
    EXPECT_TRUE(GameDatas::Cards_Dic.empty());
}

TEST(GameDatasLoad, AFailedReadKeepsTheTargetsOldValue) {
    DataFolders folders;
    folders.WriteStreaming("/Datas/MiscDatas.pb", Bytes({0xD8}));  // a tag without its value
    auto target = std::make_shared<MiscGameData>();
    // Holding the old pointer serves both checks: a failed read must leave `target` on this very
    // object, and a successful one must replace it. It also keeps the old object alive, so a new
    // one cannot reuse its address and look unchanged.
    const auto before = target;
    EXPECT_EQ(GameDatas::LoadConfigFile(target, "/Datas/MiscDatas.pb"), 1);
    EXPECT_EQ(target, before);
    // Completes the message in the same file, so the content is the only difference between the
    // failing and the succeeding read.
    folders.WriteStreaming("/Datas/MiscDatas.pb", Bytes({0xD8, 0x01, 0x05}));
    EXPECT_EQ(GameDatas::LoadConfigFile(target, "/Datas/MiscDatas.pb"), 0);
    EXPECT_NE(target, before);
    EXPECT_EQ(target->ConfigVersion, 5);
}

// The persistent copy wins unless inside the editor; either folder alone serves.
TEST(GameDatasLoad, PersistentCopyFirstExceptInTheEditor) {
    // The persistent copy holds version 1 and the streaming copy version 2, so `version` names the
    // winner. With both present, a player gets 1 and the editor gets 2; in the editor a persistent
    // copy alone is a failure. Rows with result 1 carry version 0, which is not compared.
    const struct {
        bool editor;
        bool persistent;
        bool streaming;
        std::int32_t result;
        std::int32_t version;  // of the copy read
    } cases[] = {
        {false, true, true, 0, 1},  {false, false, true, 0, 2}, {false, true, false, 0, 1},
        {true, true, true, 0, 2},   {true, true, false, 1, 0},  {false, false, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "editor " << c.editor << " persistent " << c.persistent << " streaming "
                                        << c.streaming);
        DataFolders folders(c.editor);
        if (c.persistent) folders.WritePersistent("/Datas/MiscDatas.pb", Bytes({0xD8, 0x01, 0x01}));
        if (c.streaming) folders.WriteStreaming("/Datas/MiscDatas.pb", Bytes({0xD8, 0x01, 0x02}));
        engine::test::ConsoleCapture console;
        std::shared_ptr<MiscGameData> settings;
        EXPECT_EQ(GameDatas::LoadConfigFile(settings, "/Datas/MiscDatas.pb"), c.result);
        if (c.result == 0) {
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->ConfigVersion, c.version);
        } else {
            EXPECT_EQ(settings, nullptr);
        }
        // A copy read writes nothing; none to read writes the path line and the reason.
        EXPECT_EQ(console.Size(), c.result == 0 ? 0u : 2u);
    }
}

// Loads the valid set with the card files replaced.
void LoadCards(const DataFolders& folders, std::vector<std::shared_ptr<dCard_Unit>> units,
               std::vector<std::shared_ptr<dCard_Other>> others) {
    // Indexes 3 and 4 are the two card files; the other eight keep their valid content so that the
    // load can run to its end.
    auto files = ValidSet();
    files[3].bytes = List<dCard_Unit>(std::move(units));
    files[4].bytes = List<dCard_Other>(std::move(others));
    WriteSet(folders, files);
    // A fatal assertion needs a function that returns void, and on failure it leaves this helper
    // only: the calling test goes on with its own checks.
    ASSERT_EQ(GameDatas::LoadConfig(), 0);
}

// Unit cards enter the map before support cards, so the unit takes 1001 and 101001 and the support
// card of the same id is turned away. A single error line shows that a rejected card does not go
// on to try its twinkle key, which would log a second one. Support card 2002 adds itself and
// 102002, making four entries.
TEST(GameDatasCards, AUnitAndASupportCardWithOneIdKeepTheUnit) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    engine::test::ConsoleCapture console;
    auto unit = Unit(1001, "the unit");
    unit->version = "Beta";
    LoadCards(folders, {unit}, {Support(1001, "the support"), Support(2002)});
    EXPECT_EQ(Errors(console), std::vector<std::string>{"ID1001卡牌配置重复!"});
    const auto base = GameDatas::Cards_Dic.at(1001);
    EXPECT_EQ(base->Name, "the unit");
    // The cast checks the class of the copy: a unit card's twinkle entry has to be a CardUnit, not
    // just another dCard.
    const auto twinkle = std::dynamic_pointer_cast<const CardUnit>(GameDatas::Cards_Dic.at(101001));
    ASSERT_NE(twinkle, nullptr);
    const auto& baseUnit = static_cast<const dCard_Unit&>(*base);
    // These compare pointers, so the twinkle copy must share the base card's data and trigger
    // effects, not hold equal duplicates.
    EXPECT_EQ(twinkle->Data, baseUnit.Data);
    EXPECT_EQ(twinkle->BoundTriggerEffects, baseUnit.BoundTriggerEffects);
    EXPECT_EQ(twinkle->Version(), "Beta");
    // The sprite goes by the base id 1001, not by the copy's own key 101001.
    EXPECT_EQ(twinkle->SpriteName(), "1001");
    EXPECT_EQ(twinkle->Name, "the unit");
    EXPECT_EQ(GameDatas::Cards_Dic.count(102002), 1u);
    EXPECT_EQ(GameDatas::Cards_Dic.size(), 4u);
}

// Traces how the order of reading decides each case. For {101001, 1001}, the first card takes
// 101001 and its twinkle 201001; then 1001 is added, but its twinkle key is taken and logged. For
// {1001, 101001}, the twinkle of 1001 already holds 101001, so the second card is rejected and
// 201001 never appears. For {1001, 1001}, the repeat is logged once and makes no copy.
TEST(GameDatasCards, RepeatsAndTakenTwinkleKeysAreLoggedOnce) {
    const struct {
        const char* what;
        std::vector<std::int32_t> unitIds;
        std::vector<std::string> errors;
        std::vector<std::int32_t> keys;
    } cases[] = {
        {"a repeated id", {1001, 1001}, {"ID1001卡牌配置重复!"}, {1001, 101001}},
        {"a twinkle id read before its base", {101001, 1001}, {"ID101001卡牌配置重复!"}, {1001, 101001, 201001}},
        {"a twinkle id read after its base", {1001, 101001}, {"ID101001卡牌配置重复!"}, {1001, 101001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDatas::ResetStatics();
        DataFolders folders;
        ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
        engine::test::ConsoleCapture console;
        std::vector<std::shared_ptr<dCard_Unit>> units;
        // Names follow the reading order, n0 then n1, so the surviving entry can be identified
        // even when both cards have one id.
        for (std::size_t i = 0; i < c.unitIds.size(); ++i) units.push_back(Unit(c.unitIds[i], "n" + std::to_string(i)));
        LoadCards(folders, units, {});
        EXPECT_EQ(Errors(console), c.errors);
        std::vector<std::int32_t> keys;
        // std::map iterates in ascending key order, so the expected lists are sorted by key and
        // not by the order of reading.
        for (const auto& [key, card] : GameDatas::Cards_Dic) keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        // The first card read under a key stays.
        EXPECT_EQ(GameDatas::Cards_Dic.at(c.unitIds[0])->Name, "n0");
    }
}

TEST(GameDatasCards, ACardWhoseTypeDoesNotFitItsRecordGetsNoTwinkleCopy) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    engine::test::ConsoleCapture console;
    auto odd = Unit(1005);
    // A dCard_Unit record that claims to be a support card: neither kind of copy fits it. The card
    // itself stays in the map under 1005, and one error line stands in for the copy.
    odd->Type = CardType::Support;
    LoadCards(folders, {odd}, {});
    EXPECT_EQ(GameDatas::Cards_Dic.count(1005), 1u);
    EXPECT_EQ(GameDatas::Cards_Dic.count(101005), 0u);
    EXPECT_EQ(Errors(console).size(), 1u);
}

TEST(GameDatasCards, GetCardLooksUpPositiveIds) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    LoadCards(folders, {Unit(1001)}, {});
    // Created after the load so that the counts below cover the lookups alone.
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::GetCard(0), nullptr);
    EXPECT_EQ(GameDatas::GetCard(-3), nullptr);
    // Size counts entries of all kinds, so ids of 0 or less must not even produce a warning,
    // unlike the unknown id 7 below.
    EXPECT_EQ(console.Size(), 0u);
    EXPECT_EQ(GameDatas::GetCard(7), nullptr);
    EXPECT_EQ(Errors(console), std::vector<std::string>{"没有配置ID为7的card"});
    const auto card = GameDatas::GetCard(1001);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(GameDatas::GetCard(1001), card);
}

// Marked "builtin" so that it can be told from a buff of the same id that came from the file.
std::shared_ptr<const UnitBuffMod> Builtin(std::int32_t id) { return Buff(id, "builtin"); }

TEST(GameDatasBuffs, FileBuffsFirstThenTheBuiltIns) {
    DataFolders folders;
    // Of the three built-ins, 9002 clashes with a buff of the file and the other two are new. The
    // map ends with 9001, 9002, 200000001 and 200000100, which is the four counted below.
    ScopedBuiltinBuffs builtins({Builtin(200000100), Builtin(9002), Builtin(200000001)});
    auto files = ValidSet();
    files[5].bytes = List<UnitBuffMod>({Buff(9001, "first"), Buff(9002, "file"), Buff(9001, "second")});
    WriteSet(folders, files);
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::LoadConfig(), 0);
    // The order matters: the repeat inside the file is logged before the clash with a built-in,
    // which shows that the file's buffs go in first and therefore win.
    EXPECT_EQ(Errors(console), (std::vector<std::string>{"ID9001Buff配置重复!", "ID9002Buff配置重复!"}));
    EXPECT_EQ(GameDatas::Buffs_Dic.size(), 4u);
    EXPECT_EQ(GameDatas::Buffs_Dic.at(9001)->Description, "first");
    EXPECT_EQ(GameDatas::Buffs_Dic.at(9002)->Description, "file");
    EXPECT_EQ(GameDatas::Buffs_Dic.at(200000100)->Description, "builtin");
    console.Clear();
    EXPECT_EQ(GameDatas::Getbufmod(200000001), GameDatas::Buffs_Dic.at(200000001));
    // A negative id is logged here like any unknown one; the silent case for ids of 0 or less
    // belongs to GetCard alone.
    EXPECT_EQ(GameDatas::Getbufmod(-5), nullptr);
    EXPECT_EQ(Errors(console), std::vector<std::string>{"没有配置ID-5的BUFF"});
}

TEST(GameDatasBuffs, WithNoBuiltInListNothingIsAddedAndOneWarningIsWritten) {
    // Constructed without a list, which is a different state from kNoBuiltins: here the warning is
    // expected.
    ScopedBuiltinBuffs none;
    engine::test::ConsoleCapture console;
    GameDatas::AddSystemBuffs();
    EXPECT_TRUE(GameDatas::Buffs_Dic.empty());
    EXPECT_EQ(console.Count(LogKind::Warning), 1);
    EXPECT_EQ(console.Count(LogKind::Error), 0);
}

// The second "X" is logged and dropped, so SettleOrder 1 from the first one remains. Names are
// compared as plain map keys, and the repeat message puts the name in quotes.
TEST(GameDatasEvents, KeyedByNameAndTheFirstStays) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    auto files = ValidSet();
    files[6].bytes = List<EventMod>({Event("X", 1), Event("Y"), Event("X", 2)});
    WriteSet(folders, files);
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::LoadConfig(), 0);
    EXPECT_EQ(Errors(console), std::vector<std::string>{"\"X\"Event配置重复!"});
    EXPECT_EQ(GameDatas::Getevent("X")->SettleOrder, 1);
    EXPECT_EQ(GameDatas::Getevent("Y"), GameDatas::Getevent("Y"));
    console.Clear();
    // An empty name gets no silent treatment: it is looked up like any other, and its error line
    // simply has nothing where the name would stand.
    EXPECT_EQ(GameDatas::Getevent(""), nullptr);
    EXPECT_EQ(GameDatas::Getevent("Z"), nullptr);
    EXPECT_EQ(Errors(console), (std::vector<std::string>{"没有配置名为的触发事件", "没有配置名为Z的触发事件"}));
}

// The first expedition spreads 5, 6 and 8 over two libraries and all three must be found in one
// index. The second has 7 in both libraries: the repeat is logged, "stage7.1" stays, and with 9
// that leaves two entries.
TEST(GameDatasStarSea, EveryStageOfEveryLibraryIsIndexedAndARepeatKeepsTheFirst) {
    DataFolders folders;
    ScopedBuiltinBuffs builtins(gamedatatest::kNoBuiltins);
    auto files = ValidSet();
    files[7].bytes = Expedition({{5, 6}, {8}});
    files[8].bytes = Expedition({{7, 9}, {7}});
    WriteSet(folders, files);
    engine::test::ConsoleCapture console;
    EXPECT_EQ(GameDatas::LoadConfig(), 0);
    EXPECT_EQ(Errors(console), std::vector<std::string>{"ID=7编号重复"});
    const auto& normal = GameDatas::NormalStarSeaExpedition->StagesById;
    ASSERT_EQ(normal.size(), 3u);
    EXPECT_EQ(normal.at(8)->Name, "stage8.2");
    const auto& nightmare = GameDatas::NightmareStarSeaExpedition->StagesById;
    ASSERT_EQ(nightmare.size(), 2u);
    EXPECT_EQ(nightmare.at(7)->Name, "stage7.1");
    // Libraries are found by their key, which Expedition numbers from 1; with two libraries, 2 is
    // the last that exists and 3 gives null.
    ASSERT_NE(GameDatas::NightmareStarSeaExpedition->GetStageLibrary(2), nullptr);
    EXPECT_EQ(GameDatas::NightmareStarSeaExpedition->GetStageLibrary(3), nullptr);
    EXPECT_NE(GameDatas::HellStarSeaExpedition, nullptr);
}

TEST(GameDatasLanguage, ReadsLanguageProtoByTheSameRules) {
    DataFolders folders;
    // With the file in neither folder the result is null, and the later call succeeds once the
    // file is there, so the earlier failure is not remembered.
    EXPECT_EQ(GameDatas::LoadLanguageConfig(), nullptr);
    Language language;
    auto entry = std::make_shared<LanguageEntry>();
    entry->Key = "k";
    entry->EN = "text";
    // Entries is an optional list, so emplace both sets it and fills it with the one entry; the
    // read side checks has_value before using it.
    language.Entries.emplace({entry});
    folders.WritePersistent("/language.proto", Encode(language));
    const auto read = GameDatas::LoadLanguageConfig();
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->Entries.has_value());
    ASSERT_EQ(read->Entries->size(), 1u);
    EXPECT_EQ((*read->Entries)[0]->EN, "text");
}

TEST(GameDatasResources, LookupsGoThroughTheRegisteredHook) {
    // With no hook registered, a lookup gives null instead of calling an empty std::function,
    // which would throw.
    EXPECT_EQ(GameDatas::UseSprite("a"), nullptr);
    EXPECT_EQ(GameDatas::UseObject("a"), nullptr);
    std::vector<std::string> asked;
    ResourceLookupHook hook;
    // The prefix records which of the two functions was called, so a swapped sprite and prefab
    // lookup would show in `asked`.
    hook.GetSpriteByName = [&asked](const std::string& name) {
        asked.push_back("sprite " + name);
        return std::shared_ptr<engine::Sprite>();
    };
    hook.GetPrefabByName = [&asked](const std::string& name) {
        asked.push_back("prefab " + name);
        return std::shared_ptr<engine::Template>();
    };
    const ResourceLookupHook previous = GameDatas::SetResourceLookupHook(hook);
    GameDatas::UseSprite("icon");
    GameDatas::UseObject("unit");
    // The lambdas hold a reference to the local `asked`, and the hook outlives ResetStatics, so
    // the previous one must be put back before this test ends; a later lookup would otherwise
    // write to a destroyed vector.
    GameDatas::SetResourceLookupHook(previous);
    EXPECT_EQ(asked, (std::vector<std::string>{"sprite icon", "prefab unit"}));
}

}  // namespace GameDatas_test

/*
 * Runs SrcFactory against made-up table files in temporary folders and checks which tables load,
 * which are skipped and what reaches the log. Most tests write a good file for each listed table,
 * overwrite or remove one, start a ConsoleCapture and then load. The captured lines, the returned
 * failures and the static containers are then compared with what that one change should cause. The
 * containers are shared static state, so the failure cases reset them before each round.
 */
#include "config/SrcFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "config/ByteBufferUtil.h"
#include "config/DataFileLoader.h"
#include "config/TableSampleSet.h"
#include "engine/runtime/StaticResets.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace SrcFactory_test {

using engine::LogKind;
using engine::test::ConsoleCapture;
using engine::test::TableFileWriter;
using engine::test::TableFolders;

// Load joins path, name and suffix as they are, so the closing slash here and the dot in kSuffix
// are both needed.
const std::string kPath = "/StreamingAssets/Datas/";
const std::string kSuffix = ".bytes";

// Every table of the list as a small made-up file in the streaming folder.
void WriteAllTables(const TableFolders& folders) {
    // Three rows per table, which is where the size checks of 3 in the tests below come from. A
    // test that spoils one file must do so after this call, or its file would be overwritten.
    for (const auto& entry : SrcFactory::Tables()) {
        TableFileWriter::WriteBytes(folders.StreamingTable(entry.name),
                                    ByteBufferUtil::Compress(TableSampleSet::Synthetic(entry.name, 3)));
    }
}

// Keeps the order and any repeats, so comparing the result with a one-name list also proves that
// no other table failed.
std::vector<std::string> FailedNames(const std::vector<TableLoadFailure>& failures) {
    std::vector<std::string> names;
    for (const auto& f : failures) names.push_back(f.table);
    return names;
}

// The positions are counted from 0 and pin the order at several points: a name inserted or removed
// early in the list shifts the later ones and fails the check.
TEST(SrcFactoryTest, LoadOrderHoldsTheSeventyTwoNames) {
    const auto& names = SrcFactory::Instance().loadFileName;
    ASSERT_EQ(names.size(), 72u);
    EXPECT_EQ(names.front(), "t_active");
    EXPECT_EQ(names[21], "t_toolsbuf");
    EXPECT_EQ(names[48], "language_UI");
    EXPECT_EQ(names[49], "t_buff");
    EXPECT_EQ(names[52], "t_unitcards");
    EXPECT_EQ(names.back(), "t_boxTreasure");
    // Every table with a container is a name of the load order, once, and none of the never-loaded four.
    for (const auto& entry : SrcFactory::Tables()) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(std::count(names.begin(), names.end(), entry.name), 1);
        EXPECT_FALSE(SrcFactory::IsNeverLoaded(entry.name));
    }
}

TEST(SrcFactoryTest, DefaultContentSetLoadsWithoutFailures) {
    TableFolders folders;
    WriteAllTables(folders);
    ConsoleCapture capture;
    EXPECT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    EXPECT_EQ(capture.Count(LogKind::Error), 0);
    EXPECT_EQ(SrcFactory::t_vornContainer->GetList().size(), 3u);
    EXPECT_EQ(SrcFactory::t_battleContainer->GetList().size(), 3u);
    EXPECT_NE(SrcFactory::t_language_ui->GetBean("[[0,0]]"), nullptr);
}

TEST(SrcFactoryTest, NeverLoadedNamesTouchNoFileAndLogNothing) {
    TableFolders folders;
    // Debug lines depend on this switch, so it is turned on to make the silence checked below mean
    // something.
    FLogger::isWriteLog.store(true);
    for (const char* name : {"t_buff", "t_events", "t_othercards", "t_unitcards"}) {
        // Three bytes cannot hold even the eight-byte header, so a load that did open one of these
        // files would show up as a failure.
        TableFileWriter::WriteBytes(folders.StreamingTable(name), std::vector<std::uint8_t>{'b', 'a', 'd'});
    }
    ConsoleCapture capture;
    for (const char* name : {"t_buff", "t_events", "t_othercards", "t_unitcards"}) {
        EXPECT_EQ(SrcFactory::Instance().LoadAssetComplete(kPath, name, kSuffix), std::nullopt);
    }
    EXPECT_EQ(capture.Size(), 0u);
    // No other table's file is written in this test, so failures for other names are expected
    // here; the checks below look just for the four names.
    const auto failures = SrcFactory::Instance().Load(kPath, kSuffix);
    for (const auto& entry : capture.Entries()) {
        for (const char* name : {"t_buff", "t_events", "t_othercards", "t_unitcards"}) {
            EXPECT_EQ(entry.text.find(name), std::string::npos) << entry.text;
        }
    }
    const auto failed = FailedNames(failures);
    for (const char* name : {"t_buff", "t_events", "t_othercards", "t_unitcards"}) {
        EXPECT_EQ(std::count(failed.begin(), failed.end(), name), 0);
    }
}

TEST(SrcFactoryTest, NamesWithoutAContainerAreSkippedWithOneDebugLine) {
    TableFolders folders;
    FLogger::isWriteLog.store(true);
    WriteAllTables(folders);
    ConsoleCapture capture;
    EXPECT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    // Names in the load order, less the four never loaded, less those with a container. With 60
    // containers this would be 72 - 4 - 60 = 8 debug lines.
    const std::size_t unbuilt = 72 - 4 - SrcFactory::Tables().size();
    std::size_t skipped = 0;
    // Each comparison adds 0 or 1, so this counts the matching lines.
    for (const auto& entry : capture.Entries()) skipped += entry.text.find("is not built yet") != std::string::npos;
    EXPECT_EQ(skipped, unbuilt);
    // A name outside the load order is skipped without a line.
    capture.Clear();
    EXPECT_EQ(SrcFactory::Instance().LoadAssetComplete(kPath, "t_nosuch", kSuffix), std::nullopt);
    EXPECT_EQ(SrcFactory::Instance().LoadAssetComplete(kPath, "", kSuffix), std::nullopt);
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(SrcFactoryTest, OneTablesFailureLeavesTheOthersLoaded) {
    struct Case {
        const char* name;
        const char* table;
        // Replaces the table's file; the failure text must contain `reason`.
        std::function<void(const TableFolders&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"missing file", "t_battle",
         [](const TableFolders& f) { std::filesystem::remove(f.StreamingTable("t_battle")); }, "cannot open"},
        {"repeated key", "t_toolsbuf",
         [](const TableFolders& f) {
             TableFileWriter w;
             w.Header(1, 3);
             // The second row repeats key 1, so the read stops there and the row with key 2 is not
             // reached.
             for (std::int32_t id : {1, 1, 2}) w.Int(id).Text("b").Text("[[1,2]]").Int(0).Int(1);
             w.WriteFile(f.StreamingTable("t_toolsbuf"));
         },
         "same key"},
        {"data ends inside a row", "t_vorn",
         [](const TableFolders& f) { TableFileWriter().Header(1, 2).Int(1).Text("m").Text("d").Int(2).WriteFile(f.StreamingTable("t_vorn")); },
         "ByteBuffer越界"},
        {"negative row count", "t_vorn",
         [](const TableFolders& f) { TableFileWriter().Header(1, -1).WriteFile(f.StreamingTable("t_vorn")); },
         "row count -1 at byte 4 is negative"},
        // A file cut inside row 2's second text: its count runs past the end of the data.
        {"text count past the end", "t_vorn",
         [](const TableFolders& f) {
             // The header takes 8 bytes and row 1 takes 4 + 5 + 5, ending at byte 22. Row 2's
             // number and its text "x" bring the position to 31, where the count of 40 stands.
             // After those four bytes only the 6 of "cut he" remain, as the expected message says.
             TableFileWriter().Header(1, 2).Int(1).Text("m").Text("d").Int(2).Text("x").Word(40).Raw("cut he")
                 .WriteFile(f.StreamingTable("t_vorn"));
         },
         "row 2 of 2: text cell at byte 31 announces 40 bytes, 6 left"},
        {"invalid JSON cell", "t_cardaction",
         [](const TableFolders& f) {
             T_cardactionBean row;
             row.SetId(1);
             // The array is never closed, so the text cell itself reads well and the failure comes
             // from parsing its JSON.
             row.SetOffsetpoint("[1,");
             TableFileWriter().Header(1, 1).Row(row).WriteFile(f.StreamingTable("t_cardaction"));
         },
         "invalid JSON"},
        {"over the inflate cap", "t_specialcard",
         [](const TableFolders& f) {
             TableFileWriter w;
             w.Header(1, 20000);
             // Two 4-byte numbers a row make 160000 bytes, plus the 8-byte header, well over the
             // cap of 100000 set below. The other tables hold three rows each and stay under it.
             for (std::int32_t race = 0; race < 20000; ++race) w.Int(race).Int(race);
             w.WriteFile(f.StreamingTable("t_specialcard"));
             DataFileLoader::SetMaxInflatedSize(100000);
         },
         "exceeds 100000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the static containers, so each one starts by clearing what the previous
        // case loaded.
        engine::StaticResets::ResetAll();
        TableFolders folders;
        WriteAllTables(folders);
        // Runs after the good files are written, so it replaces one of them, and before the
        // capture starts, so that only the load's own lines are counted.
        c.spoil(folders);
        ConsoleCapture capture;
        const auto failures = SrcFactory::Instance().Load(kPath, kSuffix);
        ASSERT_EQ(FailedNames(failures), std::vector<std::string>{c.table});
        EXPECT_NE(failures[0].reason.find(c.reason), std::string::npos) << failures[0].reason;
        EXPECT_TRUE(capture.Contains(c.table, LogKind::Error));
        // Data that does not read is one line naming the table with the reason (for damaged data, the row
        // and the byte); a file that does not open or inflate is the loader's two lines instead.
        const bool unreadable = std::string(c.reason) == "cannot open" || std::string(c.reason).starts_with("exceeds");
        if (!unreadable) {
            EXPECT_EQ(capture.Count(LogKind::Error), 1);
            EXPECT_TRUE(capture.Contains("config table " + std::string(c.table) + " failed to load: " + failures[0].reason,
                                         LogKind::Error));
        }
        // Tables after it in the load order are loaded.
        EXPECT_EQ(SrcFactory::t_aiBehaviorOtherContainer->GetResolve(0) != nullptr, true);
        // language_UI is at index 48 and t_vorn at 55, so in the t_vorn cases this shows that a
        // table loaded before the failure is kept.
        EXPECT_EQ(SrcFactory::t_language_ui->GetList().size(), 3u);
    }
}

TEST(SrcFactoryTest, BytesAfterTheLastRowLoadTheRowsWithOneWarning) {
    TableFolders folders;
    WriteAllTables(folders);
    // Header 8 bytes, number 4, and two one-letter texts of 5 each (a 4-byte count and the letter)
    // end the only row at byte 22. The 5 bytes of "junk!" are what is left over.
    TableFileWriter().Header(1, 1).Int(7).Text("m").Text("d").Raw("junk!").WriteFile(folders.StreamingTable("t_vorn"));
    ConsoleCapture capture;
    EXPECT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    ASSERT_NE(SrcFactory::t_vornContainer->GetBean(7), nullptr);
    EXPECT_EQ(capture.Count(LogKind::Warning), 1);
    EXPECT_TRUE(capture.Contains("config table t_vorn: 5 bytes left after the last row, from byte 22", LogKind::Warning));
    EXPECT_EQ(capture.Count(LogKind::Error), 0);
}

TEST(SrcFactoryTest, RepeatedKeyKeepsTheRowsReadBeforeIt) {
    TableFolders folders;
    WriteAllTables(folders);
    TableFileWriter w;
    w.Header(1, 3);
    w.Int(1).Text("first").Text("").Int(0).Int(1);
    w.Int(1).Text("second").Text("").Int(0).Int(1);
    w.Int(2).Text("third").Text("").Int(0).Int(1);
    w.WriteFile(folders.StreamingTable("t_toolsbuf"));
    SrcFactory::Instance().Load(kPath, kSuffix);
    const auto& table = *SrcFactory::t_toolsbufContainer;
    // The repeated row is in the list although its key was refused: the list holds both rows with
    // key 1, while the lookup by key still gives the first. The third row was never read.
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetBean(1)->Buffname(), "first");
    EXPECT_EQ(table.GetList()[1]->Buffname(), "second");
    EXPECT_EQ(table.GetBean(2), nullptr);
}

TEST(SrcFactoryTest, MissingFileLeavesTheTableEmptyAfterTheLoadersLines) {
    TableFolders folders;
    WriteAllTables(folders);
    std::filesystem::remove(folders.StreamingTable("t_vorn"));
    ConsoleCapture capture;
    SrcFactory::Instance().Load(kPath, kSuffix);
    // The loader's own line starts with the full path of the file in the streaming folder, not
    // with the table name alone.
    EXPECT_TRUE(capture.Contains(folders.StreamingTable("t_vorn").string() + "配置文件读取错误", LogKind::Error));
    EXPECT_TRUE(SrcFactory::t_vornContainer->GetList().empty());
    EXPECT_EQ(SrcFactory::t_vornContainer->GetBean(0), nullptr);
}

TEST(SrcFactoryTest, LoadingAgainStartsFromFreshContainers) {
    TableFolders folders;
    WriteAllTables(folders);
    EXPECT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    // Without fresh containers the second load would meet the keys of the first and report them as
    // repeated; the size stays 3 rather than growing.
    EXPECT_TRUE(SrcFactory::Instance().Load(kPath, kSuffix).empty());
    EXPECT_EQ(SrcFactory::t_toolsbufContainer->GetList().size(), 3u);
}

TEST(SrcFactoryTest, ResetEmptiesEveryTable) {
    TableFolders folders;
    WriteAllTables(folders);
    SrcFactory::Instance().Load(kPath, kSuffix);
    // Shows that the table held rows beforehand, so that finding it empty below is the work of the
    // reset.
    ASSERT_FALSE(SrcFactory::t_toolsbufContainer->GetList().empty());
    // Goes through the shared reset rather than SrcFactory::Reset, so the test also fails if the
    // factory's tables are not hooked into it.
    engine::StaticResets::ResetAll();
    EXPECT_TRUE(SrcFactory::t_toolsbufContainer->GetList().empty());
    EXPECT_TRUE(SrcFactory::t_battleContainer->GetList().empty());
    EXPECT_TRUE(SrcFactory::t_language_ui->GetList().empty());
}

}  // namespace SrcFactory_test

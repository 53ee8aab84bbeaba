/*
 * Checks table samples at two levels. The TablegenTest cases run the built tablegen as a separate
 * process and inspect its status, messages and files; the TableSampleSetTest cases call Build
 * directly and compare bytes or error texts. The default content test goes full circle: samples
 * become files, SrcFactory loads them, and Diff compares each file with its sample.
 */
#include "config/TableSampleSet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/ByteBufferUtil.h"
#include "config/DataFileLoader.h"
#include "config/SrcFactory.h"
#include "engine/runtime/Errors.h"
#include "foundation/Hex.h"
#include "support/ConsoleCapture.h"
#include "support/TableFileWriter.h"

namespace TableSampleSet_test {

namespace fs = std::filesystem;
using engine::test::TableFolders;
using nlohmann::json;

// The status stays -1 when the process could not be started, so that case does not pass for
// success.
struct RunResult {
    int status = -1;
    std::string output;
};

// The built tablegen over `samples` into `out`, with its messages.
RunResult RunTablegen(const fs::path& samples, const fs::path& out) {
    // The quotes keep paths with spaces whole, and 2>&1 is needed because popen's pipe carries
    // standard output alone.
    const std::string command =
        std::string("\"") + CARDCLIENT_TABLEGEN + "\" \"" + samples.string() + "\" \"" + out.string() + "\" 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char chunk[512];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) result.output.append(chunk, n);
    // The output is read to its end before closing. pclose gives a wait status and not the plain
    // exit code, so the tests only compare it with 0.
    result.status = pclose(pipe);
    return result;
}

// A file that is missing or empty makes parse throw, which fails the calling test.
json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

TEST(TablegenTest, DefaultContentLoadsAndReadsBackAsTheSamples) {
    TableFolders folders;
    const fs::path samples = CARDCLIENT_TABLE_SAMPLES;
    const RunResult run = RunTablegen(samples, folders.StreamingDatas());
    ASSERT_EQ(run.status, 0) << run.output;

    // Must exist before Load runs, or the messages logged while loading would escape the counts
    // below.
    engine::test::ConsoleCapture capture;
    std::string failed;
    // Failures are joined into one text, so a single run shows every table that failed and why.
    for (const auto& f : SrcFactory::Instance().Load("/StreamingAssets/Datas/", ".bytes")) {
        failed += f.table + ": " + f.reason + "\n";
    }
    EXPECT_EQ(failed, "");
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 0);
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 0);
    // These two keys show that non-ASCII text survives the way from sample to lookup.
    EXPECT_NE(SrcFactory::t_language_ui->GetBean("brul_确定"), nullptr);
    EXPECT_NE(SrcFactory::t_language_ui->GetBean("brul_无法连接网络"), nullptr);

    // Every table of the list has its sample, and its file reads back equal to it, row by row.
    for (const auto& entry : SrcFactory::Tables()) {
        SCOPED_TRACE(entry.name);
        const fs::path sample = samples / (std::string(entry.name) + ".json");
        // An ASSERT leaves the whole test, so the first missing sample ends the loop.
        ASSERT_TRUE(fs::exists(sample));
        std::ifstream in(folders.StreamingTable(entry.name), std::ios::binary);
        // The extra parentheses keep this from being parsed as a function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ByteBuffer file = ByteBuffer::Wrap(bytes);
        auto inflated = ByteBufferUtil::Decompress(file);
        EXPECT_EQ(TableSampleSet::Diff(entry.name, ReadJson(sample), *inflated), "");
    }
}

TEST(TablegenTest, MisspeltColumnFailsNamingFileAndColumn) {
    TableFolders folders;
    const fs::path samples = folders.Root() / "samples";
    fs::create_directories(samples);
    // The temporary stream closes at the end of this statement, so the file is complete before
    // tablegen reads it.
    std::ofstream(samples / "t_vorn.json") << R"({"version": 1, "rows": [{"id": 1, "model_pci": "x"}]})";
    const RunResult run = RunTablegen(samples, folders.Root() / "out");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("t_vorn.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("model_pci"), std::string::npos) << run.output;
    // A failed table must leave no output file behind.
    EXPECT_FALSE(fs::exists(folders.Root() / "out" / "t_vorn.bytes"));
}

TEST(TableSampleSetTest, SampleRules) {
    // Each case: the sample row, then the inflated bytes it must give for t_vorn (id, model_pic, dec).
    struct Case {
        const char* name;
        const char* row;
        const char* bytes;
    };
    // The text cases differ in their spaces: the string "[1, 2]" keeps its space and has length 6,
    // while the JSON value [1, [2, "a"]] is written without spaces and has length 11.
    const Case cases[] = {
        {"missing columns are 0 and absent", R"({})", "00 00 00 00 00 00 00 00 00 00 00 00"},
        {"a string as it stands", R"({"id": 2, "dec": "[1, 2]"})", "00 00 00 02 00 00 00 00 00 00 00 06 5B 31 2C 20 32 5D"},
        {"a JSON value as compact text", R"({"id": -1, "dec": [1, [2, "a"]]})",
         "FF FF FF FF 00 00 00 00 00 00 00 0B 5B 31 2C 5B 32 2C 22 61 22 5D 5D"},
        {"null is absent", R"({"id": 3, "model_pic": null})", "00 00 00 03 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // json::array makes sure that the single row is wrapped in an array. Version 7 differs
        // from the default 1, so the expected prefix proves that it was read from the sample.
        const json sample = {{"version", 7}, {"rows", json::array({json::parse(c.row)})}};
        const auto bytes = TableSampleSet::Build("t_vorn", sample, "t_vorn.json");
        EXPECT_EQ(hex::ToHex(bytes), std::string("00 00 00 07 00 00 00 01 ") + c.bytes);
    }
}

TEST(TableSampleSetTest, MalformedSamplesNameTheirFault) {
    struct Case {
        const char* table;
        const char* sample;
        const char* message;
    };
    // 2147483648 is one more than the largest 32-bit integer, and "Id" shows that column names are
    // case-sensitive.
    const Case cases[] = {
        {"t_vorn", R"({"rows": [{"id": "1"}]})", "column 'id' needs a 32-bit integer"},
        {"t_vorn", R"({"rows": [{"id": 2147483648}]})", "column 'id' needs a 32-bit integer"},
        {"t_vorn", R"({"rows": [{"Id": 1}]})", "unknown column 'Id'"},
        {"t_vorn", R"({"rows": [[1]]})", "a row is a JSON object"},
        {"t_vorn", R"({"rows": {}})", "\"rows\" must be an array"},
        {"t_vorn", R"({"version": 1, "row": []})", "unknown key 'row'"},
        {"t_nosuch", R"({"rows": []})", "no table named 't_nosuch'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        try {
            TableSampleSet::Build(c.table, json::parse(c.sample), "file.json");
            // Reached only when Build accepts the sample; an exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << "no failure";
        } catch (const engine::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("file.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace TableSampleSet_test

#include "updater/data/MapFileManage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/MD5.h"
#include "updater/flow/CodeDefine.h"

namespace MapFileManage_test {

using Quorvan::Update::CodeDefine;
using Quorvan::Update::MapFileManage;
using Quorvan::Update::test::RecordedUpdateLog;
using updatepack::MapEntry;
using updatepack::NumberField;
using updatepack::PackFile;
using updatepack::Padding;
using updatepack::RawField;

const PackFile kA{"ui/", "a.png", "alpha"};
const PackFile kB{"", "b.txt", "bravo bytes"};
const PackFile kC{"sub/dir/", "c.bin", std::string(300, 'c')};

// Six fields of a map entry from texts, for malformed entries.
std::string Fields(const std::vector<std::string>& six) {
    std::string out;
    for (const std::string& f : six) out += RawField(f, 10);
    return out;
}

struct MapCase {
    const char* name;
    std::string bytes;
    std::int32_t result;
    std::vector<std::string> listedNames;
    char logLevel;            // 0 for no expected line
    std::string logPart;      // "$MAP" stands for the map file's path
};

class MapFileParse : public testing::Test {
protected:
    engine::test::TempFolder temp;
    std::string store = temp / "store";
    void SetUp() override { std::filesystem::create_directories(store); }
};

TEST_F(MapFileParse, CasesOverGeneratedFiles) {
    const std::string twoEntries = updatepack::MapBytes({kA, kB});
    std::string cutMd5 = updatepack::MapBytes({kA, kB});
    cutMd5.resize(cutMd5.size() - 5);
    const std::vector<MapCase> cases = {
        {"empty file", "", CodeDefine::RET_SUCCESS, {}, 0, ""},
        {"three entries", updatepack::MapBytes({kA, kB, kC}), 1, {"a.png", "b.txt", "c.bin"}, 0, ""},
        {"zero padded", updatepack::MapBytes({kA, kB}, Padding::Zeros), 1, {"a.png", "b.txt"}, 0, ""},
        // A Begin that does not read as a number ends the parse early: a failure, not a short success.
        {"two entries then ten blanks", twoEntries + std::string(10, ' '), CodeDefine::RET_FAIL_PARSE_MAP_FILE,
         {"a.png", "b.txt"}, 'W', "解析map文件，出现异常,请检查： $MAP"},
        {"letters in DirLen", Fields({"0", "10", "ab", "1", "0", "1"}) + "x", -10, {}, 'E', "MapFileManage "},
        {"negative NameLen", Fields({"0", "10", "0", "-3", "0", "1"}) + "x", -10, {}, 'E', "MapFileManage "},
        // An entry running past the end is a failure too; the record read so far stays listed.
        {"md5 cut by the end of file", cutMd5, -10, {"a.png", "b.txt"}, 'E', "解析出错了"},
        {"dir of parent", MapEntry(0, 10, {"../x/", "e.txt", "e"}) + MapEntry(10, 20, kB), 1, {"b.txt"}, 'E',
         "refused path"},
        {"absolute dir", MapEntry(0, 10, kA) + MapEntry(10, 20, {"/abs/", "e.txt", "e"}), 1, {"a.png"}, 'E',
         "absolute path"},
        {"climbing dir", MapEntry(0, 10, {"a/../../x/", "e.txt", "e"}) + MapEntry(10, 20, kA), 1, {"a.png"}, 'E',
         "parent component"},
        {"nul in name", MapEntry(0, 10, kA) + MapEntry(10, 20, {"", std::string("e\0.txt", 6), "e"}), 1, {"a.png"},
         'E', "control character"},
        // A length far past the end fails before any buffer is taken for it.
        {"overlong text length", Fields({"0", "10", "9999999999", "1", "0", "1"}), -10, {}, 'E',
         "text length beyond the map file"},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string map = temp / "case.map";
        updatepack::WriteFile(map, c.bytes);
        RecordedUpdateLog log;
        MapFileManage manager;
        EXPECT_EQ(manager.parseMapFile(map, "http://host/patch/p1", store), c.result);
        std::vector<std::string> names;
        for (const auto& r : manager.GetMapFileDataList()) names.push_back(r->Name);
        EXPECT_EQ(names, c.listedNames);
        EXPECT_TRUE(log.Has('D', "MapFileManage parseMapFile(string mapFile, string resUrl):" + map +
                                     ",http://host/patch/p1"));
        if (c.logLevel != 0) {
            std::string part = c.logPart;
            if (const auto at = part.find("$MAP"); at != std::string::npos) part.replace(at, 4, map);
            EXPECT_TRUE(log.Has(c.logLevel, part)) << part;
        } else {
            EXPECT_EQ(log.Count('E') + log.Count('W'), 0u);
        }
    }
}

TEST_F(MapFileParse, RecordFieldsAndDerivedRanges) {
    const std::string map = temp / "p1.map";
    updatepack::WriteFile(map, updatepack::MapBytes({kA, kB}));
    MapFileManage manager;
    ASSERT_EQ(manager.parseMapFile(map, "http://host/patch/p1", store), 1);
    const auto& list = manager.GetMapFileDataList();
    ASSERT_EQ(list.size(), 2u);
    const auto& a = *list[0];
    const auto& b = *list[1];
    const std::int64_t entryA = static_cast<std::int64_t>(updatepack::PackEntry(kA).size());
    EXPECT_EQ(a.Begin, 0);
    EXPECT_EQ(a.End, entryA);
    EXPECT_EQ(a.DirLen, 3);
    EXPECT_EQ(a.NameLen, 5);
    EXPECT_EQ(a.Md5Len, 32);
    EXPECT_EQ(a.FileSize, 5);
    EXPECT_EQ(a.Dir, "ui/");
    EXPECT_EQ(a.Md5, Quorvan::Update::MD5::MD5Bytes("alpha"));
    EXPECT_EQ(a.ResUrl, "http://host/patch/p1");
    EXPECT_EQ(a.SaveDir, store);
    EXPECT_EQ(a.DataLevel.load(), Quorvan::Update::DataLevel::Low);
    EXPECT_EQ(a.ContentBegin(), 128 + 3 + 5 + 32);
    EXPECT_EQ(a.ContentEnd() - a.ContentBegin() + 1, 5);
    // No folder: the file lies directly in the store folder.
    EXPECT_EQ(b.Dir, "");
    EXPECT_EQ(b.LocalPath, (std::filesystem::weakly_canonical(store) / "b.txt").string());
    EXPECT_EQ(b.Begin, entryA);
}

TEST_F(MapFileParse, GoldenBytesOfOneEntry) {
    // Six 10-byte fields (zero- and blank-padded), then "d/", "n.txt" and the 32-character digest.
    const std::string golden = std::string("0000000000") + "       169" + "         2" + "0000000005" + "        32" +
                               "         2" + "d/" + "n.txt" + "49f68a5c8493ec2c0bf489821c21fc3b";
    EXPECT_EQ(updatepack::MapEntry(0, 169, {"d/", "n.txt", "hi"}).substr(10, 10), golden.substr(10, 10));
    updatepack::WriteFile(temp / "golden.map", golden);
    MapFileManage manager;
    ASSERT_EQ(manager.parseMapFile(temp / "golden.map", "u", store), 1);
    ASSERT_EQ(manager.GetMapFileDataList().size(), 1u);
    const auto& r = *manager.GetMapFileDataList()[0];
    EXPECT_EQ(r.Begin, 0);
    EXPECT_EQ(r.End, 169);
    EXPECT_EQ(r.FileSize, 2);
    EXPECT_EQ(r.Dir + r.Name, "d/n.txt");
    EXPECT_EQ(r.Md5, "49f68a5c8493ec2c0bf489821c21fc3b");
    EXPECT_EQ(r.ContentBegin(), 167);
    EXPECT_EQ(r.ContentEnd(), 168);
}

TEST_F(MapFileParse, NumericFieldForms) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"       123", 123}, {"123       ", 123}, {"0000000123", 123}, {"\t+123\r\n   ", 123},
        {"4294967296", 4294967296LL}, {"9999999999", 9999999999LL}, {"-1", -1},
        {"12 3", -1}, {"12a", -1}, {"", -1}, {"          ", -1}, {std::string("12\0", 3), -1}, {"+", -1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(MapFileManage::parseInt(text), value) << '"' << text << '"';
    }
    EXPECT_EQ(MapFileManage::parseInt(std::nullopt), -1);
}

TEST_F(MapFileParse, BeginBeyondFourGiB) {
    const std::string map = temp / "big.map";
    const std::int64_t begin = 4294967296LL + 7;
    updatepack::WriteFile(map, MapEntry(begin, begin + 200, kA) + MapEntry(5000000000LL, 5000000300LL, kB));
    MapFileManage manager;
    ASSERT_EQ(manager.parseMapFile(map, "u", store), 1);
    ASSERT_EQ(manager.GetMapFileDataList().size(), 2u);
    EXPECT_EQ(manager.GetMapFileDataList()[0]->Begin, begin);
    EXPECT_EQ(manager.GetMapFileDataList()[1]->End, 5000000300LL);
}

TEST_F(MapFileParse, MissingFileFailsWithItsMessage) {
    RecordedUpdateLog log;
    MapFileManage manager;
    EXPECT_EQ(manager.parseMapFile(temp / "none.map", "u", store), CodeDefine::RET_FAIL_PARSE_MAP_FILE);
    EXPECT_TRUE(log.Has('E', "MapFileManage Could not open map file: " + (temp / "none.map")));
    EXPECT_NE(Quorvan::Update::UpdateLog::LastError().find("none.map"), std::string::npos);
}

TEST_F(MapFileParse, OneManagerAppendsAcrossFiles) {
    updatepack::WriteFile(temp / "1.map", updatepack::MapBytes({kA}));
    updatepack::WriteFile(temp / "2.map", updatepack::MapBytes({kB, kC}));
    MapFileManage manager;
    ASSERT_EQ(manager.parseMapFile(temp / "1.map", "u1", store), 1);
    ASSERT_EQ(manager.parseMapFile(temp / "2.map", "u2", store), 1);
    const auto& list = manager.GetMapFileDataList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->ResUrl, "u1");
    EXPECT_EQ(list[1]->ResUrl, "u2");
    EXPECT_EQ(list[2]->Name, "c.bin");
}

TEST_F(MapFileParse, ContentRangesCutFromThePackEqualTheFiles) {
    const std::vector<PackFile> files = {kA, kB, kC, {"e/", "empty.dat", ""}, {"x/", "big.bin", std::string(2500, 'z')}};
    const std::string pack = updatepack::PackBytes(files);
    updatepack::WriteFile(temp / "p.map", updatepack::MapBytes(files));
    MapFileManage manager;
    ASSERT_EQ(manager.parseMapFile(temp / "p.map", "u", store), 1);
    const auto& list = manager.GetMapFileDataList();
    ASSERT_EQ(list.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& r = *list[i];
        const std::int64_t size = r.ContentEnd() - r.ContentBegin() + 1;
        EXPECT_EQ(pack.substr(static_cast<std::size_t>(r.ContentBegin()), static_cast<std::size_t>(size)), files[i].bytes);
        EXPECT_EQ(r.FileSize, static_cast<std::int64_t>(files[i].bytes.size()));
    }
}

}  // namespace MapFileManage_test

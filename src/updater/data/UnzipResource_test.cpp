/*
 * Runs UnzipResource against real files: packs are built in memory with the updatepack helpers,
 * written to a temporary folder and unpacked, and the output tree is then compared with a map of
 * relative paths to bytes. Refused packs are judged by return code and by what is left on disk,
 * and in several tests also by the error text gathered by a RecordedUpdateLog declared before the
 * unpack runs. Beyond the table of good and damaged packs, the tests cover planted links,
 * single-entry extraction, staging, the exact byte layout and a round trip of a whole folder.
 */
#include "updater/data/UnzipResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/flow/CodeDefine.h"

namespace UnzipResource_test {

namespace fs = std::filesystem;
using Quorvan::Update::CodeDefine;
using Quorvan::Update::UnzipResource;
using Quorvan::Update::test::RecordedUpdateLog;
using updatepack::PackFile;

// Every regular file below `root`, by relative path, with its bytes.
std::map<std::string, std::string> Tree(const fs::path& root) {
    std::map<std::string, std::string> files;
    // A folder that was never made gives the same empty map as a folder without files, so cases
    // expecting no output need not tell the two apart. Empty folders do not show either.
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), root).string()] = updatepack::ReadFile(entry.path());
    }
    return files;
}

// Builds header fields directly, bypassing the pack writer, so that a case can hold blank or
// non-numeric text or fewer than four fields. The order is directory length, name length, digest
// length, content size.
std::string Header(const std::vector<std::string>& four) {
    std::string out;
    for (const std::string& f : four) out += updatepack::RawField(f, 32);
    return out;
}

// One pack and its expected outcome. `written` applies to failures too: without staging, entries
// unpacked before the bad one stay on disk.
struct PackCase {
    const char* name;
    std::string bytes;
    std::int32_t result;
    std::map<std::string, std::string> written;
    std::string errorPart;  // empty: no error line expected
};

TEST(UpdaterPack, UnpackCases) {
    const PackFile a{"ui/", "a.png", "alpha"};
    // 2500 bytes take two full 1024-byte chunks and a last one of 452. The step of 7 runs through
    // all 256 byte values, so zeros and line-end bytes must survive the copy as well.
    const PackFile big{"deep/er/", "big.bin", [] {
                           std::string s(2500, '\0');
                           for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>(i * 7 + 3);
                           return s;
                       }()};
    // The two version entries differ in letter case and folder, which shows that the skip goes by
    // the name alone.
    const PackFile version{"", "LocalVersion.xml", "<local_info/>"};
    const PackFile versionUpper{"cfg/", "LOCALVERSION.XML", "<x/>"};
    const PackFile empty{"e/", "empty.dat", ""};
    const PackFile top{"", "top.txt", "top"};
    // A digest of the right length but the wrong value, so the header and all lengths pass and
    // only the comparison of the content can fail.
    const std::string wrongDigest = std::string(32, '0');
    std::string cutContent = updatepack::PackBytes({a, big});
    // The pack ends with the content of `big`, so the cut leaves its header whole and 2400 of the
    // 2500 declared bytes. No partial big.bin may remain.
    cutContent.resize(cutContent.size() - 100);
    // Where a sound entry stands before the bad one, its file is expected in the output even
    // though the result is -11. In the text length case the header promises a name of 99999999
    // bytes while a single byte follows.
    const std::vector<PackCase> cases = {
        {"empty pack", "", 1, {}, ""},
        {"plain entries", updatepack::PackBytes({a, top}), 1, {{"ui/a.png", "alpha"}, {"top.txt", "top"}}, ""},
        {"2500 bytes in chunks", updatepack::PackBytes({big}), 1, {{"deep/er/big.bin", big.bytes}}, ""},
        {"version file skipped", updatepack::PackBytes({version, a, versionUpper, top}), 1,
         {{"ui/a.png", "alpha"}, {"top.txt", "top"}}, ""},
        {"only the version file", updatepack::PackBytes({version}), 1, {}, ""},
        {"empty content", updatepack::PackBytes({empty}), 1, {{"e/empty.dat", ""}}, ""},
        {"blank header field", updatepack::PackBytes({a}) + Header({"", "1", "0", "1"}) + "xy", -11,
         {{"ui/a.png", "alpha"}}, "invalid DirLen field"},
        {"letters in header", updatepack::PackBytes({a}) + Header({"0", "1", "0", "1z"}) + "xy", -11,
         {{"ui/a.png", "alpha"}}, "invalid FileSize field"},
        {"cut inside content", cutContent, -11, {{"ui/a.png", "alpha"}}, "runs past the pack"},
        {"cut inside header", updatepack::PackBytes({a}) + Header({"0", "1"}), -11, {{"ui/a.png", "alpha"}},
         "pack ends inside the entry header"},
        {"text length past the end", Header({"0", "99999999", "0", "0"}) + "n", -11, {}, "Name runs past the pack"},
        {"parent dir", updatepack::PackBytes({a, {"../", "evil.txt", "x"}}), -11, {{"ui/a.png", "alpha"}},
         "parent component"},
        {"climbing dir", updatepack::PackBytes({{"a/../../", "evil.txt", "x"}}), -11, {}, "parent component"},
        {"absolute dir", updatepack::PackBytes({{"/tmp/", "evil.txt", "x"}}), -11, {}, "absolute path"},
        {"entry digest wrong", updatepack::PackBytes({a}) + updatepack::PackEntry(top, &wrongDigest), -11,
         {{"ui/a.png", "alpha"}}, "digest of pack entry top.txt"},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case, so that files of an earlier case cannot satisfy or spoil
        // the tree comparison.
        engine::test::TempFolder temp;
        // The extra "box" level gives escaping entries a place where they can be seen: both "../"
        // and "a/../../" taken from out lead to box, which is searched below.
        const fs::path out = temp.Path() / "box" / "out";
        fs::create_directories(out);
        updatepack::WriteFile(temp.Path() / "pack.bin", c.bytes);
        RecordedUpdateLog log;
        UnzipResource unzip((temp.Path() / "pack.bin").string(), out.string());
        EXPECT_EQ(unzip.UnzipRes(), c.result);
        EXPECT_EQ(Tree(out), c.written);
        EXPECT_TRUE(log.Has('D', "UnzipResource unzipRes()"));
        // A successful unpack must log no error line at all, which also holds for skipped version
        // files and the empty pack.
        if (c.errorPart.empty()) {
            EXPECT_EQ(log.Count('E'), 0u);
        } else {
            EXPECT_TRUE(log.Has('E', "UnzipResource ")) << c.errorPart;
            EXPECT_TRUE(log.Has('E', c.errorPart)) << c.errorPart;
        }
        // Nothing lands beside the output folder.
        EXPECT_EQ(Tree(temp.Path() / "box").size(), Tree(out).size());
        EXPECT_FALSE(fs::exists(temp.Path() / "evil.txt"));
        EXPECT_FALSE(fs::exists(temp.Path() / "box" / "evil.txt"));
    }
}

// The pack is never written. The result code is the same as for a damaged pack, so only the log
// line tells that opening it failed.
TEST(UpdaterPack, MissingPackFails) {
    engine::test::TempFolder temp;
    RecordedUpdateLog log;
    UnzipResource unzip(temp / "none.bin", temp / "out");
    EXPECT_EQ(unzip.UnzipRes(), CodeDefine::RET_FAIL_UNZIP_RES_FILE);
    EXPECT_TRUE(log.Has('E', "UnzipResource Could not open pack"));
}

// These entry paths are relative and have no parent component, so a check of the text alone would
// pass them. Only looking at what already lies in the output folder reveals that the write would
// end elsewhere.
TEST(UpdaterPack, LinksPlantedInTheOutputFolderAreRefused) {
    engine::test::TempFolder temp;
    const fs::path out = temp.Path() / "out";
    const fs::path outside = temp.Path() / "outside";
    fs::create_directories(out);
    fs::create_directories(outside);
    updatepack::WriteFile(outside / "victim.txt", "keep");
    // A folder link and a file link, each pointing out of the output folder.
    fs::create_directory_symlink(outside, out / "linked");
    fs::create_symlink(outside / "victim.txt", out / "file.txt");
    // The first entry meets a link in the middle of its path, the second a link at the very place
    // of the file.
    for (const PackFile& entry : {PackFile{"linked/", "new.txt", "x"}, PackFile{"", "file.txt", "overwritten"}}) {
        SCOPED_TRACE(entry.name);
        updatepack::WriteFile(temp.Path() / "pack.bin", updatepack::PackBytes({entry}));
        RecordedUpdateLog log;
        UnzipResource unzip((temp.Path() / "pack.bin").string(), out.string());
        EXPECT_EQ(unzip.UnzipRes(), CodeDefine::RET_FAIL_UNZIP_RES_FILE);
        EXPECT_TRUE(log.Has('E', "symbolic link"));
    }
    // Checked after both attempts: new.txt was not created through the folder link and victim.txt
    // was not overwritten through the file link.
    EXPECT_EQ(Tree(outside), (std::map<std::string, std::string>{{"victim.txt", "keep"}}));
}

TEST(UpdaterPack, ThreadFuncExtractsOneEntryAndCountsIt) {
    engine::test::TempFolder temp;
    const PackFile a{"ui/", "a.png", "alpha"};
    const PackFile b{"", "b.txt", std::string(1500, 'b')};
    const std::string pack = updatepack::PackBytes({a, b});
    updatepack::WriteFile(temp.Path() / "pack.bin", pack);
    UnzipResource unzip(temp / "pack.bin", temp / "out");
    Quorvan::Update::ResourceFileData data;
    data.Dir = b.dir;
    data.Name = b.name;
    data.FileSize = static_cast<std::int64_t>(b.bytes.size());
    // The content of `b` is the last thing in the pack, so it starts 1500 bytes before the end.
    const auto start = static_cast<std::int64_t>(pack.size() - b.bytes.size());
    unzip.ThreadFunc(UnzipResource::UnzipBaseResData(data, start, static_cast<std::int64_t>(pack.size())));
    EXPECT_EQ(updatepack::ReadFile(temp.Path() / "out" / "b.txt"), b.bytes);
    // Only the extracted entry counts: the 5 bytes of `a` are not included, and 1500 bytes need
    // more than one chunk.
    EXPECT_EQ(unzip.UnzipSizeCounter(), 1500);
}

// Staged, every entry lands beside its place and nothing installed changes; a failure leaves nothing.
TEST(UpdaterPack, StagedUnpackWritesBesideThePlacesAndDiscardsOnFailure) {
    engine::test::TempFolder temp;
    const fs::path out = temp.Path() / "out";
    // An older file already stands at the place of `a`, so a staged unpack that wrote straight to
    // its target would show up as changed bytes.
    updatepack::WriteFile(out / "ui" / "a.png", "installed");
    const PackFile a{"ui/", "a.png", "alpha"};
    const PackFile b{"res/", "b.txt", "beta"};
    updatepack::WriteFile(temp.Path() / "good.pack", updatepack::PackBytes({a, b}));
    UnzipResource good((temp.Path() / "good.pack").string(), out.string());
    good.SetStaged(true);
    ASSERT_EQ(good.UnzipRes(), 1);
    EXPECT_EQ(Tree(out), (std::map<std::string, std::string>{{"ui/a.png", "installed"},
                                                             {"ui/a.png.updating", "alpha"},
                                                             {"res/b.txt.updating", "beta"}}));
    ASSERT_EQ(good.StagedTargets().size(), 2u);
    // The list holds the final paths, not the ".updating" names, in the order of the pack.
    EXPECT_EQ(fs::path(good.StagedTargets()[1]), out / "res" / "b.txt");
    // Nothing commits here, so the staged files are removed by hand. Otherwise the last tree
    // comparison would find them.
    fs::remove(out / "ui" / "a.png.updating");
    fs::remove(out / "res" / "b.txt.updating");

    const std::string wrong(32, 'f');
    // `a` is sound and comes first, so it is staged before `b` fails its digest. The failure
    // therefore has to delete the staged file of an earlier entry too.
    updatepack::WriteFile(temp.Path() / "bad.pack", updatepack::PackBytes({a}) + updatepack::PackEntry(b, &wrong));
    UnzipResource bad((temp.Path() / "bad.pack").string(), out.string());
    bad.SetStaged(true);
    EXPECT_EQ(bad.UnzipRes(), CodeDefine::RET_FAIL_UNZIP_RES_FILE);
    EXPECT_TRUE(bad.DigestFailed());
    EXPECT_EQ(Tree(out), (std::map<std::string, std::string>{{"ui/a.png", "installed"}}));
}

// Pins the layout to literal bytes. The other tests write and read with matching code and would
// still pass if both sides changed in the same way.
TEST(UpdaterPack, GoldenBytesOfOneEntry) {
    // Four 32-byte blank-padded decimal fields, then "d/", "n.txt", the digest of "hi", then "hi".
    const std::string golden = std::string(31, ' ') + "2" + std::string(31, ' ') + "5" + std::string(30, ' ') + "32" +
                               std::string(31, ' ') + "2" + "d/" + "n.txt" + "49f68a5c8493ec2c0bf489821c21fc3b" + "hi";
    EXPECT_EQ(updatepack::PackEntry({"d/", "n.txt", "hi"}), golden);
    engine::test::TempFolder temp;
    updatepack::WriteFile(temp.Path() / "golden.pack", golden);
    UnzipResource unzip((temp.Path() / "golden.pack").string(), (temp.Path() / "out").string());
    EXPECT_EQ(unzip.UnzipRes(), 1);
    EXPECT_EQ(Tree(temp.Path() / "out"), (std::map<std::string, std::string>{{"d/n.txt", "hi"}}));
}

TEST(UpdaterPack, RoundTripOfACollectedFolder) {
    engine::test::TempFolder temp;
    const fs::path source = temp.Path() / "source";
    std::map<std::string, std::string> expected;
    // Sizes run from 0 to 7700 bytes in steps of 700, so the set has an empty file and files of
    // several chunks, spread over d0, d1 and d2. Each file has its own letter, so mixed-up
    // contents are noticed.
    for (int i = 0; i < 12; ++i) {
        const std::string name = "d" + std::to_string(i % 3) + "/f" + std::to_string(i) + ".bin";
        const std::string bytes(static_cast<std::size_t>(i * 700), static_cast<char>('a' + i));
        updatepack::WriteFile(source / name, bytes);
        expected[name] = bytes;
    }
    // Left out of `expected`: neither version file may reach the output, whether collecting or
    // unpacking drops it.
    updatepack::WriteFile(source / "LocalVersion.xml", "<local_info/>");
    updatepack::WriteFile(source / "cfg" / "localversion.XML", "<x/>");
    updatepack::WriteFile(temp.Path() / "set.pack", updatepack::PackBytes(updatepack::CollectFolder(source)));
    UnzipResource unzip((temp.Path() / "set.pack").string(), (temp.Path() / "out").string());
    EXPECT_EQ(unzip.UnzipRes(), 1);
    EXPECT_EQ(Tree(temp.Path() / "out"), expected);
}

}  // namespace UnzipResource_test

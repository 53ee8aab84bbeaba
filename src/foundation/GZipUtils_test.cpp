/*
 * Runs the extraction on real zip files in temporary folders and compares the whole tree left
 * afterwards, so a file written in a wrong place shows as well as a missing one. WriteZip builds
 * the archive from name and content pairs, and Listing returns folders with a trailing slash and
 * files as "name = content". Refusals are checked through the kit log, failures through the
 * exception and the number of open descriptors.
 */
#include "foundation/GZipUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "support/ConsoleCapture.h"
#include "support/foundation/FilesTestSupport.h"
#include "support/foundation/kit/LogFileTestSupport.h"
#include "support/ZipHeaders.h"

namespace GZipUtils_test {

namespace fs = std::filesystem;
using filestest::Listing;
using filestest::WriteText;
using filestest::WriteZip;
using filestest::ZipItem;

class GZipUtilsTest : public ::testing::Test {
protected:
    std::string At(const std::string& rel) const { return work / rel; }
    kittest::KitRuntime kit;
    engine::test::TempFolder work;
};

// Both x/b.txt and y/b.txt match, and archive order decides for x. "b.txt.bak" shows that the
// whole last component is compared, not its beginning.
TEST_F(GZipUtilsTest, UnZipFileTakesOnlyTheFirstEntryOfThatName) {
    WriteZip(At("a.zip"), {{"a/other.txt", "o"}, {"x/b.txt", "first"}, {"y/b.txt", "second"}, {"b.txt.bak", "no"}});
    // The output folder has to work with and without a trailing slash.
    for (const char* out : {"with_slash/", "without_slash"}) {
        SCOPED_TRACE(out);
        GZipUtils::UnZipFile(At("a.zip"), "b.txt", At(out));
        EXPECT_EQ(Listing(At(out)), (std::set<std::string>{"x/", "x/b.txt = first"}));
    }
    // Nothing outside the output folder, such as a sibling named by a join without separator.
    EXPECT_EQ(Listing(work.Path().string()).count("without_slashx/"), 0u);
    GZipUtils::UnZipFile(At("a.zip"), "missing.txt", At("none"));
    // No match is not an error: the call returns normally and writes nothing.
    EXPECT_EQ(Listing(At("none")), std::set<std::string>{});
}

TEST_F(GZipUtilsTest, UnZipFileAllWritesEveryEntryAndReplacesExistingFiles) {
    WriteZip(At("a.zip"), {filestest::Folder("empty/"), {"d\\e.txt", "e"}, {"top.txt", "new"}, {"f/g/h.txt", "h"}});
    // The old text is longer than "new", so a file overwritten without being truncated would keep
    // a visible tail.
    WriteText(At("out/top.txt"), "old content that is longer");
    GZipUtils::UnZipFileAll(At("a.zip"), At("out"));
    EXPECT_EQ(Listing(At("out")), (std::set<std::string>{"empty/", "d/", "d/e.txt = e", "top.txt = new", "f/",
                                                         "f/g/", "f/g/h.txt = h"}));
}

// The bad entry comes first and ok.txt second, so each case also shows that a refusal does not end
// the extraction.
TEST_F(GZipUtilsTest, UnZipFileAllRefusesEntriesThatWouldLeaveTheOutputFolder) {
    struct Case {
        const char* label;
        ZipItem bad;
        const char* linkName;
        const char* linkTarget;
    };
    const Case cases[] = {
        {"parent", {"../evil.txt", "evil"}, nullptr, nullptr},
        {"absolute", {"/abs.txt", "evil"}, nullptr, nullptr},
        {"backslashes", {"a\\..\\..\\x", "evil"}, nullptr, nullptr},
        {"drive", {"C:/x", "evil"}, nullptr, nullptr},
        {"link entry", filestest::Link("lnk", "../outside/keep.txt"), nullptr, nullptr},
        {"link to a folder in the way", {"a/b.txt", "evil"}, "a", "outside"},
        {"link to a file in the way", {"f.txt", "evil"}, "f.txt", "outside/keep.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new folder for each case keeps the links and files of one from affecting the next.
        engine::test::TempFolder around;
        const std::string out = around / "out";
        WriteText(around / "outside/keep.txt", "keep");
        fs::create_directories(out);
        // The link exists before the extraction. Writing through it would change keep.txt or add a
        // file in "outside", both beyond the output folder.
        if (c.linkName) fs::create_symlink(around / c.linkTarget, out + "/" + c.linkName);
        WriteZip(around / "a.zip", {c.bad, {"ok.txt", "ok"}});
        // Taken of the whole surrounding folder after the setup, so the only difference allowed
        // later is ok.txt.
        std::set<std::string> expected = Listing(around.Path().string());
        expected.insert("out/ok.txt = ok");
        const std::string logBefore = filestest::KitLogText();

        GZipUtils::UnZipFileAll(around / "a.zip", out);

        EXPECT_EQ(Listing(around.Path().string()), expected);
        // The log grows over the cases, so only the text added by this call is searched.
        const std::string logged = filestest::KitLogText().substr(logBefore.size());
        // The line names the entry as the archive spells it, backslashes included, and appears
        // exactly once.
        EXPECT_EQ(filestest::CountOf(logged, "the entry '" + c.bad.name + "'"), 1) << logged;
    }
}

TEST_F(GZipUtilsTest, AnEntryWhoseRecordedSizeLiesIsRefused) {
    struct Case {
        const char* label;
        std::uint32_t recorded;
        const char* failure;
    };
    // The data holds 3000 bytes; the archive's own checksum still matches them.
    const Case cases[] = {
        {"records fewer", 5, "The entry is longer than its recorded size"},
        {"records more", 50000000, "The entry is shorter than its recorded size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::test::TempFolder around;
        WriteZip(around / "a.zip", {{"big.bin", std::string(3000, 'b')}});
        std::string archive = filestest::ReadText(around / "a.zip");
        // Changes the recorded size alone in the finished archive, so the size check and not the
        // checksum has to catch it: 5 is less than the 3000 bytes present, 50000000 is more.
        engine::test::SetRecordedZipSize(archive, "big.bin", c.recorded);
        WriteText(around / "a.zip", archive);
        try {
            GZipUtils::UnZipFileAll(around / "a.zip", around / "out");
            // Reached only if nothing was thrown; it marks the test as failed without ending the
            // loop.
            ADD_FAILURE() << "extracted";
        } catch (const engine::IoError& e) {
            EXPECT_NE(std::string(e.what()).find(c.failure), std::string::npos) << e.what();
        }
    }
}

TEST_F(GZipUtilsTest, APasswordArchiveNeedsItsPasswordAndClosesOnFailure) {
    WriteZip(At("p.zip"), {{"s/secret.txt", "hidden words"}}, "pa55");
    GZipUtils::UnZipFileAll(At("p.zip"), At("good"), "pa55");
    EXPECT_EQ(Listing(At("good")), (std::set<std::string>{"s/", "s/secret.txt = hidden words"}));

    // Counted after the successful run, so a descriptor that a failing call leaves open raises the
    // number.
    const int before = filestest::OpenDescriptors();
    EXPECT_THROW(GZipUtils::UnZipFileAll(At("p.zip"), At("bad")), engine::IoError);
    EXPECT_THROW(GZipUtils::UnZipFile(At("p.zip"), "secret.txt", At("bad")), engine::IoError);
    EXPECT_EQ(filestest::OpenDescriptors(), before);
    // The entry is opened before its output file is created, so a missing password leaves neither
    // a file nor the folder "s".
    EXPECT_EQ(Listing(At("bad")), std::set<std::string>{});
    // A wrong password fails too (at the check byte, or else at the checksum), and closes as well.
    EXPECT_THROW(GZipUtils::UnZipFileAll(At("p.zip"), At("wrong"), "wrong"), engine::IoError);
    EXPECT_EQ(filestest::OpenDescriptors(), before);
}

// The prefix must be "assets/" at the very start: "notassets/w" and "res/z" stay out, and so does
// everything in "assets/bin".
TEST_F(GZipUtilsTest, ThePackageGivesOnlyItsAssetsBelowStreamingAssets) {
    WriteZip(At("app.apk"), {
                                {"AndroidManifest.xml", "m"},
                                {"assets/Datas/t.bytes", "t"},
                                {"assets/bin/Data/x", "engine"},
                                {"assets/uiassets/y", "y"},
                                {"res/z", "z"},
                                {"assets/..assets/..assets/x", "dots"},
                                {"notassets/w", "w"},
                            });
    // The output folder has "assets" in its own name, which must survive, as only entry names lose
    // their prefix.
    const std::string out = At("my_assets_out");
    GZipUtils::UnZipAndroidStreamingAssets(At("app.apk"), out);
    // "..assets" is an ordinary name, so that entry stays inside StreamingAssets.
    EXPECT_EQ(Listing(work.Path().string()),
              (std::set<std::string>{"app.apk = " + filestest::ReadText(At("app.apk")), "my_assets_out/",
                                     "my_assets_out/StreamingAssets/", "my_assets_out/StreamingAssets/Datas/",
                                     "my_assets_out/StreamingAssets/Datas/t.bytes = t",
                                     "my_assets_out/StreamingAssets/uiassets/",
                                     "my_assets_out/StreamingAssets/uiassets/y = y",
                                     "my_assets_out/StreamingAssets/..assets/",
                                     "my_assets_out/StreamingAssets/..assets/..assets/",
                                     "my_assets_out/StreamingAssets/..assets/..assets/x = dots"}));
}

TEST_F(GZipUtilsTest, AMissingPackageWritesOneConsoleErrorAndFails) {
    engine::test::ConsoleCapture capture;
    EXPECT_THROW(GZipUtils::UnZipAndroidStreamingAssets(At("missing.apk"), At("out")), engine::IoError);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(capture.Contains("missing.apk", engine::LogKind::Error));
    // The package is opened before the output is set up, so a failure there creates no folder.
    EXPECT_FALSE(fs::exists(At("out")));
}

TEST_F(GZipUtilsTest, GetFileAndWriteFileCopyWhatTheEntryHas) {
    WriteZip(At("a.zip"), {{"short.bin", "abc"}, {"long.bin", std::string(5000, 'q')}});
    ZipReader reader(At("a.zip"));
    const ZipReader::Entry& shortEntry = reader.Entries()[0];
    const ZipReader::Entry& longEntry = reader.Entries()[1];

    // A null info ends the call before the other arguments are looked at.
    GZipUtils::GetFile(nullptr, "x", nullptr, 3);
    FileStreamInfo info;
    info.Name = "kept";
    // The range check comes before the first assignment, so the name set above survives.
    EXPECT_THROW(GZipUtils::GetFile(&info, "x", nullptr, -1), engine::ArgumentRangeError);
    EXPECT_EQ(info.Name, "kept");

    GZipUtils::GetFile(&info, "none", nullptr, 2);
    EXPECT_EQ(info.Name, "none");
    // Without a stream the buffer still gets its full length, filled with zeros.
    EXPECT_EQ(info.Buffer, (std::vector<std::uint8_t>{0, 0}));

    auto data = reader.Open(shortEntry);
    GZipUtils::GetFile(&info, "short.bin", data.get(), 5);
    EXPECT_EQ(info.Length, 5);
    // The entry ends after 3 of the 5 bytes. That is no error: Length stays at the requested 5 and
    // the rest is zero.
    EXPECT_EQ(info.Buffer, (std::vector<std::uint8_t>{'a', 'b', 'c', 0, 0}));

    std::ostringstream sink;
    // Either missing argument makes the call do nothing, so the sink stays empty.
    GZipUtils::WriteFile(nullptr, data.get());
    GZipUtils::WriteFile(&sink, nullptr);
    EXPECT_TRUE(sink.str().empty());
    auto longData = reader.Open(longEntry);
    // 5000 bytes need at least five reads of up to 1024 (4 x 1024 = 4096, then 904), so this
    // covers the loop and a last partial block.
    GZipUtils::WriteFile(&sink, longData.get());
    EXPECT_EQ(sink.str(), std::string(5000, 'q'));
}

}  // namespace GZipUtils_test

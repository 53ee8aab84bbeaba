/*
 * Checks folder creation, opening, copying and zip extraction against real files in temporary
 * folders. Results are compared as whole listings, where a folder ends in "/" and a file reads
 * "name = content", so an unexpected extra file fails a test as well. The extraction tests pass
 * callbacks from a recorder and compare the full sequence of calls, while failures that do not
 * reach the caller are counted in the kit log's text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/FileUtils.h"
#include "support/foundation/FilesTestSupport.h"
#include "support/foundation/kit/LogFileTestSupport.h"

namespace FileUtilsZip_test {

namespace fs = std::filesystem;
using Common::FileUtils;
using filestest::CountOf;
using filestest::KitLogText;
using filestest::Listing;
using filestest::WriteText;
using filestest::WriteZip;
using filestest::ZipItem;

// A kit runtime (so the kit log writes to a file) and a work folder.
class KitFileUtilsZipTest : public ::testing::Test {
protected:
    std::string At(const std::string& rel) const { return work / rel; }

    kittest::KitRuntime kit;
    engine::test::TempFolder work;
};

TEST_F(KitFileUtilsZipTest, CreateDirectoryCutsAFileNameOnlyWhenAskedTo) {
    struct Case {
        const char* path;
        bool isFolder;
        bool result;
        std::set<std::string> made;
    };
    const Case cases[] = {
        {"a/b/c.txt", false, true, {"a/", "a/b/"}},
        {"a\\b\\c.txt", false, true, {"a/", "a/b/"}},
        // A dotted last component is taken for a file, so only its folder is made.
        {"a/ver1.2", false, true, {"a/"}},
        {"a/ver1.2", true, true, {"a/", "a/ver1.2/"}},
        {"data/README", false, true, {"data/", "data/README/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + (c.isFolder ? " as folder" : ""));
        // A fresh root for each case, so the listing holds only what this case made.
        engine::test::TempFolder root;
        // Joining with "" gives the root a trailing separator. The case's path is then added as
        // plain text, which leaves its backslashes for CreateDirectory to split.
        const std::string path = (root.Path() / "").string() + c.path;
        // Cases without isFolder go through the one-argument overload, so both forms are
        // exercised.
        EXPECT_EQ(c.isFolder ? FileUtils::CreateDirectory(path, true) : FileUtils::CreateDirectory(path), c.result);
        EXPECT_EQ(Listing(root.Path().string()), c.made);
    }
}

TEST_F(KitFileUtilsZipTest, AFileInTheWayGivesFalseAndOneLogEntry) {
    WriteText(At("a/b"), "file");
    EXPECT_FALSE(FileUtils::CreateDirectory(At("a/b/c/d.txt")));
    EXPECT_FALSE(FileUtils::CreateDirectory(At("a/b/c"), true));
    EXPECT_FALSE(fs::exists(At("a/b/c")));
    // One entry from each call: the first cuts "d.txt" and stops at the file "a/b", the second
    // stops at the same place with nothing cut.
    EXPECT_EQ(CountOf(KitLogText(), "A file is in the way of the folder"), 2);
}

TEST_F(KitFileUtilsZipTest, OpenFileOfAMissingFileGivesNullAndOneLogEntry) {
    EXPECT_EQ(FileUtils::OpenFile(At("missing.bin")), nullptr);
    EXPECT_EQ(CountOf(KitLogText(), At("missing.bin")), 1);

    WriteText(At("there.bin"), "abc");
    auto stream = FileUtils::OpenFile(At("there.bin"));
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Length(), 3);
}

TEST_F(KitFileUtilsZipTest, CopyDirectoryCopiesFilesAndOptionallySubfolders) {
    WriteText(At("src/top.txt"), "t");
    WriteText(At("src/sub/inner.txt"), "i");
    WriteText(At("src/sub/deep/d.txt"), "d");

    EXPECT_FALSE(FileUtils::CopyDirectory(At("nothing"), At("dst0"), true));
    // The source is checked before the target is made, so a missing source leaves no empty folder
    // behind.
    EXPECT_FALSE(fs::exists(At("dst0")));

    EXPECT_TRUE(FileUtils::CopyDirectory(At("src"), At("flat"), false));
    EXPECT_EQ(Listing(At("flat")), (std::set<std::string>{"top.txt = t"}));

    EXPECT_TRUE(FileUtils::CopyDirectory(At("src"), At("deep"), true));
    // Comparing with the source's own listing covers both levels of subfolders.
    EXPECT_EQ(Listing(At("deep")), Listing(At("src")));

    // The copy never overwrites: the target's own file stays and the failure reaches the caller.
    WriteText(At("busy/top.txt"), "mine");
    EXPECT_THROW(FileUtils::CopyDirectory(At("src"), At("busy"), true), engine::IoError);
    EXPECT_EQ(filestest::ReadText(At("busy/top.txt")), "mine");
}

// Records the extraction's callbacks in order.
struct KitZipCallRecorder {
    std::vector<std::string> calls;
    int throwOnProgress = -1;  // the progress call (counted from 0) that throws

    FileUtils::ExtractZipArgs Args() {
        FileUtils::ExtractZipArgs args;
        // The callbacks capture this, so the recorder must outlive the arguments and must not be
        // moved while they are in use.
        args.onBegin = [this](std::int32_t count, std::int64_t total) {
            calls.push_back("begin " + std::to_string(count) + " " + std::to_string(total));
        };
        args.onProgress = [this](const std::string& name, std::int64_t size) {
            calls.push_back("progress " + name + " " + std::to_string(size));
            // The call is recorded before the throw, so a refused call still shows in the list.
            // The counter drops on each call: 0 throws at once and goes to -1, and a start value
            // of -1 never meets 0.
            if (throwOnProgress-- == 0) throw std::runtime_error("progress refused");
        };
        args.onEnd = [this] { calls.push_back("end"); };
        return args;
    }
};

// "database/x" shares only its first letters with the folder "data", so it shows that whole
// components are compared. "data/x.meta" is there for the exclusion pattern, and the folder entry
// must not be counted.
std::vector<ZipItem> KitZipSampleArchive() {
    return {
        filestest::Folder("data/"),
        {"data/a/b.txt", "hello"},
        {"other/c.txt", "c"},
        {"database/x", "x"},
        {"data/README", "readme"},
        {"data/x.meta", "m"},
    };
}

TEST_F(KitFileUtilsZipTest, ExtractTakesTheChosenEntriesAndReportsEachOne) {
    WriteZip(At("a.zip"), KitZipSampleArchive());
    // A trailing "/" on the leading folder changes nothing.
    for (const char* prefix : {"data", "data/"}) {
        SCOPED_TRACE(prefix);
        // Index 4 is the terminating zero of "data" but the slash of "data/", so each round gets
        // its own output folder.
        const std::string out = At(std::string("out_") + (prefix[4] ? "slash" : "plain"));
        KitZipCallRecorder recorder;
        FileUtils::ExtractZipArgs args = recorder.Args();
        // The prefix that matches nothing comes first, to show that the search goes on to the next
        // one.
        args.srcDirectories = std::vector<std::string>{"nomatch", prefix};
        args.excludeDirectories = std::vector<std::string>{"*.meta"};
        FileUtils::ExtractZipFile(At("a.zip"), out, &args);

        // Two files are left, 5 + 6 = 11 bytes, since "data/x.meta" is excluded. Progress gives
        // the archive's names, while the listing below shows them without "data/".
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin 2 11", "progress data/a/b.txt 5",
                                                            "progress data/README 6", "end"}));
        EXPECT_EQ(Listing(out), (std::set<std::string>{"a/", "a/b.txt = hello", "README = readme"}));
    }
}

TEST_F(KitFileUtilsZipTest, ExtractWithoutArgsTakesEveryFileAndANoMatchCallsOnlyEnd) {
    WriteZip(At("a.zip"), KitZipSampleArchive());
    FileUtils::ExtractZipFile(At("a.zip"), At("all"), nullptr);
    EXPECT_EQ(Listing(At("all")),
              (std::set<std::string>{"data/", "data/a/", "data/a/b.txt = hello", "data/README = readme",
                                     "data/x.meta = m", "other/", "other/c.txt = c", "database/", "database/x = x"}));

    KitZipCallRecorder recorder;
    FileUtils::ExtractZipArgs args = recorder.Args();
    args.srcDirectories = std::vector<std::string>{"missing"};
    FileUtils::ExtractZipFile(At("a.zip"), At("none"), &args);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"end"});
    // With nothing taken, even the output folder is not made.
    EXPECT_FALSE(fs::exists(At("none")));
}

TEST_F(KitFileUtilsZipTest, AThrowingCallbackIsLoggedAndTheNextEntryFollows) {
    WriteZip(At("a.zip"), KitZipSampleArchive());
    KitZipCallRecorder recorder;
    // The first progress call throws.
    recorder.throwOnProgress = 0;
    FileUtils::ExtractZipArgs args = recorder.Args();
    args.srcDirectories = std::vector<std::string>{"data"};
    FileUtils::ExtractZipFile(At("a.zip"), At("out"), &args);
    // All three files below "data" are still reported, 5 + 6 + 1 = 12 bytes, and the end call
    // follows.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin 3 12", "progress data/a/b.txt 5",
                                                        "progress data/README 6", "progress data/x.meta 1", "end"}));
    EXPECT_EQ(CountOf(KitLogText(), "progress refused"), 1);
}

TEST_F(KitFileUtilsZipTest, ACorruptArchiveCallsOnEndBeforeTheFailureReachesTheCaller) {
    WriteText(At("bad.zip"), "this is not an archive at all");
    KitZipCallRecorder recorder;
    FileUtils::ExtractZipArgs args = recorder.Args();
    std::vector<std::string> seenAtThrow;
    try {
        FileUtils::ExtractZipFile(At("bad.zip"), At("out"), &args);
        ADD_FAILURE() << "no failure";
    } catch (const engine::IoError&) {
        // Copied inside the handler, so the list shows what had been called by the time the
        // exception arrived.
        seenAtThrow = recorder.calls;
    }
    EXPECT_EQ(seenAtThrow, std::vector<std::string>{"end"});
    // Null arguments and an archive that does not exist: the failure is the same type as for a
    // corrupt one.
    EXPECT_THROW(FileUtils::ExtractZipFile(At("missing.zip"), At("out"), nullptr), engine::IoError);
    EXPECT_FALSE(fs::exists(At("out")));
}

TEST_F(KitFileUtilsZipTest, EntriesThatWouldLeaveTheOutputFolderAreRefused) {
    struct Case {
        const char* label;
        ZipItem bad;
        // Made before extracting: a link at out/<linkName> to <linkTarget> (relative to the work folder).
        const char* linkName;
        const char* linkTarget;
    };
    // Each case offers one entry that must be refused. The backslash name reads as "a/../../x"
    // once its slashes are turned, which ends one level above the output folder.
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
        engine::test::TempFolder around;
        const std::string out = around / "out";
        WriteText(around / "outside/keep.txt", "keep");
        // The folder is made up front because some cases need a link inside it before extraction
        // starts.
        fs::create_directories(out);
        if (c.linkName) fs::create_symlink(around / c.linkTarget, out + "/" + c.linkName);
        // A good entry follows the bad one, to prove that a refusal does not stop the extraction.
        WriteZip(around / "a.zip", {c.bad, {"ok.txt", "ok"}});
        // Taken before extracting, with just "ok.txt" added. A file written anywhere else under
        // the temporary folder, or a change to "outside/keep.txt", breaks the comparison.
        std::set<std::string> expected = Listing(around.Path().string());
        expected.insert("out/ok.txt = ok");
        // The log grows across the cases, so its earlier text is cut off below and only this
        // case's lines are counted.
        const std::string logBefore = KitLogText();

        KitZipCallRecorder recorder;
        FileUtils::ExtractZipArgs args = recorder.Args();
        FileUtils::ExtractZipFile(around / "a.zip", out, &args);

        EXPECT_EQ(Listing(around.Path().string()), expected);
        // The refused entry is in neither the count nor the size: one file of 2 bytes remains.
        EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin 1 2", "progress ok.txt 2", "end"}));
        const std::string logged = KitLogText().substr(logBefore.size());
        // The log shows the name as stored in the archive, backslashes included.
        EXPECT_EQ(CountOf(logged, "the entry '" + c.bad.name + "'"), 1) << logged;
    }
}

}  // namespace FileUtilsZip_test

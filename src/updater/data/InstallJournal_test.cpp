/*
 * Checks the commit and the recovery on real files in a temporary store. The fixture lays out two
 * installed files, a staged copy of each and a version file at patch 1.0.1; the tests then look at
 * file contents, the recorded version and whether the journal is left. The table-driven tests call
 * SetUp again for each case, since an earlier case may have moved files or changed the version.
 */
#include "updater/data/InstallJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/data/VersionFiles.h"

namespace InstallJournal_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;

class InstallCommit : public testing::Test {
protected:
    // Both staged copies differ from the installed files, so the content alone shows whether a
    // move took place.
    void SetUp() override {
        updatepack::WriteFile(LocalXml(), updatepack::LocalVersionXml("1.0", "0", "1.0.1", "yes", "u"));
        updatepack::WriteFile(Store() / "res/a.txt", "old a");
        updatepack::WriteFile(Store() / "res/b.txt", "old b");
        updatepack::WriteFile(Stage("res/a.txt"), "new a");
        updatepack::WriteFile(Stage("res/b.txt"), "new b");
    }
    // The hook set in a test captures that test's locals by reference, so it must not outlive the
    // test.
    void TearDown() override { InstallJournal::SetPointHook(nullptr); }
    fs::path Store() const { return temp.Path() / "store"; }
    fs::path LocalXml() const { return Store() / "LocalVersion.xml"; }
    fs::path Stage(const std::string& relative) const {
        // Uses the class's own StagePath, so the fixture follows a change of the suffix.
        return InstallJournal::StagePath((Store() / relative).string());
    }
    std::vector<std::string> Targets() const {
        return {(Store() / "res/a.txt").string(), (Store() / "res/b.txt").string()};
    }
    // Parsed afresh from disk on each call, so it shows what a new run would read, even from
    // inside the hook.
    LocalVersionXml Stored() const {
        LocalVersionXml local;
        local.parseLocalVersionXml(LocalXml().string());
        return local;
    }

    engine::test::TempFolder temp;
};

TEST_F(InstallCommit, MovesEveryStagedFileThenRecordsTheVersions) {
    std::vector<std::string> points;
    // Runs inside Commit, between the first move and the second, which is the only moment when the
    // half-done state can be seen.
    InstallJournal::SetPointHook([&](const std::string& point) {
        points.push_back(point);
        // Midway: the first file is in place, the second still staged, the versions not yet recorded.
        EXPECT_EQ(updatepack::ReadFile(Store() / "res/a.txt"), "new a");
        EXPECT_EQ(updatepack::ReadFile(Store() / "res/b.txt"), "old b");
        EXPECT_EQ(Stored().PatchResVersion, "1.0.1");
    });
    ASSERT_EQ(InstallJournal::Commit(Store().string(), LocalXml().string(), Targets(), "1.0.2", "1.0.2"), 1);
    // Also proves that the hook ran: without this, the expectations inside it could be skipped
    // unnoticed. Two files still give one report.
    EXPECT_EQ(points, std::vector<std::string>{"commit-midway"});
    EXPECT_EQ(updatepack::ReadFile(Store() / "res/a.txt"), "new a");
    EXPECT_EQ(updatepack::ReadFile(Store() / "res/b.txt"), "new b");
    EXPECT_FALSE(fs::exists(Stage("res/a.txt")));
    EXPECT_EQ(Stored().PatchResVersion, "1.0.2");
    EXPECT_EQ(Stored().BaseResVersion, "1.0.2");
    EXPECT_FALSE(fs::exists(Store() / InstallJournal::kJournalName));
}

// A journal left by a stopped commit is finished by the next start; a cut one is dropped untouched.
TEST_F(InstallCommit, RecoveryFinishesAWholeJournalAndDropsACutOne) {
    // `a` and `patch` are the content of res/a.txt and the patch version expected after the
    // recovery.
    struct Case {
        const char* name;
        std::string journal;
        const char* a;
        const char* patch;
    };
    const std::vector<Case> cases = {
        {"whole", "cardupdate-install 1\nbase 1.0.2\npatch 1.0.2\nfile res/a.txt\nfile res/b.txt\nend\n", "new a",
         "1.0.2"},
        {"cut before its end", "cardupdate-install 1\nbase 1.0.2\npatch 1.0.2\nfile res/a.txt\n", "old a", "1.0.1"},
        {"no journal", "", "old a", "1.0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // An empty text stands for no journal file at all, not for an empty one.
        if (!c.journal.empty()) updatepack::WriteFile(Store() / InstallJournal::kJournalName, c.journal);
        // All three cases return 1: a dropped journal and a missing one count as success just as a
        // finished one does.
        EXPECT_EQ(InstallJournal::Recover(Store().string(), LocalXml().string()), 1);
        EXPECT_EQ(updatepack::ReadFile(Store() / "res/a.txt"), c.a);
        EXPECT_EQ(Stored().PatchResVersion, c.patch);
        // The journal must be gone in the cut case too, or each later start would meet it again.
        EXPECT_FALSE(fs::exists(Store() / InstallJournal::kJournalName));
    }
}

TEST_F(InstallCommit, ATargetOutsideTheStoreOrTheJournalIsRefusedBeforeAnythingMoves) {
    struct Case {
        const char* name;
        std::string target;
    };
    const std::vector<Case> cases = {
        {"outside the store", (temp.Path() / "elsewhere.txt").string()},
        // A pack or map entry of the journal's name: the staged copy would replace the journal mid-commit.
        {"the journal", (Store() / InstallJournal::kJournalName).string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // The staged text is itself a whole journal that lists no files. Moved over the real one,
        // it would make a recovery record version 9.9 and forget the remaining moves.
        updatepack::WriteFile(InstallJournal::StagePath(c.target), "cardupdate-install 1\nbase 9.9\npatch 9.9\nend\n");
        // The good target comes first, so a commit that moved files while still checking would
        // already have replaced res/a.txt before it met the bad one.
        const std::vector<std::string> targets = {(Store() / "res/a.txt").string(), c.target};
        EXPECT_EQ(InstallJournal::Commit(Store().string(), LocalXml().string(), targets, "1.0.2", "1.0.2"), -1);
        EXPECT_EQ(updatepack::ReadFile(Store() / "res/a.txt"), "old a");
        EXPECT_EQ(Stored().PatchResVersion, "1.0.1");
        EXPECT_FALSE(fs::exists(Store() / InstallJournal::kJournalName));
    }
}

}  // namespace InstallJournal_test

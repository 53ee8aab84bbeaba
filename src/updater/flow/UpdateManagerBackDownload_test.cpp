/*
 * Checks how background download calls answer when the flow list has no extended check step. One
 * manager over a temporary store is asked for its counters, for a present and an absent file, and
 * for two scene lists. The outcome is read from return values, callback answers and the recorded
 * log, because without map records nothing can be queued.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"
#include "updater/flow/UpdateManager.h"

namespace UpdateManagerBackDownload_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using Quorvan::Update::test::RecordedUpdateLog;

// The standard step list has no extended check: the background operations take their "no record" paths.
TEST(PatchCheckDormantBackground, WithoutTheExtendedStepEveryOperationAnswersNoRecord) {
    engine::test::TempFolder temp;
    RecordedUpdateLog log;
    const fs::path store = temp.Path() / "store";
    UpdateManager manager;
    manager.Initialize((store / "LocalVersion.xml").string(), "", "", store.string());
    EXPECT_EQ(manager.InstanceFlow8Ex(), nullptr);
    EXPECT_TRUE(manager.IsPaused());
    EXPECT_TRUE(manager.IsBaseResPaused());
    EXPECT_TRUE(manager.IsCurScenePaused());
    EXPECT_EQ(manager.GetTotalBaseResSize(), 0);
    EXPECT_EQ(manager.GetTotalDownloadedSize(), 0);
    // Starting at -1 shows that the zeros are written by the call and not left over from the test.
    std::int64_t total = -1, downloaded = -1;
    manager.GetCurSceneTotalResSize(total, downloaded);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(downloaded, 0);

    updatepack::WriteFile(store / "here.txt", "h");
    std::vector<std::string> answers;
    // Folds path, result and argument into one text, so a single comparison also covers the order
    // of the callbacks and the passing of the argument.
    const auto record = [&](std::string path, bool ok, std::shared_ptr<void> arg) {
        answers.push_back(path + (ok ? " true" : " false") + (arg ? " arg" : ""));
    };
    const auto arg = std::make_shared<int>(7);
    EXPECT_EQ(manager.DownloadResource((store / "here.txt").string(), record, arg), 0);
    EXPECT_EQ(manager.DownloadResource((store / "absent.txt").string(), record, arg), 1);
    EXPECT_EQ(answers, (std::vector<std::string>{(store / "here.txt").string() + " true arg",
                                                 (store / "absent.txt").string() + " false arg"}));
    EXPECT_TRUE(manager.IsValid((store / "here.txt").string()));
    EXPECT_FALSE(manager.IsValid((store / "absent.txt").string()));
    EXPECT_TRUE(manager.IsCurSceneDownloadFinish());
    EXPECT_TRUE(manager.IsBaseResDownloadFinish());

    manager.BackDownloadSceneData("7", true, false);
    EXPECT_TRUE(log.Has('W', "找不到文件： " + (store / "7.txt").string()));

    // Covers four cases in order: an absent file without a record, a path climbing out of the
    // store, an absolute path, and a file already present.
    updatepack::WriteFile(store / "8.txt", "a.txt\n../escape.txt\n/abs.txt\nhere.txt\n");
    manager.BackDownloadSceneData("8", false, false);
    // The leading slash comes from an empty scene folder placed before "/8.txt".
    EXPECT_TRUE(log.Has('W', "download scene resource: /8.txt"));
    EXPECT_TRUE(log.Has('W', "scene list line refused: ../escape.txt"));
    EXPECT_TRUE(log.Has('W', "scene list line refused: /abs.txt"));
    EXPECT_TRUE(log.Has('W', "no map data: a.txt"));
    EXPECT_FALSE(log.Has('W', "no map data: here.txt"));  // present: nothing to queue
}

}  // namespace UpdateManagerBackDownload_test

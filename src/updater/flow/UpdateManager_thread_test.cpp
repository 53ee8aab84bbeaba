/*
 * Stresses the manager by restarting, aborting and draining while a step on the worker stops to
 * ask a question. The main thread reads version, progress and flow state during the race, then
 * lets a last run succeed. At the end the finish reports must equal the runs the step counted, so
 * a lost or doubled report shows up as a difference.
 */
#include "updater/flow/UpdateManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "support/TempFolder.h"
#include "updater/download/UpdaterSettings.h"
#include "support/WaitBounds.h"

namespace UpdateManager_thread_test {

using namespace Quorvan::Update;

// A step that asks the size question, another that only reads progress-visible state.
class QuestionFlow : public BaseFlow {
public:
    std::string FlowName() const override { return "QuestionFlow"; }
    std::int32_t Work() override {
        ++runs;
        auto local = std::make_shared<LocalVersionXml>();
        // Puts the run number into the version text, so each run publishes different data while
        // the main thread is reading it.
        local->ParseFromText("<local_info><local_app_version>" + std::to_string(runs.load()) +
                             "</local_app_version><local_patch_res_version>1</local_patch_res_version></local_info>");
        LocalXml.Store(local);
        return Pause(1024) ? 1 : 2;
    }
    std::atomic<int> runs{0};
};

TEST(UpdateFlowThreads, RestartAbortAndDrainsRaceWithoutLosingAFinishReport) {
    engine::test::TempFolder temp;
    UpdaterSettings::Current().flowStepWait = std::chrono::milliseconds(0);
    UpdaterSettings::Current().pausePoll = std::chrono::milliseconds(1);
    UpdateManager manager;
    manager.Initialize(temp / "LocalVersion.xml", "", "", temp / "store");
    auto question = std::make_unique<QuestionFlow>();
    QuestionFlow* flow = question.get();
    std::vector<std::unique_ptr<BaseFlow>> list;
    list.push_back(std::move(question));
    list.push_back(std::make_unique<FlowFinish>());
    manager.SetFlowList(std::move(list));

    // Plain variables are enough because the callbacks that use them run inside Update, on this
    // thread.
    int finishes = 0;
    bool answerYes = false;
    manager.SetFinishCallback([&](bool, std::int32_t) { ++finishes; });
    manager.SetDownloadNoticeFunc([&](std::int64_t) {
        if (answerYes) flow->Resume(true);
    });
    manager.StartUpdate();
    for (int i = 0; i < 200; ++i) {
        // Out of 200 rounds, 50 restart and 50 abort; the other 100 only drain and read, which
        // gives the worker time to move on.
        switch (i % 4) {
            case 0: manager.Restart(); break;
            case 1: manager.AbortFlows(); break;
            default: break;
        }
        manager.Update();
        std::string app, res, url;
        std::int64_t total = 0, done = 0;
        bool bytes = false;
        manager.GetVersionInfo(app, res);
        manager.GetDownloadInfo(url, total, done, bytes);
        (void)manager.GetCurFlowType();
    }
    answerYes = true;
    // A last run that completes: its question is answered yes.
    manager.Restart();
    const auto limit = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
    // Waits for the manager to stop and for the reports to catch up with the runs, since the last
    // finish may still be queued when the worker is done.
    while ((manager.Running() || finishes < flow->runs.load()) && std::chrono::steady_clock::now() < limit) {
        manager.WaitForReport(std::chrono::milliseconds(20));
        manager.Update();
        if (flow->IsPausePending() && manager.GetCurrentFlow() == flow) flow->Resume(true);
    }
    EXPECT_FALSE(manager.Running());
    // Every run, however it ended, delivered exactly one finish report.
    EXPECT_EQ(finishes, flow->runs.load());
    // Equality alone would also hold for zero runs; this requires that at least one restart really
    // ran the step again.
    EXPECT_GE(flow->runs.load(), 2);
}

}  // namespace UpdateManager_thread_test

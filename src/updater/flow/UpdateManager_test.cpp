/*
 * Drives the update manager through scripted steps and checks the order, number and thread of its
 * reports. The fixture installs handlers that append to events and threads, tests supply steps
 * through UseFlows, and PumpUntil alternates waiting with Update so that reports are delivered on
 * the test's own thread. Further cases cover restarting or quitting while a question is pending, a
 * repeated Initialize, and the ordering of version texts.
 */
#include "updater/flow/UpdateManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/App.h"
#include "support/ScopedRuntime.h"
#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updater/download/UpdaterSettings.h"
#include "support/WaitBounds.h"

namespace UpdateManager_test {

using namespace Quorvan::Update;
using Quorvan::Update::test::RecordedUpdateLog;

// A step whose work the test scripts.
class ScriptedFlow : public BaseFlow {
public:
    ScriptedFlow(std::string name, std::function<std::int32_t(ScriptedFlow&)> work)
        : name_(std::move(name)), work_(std::move(work)) {}
    std::string FlowName() const override { return name_; }
    // Counts the run before calling the script, so a step that throws is counted as well. A step
    // without a script returns 1, the success result that lets the next step run.
    std::int32_t Work() override {
        ++runs;
        return work_ ? work_(*this) : 1;
    }
    // Atomic because steps run on the worker while the test reads the count from its own thread.
    std::atomic<int> runs{0};

private:
    std::string name_;
    std::function<std::int32_t(ScriptedFlow&)> work_;
};

// A manager over scripted steps whose handlers record every report with the thread it came on.
class UpdateFlowEngine : public testing::Test {
protected:
    void SetUp() override {
        // No wait between steps and a short pause poll keep the runs quick; both are set before
        // any flow starts.
        UpdaterSettings::Current().flowStepWait = std::chrono::milliseconds(0);
        UpdaterSettings::Current().pausePoll = std::chrono::milliseconds(5);
        manager.Initialize(temp / "store/LocalVersion.xml", "", "", temp / "store");
        manager.SetOnFlowBeginCallback([this](std::shared_ptr<void>) { Record("begin"); });
        manager.SetFinishCallback([this](bool ok, std::int32_t ret) {
            Record("finish " + std::string(ok ? "true " : "false ") + std::to_string(ret));
            ++finishes;
        });
        manager.SetDownloadNoticeFunc([this](std::int64_t size) {
            Record("notice " + std::to_string(size));
            // The notice is recorded before the test's hook runs, so whatever the hook triggers
            // appears after it in events.
            if (onNotice) onNotice(size);
        });
    }

    // Keeps events and threads the same length. There is no lock, because the handlers are
    // expected on the main thread, which ExpectAllOnMainThread then confirms.
    void Record(const std::string& what) {
        events.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }

    // The given steps, then the finish step.
    template <class... Flows>
    void UseFlows(std::unique_ptr<Flows>... flows) {
        std::vector<std::unique_ptr<BaseFlow>> list;
        (list.push_back(std::move(flows)), ...);
        // FlowFinish closes each list, which is why a fully successful run shows one more "begin"
        // than the steps a test passes in.
        list.push_back(std::make_unique<FlowFinish>());
        manager.SetFlowList(std::move(list));
    }

    // Drains until `done` holds or a generous real-time bound passes.
    bool PumpUntil(const std::function<bool()>& done) {
        // A deadline turns a lost report into a false return, which callers assert on, instead of
        // a hanging test. Waits are cut into 50 ms pieces so that the condition and the limit are
        // looked at regularly.
        const auto limit = std::chrono::steady_clock::now() + testsupport::WaitBound();
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            manager.WaitForReport(std::chrono::milliseconds(50));
            manager.Update();
        }
        return true;
    }

    bool RunToEnd(int expectedFinishes = 1) {
        // Both parts matter: a finish report may belong to a run that was restarted, with the next
        // one still going.
        return PumpUntil([&] { return finishes >= expectedFinishes && !manager.Running(); });
    }

    void ExpectAllOnMainThread() {
        for (const auto& id : threads) EXPECT_EQ(id, mainThread);
    }

    // Members are destroyed in reverse order, so the manager goes before the log and the temporary
    // folder that holds its store.
    engine::test::TempFolder temp;
    RecordedUpdateLog log;
    UpdateManager manager;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
    std::thread::id mainThread = std::this_thread::get_id();
    int finishes = 0;
    std::function<void(std::int64_t)> onNotice;
};

TEST_F(UpdateFlowEngine, EachStepResultEndsTheRunWithOneFinishReport) {
    struct Case {
        const char* name;
        std::function<std::int32_t(ScriptedFlow&)> first;
        std::string finish;
        bool secondRuns;
    };
    // Only 1 leads on to the second step. The codes 2 and 3 end the run early yet report true,
    // while 0 and negative codes report false; an exception is reported as -1.
    const std::vector<Case> cases = {
        {"success", [](ScriptedFlow&) { return 1; }, "finish true 1", true},
        {"failure 0", [](ScriptedFlow&) { return 0; }, "finish false 0", false},
        {"abort", [](ScriptedFlow&) { return -17; }, "finish false -17", false},
        {"download failure", [](ScriptedFlow&) { return -3; }, "finish false -3", false},
        {"cancel", [](ScriptedFlow&) { return 2; }, "finish true 2", false},
        {"client update", [](ScriptedFlow&) { return 3; }, "finish true 3", false},
        {"thrown", [](ScriptedFlow&) -> std::int32_t { throw std::runtime_error("bad FileSize"); }, "finish false -1", false},
    };
    // One manager serves all cases, so the loop also shows that a new step list can be installed
    // and started after a run that failed or threw.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        finishes = 0;
        auto first = std::make_unique<ScriptedFlow>("First", c.first);
        auto second = std::make_unique<ScriptedFlow>("Second", nullptr);
        // The raw pointer stays usable after the move because the manager keeps the step list
        // until the next SetFlowList.
        ScriptedFlow* secondPtr = second.get();
        UseFlows(std::move(first), std::move(second));
        manager.StartUpdate();
        ASSERT_TRUE(RunToEnd());
        EXPECT_FALSE(manager.Running());
        EXPECT_EQ(secondPtr->runs.load(), c.secondRuns ? 1 : 0);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), c.finish);
        // Checking only the last event would miss a duplicate finish, so the finish reports are
        // counted too.
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("finish", 0) == 0; }), 1);
        if (c.secondRuns) {
            // First, Second and FlowFinish each announce themselves before the one finish report.
            EXPECT_EQ(events, (std::vector<std::string>{"begin", "begin", "begin", c.finish}));
        }
    }
    EXPECT_TRUE(log.Has('E', "bad FileSize"));
    ExpectAllOnMainThread();
}

TEST_F(UpdateFlowEngine, RestartDuringPauseAnswersNoAndDeliversThatFinishBeforeTheNextRun) {
    auto asking = std::make_unique<ScriptedFlow>("Asking", [](ScriptedFlow& self) -> std::int32_t {
        // The size is 6442450944, more than 32 bits can hold, so narrowing it on the way to the
        // notice would change the recorded text. A "no" makes the step return 2, which ends the
        // run early.
        return self.Pause(std::int64_t{3} << 31) ? 1 : 2;
    });
    ScriptedFlow* askingPtr = asking.get();
    UseFlows(std::move(asking));
    int notices = 0;
    onNotice = [&](std::int64_t) {
        // Restart from inside the drain: the first question is answered "no"; the second one "yes".
        if (++notices == 1)
            manager.Restart();
        else
            askingPtr->Resume(true);
    };
    manager.StartUpdate();
    ASSERT_TRUE(RunToEnd(2));
    const std::string size = std::to_string(std::int64_t{3} << 31);
    // The first run has one "begin", since the answer "no" ends it before FlowFinish. The second
    // has two, one for Asking and one for FlowFinish. The first finish comes before the second
    // run's "begin", so the runs do not mix.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "notice " + size, "finish true 2", "begin", "notice " + size,
                                                "begin", "finish true 1"}));
    EXPECT_EQ(askingPtr->runs.load(), 2);
    ExpectAllOnMainThread();
}

TEST_F(UpdateFlowEngine, ReportsRaisedBeforeTheFirstDrainWaitForTheMainThread) {
    UseFlows(std::make_unique<ScriptedFlow>("Only", nullptr));
    manager.StartUpdate();
    // Nothing is delivered until the main thread drains, however long the worker ran.
    ASSERT_TRUE(manager.WaitForReport(testsupport::WaitBound()));
    // WaitForReport only waits for a report to be queued; delivery happens in Update, which has
    // not been called yet.
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(events.back(), "finish true 1");
    ExpectAllOnMainThread();
}

TEST_F(UpdateFlowEngine, SecondInitializeIsRefusedAndVersionInfoComesFromTheCurrentStep) {
    // The "x" values show that the call overwrites its outputs with empty text while no version
    // file has been loaded.
    std::string app = "x", res = "x";
    manager.GetVersionInfo(app, res);
    EXPECT_EQ(app, "");
    EXPECT_EQ(res, "");

    // The second call must leave the first store path in place and do no more than log a warning.
    manager.Initialize("other", "", "", "other");
    EXPECT_TRUE(log.Has('W', "_initialized: True"));
    EXPECT_EQ(manager.StorePath(), temp / "store");

    UseFlows(std::make_unique<ScriptedFlow>("Reader", [](ScriptedFlow& self) {
        auto local = std::make_shared<LocalVersionXml>();
        const std::int32_t ret = local->ParseFromText(
            "<local_info><remoteVersionURL>u</remoteVersionURL><local_app_version>1.2.9</local_app_version>"
            "<local_base_res_version>0</local_base_res_version><local_patch_res_version>1.2.9.4</local_patch_res_version>"
            "<hasCopy>yes</hasCopy></local_info>");
        self.LocalXml.Store(local);
        return ret;
    }));
    manager.StartUpdate();
    ASSERT_TRUE(RunToEnd());
    manager.GetVersionInfo(app, res);
    EXPECT_EQ(app, "1.2.9");
    EXPECT_EQ(res, "1.2.9.4");
    EXPECT_EQ(manager.GetCurFlowType(), FlowEnum::FlowFinish);
}

TEST_F(UpdateFlowEngine, TheAppsQuitAnswersAPendingQuestionNo) {
    UseFlows(std::make_unique<ScriptedFlow>("Asking", [](ScriptedFlow& self) -> std::int32_t {
        return self.Pause(10) ? 1 : 2;
    }));
    // Quits from inside the notice, while the worker waits in Pause, and then steps one frame.
    // Pause must return false, so the step ends with 2.
    onNotice = [](std::int64_t) {
        engine::App::Quit();
        engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
    };
    manager.StartUpdate();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(events.back(), "finish true 2");
}

TEST(UpdateFlowVersionOrder, CompareVersionFormat) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // The table fixes some results that part-by-part comparison would not give: "1.0.9" ranks
    // above "1.1", and "1.2" below "1.2.0".
    const Case cases[] = {
        {"1.2.10", "1.2.9", 1}, {"1.2", "1.2.0", -1}, {"5", "10", -1},   {"abc", "abd", -1},
        {"1.0.9", "1.1", 1},    {"1.9", "1.10", -1},  {"2.0", "2.0", 0}, {"10", "9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int got = BaseFlow::CompareVersionFormat(c.a, c.b);
        // Reduces the result to its sign, so 7 and 1 both count as 1 and the size of the
        // difference does not matter.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
        const int back = BaseFlow::CompareVersionFormat(c.b, c.a);
        // The swapped comparison is checked only when both texts contain a dot; for other pairs
        // the test requires nothing of it.
        if (std::string(c.a).find('.') != std::string::npos && std::string(c.b).find('.') != std::string::npos) {
            EXPECT_EQ((back > 0) - (back < 0), -c.sign);
        }
    }
}

}  // namespace UpdateManager_test

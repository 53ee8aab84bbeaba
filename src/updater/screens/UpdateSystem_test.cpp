/*
 * Checks the start of the background download against each kind of network, the player's answer,
 * the replies without a pool, and the wording of the size notice. The fixture brings together a
 * kit of missing base resources, a message box and an input driver, and the tests follow one path:
 * check the resources, set the network, create the pool, then call InitialBackDownload. Network
 * state and the download queues are process-wide, so the fixture puts them back after each test.
 */
#include "updater/screens/UpdateSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "support/TempFolder.h"
#include "support/updater/UpdaterTestLog.h"
#include "updater/download/BackDownload.h"
#include "support/updater/screens/BackDownloadTestKit.h"
#include "updater/flow/UpdateManager.h"
#include "engine/input/InputDriver.h"
#include "support/ScopedRuntime.h"
#include "support/updater/screens/MsgBoxTestKit.h"
#include "updater/screens/UIMsgBoxForm.h"

namespace UpdateSystem_test {

namespace fs = std::filesystem;
using namespace Quorvan::Update;
using engine::NetworkReachability;
using Quorvan::Update::test::RecordedUpdateLog;


class BackDownloadStart : public testing::Test {
protected:
    // Without this a test that chose mobile data or no network would pass that setting, and its
    // queues, on to the next one.
    void TearDown() override {
        engine::Device::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
        BackDownload::ResetStatics();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the test that called it.
    void Check(bool present) { ASSERT_TRUE(kit.Check(present)); }

    Quorvan::Update::test::MissingBaseResources kit;
    Quorvan::Update::test::MsgBoxKit box;
    engine::InputDriver driver{engine::test::CurrentTestRuntime()};
};

struct StartCase {
    const char* name;
    NetworkReachability network;
    bool pool;        // the background pool exists (its NextScene and Low levels held, so queues stay put)
    bool present;     // nothing is missing
    std::string box;  // the question shown, or empty for none
};
const std::string kSizeText = "游戏过程中需要下载3.5MB资源";
// Built from kSizeText, so it has to stay below it: constants in one source file are initialised
// from top to bottom.
const std::string kMobileText = kSizeText + "([ff0000]当前不是WIFI网络，请注意流量[-])";

// One run per case, each from reset state (the manager's base total adds up over a process).
class BackDownloadStartCases : public BackDownloadStart, public testing::WithParamInterface<StartCase> {};

// Each case is followed from the first call through the question to the answer, leaving early
// where there is no pool or no question.
TEST_P(BackDownloadStartCases, WhetherToAskFirstDependsOnTheNetwork) {
    const StartCase& c = GetParam();
    Check(c.present);
    engine::Device::SetReachability(c.network);
    UpdateManager& manager = UpdateManager::Instance();
    if (c.pool) {
        manager.InitBackDownload(2);
        BackDownload::PauseLevel(DataLevel::NextScene);
        BackDownload::PauseLevel(DataLevel::Low);
    }
    UpdateSystem& system = UpdateSystem::Instance();
    system.InitialBackDownload();
    // If this call acted too, the base total would be counted twice and the comparison with
    // kMissing below would fail.
    system.InitialBackDownload();  // acts once

    EXPECT_EQ(manager.GetTotalBaseResSize(), c.present ? 0 : Quorvan::Update::test::MissingBaseResources::kMissing);
    EXPECT_EQ(box.form->IsShown(), !c.box.empty());
    if (!c.box.empty()) {
        EXPECT_EQ(box.TextAt("Label"), c.box);
        EXPECT_EQ(box.TextAt("OkBtn/Label"), "确定");
        EXPECT_FALSE(box.ActiveAt("NoBtn"));
    }
    // This tells which branch ran, not whether a box appeared: with mobile data and nothing
    // missing there is no box, yet the download stays paused. Without a pool IsPaused is true even
    // on the local network.
    const bool asked = c.network != NetworkReachability::ReachableViaLocalAreaNetwork || !c.pool;
    EXPECT_EQ(system.IsPaused(), asked);
    if (!c.pool) return;
    // Until the player answers, the scenes stay unqueued; without the question, scene 1 replaced 1112.
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::NextScene), asked ? 0 : 2);
    // The four base files are queued on both branches, since the total has to be counted before
    // the question can name a size.
    EXPECT_EQ(BackDownload::GetDataCount(DataLevel::Low), c.present ? 0 : 4);
    // The rest is about the answer, so cases without a question end here.
    if (c.box.empty()) return;
    ASSERT_TRUE(driver.Tap(Quorvan::Update::test::MsgBoxKit::kOk));
    EXPECT_FALSE(box.form->IsShown());  // OK closes it
    EXPECT_FALSE(system.IsPaused());
    EXPECT_FALSE(system.IsBaseResPaused());
}

// The lambda turns each case's name into the test's suffix, so the names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Networks, BackDownloadStartCases,
    testing::Values(StartCase{"LocalNetwork", NetworkReachability::ReachableViaLocalAreaNetwork, true, false, ""},
                    StartCase{"MobileData", NetworkReachability::ReachableViaCarrierDataNetwork, true, false, kMobileText},
                    StartCase{"NoNetwork", NetworkReachability::NotReachable, true, false, kSizeText},
                    StartCase{"MobileDataNothingMissing", NetworkReachability::ReachableViaCarrierDataNetwork, true, true, ""},
                    StartCase{"LocalNetworkWithoutPool", NetworkReachability::ReachableViaLocalAreaNetwork, false, false, kSizeText}),
    [](const testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// No level is held here, so queued work may move on at once; the test therefore looks for log
// lines instead of counting queue entries.
TEST_F(BackDownloadStart, TheAnswerQueuesTheFirstScenesAndResumes) {
    Check(false);
    engine::Device::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    UpdateManager::Instance().InitBackDownload(2);
    UpdateSystem& system = UpdateSystem::Instance();
    system.InitialBackDownload();
    // Recording starts after InitialBackDownload has returned, so both scene lines must come from
    // the tap on OK.
    RecordedUpdateLog log;
    ASSERT_TRUE(box.form->IsShown());
    ASSERT_TRUE(driver.Tap(Quorvan::Update::test::MsgBoxKit::kOk));
    EXPECT_TRUE(log.Has('W', "download scene resource: /1112.txt"));
    EXPECT_TRUE(log.Has('W', "download scene resource: /1.txt"));
    EXPECT_FALSE(system.IsPaused());
}

// Runs without the fixture and never calls InitBackDownload, to pin down what each query answers
// when there is no pool.
TEST(BackDownloadFacadeWithoutPool, AnswersNoPool) {
    engine::test::TempFolder temp;
    UpdateManager::Instance().Initialize((temp.Path() / "LocalVersion.xml").string(), "", "", temp.Path().string());
    UpdateSystem& system = UpdateSystem::Instance();
    EXPECT_TRUE(system.IsPaused());
    EXPECT_TRUE(system.IsBaseResPaused());
    EXPECT_TRUE(system.IsCurScenePaused());
    EXPECT_EQ(system.GetBaseResTotalSize(), 0);
    EXPECT_EQ(system.GetTotalDownloadedSize(), 0);
    // Starting from -1 shows that the call really writes zeros and does not leave its outputs
    // untouched.
    std::int64_t total = -1, downloaded = -1;
    system.GetCurSceneTotalResSize(total, downloaded);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(downloaded, 0);
    EXPECT_FALSE(system.CheckSceneResExist(7, "/x", [] {}, true));
    EXPECT_TRUE(system.IsSDKLogin());
    bool answered = false;
    // True stands for an immediate refusal. The callback has run by the time the call returns, so
    // capturing a local by reference is fine and the flag can be checked on the next line.
    EXPECT_TRUE(system.DownloadRes((temp.Path() / "none.txt").string(),
                                   [&](std::string, bool ok, std::shared_ptr<void>) { answered = !ok; }, nullptr));
    EXPECT_TRUE(answered);
}

TEST(BackDownloadNotice, SizeTextInMegabytesWithOneDecimal) {
    struct Case {
        std::int64_t bytes;
        bool mobile;
        const char* text;
    };
    // 3 * 1048576 + 524288 bytes make exactly 3.5 MB. The last row guards the 64-bit size: cut to
    // 32 bits, 5 GB would become 1 GB and read 1024.0.
    const Case cases[] = {
        {3 * 1024 * 1024 + 512 * 1024, true, "游戏过程中需要下载3.5MB资源([ff0000]当前不是WIFI网络，请注意流量[-])"},
        {3 * 1024 * 1024 + 512 * 1024, false, "游戏过程中需要下载3.5MB资源"},
        {1, false, "游戏过程中需要下载0.0MB资源"},
        {5LL * 1024 * 1024 * 1024, false, "游戏过程中需要下载5120.0MB资源"},  // beyond 32 bits
    };
    for (const Case& c : cases) EXPECT_EQ(UpdateSystem::BaseResNotice(c.bytes, c.mobile), c.text) << c.bytes;
}

}  // namespace UpdateSystem_test

#include "updater/flow/VersionFlows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempFolder.h"
#include "support/UpdaterHarness.h"
#include "support/updater/UpdaterTestLog.h"
#include "updatepack/UpdatePackWriter.h"

namespace VersionFlows_test {

using namespace Quorvan::Update;
using updater::test::UpdaterHarness;
using updater::test::UpdaterSet;
using Quorvan::Update::test::RecordedUpdateLog;

// Which branch a device takes. The set lives in the test branch; the normal branch names a patch that is
// not served, so only the test branch can end the run with (true, 1).
TEST(VersionCheckBranch, WhiteListedUsersAndDevicesTakeTheTestBranch) {
    struct Case {
        const char* name;
        std::vector<std::string> users;
        std::vector<std::string> devices;
        std::string deviceId;
        bool test;
    };
    const std::vector<Case> cases = {
        {"listed app version", {"1.0:true"}, {}, "", true},
        {"listed app version without true", {"1.0"}, {}, "", false},
        {"listed device", {}, {"dev-42"}, "dev-42", true},
        {"device with capitals never matches", {}, {"DEV-42"}, "DEV-42", false},
        {"no identifier", {}, {""}, "", false},
        {"other device", {"0.9:true"}, {"dev-1"}, "dev-2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedUpdateLog log;
        UpdaterHarness h;
        ASSERT_TRUE(h.Serve(UpdaterSet::Sample()));
        h.ServeRemote(h.RemoteXml(c.users, true, "1.0", true, c.devices));
        h.Initialize(c.deviceId);
        const auto finish = h.RunOnce();
        ASSERT_TRUE(finish);
        EXPECT_EQ(h.manager.GetClientUrl(), c.test ? "http://test-client" : "http://client");
        if (c.test) {
            EXPECT_EQ(finish->what, "finish true 1");
        } else {
            EXPECT_EQ(finish->what, "finish false -15");
        }
        // The identifier never reaches the log.
        if (!c.deviceId.empty()) {
            EXPECT_TRUE(log.Has('D', "ImeiOrMacOrIdfa = <redacted>"));
            for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(c.deviceId), std::string::npos) << line.text;
        }
    }
}

TEST(VersionCheckNames, ARemoteAddressWithoutAcceptableNameIsRefused) {
    for (const std::string url : {"http://h/", "http://h/..", "http://h/a\\..", "http://h/c:x"}) {
        SCOPED_TRACE(url);
        UpdaterHarness h;
        UpdaterSet set = UpdaterSet::Sample();
        set.remoteVersionUrl = url;
        ASSERT_TRUE(h.Serve(set));
        h.Initialize();
        const auto finish = h.RunOnce();
        ASSERT_TRUE(finish);
        EXPECT_EQ(finish->what, "finish false -4");
        EXPECT_TRUE(h.server.Requests().empty());
    }
}

TEST(VersionCheckLocalFile, TheLocalStepReadsTheStoredFileOrFails) {
    struct Case {
        const char* name;
        std::string stored;  // "" for no file
        std::int32_t result;
    };
    const std::vector<Case> cases = {
        {"present", updatepack::LocalVersionXml("1.2.9", "0", "1.2.9.3", "yes", "u"), 1},
        {"missing", "", -12},
        {"not a version file", "plain text", -12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::test::TempFolder temp;
        auto shared = std::make_shared<FlowShared>();
        shared->storedLocalXmlPath = temp / "LocalVersion.xml";
        if (!c.stored.empty()) updatepack::WriteFile(shared->storedLocalXmlPath, c.stored);
        Flow2LocalXml flow;
        flow.AttachShared(shared);
        EXPECT_EQ(flow.Work(), c.result);
        if (c.result == 1) {
            ASSERT_TRUE(flow.LocalXml.Load());
            EXPECT_EQ(flow.LocalXml.Load()->PatchResVersion, "1.2.9.3");
        }
    }
}

}  // namespace VersionFlows_test

/*
 * Runs two message box flows against live servers on loopback, so that the real network path is
 * covered. The first test serves or stalls one text file, starts the maintenance routine and steps
 * frames until it ends, then checks the loading tip, the recorded hook calls and the box. The
 * second connects the networker to a local game server, opens the unlock box and inspects the
 * request that comes in. In both, the stage is built first and the server must be up before the
 * dialog code runs.
 */
#include "ui/dialogs/MessageBox.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "net/HttpRequest.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/player/PlayerMessages.h"
#include "support/LocalGameServer.h"
#include "support/HttpTestServer.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxUnlock.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "support/hooks/RecordingAppUiHooks.h"
#include "ui/tips/MessageTipControl.h"

namespace MessageBox_thread_test {

using namespace std::chrono_literals;
using mbtest::DialogStage;
using mbtest::Frames;
using mbtest::TextOf;

// One row of the table. With stall set, status and body are not handed to the server at all, so
// their values in that row have no effect.
struct MaintenanceCase {
    const char* name;
    bool stall;
    int status;
    const char* body;
    // Both input and expectation: it goes into the hooks, and it decides whether TitleShowLogin
    // must be called once or not at all.
    bool titleLive;
    // What the box shows.
    const char* message;
    const char* frame;
    // True only in the row where the server's text got through; after either failure the OK button
    // must not log in again.
    bool reLoginOnOk;
};

// The maintenance notice against a real HTTP server on loopback: the download runs on its worker thread
// and completes on the main thread, which the test pumps frame by frame until the routine has ended.
TEST(MessageBoxMaintenanceTest, TheServersTextOrTheCannotConnectBoxAndBackToTheLoginButtons) {
    const MaintenanceCase cases[] = {
        // The text is shown as it is: its braces are no format.
        {"the server's text", false, 200, "Back at {0} 10:00", true, "Back at {0} 10:00",
         "Sprites/UI/Common/frame_brown", true},
        {"no such file", false, 404, "gone", true, "Cannot connect", "Sprites/UI/Common/frame_red", false},
        {"a stalled server", true, 200, "", false, "Cannot connect", "Sprites/UI/Common/frame_red", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogStage stage;
        HttpTestServer server;
        if (c.stall) server.Stall("/error.txt");
        else server.Serve("/error.txt", c.status, c.body);
        ASSERT_TRUE(server.Start());
        // The short read timeout is what ends the stalled row. Both limits together are 2.2 s,
        // below the 4 s or more that the pump loop sleeps over its 4000 passes.
        HttpRequest::Settings().readTimeout = 200ms;
        HttpRequest::Settings().connectTimeout = 2000ms;
        const std::string address = server.Url("/");
        auto app = std::make_shared<RecordingAppUiHooks>();
        app->downloadAddress = address;
        app->titleLive = c.titleLive;
        // The hooks go into the slot before the routine starts, so the address and titleLive are
        // in place from its first step.
        HookSlot<AppUiHooks>::Set(app);

        MessageTipControl* tips = MessageTipControl::Instance.TryGet();
        ASSERT_NE(tips, nullptr);
        engine::RoutineHandle routine =
            MessageBox::Instance.TryGet()->StartRoutine(MessageBox::ShowServerMaintenanceReason());
        // No frame has been stepped yet, so the routine has to raise the loading state before it
        // first suspends.
        EXPECT_TRUE(tips->isLoading);
        // Bounded: the worker's result arrives through the main-thread queue, which each frame runs.
        for (int i = 0; i < 4000 && routine.IsRunning(); ++i) {
            Frames(1);
            // Gives the worker real time. Without the sleep the 4000 passes could be used up
            // before the reply is in.
            if (routine.IsRunning()) std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(routine.IsRunning());
        // The whole list is compared, so a second attempt or a doubled slash in the path would
        // fail here.
        EXPECT_EQ(server.RequestedPaths(), std::vector<std::string>{"/error.txt"});

        EXPECT_FALSE(tips->isLoading);
        EXPECT_FALSE(tips->loadingObj.TryGet()->ActiveSelf());
        EXPECT_EQ(app->CallCount("TitleShowLogin"), c.titleLive ? 1 : 0);

        MessageBoxWin* box = MessageBox::winBox.TryGet();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(TextOf(box->title), "Notice");
        EXPECT_EQ(TextOf(box->message), c.message);
        EXPECT_EQ(box->panelBG.TryGet()->sprite->Path(), c.frame);
        EXPECT_TRUE(mbtest::Shown(box->okBtn2));
        mbtest::Press(box->okBtn2);
        EXPECT_EQ(app->CallCount("ReLogin"), c.reLoginOnOk ? 1 : 0);
        server.Stop();
    }
}

// The unlock box asks the server for the function's unlock rate over the main link.
TEST(MessageBoxUnlockLoopbackTest, TheLocalGameServerReceivesTheUnlockRateRequest) {
    DialogStage stage;
    protocol::RegisterAll();
    LocalGameServer server;
    Networker& net = Networker::Instance();
    net.Initialize();
    net.IP = "127.0.0.1";
    net.Port = server.Port();
    // 0 is pending, 1 connected and -1 refused. A refusal therefore ends the wait below at once,
    // and the assert after it tells the two outcomes apart. Atomic, so the callback may run on
    // another thread than the one waiting.
    std::atomic<int> connected{0};
    net.Connect([&connected](bool ok, const std::string&) { connected.store(ok ? 1 : -1); });
    ASSERT_TRUE(server.WaitUntil([&connected] { return connected.load() != 0; }, 5s, "the connect"));
    ASSERT_EQ(connected.load(), 1);
    net.StartThread();

    MessageBox::ShowMessage("brul_提示", "brul_Quit", 12, "UI/union/union_icon_main", "brul_Yes");
    ASSERT_NE(MessageBox::UnlockBox.TryGet(), nullptr);
    const auto request = server.WaitForRequest(102209);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->checkOk);
    // The cast gives null if the request carries another message type, hence the assert before
    // LockId is read. The 12 expected there is the third argument of ShowMessage.
    auto received = std::dynamic_pointer_cast<ReqUnlockRateMessage>(request->message);
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->LockId(), 12);
    // The networker is a shared instance while the server is local to this test, so the link is
    // closed before the server goes out of scope.
    net.Uninitialize();
}

}  // namespace MessageBox_thread_test

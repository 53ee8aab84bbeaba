/*
 * Runs the console against the fixture's test server and compares the commands that arrive there
 * with those that were asked for. SetUp builds the console and its controls by hand, and each test
 * then decides whether the preference is on. Requests reach the server some time after the call,
 * so the tests wait for them before they read the list.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/gm/UIGM.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "protocol/system/SystemMessages.h"
#include "support/app/AppLinkTestFixture.h"

namespace UIGM_thread_test {

using namespace std::chrono;

// The console as a template would give it: its input, buttons, panel and address text.
class GmConsoleTest : public apptest::LinkedAppTest {
protected:
    void SetUp() override {
        // The base goes first, since the objects below are created in the runtime it sets up.
        LinkedAppTest::SetUp();
        engine::SceneObject* root = engine::SceneObject::CreateUi("UIGM");
        const auto child = [root](const char* name) {
            engine::SceneObject* o = engine::SceneObject::CreateUi(name);
            o->GetTransform()->SetParent(root->GetTransform(), false);
            return o;
        };
        gm = root->AddComponent<UIGM>();
        gm->mChatInput = child("mChatInput")->AddComponent<engine::TextInput>();
        gm->mChatSend = child("mChatSend")->AddComponent<engine::Button>();
        gm->mActiveBtn = child("mActiveBtn")->AddComponent<engine::Button>();
        gm->mUnActiveBtn = child("mUnActiveBtn")->AddComponent<engine::Button>();
        gm->mPanel = child("mPanel");
        gm->IP = child("IP")->AddComponent<engine::Text>();
        // Starts folded, as the tests expect. This works with the preference unset because
        // UnActiveBtn has no gate.
        gm->UnActiveBtn();
    }

    // Gives the texts in the order the server lists the requests. One that is not a
    // ReqGmCommandMessage becomes "<undecoded>", so it fails the comparison instead of dropping
    // out of it.
    std::vector<std::string> Commands() const {
        std::vector<std::string> out;
        for (const ServerRequest& r : server->RequestsOf(ReqGmCommandMessage::ID)) {
            auto m = std::dynamic_pointer_cast<ReqGmCommandMessage>(r.message);
            out.push_back(m ? m->GmCommand() : "<undecoded>");
        }
        return out;
    }

    UIGM* gm = nullptr;
};

TEST_F(GmConsoleTest, DisabledEveryEntryPointSendsNothing) {
    // The frame lets OnStarted run; the address staying empty shows that it stopped at the
    // preference.
    Frames(1);
    EXPECT_EQ(gm->IP->GetText(), "");
    gm->ActiveBtn();
    EXPECT_FALSE(gm->mPanel->ActiveSelf()) << "the panel stays folded";
    EXPECT_TRUE(gm->mActiveBtn->Owner()->ActiveSelf());
    gm->mChatInput->SetTextWithoutNotify("&addgold 1");
    gm->SendMsg();
    gm->OnClick(1);
    // The routine meets the gate before its first request, so it ends without sending.
    gm->StartRoutine("GetGoldCard");
    Frames(3);
    EXPECT_TRUE(Logged("GM console disabled"));

    // Enabled, one command goes out: it is the first the server sees, so nothing went before it.
    engine::Prefs::SetInt(UIGM::kSettingKey, 1);
    // The same console object works from here on, as the preference is read at each call.
    gm->OnClick(3);
    ASSERT_TRUE(server->WaitForRequest(ReqGmCommandMessage::ID).has_value());
    EXPECT_EQ(Commands(), (std::vector<std::string>{"&adddiamond 9999"}));
}

TEST_F(GmConsoleTest, EnabledTheTableAndTheTypedTextAreSentAsTheyStand) {
    // Must come before the first frame: OnStarted writes the address once and would leave it empty
    // if the preference were still off.
    engine::Prefs::SetInt(UIGM::kSettingKey, 1);
    Frames(1);
    EXPECT_EQ(gm->IP->GetText(), "当前登录服务器 127.0.0.1 == " + std::to_string(server->Port()));
    gm->ActiveBtn();
    EXPECT_TRUE(gm->mPanel->ActiveSelf());
    EXPECT_FALSE(gm->mActiveBtn->Owner()->ActiveSelf());

    gm->OnClick(3);
    // Indexes 0 and 28 are not in the table, yet each sends an empty command, which gives the
    // second and third entries of the list below.
    gm->OnClick(0);
    gm->OnClick(28);
    gm->OnClick(102);
    gm->mChatInput->SetTextWithoutNotify("");
    gm->SendMsg();
    // Typed text is data: braces and percent signs pass unchanged.
    gm->mChatInput->SetTextWithoutNotify("&say {0} 100%");
    gm->SendMsg();
    // Four clicks and two typed texts make six requests, and an empty one counts like any other.
    ASSERT_TRUE(server->WaitUntil([&] { return server->RequestsOf(ReqGmCommandMessage::ID).size() == 6; },
                                  seconds(5), "six GM requests"));
    EXPECT_EQ(Commands(), (std::vector<std::string>{"&adddiamond 9999", "", "",
                                                    "&paydiamond com.quorvan.galdrenvoke.ballon", "",
                                                    "&say {0} 100%"}));
}

}  // namespace UIGM_thread_test

/*
 * Calls the platform features system the way the platform's answers would and checks that the
 * matching messages arrive at a local game server with their fields intact. The last test starts
 * from a button press in the binding form instead. Waiting for a request id makes each step block
 * until the server has seen it.
 */
#include <gtest/gtest.h>

#include "support/app/AppLinkTestFixture.h"
#include "protocol/qq/QQMessages.h"
#include "sdk/SdkSetup.h"
#include "sdk/SdkSystem.h"
#include "sdk/UIEnAccountRewardForm.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/SdkHooks.h"
#include "engine/ui/Selectable.h"
#include "support/LocalGameServer.h"

namespace SdkLoopback_thread_test {

// The platform features system as the hub makes it, on a link up to the local game server.
class SdkLoopbackTest : public apptest::LinkedAppTest {
protected:
    // Runs before the hub exists, because the hub creates the system from the factory that
    // InstallSdk registers.
    void BeforeHub() override { InstallSdk(); }
};

TEST_F(SdkLoopbackTest, TheSystemsRequestsReachTheServerWithTheirFields) {
    SdkSystem* sdk = SdkSystem::Current();
    ASSERT_NE(sdk, nullptr) << "the hub made the platform features system from its factory";

    // Without this flag CheckAdsStatus logs an error and returns before it reaches the store.
    sdk->isLoadedAd = true;
    sdk->RefreshAdvertisementPos(PlayAdsPosP::DustStore, 7);
    sdk->WatchAdsCallback();
    const auto watched = server->WaitForRequest(133205);
    ASSERT_TRUE(watched.has_value());
    auto* read = dynamic_cast<ReqReadAdvertisementMessage*>(watched->message.get());
    ASSERT_NE(read, nullptr);
    // The position travels as its number, 2 for DustStore, next to the pack id 7 given above.
    EXPECT_EQ(read->Pos(), 2);
    EXPECT_EQ(read->CardpackageId(), 7);

    sdk->GetQQVipCallback(1);
    const auto vip = server->WaitForRequest(133203);
    ASSERT_TRUE(vip.has_value());
    auto* info = dynamic_cast<ReqQQInfoMessage*>(vip->message.get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Svip(), 1);

    sdk->ShareQQFinish();
    ASSERT_TRUE(server->WaitForRequest(133201).has_value());
    // Still exactly one, so neither of the QQ steps has reported the video a second time.
    EXPECT_EQ(server->RequestsOf(133205).size(), 1u);
}

// Covers the route from the form opened through SdkHooks, by way of its claim button, to the
// server.
TEST_F(SdkLoopbackTest, TheBindingFormsClaimButtonReachesTheServer) {
    SdkSystem* sdk = SdkSystem::Current();
    ASSERT_NE(sdk, nullptr);
    sdk->LoginChannel = "OverSea";
    const engine::Ref<UIEnAccountRewardForm> form = AppHook<SdkHooks>::Current().OpenEnAccountRewardForm({}, nullptr);
    ASSERT_NE(form.TryGet(), nullptr);
    Frames(2);
    form->GetBtn->Press();
    EXPECT_TRUE(server->WaitForRequest(ReqBindFaceBookMessage::ID).has_value());
}

}  // namespace SdkLoopback_thread_test

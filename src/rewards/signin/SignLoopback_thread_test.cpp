// The sign-in page against the local game server on loopback: the page's sign button sends the request on
// the real link and the server's answer plays the claim and the reward popup.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/app/AppLinkTestFixture.h"
#include "app/core/GameCenter.h"
#include "config/SrcFactory.h"
#include "engine/ui/Selectable.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "protocol/Protocol.h"
#include "protocol/signin/SigninMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/signin/SignSystem.h"
#include "rewards/signin/UISignInOfBoonForm.h"
#include "rewards/signin/UISignItemForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/signin/SigninHandlers.h"
#include "support/rewards/signin/SignTestSupport.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"

namespace SignLoopback_thread_test {

class SignOnTheLinkTest : public apptest::LinkedAppTest {
protected:
    // The rewards layer, the popup hook and the one table row are put in place here, ahead of the
    // test body, which already expects the sign-in state to exist.
    void BeforeHub() override {
        InstallRewards();
        Hook<MessageBoxHook>::Set(popups);
        auto rounds = playertest::Table(SrcFactory::t_signinContainer);
        auto row = std::make_shared<T_signinBean>();
        row->SetId(0);
        // Seven equal entries make round 0 a seven-day round, which is why the page is later
        // expected to hold seven cells.
        row->SetRewardList(IntLists(7, std::vector<std::int32_t>{0, 100}));
        rounds->Put(row);
    }
    void TearDown() override {
        // The linked app is taken down first, and the tables are reset only after it.
        LinkedAppTest::TearDown();
        SrcFactory::Reset();
    }

    // Runs the hub's dispatch and a frame until `done` holds; the bound only keeps a broken test from
    // hanging.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (!done()) {
            // The condition is evaluated once more at the deadline, so a result that arrived
            // during the last sleep still counts.
            if (std::chrono::steady_clock::now() >= deadline) return done();
            GameCenter::FixedUpdate(0.02f);
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    std::shared_ptr<welfaretest::Popups> popups = std::make_shared<welfaretest::Popups>();
    // Written in the server's request handler and read by the test body, hence atomic. It stays -2
    // if the handler never ran and becomes -1 if the request had an unexpected type; otherwise it
    // is the number of choices sent.
    std::atomic<int> chosen{-2};
};

TEST_F(SignOnTheLinkTest, TheSignButtonSignsTodayAndTheAnswerAnimatesThenShowsTheRewards) {
    ASSERT_NE(CurrentSignSystem(), nullptr) << "the hub made the sign-in state";
    // The handler is registered before the button is pressed, so the request finds it waiting. It
    // records the choice count before it sends the answer, so the count is already set once the
    // client has seen that answer.
    server->On(ReqDealSignMessage::ID, [this](LocalGameServer::Connection& c, const ServerRequest& request) {
        auto asked = std::dynamic_pointer_cast<ReqDealSignMessage>(request.message);
        chosen.store(asked ? static_cast<int>(asked->Choose().size()) : -1);
        ResSigninRewardMessage answer;
        answer.Result(0);
        // One more than the two days loaded below, so the later check on 3 can only pass if the
        // value came from this answer.
        answer.SiginTimes(3);
        answer.SigninRound(0);
        answer.Rewards({welfaretest::CardReward(11, 1, 0), welfaretest::CardReward(12, 1, 0)});
        c.Send(answer);
    });
    // Two days signed in round 0 with today still open, the state in which the page's button can
    // sign.
    prototest::RunHandler<ResSigninInfoHandler>(signtest::Info(2, 0, 0));
    UIBoonForm* hub = welfaretest::FromTemplate<UIBoonForm>("UI/UIBoonForm");
    ASSERT_NE(hub, nullptr);
    hub->Show(UIBoonForm::kSignInPage);
    UISignInOfBoonForm* page = hub->_BoonFace[UIBoonForm::kSignInPage]->GetComponent<UISignInOfBoonForm>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->SignItemList.size(), 7u);
    page->SignBtn->onClick.Invoke();
    // Checked before any pumping: the click itself locks the button, without waiting for the
    // server's answer.
    EXPECT_FALSE(page->SignBtn->interactable);
    ASSERT_TRUE(Pump([] { return CurrentSignSystem()->SignDeal() == 1; }));
    EXPECT_EQ(chosen.load(), 0) << "a plain day signs with no choice";
    EXPECT_EQ(CurrentSignSystem()->SignTimes(), 3);
    // A second wait is needed because the stored state changes before the reward popup appears.
    ASSERT_TRUE(Pump([this] { return !popups->rewardPopups.empty(); }));
    // One popup, holding both rewards of the answer.
    EXPECT_EQ(popups->rewardPopups, std::vector<std::size_t>{2});
    EXPECT_EQ(popups->lines.size(), 2u) << "the first week's extra text";
}

}  // namespace SignLoopback_thread_test

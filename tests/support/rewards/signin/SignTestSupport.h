#pragma once

// What the sign-in tests share: a fixture with the sign-in state, a t_signin table built from reward
// entries, the recording message boxes and send queue, and the hub made from its shipped template.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "support/app/lobby/LobbyInCodeTestFixture.h"
#include "app/core/ClientSetting.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/DBtools.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "foundation/ServerClock.h"
#include "net/Networker.h"
#include "net/hooks/MessageBoxHook.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/signin/SigninHandlers.h"
#include "protocol/signin/SigninMessages.h"
#include "rewards/RewardsSetup.h"
#include "rewards/signin/SignSystem.h"
#include "rewards/signin/UISignInOfBoonForm.h"
#include "rewards/welfare/UIBoonForm.h"
#include "support/rewards/welfare/WelfareTestSupport.h"
#include "ui/lang/LanguageTool.h"

namespace signtest {

// A plain day's reward: gold.
inline std::vector<std::int32_t> Gold(std::int32_t amount) { return {0, amount}; }

inline std::shared_ptr<ResSigninInfoMessage> Info(std::int32_t times, std::int32_t round, std::int32_t deal,
                                                  std::int32_t stay = 0, std::int32_t got = 0) {
    auto m = std::make_shared<ResSigninInfoMessage>();
    m->SiginTimes(times);
    m->SigninRound(round);
    m->SigninDeal(deal);
    m->PlayerStayDays(stay);
    m->GetStayRewards(got);
    return m;
}

inline std::shared_ptr<ResSigninRewardMessage> Signed(std::int32_t times, std::int32_t round, std::size_t rewards = 1) {
    auto m = std::make_shared<ResSigninRewardMessage>();
    m->Result(0);
    m->SiginTimes(times);
    m->SigninRound(round);
    std::vector<std::shared_ptr<Reward>> list;
    for (std::size_t i = 0; i < rewards; ++i) list.push_back(welfaretest::CardReward(100 + static_cast<std::int32_t>(i), 1, 0));
    m->Rewards(list);
    return m;
}

class SignTest : public apptest::AppTest {
protected:
    static constexpr std::int32_t kNow = 86400 * 1000 + 3600;  // one hour into a server day

    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        GameCenter::signSystem = std::make_unique<SignSystem>();
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        popups = std::make_shared<welfaretest::Popups>();
        boxes = popups;
        Hook<MessageBoxHook>::Set(popups);
        Networker::Instance().SetSendQueue(sent);
        SetServerTimeSource([this] { return now; });
        ClientSetting::Account = "acc";
        Player::PlayerData->PlayerAccount = "player";
    }
    void TearDown() override {
        Networker::Instance().SetSendQueue(nullptr);
        SetServerTimeSource(nullptr);
        GameCenter::signSystem.reset();
        GameCenter::gameMainSystem.reset();
        SrcFactory::Reset();
        DBtools::ResetStatics();
        Player::ResetStatics();
        AppHook<PlayerRulesHooks>::Reset();
        ClientSetting::Account.clear();
        AppTest::TearDown();
    }

    // Round rows by id, each a list of day entries.
    static void Rounds(const std::vector<IntLists>& rounds) {
        auto table = playertest::Table(SrcFactory::t_signinContainer);
        for (std::size_t id = 0; id < rounds.size(); ++id) {
            auto row = std::make_shared<T_signinBean>();
            row->SetId(static_cast<std::int32_t>(id));
            row->SetRewardList(rounds[id]);
            table->Put(row);
        }
    }
    static IntLists GoldWeek() { return IntLists(7, Gold(100)); }

    static void State(std::int32_t times, std::int32_t round, std::int32_t deal, std::int32_t stay = 0,
                      std::int32_t got = 0) {
        prototest::RunHandler<ResSigninInfoHandler>(Info(times, round, deal, stay, got));
    }
    static SignSystem& Sign() { return *CurrentSignSystem(); }

    std::vector<ReqDealSignMessage> SignRequests() const { return sent->Of<ReqDealSignMessage>(); }

    // The hub made once from its shipped template and opened on the sign-in tab; the page it shows.
    UISignInOfBoonForm* OpenPage() {
        if (hub == nullptr) hub = welfaretest::FromTemplate<UIBoonForm>("UI/UIBoonForm");
        EXPECT_NE(hub, nullptr);
        if (hub == nullptr) return nullptr;
        hub->Show(UIBoonForm::kSignInPage);
        engine::SceneObject* object = hub->_BoonFace[UIBoonForm::kSignInPage].TryGet();
        return object != nullptr ? object->GetComponent<UISignInOfBoonForm>() : nullptr;
    }

    UIBoonForm* hub = nullptr;

    std::int32_t now = kNow;
    std::shared_ptr<welfaretest::Popups> popups;
    std::shared_ptr<welfaretest::SentRequests> sent = std::make_shared<welfaretest::SentRequests>();
};

// The lobby built in code with this layer installed, for the openers that reach its screens.
class LobbyTest : public lobbytest::LobbyInCodeTest {
protected:
    void SetUp() override {
        LobbyInCodeTest::SetUp();
        InstallRewards();
        GameCenter::signSystem = std::make_unique<SignSystem>();
    }
    void TearDown() override {
        GameCenter::signSystem.reset();
        LobbyInCodeTest::TearDown();
    }
};

}  // namespace signtest

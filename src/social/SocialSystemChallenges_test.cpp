/*
 * Drives SocialSystem's challenge half by handing it replies directly, then checks the UI events,
 * tips, log lines, stored state and outgoing requests that follow. SetUp registers handlers that
 * write the broadcasts into events as short strings, and Deliver builds one reply about challenge
 * 42 and calls the matching handler. The large table test crosses reply kind with challenge type
 * and busy state. Smaller tests cover the cool-downs, the requests, the error codes and incomplete
 * records. The tests share one system through the fixture, so a test that delivers several
 * independent cases must reset it in between.
 */
#include <gtest/gtest.h>

#include "support/hooks/RecordingTutorialHooks.h"
#include "support/social/SocialTestFixture.h"

namespace SocialSystemChallenges_test {

using socialtest::Challenge;
using socialtest::kSelf;
using Type = SocialSystem::ChallengeTypeEnum;
using State = SocialSystem::ChallengeStateEnum;

// The other player in these tests; it only has to differ from kSelf, because tips and cool-downs
// depend on which side is this player.
constexpr std::int64_t kOther = 2000;

class SocialSystemChallengesTest : public socialtest::SocialTest {
protected:
    void SetUp() override {
        socialtest::SocialTest::SetUp();
        auto deck = std::make_shared<DeckRecord>();
        deck->GroupId = 77;
        // The current deck sits at index 1 behind a default record, so finding 77 in a request
        // proves that the deck index was used and not simply the first entry.
        Player::PlayerData->DeckList = {std::make_shared<DeckRecord>(), deck};
        Player::CurrentDeckNumber(1);
        auto& ev = EventManager::Instance();
        // The recorded string ends in the challenge state, so "200130 1" is an accepted challenge
        // and "200130 2" a finished one.
        ev.RegisterEventHandle(UIEventDefine::UISocialReceiveChallenge,
                               Callback<std::shared_ptr<ClientChallengeInfo>, State>(
                                   [this](std::shared_ptr<ClientChallengeInfo>, State s) {
                                       events.push_back("200130 " + std::to_string(static_cast<int>(s)));
                                   }));
        ev.RegisterEventHandle(UIEventDefine::UISocialCancelChallenge,
                               Callback<std::int64_t>([this](std::int64_t id) { events.push_back("200131 " + std::to_string(id)); }));
        // These four guild events carry the same payload type, so one loop can register them. The
        // label alone tells them apart in events.
        for (auto [id, name] : {std::pair{UIEventDefine::UIGuildChallenge, "200180"},
                                std::pair{UIEventDefine::UICancelGuildChallenge, "200181"},
                                std::pair{UIEventDefine::UITimeOutGuildChallenge, "200183"},
                                std::pair{UIEventDefine::UIGuildAccpetChallenge, "200184"}}) {
            // The lambda captures its own copy of the label, which stays valid after this turn of
            // the loop ends.
            std::string label = name;
            ev.RegisterEventHandle(id, Callback<std::shared_ptr<ClientChallengeInfo>>(
                                           [this, label](std::shared_ptr<ClientChallengeInfo>) { events.push_back(label); }));
        }
        // Registered apart from the loop because this event carries the whole result message,
        // winner included, instead of the challenge record.
        ev.RegisterEventHandle(UIEventDefine::UIGuildChallengeOver,
                               Callback<std::shared_ptr<ResChallengeFightResultMessage>>(
                                   [this](std::shared_ptr<ResChallengeFightResultMessage>) { events.push_back("200182"); }));
    }

    // Works for the message types that take their record through Challenge(). A null record is
    // allowed, which the test of incomplete records uses.
    template <class M>
    std::shared_ptr<M> Reply(std::shared_ptr<ClientChallengeInfo> info) {
        auto m = std::make_shared<M>();
        m->Challenge(std::move(info));
        return m;
    }

    // One reply of kind `reply` about a challenge of `type` sent by `sender` to `receiver`.
    void Deliver(const std::string& reply, Type type, std::int64_t sender, std::int64_t receiver, std::int32_t extra = 0) {
        // The id is fixed at 42, the number the event strings and the history checks look for.
        // `extra` is the reason of a refusal or the winner of a result; other replies ignore it. A
        // misspelled reply name matches no branch and delivers nothing.
        auto info = Challenge(42, type, sender, receiver);
        if (reply == "request") system.OnChallengeRequest(Reply<ResChallengeMessage>(info));
        if (reply == "accept") system.OnChallengeAccept(Reply<ResChallengeResultMessage>(info));
        if (reply == "timeout") system.OnChallengeTimeOut(Reply<ResChallengeOverdueMessage>(info));
        if (reply == "cancel") system.OnChallengeCancel(Reply<ResCancelChallengeMessage>(info));
        if (reply == "refuse") {
            auto m = Reply<ResRefuseChallengeMessage>(info);
            m->Reason(extra);
            system.OnChallengeRefuse(m);
        }
        if (reply == "result") {
            auto m = Reply<ResChallengeFightResultMessage>(info);
            m->Winner(extra);
            system.OnChallengeFightResult(m);
        }
    }

    // Broadcasts in order of arrival; comparing the whole vector also catches unexpected extra
    // events.
    std::vector<std::string> events;
};

// One row of the reply table: the reply to deliver, the player's state at that moment, and what
// must be seen afterwards. A busy friend request, for example, expects no events, tips or log
// line, but one refusal.
struct ReplyCase {
    std::string reply;
    Type type;
    std::int64_t sender;
    std::int64_t receiver;
    std::int32_t extra;
    bool busy;
    bool tutorial;
    std::vector<std::string> events;
    std::vector<std::string> tips;
    std::string log;  // "" for none of the receive lines
    bool storedWorld;
    std::int32_t winner;  // getChallengeResult afterwards
    std::int32_t refusals;  // 132203 sent with reason 1
};

// Pins down where each handler tests for a busy player. During a battle a guild request still
// reaches its screen, a guild acceptance is dropped, a guild timeout is passed on without a log
// line, and a world result is still shown and stored.
TEST_F(SocialSystemChallengesTest, RepliesByTypeAndBusyState) {
    const Type W = Type::ChallengeType_World, F = Type::ChallengeType_Friend, G = Type::ChallengeType_Guild;
    // World rows may use receiver 0: the record still has a receiver side, so UsableChallenge lets
    // it through. World acceptances expect a stored record although no request came first, because
    // UpdateChallengeMsg adds unknown ids.
    const std::vector<ReplyCase> cases = {
        {"request", W, kOther, 0, 0, false, false, {"200130 0"}, {}, "OnChallengeRequest receive msg:", true, -1, 0},
        {"request", F, kOther, kSelf, 0, false, false, {"200130 0"}, {}, "OnChallengeRequest receive msg:", false, -1, 0},
        {"request", G, kOther, 0, 0, false, false, {"200180"}, {}, "OnChallengeRequest receive msg:", false, -1, 0},
        {"request", F, kOther, kSelf, 0, true, false, {}, {}, "", false, -1, 1},
        {"request", F, kOther, kSelf, 0, false, true, {}, {}, "", false, -1, 1},
        {"request", W, kOther, 0, 0, true, false, {}, {}, "", false, -1, 1},
        {"request", G, kOther, 0, 0, true, false, {"200180"}, {}, "OnChallengeRequest receive msg:", false, -1, 0},
        {"accept", W, kSelf, kOther, 0, false, false, {"200130 1"}, {}, "OnChallengeAccept receive msg State = :", true, -1, 0},
        {"accept", F, kSelf, kOther, 0, false, false, {"200130 1"}, {}, "OnChallengeAccept receive msg State = :", false, -1, 0},
        {"accept", G, kSelf, kOther, 0, false, false, {"200184"}, {}, "OnChallengeAccept receive msg State = :", false, -1, 0},
        {"accept", G, kSelf, kOther, 0, true, false, {}, {}, "", false, -1, 0},
        {"accept", W, kSelf, kOther, 0, true, false, {}, {}, "", false, -1, 0},
        {"result", W, kSelf, kOther, 1, true, false, {"200130 2"}, {}, "OnChallengeFightResult receive msg:", true, 1, 0},
        {"result", F, kSelf, kOther, 0, false, false, {"200130 2"}, {}, "OnChallengeFightResult receive msg:", false, 0, 0},
        {"result", G, kSelf, kOther, 1, false, false, {"200182"}, {}, "OnChallengeFightResult receive msg:", false, -1, 0},
        {"timeout", W, kSelf, 0, 0, false, false, {"200131 42"}, {"brul_对战提示_请求取消"}, "OnChallengeTimeOut receive msg:", false, -1, 0},
        {"timeout", F, kSelf, kOther, 0, true, false, {}, {}, "", false, -1, 0},
        {"timeout", G, kSelf, 0, 0, true, false, {"200183"}, {}, "", false, -1, 0},
        {"cancel", F, kSelf, kOther, 0, false, false, {"200131 42"}, {"brul_对战提示_挑战主动取消"}, "OnChallengeCancel receive msg:", false, -1, 0},
        {"cancel", F, kOther, kSelf, 0, false, false, {"200131 42"}, {"brul_对战提示_挑战被取消"}, "OnChallengeCancel receive msg:", false, -1, 0},
        {"cancel", W, kOther, 0, 0, true, false, {}, {}, "", false, -1, 0},
        {"cancel", G, kOther, 0, 0, false, false, {"200181"}, {}, "", false, -1, 0},
        {"refuse", F, kSelf, kOther, 1, false, false, {"200131 42"}, {"brul_对战提示_被挑战者在战斗中"}, "OnChallengeRefuse receive msg:", false, -1, 0},
        {"refuse", F, kSelf, kOther, 0, false, false, {"200131 42"}, {"brul_对战提示_挑战被拒绝"}, "OnChallengeRefuse receive msg:", false, -1, 0},
        {"refuse", G, kOther, kSelf, 0, false, false, {"200131 42"}, {"brul_对战提示_挑战主动拒绝"}, "OnChallengeRefuse receive msg:", false, -1, 0},
        {"refuse", G, kOther, kSelf, 0, true, false, {}, {}, "", false, -1, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // Rows must not see each other's state: the first one stores challenge 42 and the second
        // expects it absent, and a stored winner would likewise break a later row that expects -1.
        // The recorders are cleared after this call, so only the reply itself is measured.
        system.InitData();
        events.clear();
        tips->tips.clear();
        sent.clear();
        console->Clear();
        Player::IsInBattle = c.busy;
        // Both flags are set together because InTutorial needs the form and the guide; either one
        // alone would not cause a refusal.
        RecordingTutorialHooks::Current().formExists = c.tutorial;
        RecordingTutorialHooks::Current().guide = c.tutorial;
        Deliver(c.reply, c.type, c.sender, c.receiver, c.extra);
        EXPECT_EQ(events, c.events) << i;
        EXPECT_EQ(tips->tips, c.tips) << i;
        // The handlers' closing log lines share the words "receive msg", so one search shows that
        // none of them was reached.
        if (c.log.empty()) {
            EXPECT_FALSE(Logged("receive msg")) << i;
        } else {
            EXPECT_TRUE(Logged(c.log)) << i;
        }
        EXPECT_EQ(system.WorldChallengeHistory().ContainsKey(42), c.storedWorld) << i;
        EXPECT_EQ(system.getChallengeResult(42), c.winner) << i;
        std::int32_t refusals = 0;
        for (const auto& s : sent) {
            // Counts only refusals with reason 1 for this very challenge, the kind sent
            // automatically to a busy or guided player.
            if (s.id == 132203 && s.reason == 1 && s.challengeId == 42) ++refusals;
        }
        EXPECT_EQ(refusals, c.refusals) << i;
        // Together with the count above, this shows that nothing but the expected refusals was
        // sent.
        EXPECT_EQ(sent.size(), static_cast<std::size_t>(c.refusals)) << i;
    }
}

// Account kOther gives a friend challenge (type 2), account 0 a world one (1), and the guild call
// type 3 even with account 0.
TEST_F(SocialSystemChallengesTest, OwnRequestEchoArmsBothCoolDowns) {
    system.SendChallengeMsg(kOther);
    system.SendChallengeMsg(0);
    system.SendGuildChallengeMsg(0);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].challengeType, 2);
    EXPECT_EQ(sent[0].receiver, kOther);
    EXPECT_EQ(sent[0].cardGroupId, 77);
    EXPECT_EQ(sent[1].challengeType, 1);
    EXPECT_EQ(sent[2].challengeType, 3);
    // Three requests have gone out and both cool-downs are still zero, so sending alone does not
    // arm them.
    EXPECT_EQ(system.ChallengeCD(), 0);
    EXPECT_EQ(system.BattleChallengeCD(), 0);

    // With kSelf as the sender this is the player's own request coming back, which sets both
    // timers to 30.
    Deliver("request", Type::ChallengeType_World, kSelf, 0);
    EXPECT_EQ(system.ChallengeCD(), 30);
    EXPECT_EQ(system.BattleChallengeCD(), 30);
    // 30 less 29.5 leaves half a second, so the cool-down still runs; the next half second ends
    // it. The check there accepts values below zero too, so it does not depend on clamping.
    system.Update(29.5f);
    EXPECT_GT(system.ChallengeCD(), 0);
    system.Update(0.5f);
    EXPECT_LE(system.ChallengeCD(), 0);
    // Another player's request arms nothing.
    system.InitData();
    Deliver("request", Type::ChallengeType_World, kOther, 0);
    EXPECT_EQ(system.ChallengeCD(), 0);
}

// Five calls send three requests: ids 0 and -3 are dropped, so sent[1] is the refusal of 43 and
// sent[2] the cancellation.
TEST_F(SocialSystemChallengesTest, AcceptRefuseCancelRequests) {
    system.SendAcceptChallengeMsg(42);
    system.SendRefuseChallengeMsg(0, 1);
    system.SendRefuseChallengeMsg(-3, 0);
    system.SendRefuseChallengeMsg(43, 0);
    // Only the message id is checked further down, since the request does not carry the 44.
    system.SendCancelChallengeMsg(44);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].id, 132202);
    EXPECT_EQ(sent[0].challengeId, 42);
    EXPECT_EQ(sent[0].cardGroupId, 77);
    EXPECT_EQ(sent[1].id, 132203);
    EXPECT_EQ(sent[1].challengeId, 43);
    EXPECT_EQ(sent[1].reason, 0);
    EXPECT_EQ(sent[2].id, 132204);
}

TEST_F(SocialSystemChallengesTest, ADeckIndexOutsideTheListSendsNothing) {
    // The deck index stays at 1 while the list becomes empty, so CurrentGroupId fails on its range
    // check. Both a new challenge and an acceptance must stop there.
    Player::PlayerData->DeckList.clear();
    system.SendChallengeMsg(kOther);
    system.SendAcceptChallengeMsg(42);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(Logged("is not in the deck list"));
}

// A reason code with the tip it should show. The flag picks the message type, and with it the tip
// table, because the same code can mean different tips.
struct ErrorCase {
    bool acceptance;  // ResRespondsChallengeErrorMessage, else ResChallengeErrorMessage
    std::int32_t reason;
    std::string tip;  // "" for none
};

TEST_F(SocialSystemChallengesTest, ErrorsTipByReasonAndAlwaysLog) {
    // Reasons 1 and 11 of the first kind show nothing for different reasons: 1 hits an empty
    // entry, 11 lies past the end of the table. Reason 4 of the second kind is one past its last
    // entry, and 2 and 10 are the first and last with a tip in the first table.
    const std::vector<ErrorCase> cases = {
        {false, 1, ""}, {false, 2, "brul_对战提示_套牌不合法"}, {false, 7, "brul_对战提示_对方不在线"},
        {false, 10, "brul_对战提示_错误的被挑战者"}, {false, 11, ""}, {true, 1, "brul_对战提示_状态错误"},
        {true, 3, "brul_对战提示_没有该玩家"}, {true, 4, ""}};
    for (const auto& c : cases) {
        tips->tips.clear();
        console->Clear();
        // The expected log line is built in the branches with a different State for each message
        // type, so a line from the wrong handler would not match.
        std::string line;
        if (c.acceptance) {
            auto m = std::make_shared<ResRespondsChallengeErrorMessage>();
            m->Reason(c.reason);
            m->State(2);
            system.OnRespondsChallengeError(m);
            line = "ResRespondsChallengeErrorMessage error = " + std::to_string(c.reason) + " State = 2";
        } else {
            auto m = std::make_shared<ResChallengeErrorMessage>();
            m->Reason(c.reason);
            m->State(4);
            system.OnChallengeError(m);
            line = "ResChallengeErrorMessage error = " + std::to_string(c.reason) + " State = 4";
        }
        // An empty tip becomes an empty list, so the silent reasons are checked for showing
        // nothing at all.
        EXPECT_EQ(tips->tips, c.tip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.tip}) << c.reason;
        EXPECT_TRUE(Logged(line)) << line;
    }
}

TEST_F(SocialSystemChallengesTest, UnknownWorldRecordIsLoggedAndAdded) {
    // No request was delivered first, so the history lacks 42: the acceptance must log that and
    // store the record anyway.
    Deliver("accept", Type::ChallengeType_World, kSelf, kOther);
    EXPECT_TRUE(Logged("UpdateChallengeMsg can not find ChallengeID = 42"));
    EXPECT_TRUE(system.WorldChallengeHistory().ContainsKey(42));
    // Cleared so that the line logged by the acceptance is not mistaken for one from the result,
    // which now finds its record.
    console->Clear();
    Deliver("result", Type::ChallengeType_World, kSelf, kOther, 0);
    EXPECT_FALSE(Logged("UpdateChallengeMsg can not find"));
    // Winner 0 must be told apart from the -1 of the unknown challenge 99.
    EXPECT_EQ(system.getChallengeResult(42), 0);
    EXPECT_EQ(system.getChallengeResult(99), -1);
}

// Breaks the record at three depths: a missing receiver, a record with no challenge in it, and no
// record at all. Each must be dropped before anything is broadcast or stored.
TEST_F(SocialSystemChallengesTest, RecordsWithoutTheirPartsAreDropped) {
    auto noReceiver = Challenge(42, Type::ChallengeType_World, kOther, 0);
    // Passing 0 as the receiver's id still gives a receiver side, so it has to be removed
    // explicitly.
    noReceiver->Challenge()->Receiver(nullptr);
    system.OnChallengeRequest(Reply<ResChallengeMessage>(noReceiver));
    system.OnChallengeAccept(Reply<ResChallengeResultMessage>(std::make_shared<ClientChallengeInfo>()));
    system.OnChallengeCancel(Reply<ResCancelChallengeMessage>(nullptr));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(system.WorldChallengeHistory().ContainsKey(42));
    EXPECT_TRUE(Logged("OnChallengeRequest: challenge record without its challenge or sides"));
    EXPECT_TRUE(Logged("OnChallengeCancel: challenge record without its challenge or sides"));
}

}  // namespace SocialSystemChallenges_test

/*
 * Checks when the lobby's markers and optional buttons show, by preparing the data behind one,
 * calling the lobby method that refreshes it and reading the result from the scene object. The
 * data comes through static tables, player data, stored settings and replaceable hooks, which the
 * helper functions fill. One started lobby serves all rows of a case table, so the loops install
 * new hooks before each row is arranged. Server time stands still during a test, which makes the
 * day and expiry limits exact. The last two tests ask the lobby about the weekly sign-in directly
 * and count the messages a day change sends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/BattleViewHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/TaskHooks.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/PlayerRulesHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/ServerClock.h"
#include "support/RecordingPlayerRules.h"
#include "support/app/lobby/LobbyIndicatorsTestFixture.h"
#include "support/hooks/RecordingBattleViewHooks.h"
#include "support/hooks/RecordingSdkHooks.h"
#include "support/hooks/RecordingShopHooks.h"
#include "support/hooks/RecordingTaskHooks.h"

namespace GameMainRedDots_test {

using lobbytest::IndicatorsTest;

// 2026-12-10 00:00:00 UTC plus a little: a December day, whose start is known.
constexpr std::int32_t kDayStart = 1796860800;
// 500 seconds into the day, so a time stored at the day's start lies in the past, and a limit of
// kNow + 1 is still one second ahead.
constexpr std::int32_t kNow = kDayStart + 500;

// An in-memory card-point table. Rows go in through AddResolved as finished objects, so no table
// data has to be loaded for them.
class IntegralTable : public T_integralContainer {
public:
    void Row(std::int32_t id, std::int32_t condition) {
        auto row = std::make_shared<T_integralResolve>();
        row->SetId(id);
        row->SetCondition(condition);
        AddResolved(row);
    }
};

// Starts one lobby per test from the template with the advert button, under a fixed server time.
// The cases of a test share that lobby, with whatever state the earlier cases left on it.
class RedDotsTest : public IndicatorsTest {
protected:
    // The time source goes in before the lobby starts, so that the start already sees the fixed
    // time. A failed assertion here keeps the test body from running, so the tests may use the
    // pointer unchecked.
    void SetUp() override {
        IndicatorsTest::SetUp();
        SetServerTimeSource([] { return kNow; });
        lobby = Started(kWithAdvert);
        ASSERT_NE(lobby, nullptr);
    }
    // The time source and the card-point table are global state that outlives the fixture, so both
    // are cleared here, before the base class takes down the rest.
    void TearDown() override {
        SetServerTimeSource(nullptr);
        SrcFactory::t_integralContainer.reset();
        IndicatorsTest::TearDown();
    }

    // Set by SetUp and not owned here: nothing in this class destroys the lobby.
    GameMain* lobby = nullptr;
};

// What a case reads after its action.
using Observe = std::function<bool(GameMain&)>;

// Reads the object's own active flag, so a hidden parent does not matter to the result.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o->ActiveSelf(); }
// For buttons that are shown and hidden by their scale while the object stays active. The x value
// must be exactly 1; y and z are not looked at.
bool ScaledOne(const engine::Ref<engine::Button>& b) { return b->GetTransform()->LocalScale().x == 1; }

// One row of the indicator table. The loop runs arrange, act and observe in that order on the
// shared lobby and compares the last answer with expected; name appears only in the failure
// message.
struct DotCase {
    const char* name;
    std::function<void(GameMain&)> arrange;
    std::function<void(GameMain&)> act;
    Observe observe;
    bool expected;
};

// Looks the hook up at each call, because the case loop installs a new one for every row. A
// reference kept from an earlier row would not reach the current hook.
RecordingShopHooks& Shop() { return RecordingShopHooks::Current(); }
RecordingSdkHooks& Sdk() { return RecordingSdkHooks::Current(); }

// The limit is an end time in server seconds, and reaching it ends the buff: with the clock at
// kNow, a limit of kNow is over and kNow + 1 still runs.
std::shared_ptr<BuffInfo> Buff(std::int32_t id, std::int32_t limit) {
    auto b = std::make_shared<BuffInfo>();
    b->BuffId(id);
    b->Limit(limit);
    return b;
}

// A gift with drawn below total has draws left, as with the 0 of 7 used in the welfare cases.
std::shared_ptr<GiftInfo> Gift(std::int32_t id, std::int32_t drawn, std::int32_t total) {
    auto g = std::make_shared<GiftInfo>();
    g->GiftId(id);
    g->DrawNum(drawn);
    g->TotalNum(total);
    return g;
}

std::shared_ptr<SumRechargeInfo> Recharge(std::int32_t time, std::int32_t sum) {
    auto r = std::make_shared<SumRechargeInfo>();
    r->Time(time);
    r->SumRecharge(sum);
    return r;
}

// Row ids count from 1, so {7, 7} describes rounds 1 and 2 with seven days each. The progress goes
// to the current task hook, so that hook must be installed before this is called.
void Signs(std::int32_t round, std::int32_t times, bool dealt, std::vector<std::size_t> rounds) {
    auto table = std::make_shared<lobbytest::SignTable>();
    for (std::size_t i = 0; i < rounds.size(); ++i) table->Row(static_cast<std::int32_t>(i + 1), rounds[i]);
    SrcFactory::t_signinContainer = table;
    RecordingTaskHooks& sign = RecordingTaskHooks::Current();
    sign.signRounds = round;
    sign.signTimes = times;
    sign.signDeal = dealt;
}

// The counts are cleared first, so that entry 1 holds just this call's number. The cases expect a
// marker at 150 gold with 4 packs opened against an offer number of 5, but not at 149 gold or with
// 5 opened.
void Packs(std::int32_t gold, std::int32_t opened, std::int32_t offerNum) {
    Player::PlayerData->Gold = gold;
    Shop().PackTimes().Clear();
    Shop().PackTimes().Add(1, opened);
    Shop().packStrucs = {{1, offerNum}};
}

// Each entry of nums is the sum that its row asks for, with ids from 1. A sum of 60 against {30,
// 60, 90} reaches rows 1 and 2, so claiming only row 1 leaves row 2 open. The info may be null, as
// one button case has it.
void Bless(std::shared_ptr<SumRechargeInfo> info, std::vector<std::int32_t> claimed, std::vector<std::int32_t> nums) {
    auto table = std::make_shared<lobbytest::SumRechargeTable>();
    for (std::size_t i = 0; i < nums.size(); ++i) table->Row(static_cast<std::int32_t>(i + 1), nums[i]);
    SrcFactory::t_sumRechargeContainer = table;
    Shop().sumInfo = std::move(info);
    Shop().rewardIDs = std::move(claimed);
}

// The time is stored under the player's id, so the same 777 is set on the player and used as the
// key. A time equal to the day's start still counts as before today; one second later counts as
// today.
void GiftPage(std::int32_t storedTime) {
    Player::PlayerData->PlayerId = 777;
    StoredPrefs::SignTime(std::int64_t{777}).Set(storedTime);
}

// Stands in for an arrange step with nothing to do. The loop calls arrange without a test, and
// calling an empty std::function throws.
const auto kNothing = [](GameMain&) {};
const Observe kTask = [](GameMain& g) { return Shown(g.taskTipScale); };
const Observe kShop = [](GameMain& g) { return Shown(g.ShopTipScale); };
const Observe kPack = [](GameMain& g) { return Shown(g.cardPackageTipScale); };
const Observe kBoon = [](GameMain& g) { return Shown(g.BoonTipScale); };
const Observe kBook = [](GameMain& g) { return Shown(g.bookTipScale); };
const Observe kBlessDot = [](GameMain& g) { return Shown(g.BlessTipScale); };
const Observe kHalvex = [](GameMain& g) { return Shown(g.halvexTipObj); };
const Observe kReplay = [](GameMain& g) { return Shown(g.BtnTipList[2]); };
const Observe kVip = [](GameMain& g) { return ScaledOne(g.QQVIPBtn); };
const Observe kGroup = [](GameMain& g) { return ScaledOne(g.QQGroupBtn); };
const Observe kBind = [](GameMain& g) { return ScaledOne(g.BindAccountBtn); };
const Observe kAds = [](GameMain& g) { return g.PlayAdsObj->GetTransform()->LocalScale().x == 1; };

// The list is captured by value, since the returned action runs long after the parameter is gone.
auto TaskList(std::vector<std::int32_t> list) {
    return [list](GameMain& g) { g.ShowTaskTip(list); };
}
// Puts a marker into a known state first. Starting from the opposite of the expected state proves
// that the action changed it; for the empty list, the marker starts shown and has to stay so.
auto ShowFirst(engine::Ref<engine::SceneObject> GameMain::*field, bool on) {
    return [field, on](GameMain& g) { (g.*field)->SetActive(on); };
}

class RecordingBattleView : public RecordingBattleViewHooks {
public:
    bool ReplayShowWeek() override { return week; }
    bool week = false;
};

// Markers, gold and stored settings carry over from row to row, so the order of the rows can
// matter. Several rows therefore set the marker themselves before the action.
TEST_F(RedDotsTest, EachIndicatorFollowsItsTest) {
    const DotCase cases[] = {
        {"task [0, 1]", ShowFirst(&GameMain::taskTipScale, false), TaskList({0, 1}), kTask, true},
        {"task [1, 0]", ShowFirst(&GameMain::taskTipScale, false), TaskList({1, 0}), kTask, true},
        {"task [0, 2]", ShowFirst(&GameMain::taskTipScale, true), TaskList({0, 2}), kTask, false},
        {"task [] changes nothing", ShowFirst(&GameMain::taskTipScale, true), TaskList({}), kTask, true},

        {"gift page stored at the day's start", [](GameMain&) { GiftPage(kDayStart); },
         [](GameMain& g) { g.GiftTip(); }, kShop, true},
        {"gift page stored a second later", [](GameMain&) { GiftPage(kDayStart + 1); },
         [](GameMain& g) { g.GiftTip(); }, kShop, false},
        {"gift page stored yesterday", [](GameMain&) { GiftPage(kDayStart - 10); },
         [](GameMain& g) { g.GiftTip(); }, kShop, true},

        {"packs with 149 gold", [](GameMain& g) { Packs(149, 0, 5); g.cardPackageTipScale->SetActive(true); },
         [](GameMain& g) { g.CardPackageShopTip(); }, kPack, false},
        {"packs with 150 gold, fewer opened than the offer", [](GameMain&) { Packs(150, 4, 5); },
         [](GameMain& g) { g.CardPackageShopTip(); }, kPack, true},
        {"packs with 150 gold, as many opened as the offer", [](GameMain& g) { Packs(150, 5, 5); g.cardPackageTipScale->SetActive(false); },
         [](GameMain& g) { g.CardPackageShopTip(); }, kPack, false},

        {"welfare for a claimable card-point reward, no buff",
         [](GameMain&) {
             // The points equal the row's condition of 10, so reaching the number exactly is
             // enough to claim.
             auto table = std::make_shared<IntegralTable>();
             table->Row(1, 10);
             SrcFactory::t_integralContainer = table;
             Player::PlayerData->Points = 10;
         },
         [](GameMain& g) { g.CheckWelfareRedDot(); }, kBoon, true},
        {"welfare for the week card's draws", [](GameMain&) {
             // The buff ends one second after the fixed time and its gift has all seven draws
             // left, so both needs are just met.
             TestPlayerRules().buffMap.Add(5, Buff(5, kNow + 1));
             Shop().mapGifts.Add(4, Gift(4, 0, 7));
         },
         [](GameMain& g) { g.CheckWelfareRedDot(); }, kBoon, true},
        {"welfare for an ended buff", [](GameMain& g) {
             // The gift still has draws, so only the buff's end can keep the marker off. The
             // marker is switched on first to show that the check turns it off.
             TestPlayerRules().buffMap.Add(4, Buff(4, kNow));
             Shop().mapGifts.Add(1, Gift(1, 0, 7));
             g.BoonTipScale->SetActive(true);
         },
         [](GameMain& g) { g.CheckWelfareRedDot(); }, kBoon, false},
        {"welfare for an open sign-in day", [](GameMain&) { Signs(1, 2, false, {7}); },
         [](GameMain& g) { g.CheckWelfareRedDot(); }, kBoon, true},

        {"book in another month", [](GameMain&) { StoredPrefs::ShowBookTipMonth().Set(11); },
         [](GameMain& g) { g.RefreshBookTip(); }, kBook, true},
        {"book in the stored month", [](GameMain&) { StoredPrefs::ShowBookTipMonth().Set(12); },
         [](GameMain& g) { g.RefreshBookTip(); }, kBook, false},

        {"bless dot for an unclaimed reached row", [](GameMain&) { Bless(Recharge(1, 60), {1}, {30, 60, 90}); },
         [](GameMain& g) { g.TestingBlessTip(); }, kBlessDot, true},
        {"bless dot with every reached row claimed", [](GameMain&) { Bless(Recharge(1, 60), {1, 2}, {30, 60, 90}); },
         [](GameMain& g) { g.TestingBlessTip(); }, kBlessDot, false},
        {"bless button shows from zero", [](GameMain& g) {
             Bless(Recharge(5, 0), {}, {30});
             g.BlessBtn->GetTransform()->SetLocalScale({0, 0, 0});
         },
         [](GameMain& g) { g.ShowBlessButton(); }, [](GameMain& g) { return ScaledOne(g.BlessBtn); }, true},
        {"bless button leaves 0.5 alone", [](GameMain& g) {
             // Neither hidden nor full size: the call may raise a button from zero but must not
             // touch a scale between. 0.5 has an exact binary form, so the plain comparison holds.
             Bless(nullptr, {}, {30});
             g.BlessBtn->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
         },
         [](GameMain& g) { g.ShowBlessButton(); },
         [](GameMain& g) { return g.BlessBtn->GetTransform()->LocalScale().x == 0.5f; }, true},

        {"QQ open, other sign-in: VIP hidden", [](GameMain&) { Sdk().qqFuncOpen = true; },
         [](GameMain& g) { g.CheckQQFunc(); }, kVip, false},
        {"QQ open, other sign-in: group shown", [](GameMain&) { Sdk().qqFuncOpen = true; },
         [](GameMain& g) { g.CheckQQFunc(); }, kGroup, true},
        {"QQ open, QQ sign-in: VIP shown", [](GameMain&) { Sdk().qqFuncOpen = Sdk().qqLogin = true; },
         [](GameMain& g) { g.CheckQQFunc(); }, kVip, true},
        {"QQ closed: group hidden", [](GameMain&) { Sdk().qqLogin = true; },
         [](GameMain& g) { g.CheckQQFunc(); }, kGroup, false},
        {"bound account hides its button", [](GameMain& g) {
             Sdk().bindChannel = true;
             g.BindAccountBtn->GetTransform()->SetLocalScale({1, 1, 0});
         },
         [](GameMain& g) { g.RefreshAccountStatus(); }, kBind, false},

        {"halvex under the account's key", [](GameMain&) {
             Player::PlayerData->PlayerAccount = "acc";
             StoredPrefs::ShowHalvexTip("acc").Set(1);
             StoredPrefs::ShowHalvexTip("").Set(0);
         },
         [](GameMain& g) { g.ShowHalvexTips(); }, kHalvex, false},
        {"halvex under another account", [](GameMain&) {
             // The setting is kept per account, so the 1 stored for "acc" must not silence the
             // marker of "other".
             Player::PlayerData->PlayerAccount = "other";
             StoredPrefs::ShowHalvexTip("acc").Set(1);
         },
         [](GameMain& g) { g.ShowHalvexTips(); }, kHalvex, true},

        {"replay marker for an unseen week", [](GameMain&) {
             auto view = std::make_shared<RecordingBattleView>();
             view->week = true;
             AppHook<BattleViewHooks>::Set(view);
         },
         [](GameMain& g) { g.RefreshReplayTip(); }, kReplay, true},
        {"adverts open", kNothing, [](GameMain& g) { g.OpenAds(); }, kAds, true},
        {"adverts closed", [](GameMain& g) { g.OpenAds(); }, [](GameMain& g) { g.CloseAds(); }, kAds, false},
    };
    for (const DotCase& c : cases) {
        // Every case starts from nothing pending.
        AppHook<ShopHooks>::Set(std::make_shared<RecordingShopHooks>());
        AppHook<SdkHooks>::Set(std::make_shared<RecordingSdkHooks>());
        AppHook<TaskHooks>::Set(std::make_shared<RecordingTaskHooks>());
        AppHook<PlayerRulesHooks>::Set(std::make_shared<RecordingPlayerRules>());
        AppHook<BattleViewHooks>::Set(std::make_shared<RecordingBattleViewHooks>());
        SrcFactory::t_signinContainer.reset();
        SrcFactory::t_sumRechargeContainer.reset();
        // Left in place together with the ten points, the row of the card-point case would light
        // the welfare marker again in the ended-buff case.
        SrcFactory::t_integralContainer.reset();
        Player::PlayerData->Points = 0;
        // Has to follow the new hooks, because the helpers write into whichever hook is installed
        // at that moment.
        c.arrange(*lobby);
        c.act(*lobby);
        EXPECT_EQ(c.observe(*lobby), c.expected) << c.name;
    }
}

// The first three values go to the task hook; rounds gives the number of days of each round, the
// first entry being round 1.
struct WeekSignCase {
    const char* name;
    std::int32_t round;
    std::int32_t times;
    bool dealt;
    std::vector<std::size_t> rounds;
    bool expected;
};

// Seven of seven days done in round 1 still answers true, because a row for round 2 exists; the
// same in round 2 answers false, as no third row follows. Round 3 has no row at all and answers
// false.
TEST_F(RedDotsTest, TheWeekSignAnswersWhetherTheRoundHasSomethingToClaim) {
    const WeekSignCase cases[] = {
        {"days left in the round", 1, 3, false, {7, 7}, true},
        {"round dealt with", 1, 3, true, {7, 7}, false},
        {"no row for the round", 3, 0, false, {7, 7}, false},
        {"complete round with a next one", 1, 7, false, {7, 7}, true},
        {"complete last round", 2, 7, false, {7, 7}, false},
    };
    for (const WeekSignCase& c : cases) {
        AppHook<TaskHooks>::Set(std::make_shared<RecordingTaskHooks>());
        Signs(c.round, c.times, c.dealt, c.rounds);
        EXPECT_EQ(lobby->IsShowWeekSign(), c.expected) << c.name;
    }
}

TEST_F(RedDotsTest, CrossDayAsksForTheGiftsAgain) {
    // The start of the lobby may have sent this message already, so the test compares with the
    // count taken just before the day change.
    const std::size_t before = Sent(114202);
    lobby->CrossDayMess();
    EXPECT_EQ(Sent(114202), before + 1);
}

}  // namespace GameMainRedDots_test

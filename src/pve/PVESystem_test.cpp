/*
 * Feeds the PvE system hand-made server messages and checks what it stores, which events it fires
 * and which boxes it shows. Some messages go in through the PveHook slot as a handler would
 * deliver them, others straight to Pve(). Tables, the server clock, frames and recorders such as
 * events, console and sdk come from the PveTest fixture, so a test fills its tables first, sends a
 * message, then compares. Pve(), Player::PlayerData and the recorders keep their values between
 * the rows of a looped test, which is why the loops reset what they are about to check.
 */
#include "pve/PVESystem.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/core/ClientSetting.h"
#include "app/core/GameMainSystem.h"
#include "app/core/StoredPrefs.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/GameMain.h"
#include "engine/objects/SceneObject.h"
#include "foundation/EventManager.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/vitality/VitalityMessages.h"
#include "support/pve/PveTestFixture.h"
#include "engine/ui/Text.h"
#include "net/hooks/PveHook.h"
#include "pve/screens/WarMap.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/hooks/PveUiHooks.h"

namespace PVESystem_test {

using namespace pvetest;

class PVESystemTest : public PveTest {
protected:
    // Turns an event's payload into one line of text in events, so a single vector comparison
    // checks names, values, order and count together. T has to be the payload type the event is
    // fired with. Any type other than int32 and string lands in the last branch and must be a
    // pointer with PortalId and FailTimes. The callback keeps this, so it may run only while the
    // fixture lives.
    template <class T>
    void Record(UIEventDefine event, const std::string& name) {
        EventManager::Instance().RegisterEventHandle(event, Callback<T>([this, name](T value) {
            if constexpr (std::is_same_v<T, std::int32_t>) {
                events.push_back(name + " " + std::to_string(value));
            } else if constexpr (std::is_same_v<T, std::string>) {
                events.push_back(name + " " + value);
            } else {
                // A report of 4 failures for portal 1_2, recorded as "failures", reads "failures
                // 1_2=4".
                events.push_back(name + " " + value->PortalId() + "=" + std::to_string(value->FailTimes()));
            }
        }));
    }

    // The campaign map view from its template.
    static pveview::WarMap* OpenMap() {
        // The object can come back null, as can the component, so callers assert on the map before
        // using it.
        engine::SceneObject* o = UITool::CreateObject(CustomResources::GetTemplateByName(pveview::WarMap::kTemplate));
        return o != nullptr ? o->GetComponent<pveview::WarMap>() : nullptr;
    }
    // Gives -1 when the map has no balloon anchor, so a missing anchor can't pass for an anchor
    // with 0 balloons.
    static std::int32_t Balloons(pveview::WarMap& map) {
        return map.BalloonPos ? map.BalloonPos->GetTransform()->ChildCount(true) : -1;
    }

    // Two campaign-1 stages, a dungeon page (map 105) entered through portal 1_2 that holds stage 1_7.
    void DungeonTables() {
        // The 1 after 1_7 is its stage type, which a portal record later takes over. 1_6 gets no
        // row here although page 105 lists it, so page lookups are shown not to need a stage row.
        StageTable({{"1_1"}, {"1_2"}, {"1_7", 1}});
        // The dungeon page's list is one element holding two ids joined by a semicolon. A lookup
        // has to split it to find either 1_6 or 1_7.
        PageTable({{.id = 101, .campaign = 1, .dungeon = 0, .portal = "", .mapList = "[\"1_1\",\"1_2\"]"},
                   {.id = 105, .campaign = 1, .dungeon = 1, .portal = "1_2", .mapList = "[\"1_6;1_7\"]"}});
    }

    // Returns the same object that sits in the player's log, so a test can keep the pointer and
    // watch the system change it. PlayerData must exist before the call. An existing record for
    // the same stage number is not looked for.
    static std::shared_ptr<PlayerStageRecord> AddRecord(std::int32_t campaign, std::int32_t number, std::int32_t wins,
                                                        std::int32_t failures = 0) {
        auto record = std::make_shared<PlayerStageRecord>();
        record->Number = number;
        record->Wins = wins;
        record->Failures = failures;
        auto owner = Player::GetCampaignRecord(campaign);
        // The campaign's owner record is made on first use; later calls for that campaign add
        // their stages to it.
        if (!owner) {
            owner = std::make_shared<PlayerCampaignRecord>();
            owner->CampaignId = campaign;
            Player::PlayerData->CampaignLogList.push_back(owner);
        }
        owner->AddStageRecord(record);
        return record;
    }

    // Winner 0 means the player won; the tests use 1 for a loss. BattleId is fixed at 1, which
    // fits since the callers pass campaign 1 stages. The result code picks the box shown after a
    // loss.
    static ResChallengeBattleResultMessage Result(const std::string& stage, std::int32_t winner, std::int32_t result = 0) {
        ResChallengeBattleResultMessage m;
        m.BattleId(1);
        m.BarrierId(stage);
        m.Winner(winner);
        m.Result(result);
        return m;
    }
};

TEST_F(PVESystemTest, VitalityChangesAnnounceOnlyTheirReasons) {
    Record<std::int32_t>(UIEventDefine::UIBalloonVitality, "vitality");
    const struct {
        std::int32_t reason;
        // Reasons 0, -1 and 49 store the new values silently, while 1 and 5 also fire the balloon
        // event.
        bool announced;
    } rows[] = {{0, false}, {-1, false}, {49, false}, {5, true}, {1, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        events.clear();
        // The overlay's counter keeps growing over the rows, so each row compares with the value
        // before its own message.
        const int endsBefore = overlay->ends;
        ResVitalityChangeMessage m;
        // Vitality and time are derived from the reason to make each row's values differ: reason
        // 49 expects 79 and 549. A value left over from the row before would fail.
        m.Vitality(30 + row.reason);
        m.RecoverVitalityTime(500 + row.reason);
        m.ChangeNumber(7);
        m.Reason(row.reason);
        Hook<PveHook>::Get()->OnChangeStaminaResult(std::make_shared<ResVitalityChangeMessage>(m));
        EXPECT_EQ(Data().Vitality, 30 + row.reason);
        EXPECT_EQ(Pve().LastVitalityTime, 500 + row.reason);
        EXPECT_EQ(overlay->ends, endsBefore + 1);
        // The event carries ChangeNumber, here 7, and not the new vitality total.
        EXPECT_EQ(events, row.announced ? std::vector<std::string>{"vitality 7"} : std::vector<std::string>{});
    }
}

TEST_F(PVESystemTest, BalloonsSpawnOnTheMapOnlyWhenItIsUp) {
    ResVitalityMessage m;
    m.Vitality(12);
    m.RecoverVitalityTime(100);
    m.VitalityBalloon(2);
    m.RecoverVitalityBalloonTime(900);
    // No map is open yet, so the message's values and balloon count are stored and nothing is
    // spawned.
    Pve().InitStamina(m);
    EXPECT_EQ(Data().Vitality, 12);
    EXPECT_EQ(Pve().LastVitalityTime, 100);
    EXPECT_EQ(Pve().RecoverBalloonTime, 900);
    EXPECT_EQ(AppHook<PveHooks>::Current().BalloonNum(), 2);
    EXPECT_EQ(overlay->ends, 1);

    pveview::WarMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // Opening the map spawns nothing for the count stored earlier; a balloon appears when the next
    // message arrives.
    EXPECT_EQ(Balloons(*map), 0);
    Pve().InitStamina(m);
    // The message speaks of 2 balloons, yet one is spawned per message.
    EXPECT_EQ(Balloons(*map), 1);
    ResVitalityBalloonMessage balloon;
    balloon.Balloon(3);
    balloon.RecoverVitalityBalloonTime(1200);
    Pve().OnReqBalloon(balloon);
    balloon.Balloon(0);
    Pve().OnReqBalloon(balloon);
    // One balloon at a time: the second spawn waits until the first is gone.
    EXPECT_EQ(Balloons(*map), 1);
    EXPECT_EQ(Pve().RecoverBalloonTime, 1200);
    // The balloon count is the map's to lower; the balloon message leaves it.
    EXPECT_EQ(Pve().BalloonNum, 2);
    // The hook's setter writes through to the system's own count, which is how the count gets
    // lowered from outside.
    AppHook<PveHooks>::Current().BalloonNum(1);
    EXPECT_EQ(Pve().BalloonNum, 1);
}

TEST_F(PVESystemTest, CountdownsFollowTheServerClockAndRunDownBetweenItsSteps) {
    ServerTime(10000);
    // A point takes 2700 s, so this one was due at 7000 + 2700 = 9700. With the clock at 10000 the
    // remainder is negative and is clamped to zero.
    Pve().LastVitalityTime = 10000 - 3000;  // the point was due 300 s ago
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().StaminaRecoverTime(), "00:00:00");
    EXPECT_EQ(Pve().showVitalityTime, 0.0f);

    // With the last point gained right now, the full 2700 s remain, shown as 00:45:00.
    Pve().LastVitalityTime = 10000;
    // 3661 s is one hour, one minute and one second, so each field of the text has to be right.
    Pve().RecoverBalloonTime = 10000 + 3661;
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().StaminaRecoverTime(), "00:45:00");
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().BalloonRefreshCountdown(), "01:01:01");
    // The server clock stands still; 45 frames of 1/30 s run the shown values down by 1.5 s.
    for (int i = 0; i < 45; ++i) {
        // The frame has to advance before Update, which takes the frame's time off the shown
        // values.
        Frames(1);
        Pve().Update();
    }
    // 2700 - 1.5 = 2698.5; the tolerance covers the rounding of 45 float subtractions. The text
    // drops the fraction: 2698 s is 00:44:58, and the balloon's 3659.5 s becomes 01:00:59.
    EXPECT_NEAR(Pve().showVitalityTime, 2698.5f, 0.01f);
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().StaminaRecoverTime(), "00:44:58");
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().BalloonRefreshCountdown(), "01:00:59");
    // A new server time replaces the shown value.
    ServerTime(10100);
    // Computed afresh from the clock: 10000 + 2700 - 10100 = 2600 s, or 00:43:20. The 1.5 s run
    // down locally no longer count.
    EXPECT_EQ(HookSlot<PveUiHooks>::Current().StaminaRecoverTime(), "00:43:20");
}

TEST_F(PVESystemTest, RecoveryIsAnnouncedEveryFrameWhileTheCountdownIsBelowZero) {
    Listen(UIEventDefine::UIRecoveryVitality, "recover");
    // Less than one frame of 1/30 s, so the first Update already ends below zero.
    Pve().showVitalityTime = 0.01f;
    Frames(1);
    Pve().Update();  // crosses zero in this frame
    // The value stays below zero, so this Update announces again; the event is not limited to the
    // crossing.
    Pve().Update();
    Pve().Update();
    EXPECT_EQ(events.size(), 3u);
    // Raising the countdown above zero is what stops the announcements, so the count stays at 3.
    Pve().showVitalityTime = 2700;
    Pve().Update();
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(PVESystemTest, ThePriceTableReadsBothListSpellings) {
    // Both spellings hold the same two steps, one with semicolons and one with commas, and must
    // give equal items.
    for (const char* cell : {"[[13;10;1];[13;20;1]]", "[[13,10,1],[13,20,1]]"}) {
        SCOPED_TRACE(cell);
        GlobalRows({{PVESystem::kPriceRow, cell}}, {{PVESystem::kBuyLimitRow, 4}});
        Pve().PveTimes();
        auto& items = Pve().DicChallengeItem();
        ASSERT_EQ(items.Count(), 2);
        ASSERT_TRUE(items.ContainsKey(0));
        ASSERT_TRUE(items.ContainsKey(1));
        // The key is the step's position in the list, from 0. Each step reads as type, num,
        // lifeValue, so [13,20,1] at key 1 has num 20.
        EXPECT_EQ(items.Item(0).num, 10);
        EXPECT_EQ(items.Item(1).num, 20);
        EXPECT_EQ(items.Item(1).type, 13);
        EXPECT_EQ(items.Item(1).lifeValue, 1);
        EXPECT_EQ(Pve().ResBuyChallengeMaxTimes(), 4);
    }
    // In turn: a step with two numbers in place of three, a flat list without steps, a missing
    // closing bracket, and an object instead of a list.
    for (const char* bad : {"[[13,10]]", "[13,10,1]", "[[1,2,3]", "{\"a\":1}"}) {
        SCOPED_TRACE(bad);
        console->Clear();
        GlobalRows({{PVESystem::kPriceRow, bad}});
        Pve().PveTimes();
        // The cells read before left two items, so a count of 0 shows that a bad cell clears the
        // old prices instead of keeping them. It also logs exactly one warning.
        EXPECT_EQ(Pve().DicChallengeItem().Count(), 0);
        EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
    }
    // With no global table at all, PveTimes still has to run, leaving no items and a buy limit of
    // 0.
    SrcFactory::t_globalContainer.reset();
    Pve().PveTimes();
    EXPECT_EQ(Pve().DicChallengeItem().Count(), 0);
    EXPECT_EQ(Pve().ResBuyChallengeMaxTimes(), 0);
}

// The shipped sample's price row, written as tablegen writes a JSON cell, gives one step per element.
TEST_F(PVESystemTest, TheSamplePriceRowReadsAsItsSteps) {
    std::ifstream in(std::string(CARDCLIENT_TABLE_SAMPLES_DIR) + "/t_global.json");
    nlohmann::json steps;
    std::int32_t limit = -1;
    // A missing or malformed sample file makes parse throw, which fails the test here.
    const nlohmann::json sample = nlohmann::json::parse(in);
    for (const auto& row : sample.at("rows")) {
        if (row.at("id") == PVESystem::kPriceRow) steps = row.at("stringValue");
        if (row.at("id") == PVESystem::kBuyLimitRow) limit = row.at("intValue").get<std::int32_t>();
    }
    // If no row matched the price id, steps is still a JSON null and the test stops here.
    ASSERT_TRUE(steps.is_array());
    ASSERT_FALSE(steps.empty());
    // dump writes the array back as compact text with commas, the form of a JSON table cell.
    GlobalRows({{PVESystem::kPriceRow, steps.dump()}}, {{PVESystem::kBuyLimitRow, limit}});
    // Cleared after the rows are set, so the count below holds just what PveTimes logs.
    console->Clear();
    Pve().PveTimes();
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 0);
    auto& items = Pve().DicChallengeItem();
    ASSERT_EQ(items.Count(), static_cast<std::int32_t>(steps.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const auto key = static_cast<std::int32_t>(i);
        ASSERT_TRUE(items.ContainsKey(key));
        EXPECT_EQ(items.Item(key).type, steps[i].at(0).get<std::int32_t>());
        EXPECT_EQ(items.Item(key).num, steps[i].at(1).get<std::int32_t>());
        EXPECT_EQ(items.Item(key).lifeValue, steps[i].at(2).get<std::int32_t>());
    }
    EXPECT_EQ(Pve().ResBuyChallengeMaxTimes(), limit);
}

TEST_F(PVESystemTest, DungeonTryPurchaseAnswers) {
    Record<std::string>(UIEventDefine::BuyChallengeTimesResult, "bought");
    const struct {
        std::int32_t result;
        const char* text;  // "" for no box
        std::int32_t countAfter;
        std::int32_t failuresAfter;
    } rows[] = {
        {0, "brul_副本购买成功", 3, 0},
        {-2, "brul_副本购买成功", 3, 0},
        {1, "brul_副本关卡购买失败_没有该配置", 2, 4},
        {2, "brul_副本关卡购买失败_前后端购买次数不一致", 2, 4},
        {3, "brul_副本关卡购买失败_超过每天购买上限", 2, 4},
        {4, "brul_副本关卡购买失败_消耗不足", 2, 4},
        {5, "", 2, 4},
        {7, "", 2, 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        events.clear();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        // The portal starts with 4 failures and the bought count at 2, so a success (0 and 3)
        // differs from an untouched state in both values.
        const auto portal = AddRecord(1, 2, 0, 4);
        Pve().challengeTimesBuyTimes = 2;
        ResBuyChallengeTimesResultMessage m;
        m.Result(row.result);
        m.TranspointId("1_2");
        Hook<PveHook>::Get()->ResBuyChallengeTimesResult(std::make_shared<ResBuyChallengeTimesResultMessage>(m));
        ExpectOkBoxThenClose("brul_提示", row.text);
        EXPECT_EQ(Pve().ChallengeTimesBuyTimes(), row.countAfter);
        EXPECT_EQ(portal->Failures, row.failuresAfter);
        // A count of 3 marks the success rows, the ones that must fire the event with the portal's
        // id.
        EXPECT_EQ(events, row.countAfter == 3 ? std::vector<std::string>{"bought 1_2"} : std::vector<std::string>{});
    }
}

TEST_F(PVESystemTest, FailureReportsStoreTheCountAndEachPortalsFailures) {
    Record<std::shared_ptr<DungeonFailInfo>>(UIEventDefine::UIPVEFailTime_Refresh, "failures");
    const auto first = AddRecord(1, 2, 1);
    // The portals lie in different campaigns, so both halves of an id such as 2_5 must be used to
    // find the record.
    const auto second = AddRecord(2, 5, 1);
    ResDungeonFailTimesMessage empty;
    empty.ChallengeTimesBuyTimes(3);
    Pve().RefreshFailTimes(empty);
    EXPECT_EQ(Pve().ChallengeTimesBuyTimes(), 3);  // kept although no portal is listed
    EXPECT_TRUE(events.empty());

    auto entry = [](const char* portal, std::int32_t fails) {
        auto e = std::make_shared<DungeonFailInfo>();
        e->PortalId(portal);
        e->FailTimes(fails);
        return e;
    };
    ResDungeonFailTimesMessage two;
    two.ChallengeTimesBuyTimes(1);
    // Two entries name existing records; the third has an id that can't be split into campaign and
    // stage.
    two.DungeonFailTimes({entry("1_2", 4), entry("2_5", 6), entry("bad", 9)});
    Pve().RefreshFailTimes(two);
    EXPECT_EQ(first->Failures, 4);
    EXPECT_EQ(second->Failures, 6);
    EXPECT_EQ(Pve().ChallengeTimesBuyTimes(), 1);
    // An id that is not campaign_stage changes no record but is still announced.
    EXPECT_EQ(events, (std::vector<std::string>{"failures 1_2=4", "failures 2_5=6", "failures bad=9"}));
}

TEST_F(PVESystemTest, TheCampaignPurchaseAnswerIsHandedToItsForm) {
    std::vector<std::int32_t> answered;
    // The callback takes the message as a pointer to const, so the listening form can read the
    // answer but not change it.
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIPVEBuyOK_Refresh,
        Callback<std::shared_ptr<const ResBuyBattleMessage>>(
            [&answered](std::shared_ptr<const ResBuyBattleMessage> m) { answered.push_back(m->BattleId()); }));
    auto m = std::make_shared<ResBuyBattleMessage>();
    m->BattleId(4);
    Hook<PveHook>::Get()->PayBattleCallBack(m);
    EXPECT_EQ(answered, std::vector<std::int32_t>{4});
}

TEST_F(PVESystemTest, NumberListsFromText) {
    // The numbers keep their order in the text and are not sorted.
    EXPECT_EQ(PVESystem::StringToList("[3,1,2]"), (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_TRUE(PVESystem::StringToList("").empty());
    // A broken list gives nothing at all, not the 3 that could be read before the break.
    EXPECT_TRUE(PVESystem::StringToList("[3,").empty());
    Pve().LastVitalityTime = 100;
    Pve().UpdateAddStaminaTime();
    // The stored time moves forward by 1800 s, from 100 to 1900.
    EXPECT_EQ(Pve().LastVitalityTime, 1900);
}

TEST_F(PVESystemTest, ThePortalOfAStageIsTheDungeonPageListingIt) {
    DungeonTables();
    EXPECT_EQ(PVESystem::GetCampaignmapRelationID(1, "1_7"), "1_2");
    EXPECT_EQ(PVESystem::GetCampaignmapID(1, "1_7"), 105);
    EXPECT_EQ(PVESystem::GetCampaignmapID(1, "1_6"), 105);
    // Three ways to miss: 1_1 is listed, but on a page that is no dungeon; 1_7 is asked for under
    // the wrong campaign; 1_8 is on no page.
    for (const auto& [campaign, stage] : std::vector<std::pair<std::int32_t, std::string>>{
             {1, "1_1"}, {2, "1_7"}, {1, "1_8"}}) {
        EXPECT_EQ(PVESystem::GetCampaignmapRelationID(campaign, stage), "") << stage;
        EXPECT_EQ(PVESystem::GetCampaignmapID(campaign, stage), 0) << stage;
    }
}

TEST_F(PVESystemTest, StageBattleResults) {
    DungeonTables();
    // Stage 1_3 joins the table with a first-win gold list that holds no pair, to show a win that
    // pays nothing.
    StageTable({{"1_1"}, {"1_2"}, {"1_7", 1}, {.id = "1_3", .gold1 = "[]", .cards1 = ""}});
    ClientSetting::Account = "acc-77";
    Record<std::int32_t>(UIEventDefine::UIPVEReward, "reward");
    Record<std::int32_t>(UIEventDefine::UIPVEDungeonLife_Refresh, "dungeon life");
    struct Case {
        const char* name;
        std::int32_t winsBefore;  // -1: no record yet
        std::string stage;
        std::int32_t winner;
        std::int32_t gold;
        std::int32_t type;
        std::vector<std::int32_t> cards;  // checked when the reward event is expected
        bool rewarded;
        bool completed;
    };
    // The reward depends on which win this is: the first pays 100 gold and the cards, the second
    // 40 gold without cards, the third nothing. A first win on 1_3 still fires the event, with 0
    // gold and type 0.
    const std::vector<Case> cases = {
        {"first win", -1, "1_1", 0, 100, 1, {501, 502}, true, true},
        {"second win", 1, "1_1", 0, 40, 2, {}, true, true},
        {"third win", 2, "1_1", 0, 0, 0, {}, false, false},
        {"first win without a gold pair", -1, "1_3", 0, 0, 0, {}, true, true},
        {"loss", 0, "1_1", 1, 0, 0, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        events.clear();
        sdk->marks.clear();
        // The ids here all start with "1_", so the text from position 2 is the stage number: "1_3"
        // gives 3.
        const std::int32_t number = std::stoi(c.stage.substr(2));
        if (c.winsBefore >= 0) AddRecord(1, number, c.winsBefore)->Challenges = c.winsBefore;
        // The system keeps the last battle's rewards, so they are cleared to keep one case's gold
        // from passing for the next one's.
        Pve().GoldReward = 0;
        Pve().CampaignRewardType = 0;
        Pve().CardRewards.reset();
        ResChallengeBattleResultMessage m = Result(c.stage, c.winner);
        auto dust = std::make_shared<Reward>();
        dust->RewardId(502);
        dust->RewardNumber(30);
        dust->ChangeNumber(1);
        // The second reward is left at its defaults and must not show up in the converted lists,
        // which expect card 502 alone.
        m.Rewards({dust, std::make_shared<Reward>()});
        Hook<PveHook>::Get()->OnChallengeBattleResult(std::make_shared<ResChallengeBattleResultMessage>(m));

        const auto record = Player::GetStageRecord(1, number);
        // The first-win cases start without a record, so the handler has to have made it.
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Challenges, (c.winsBefore >= 0 ? c.winsBefore : 0) + 1);
        EXPECT_EQ(record->Wins, (c.winsBefore >= 0 ? c.winsBefore : 0) + (c.winner == 0 ? 1 : 0));
        EXPECT_EQ(Pve().BattleResult, c.winner == 0);
        EXPECT_EQ(Pve().isCompleted, c.completed);
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PVE);
        EXPECT_EQ(Player::curMapID, 1);
        EXPECT_EQ(Player::curBattleID, number);
        // The last stage is saved under the account's key after losses as well as wins.
        EXPECT_EQ(StoredPrefs::LastMapID("acc-77").Get(), c.stage);
        if (c.rewarded) {
            EXPECT_EQ(events, std::vector<std::string>{"reward " + std::to_string(c.gold)});
            EXPECT_EQ(Pve().CampaignRewardType, c.type);
            ASSERT_NE(Pve().CardRewards, nullptr);
            EXPECT_EQ(*Pve().CardRewards, c.cards);
            // Also expected on the second win, whose card list is empty: the converted cards come
            // from the message and not from the table.
            EXPECT_EQ(Pve().DustConvertedCards, std::vector<std::int32_t>{502});
            EXPECT_EQ(Pve().DustConvertedAmounts, std::vector<std::int32_t>{30});
            // The lobby's battle return reads the same rewards.
            EXPECT_EQ(AppHook<PveHooks>::Current().GoldReward(), c.gold);
            EXPECT_EQ(AppHook<PveHooks>::Current().CardRewards(), Pve().CardRewards);
        } else {
            // Dungeon life is recorded too, so this also shows that losing an ordinary stage fires
            // no dungeon event.
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(Pve().CardRewards, nullptr);
        }
        EXPECT_EQ(Pve().GoldReward, c.gold);
        // A box left open would still be there for the next case, so it is closed and given a
        // frame.
        if (auto box = LastBox()) box.PressOk();
        Frames(1);
    }
}

TEST_F(PVESystemTest, StatisticsMarksFollowTheTotalCampaignWins) {
    StageTable({{"1_1"}, {"1_2"}, {"1_3"}, {"1_4"}});
    const struct {
        std::int32_t winsBefore;  // over other stages, each up to 3
        // The battle itself adds one win, so 2 wins before it make a total of 3 and send mark 6,
        // while 5 before make 6 and send nothing.
        std::vector<std::int32_t> marks;
    } rows[] = {{2, {6}}, {3, {0}}, {4, {7}}, {6, {8}}, {5, {}}, {0, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.winsBefore);
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
        sdk->marks.clear();
        // Spreads the wins over stages from 1_2 on, 3 at most on each: 4 becomes 3 on 1_2 and 1 on
        // 1_3. Stage 1_1 is left out, so the battle is its first win.
        for (std::int32_t left = row.winsBefore, n = 2; left > 0; left -= 3, ++n) AddRecord(1, n, std::min(left, 3));
        Pve().OnChallengeBattleResult(Result("1_1", 0));
        EXPECT_EQ(sdk->marks, row.marks);
    }
}

TEST_F(PVESystemTest, ALossInADungeonCountsAFailureOnItsPortal) {
    DungeonTables();
    Record<std::int32_t>(UIEventDefine::UIPVEDungeonLife_Refresh, "dungeon life");
    Pve().OnChallengeBattleResult(Result("1_7", 1));
    // Page 105 holds 1_7 and is entered through 1_2, so the loss creates a record for 1_2 although
    // that stage was not fought.
    const auto portal = Player::GetStageRecord(1, 2);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->Challenges, 1);
    EXPECT_EQ(portal->Failures, 1);
    EXPECT_EQ(portal->StageType, 1);  // the fought stage's type
    // The event carries the dungeon page's id, not a number of lives.
    EXPECT_EQ(events, std::vector<std::string>{"dungeon life 105"});
    Pve().OnChallengeBattleResult(Result("1_7", 1));
    EXPECT_EQ(portal->Failures, 2);
    // Further losses raise the portal's failures but not its challenges; those are counted on the
    // fought stage, 1_7.
    EXPECT_EQ(portal->Challenges, 1);
    EXPECT_EQ(Player::GetStageRecord(1, 7)->Challenges, 2);
}

TEST_F(PVESystemTest, LossResultCodesShowTheirBoxes) {
    StageTable({{"1_1"}});
    const struct {
        std::int32_t result;
        const char* title;  // "" for no box
        const char* text;
    } rows[] = {
        {1, "brul_提示", "brul_请求挑战关卡失败战役没有开启"},
        {2, "brul_提示", "brul_请求挑战关卡失败没有这个关卡"},
        {3, "brul_提示", "brul_请求挑战关卡失败体力不够"},
        {7, "brul_提示", "brul_请求挑战关卡失败体力不够"},
        {8, "提示", "brul_请求挑战关卡失败体力不够"},
        {9, "提示", "brul_副本生命值不足"},
        {10, "提示", "brul_请求挑战关卡失败体力不够"},
        {0, "", ""},
        {11, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.result);
        Pve().OnChallengeBattleResult(Result("1_1", 1, row.result));
        // Closing the box here lets the next row tell its own box from an old one.
        ExpectOkBoxThenClose(row.title, row.text);
    }
}

TEST_F(PVESystemTest, GuidedLossesRegisterTheTutorialCallbacks) {
    StageTable({{"1_1"}});
    GameMain* lobby = Open();
    Frames(6);
    Tutorial().Guiding(true);
    const struct {
        std::int32_t guide;
        bool anchors;
        bool registered;
        std::vector<std::string> steps;
        bool exitFlag;
        bool warMapGuide;
    } rows[] = {
        {27, true, true, {"18 0"}, false, false},  {28, false, true, {}, true, false},
        {29, true, true, {"18 0"}, false, false},  {30, false, false, {}, false, false},
        {40, false, true, {}, false, true},        {26, false, false, {}, false, false},
    };
    pveview::WarMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.guide);
        // The callback, the tutorial's fields and the static isExitBattle outlive a row, so all
        // are reset before the next battle.
        lobby->battleOverCallback = nullptr;
        Tutorial().steps.clear();
        Tutorial().isWarMapGuide(false);
        pveview::WarMap::isExitBattle = false;
        map->isInitGuidePos = row.anchors;
        CallLog::Clear();
        Data().GuideId = row.guide;
        Pve().OnChallengeBattleResult(Result("1_1", 1));
        EXPECT_EQ(static_cast<bool>(lobby->battleOverCallback), row.registered);
        // Checked before the callback runs, so the flag must have been set by the battle result
        // itself.
        EXPECT_EQ(Tutorial().isWarMapGuide(), row.warMapGuide);
        // Run by hand in place of the lobby's end of battle; the steps and the exit flag are
        // checked after it.
        if (lobby->battleOverCallback) lobby->battleOverCallback.Invoke();
        EXPECT_EQ(Tutorial().steps, row.steps);
        EXPECT_EQ(pveview::WarMap::isExitBattle, row.exitFlag);
        EXPECT_EQ(Has("UIGuideManagerForm.OpenWarMapGuide"), row.warMapGuide);
    }
    // Without a guiding tutorial nothing is registered.
    Tutorial().Guiding(false);
    lobby->battleOverCallback = nullptr;
    // Guide 27 did register a callback in the first row, so its absence now is due to Guiding
    // being false.
    Data().GuideId = 27;
    Pve().OnChallengeBattleResult(Result("1_1", 1));
    EXPECT_FALSE(lobby->battleOverCallback);
}

TEST_F(PVESystemTest, AStageUnknownToTheTableChangesOnlyTheReturnPageAndCurrentNumbers) {
    StageTable({{"1_1"}});
    ClientSetting::Account = "acc-77";
    // Saved beforehand so that an unwanted write of 1_9 would show.
    StoredPrefs::LastMapID("acc-77").Set("1_1");
    Player::curBattleID = 0;
    Pve().OnChallengeBattleResult(Result("1_9", 0));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PVE);
    EXPECT_EQ(Player::curMapID, 1);
    EXPECT_EQ(Player::curBattleID, 9);
    EXPECT_TRUE(Data().CampaignLogList.empty());
    EXPECT_EQ(StoredPrefs::LastMapID("acc-77").Get(), "1_1");
    // The message reports a win, yet with no table row it is not taken as one.
    EXPECT_FALSE(Pve().BattleResult);
    EXPECT_EQ(Pve().CardRewards, nullptr);
}

TEST_F(PVESystemTest, TheLobbysCampaignReturnGrantsTheWonRewards) {
    StageTable({{"1_1"}});
    GameMain* lobby = Open();
    Frames(6);
    pveview::WarMap* map = OpenMap();
    ASSERT_NE(map, nullptr);
    // The result must come before ExitBattle, since the lobby's return shows the rewards the
    // system stored from it.
    Pve().OnChallengeBattleResult(Result("1_1", 0));
    lobby->ExitBattle();
    EXPECT_TRUE(map->goBattleBonus && map->goBattleBonus->ActiveSelf());
    // 100 is the first-win gold of stage 1_1, passed on by way of the lobby to the map's bonus
    // text.
    EXPECT_EQ(map->textFinalBonus->text, Player::DustBonusText(100, true));
}

}  // namespace PVESystem_test

/*
 * Hands server replies to the battle screen's deployment handler in a whole test world and checks
 * what they leave behind: plans, mana, board previews, log lines, the wait and reconnect requests.
 * The fixture deals a hand, plans three cards through the screen and sets it waiting; a test then
 * builds a reply from plain records. Accepted replies run from a table with a new world per row,
 * while two failing replies go to one screen, because a single log upload can only be seen across
 * repeated errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/board/BattleCell.h"
#include "battlesession/BattleScreenSession.h"
#include "net/LinkSystems.h"
#include "protocol/fight/FightMessages.h"
#include "protocol/fight/FightRecords.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/battle_view/BattleViewTestWorld.h"

namespace BattleUI_Sys_Ack_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

// Keeps the tip keys and starts nothing, so a test can count the requests while the screen stays
// as the reply left it.
class TipReconnect : public LinkReconnect {
public:
    void StartReconnect(const std::string& tipKey) override { tips.push_back(tipKey); }
    std::vector<std::string> tips;
};

// Fighter 1 is a unit and 0 a support card. An empty {} gives guid 0, which the table below reads
// as no preview to check.
struct Record {
    std::int32_t guid, x, y, fighter;
};

// Two planned units (1 on [1, 1], 2 on [2, 1]) and a planned support card (3 on [0, 0]); unit 4 and
// support 5 wait in the hand. Every card costs 1 of the 10 mana. The turn was ended: the screen waits.
class AckTest : public ::testing::Test {
protected:
    void SetUp() override {
        LinkSystems::SetReconnectSystem(reconnect);
        Arrange();
    }
    // Kept apart from SetUp because the table test runs it again on each new world. The hand must
    // be dealt before Plan looks a card up in it. Three plans at 1 mana each leave 10 - 3 = 7.
    void Arrange() {
        Local().SetRemainingMana(10);
        for (std::int32_t guid : {1, 2, 4}) world->Deal(0, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, 1), guid);
        for (std::int32_t guid : {3, 5}) world->Deal(0, BoardBuilder::SupportCard(2000 + guid, "", "", false, 1), guid);
        Plan(1, 1, 1);
        Plan(2, 2, 1);
        Plan(3, 0, 0);
        Screen().sendLog = [this](const ReqSaveFightLogMessage& piece) { pieces.push_back(piece.LogSize()); };
        Screen().isDeploye = true;
        // Starts above 0 so that the return to 0 after an accepted reply can be seen.
        Screen().deployeTime = 1;
        Screen().ShowWaitMask(true);
    }
    void TearDown() override { LinkSystems::SetReconnectSystem(nullptr); }

    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world->screen; }
    // Plans through the screen's own request instead of writing to the plan list, so the mana is
    // paid along the way.
    void Plan(std::int32_t guid, std::int32_t x, std::int32_t y) {
        Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(Screen().HandView(guid, 0)), x, y);
    }
    static ResDeployedMessage Reply(std::int32_t error, const std::vector<Record>& records) {
        ResDeployedMessage reply;
        reply.Error(error);
        for (const Record& r : records) {
            auto d = std::make_shared<Deploy>();
            d->Guid(r.guid);
            // Repeats the numbering of Arrange, so a record names the card that was dealt: unit 4
            // is 1004, support card 5 is 2005.
            d->CardId((r.fighter == 1 ? 1000 : 2000) + r.guid);
            d->Round(1);
            d->X(r.x);
            d->Y(r.y);
            d->Fighter(r.fighter);
            reply.Deploys().push_back(d);
        }
        return reply;
    }
    // Where each planned guid stands, as "guid@x,y".
    std::vector<std::string> Plans() const {
        // Keeps the list's order, so a comparison also checks that a plan added by the reply comes
        // last.
        std::vector<std::string> out;
        for (const CardUsePlan& p : Local().RoundDeployPlan) {
            out.push_back(std::to_string(p.CardGuid) + "@" + std::to_string(p.PosX) + "," + std::to_string(p.PosY));
        }
        return out;
    }
    bool Waiting() { return Screen().isDeploye && Screen().WaitMask->ActiveSelf(); }
    std::size_t LinesWith(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : Session().State->battleLog.strLog) n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

    std::shared_ptr<TipReconnect> reconnect = std::make_shared<TipReconnect>();
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<std::int64_t> pieces;
};

TEST_F(AckTest, AnAcceptedReplyCorrectsThePlansFromTheServersRecordsAndEndsTheWait) {
    struct Case {
        const char* name;
        std::vector<Record> records;
        std::vector<std::string> plans;
        std::int32_t mana;
        const char* line;  // a log line the correction writes, or none
        int errors;
        Record preview;  // a cell's unit preview after the reply (guid 0: not checked)
    };
    // The second row adds a plan and pays for it, 7 - 1 = 6. The third puts guid 1 on [2, 1],
    // where guid 2 is planned: plan 1 moves, plan 2 stays, and both name that cell at unchanged
    // mana. The last row fails on x 7, x -1, y 3 and fighter 2, with one logged error per dropped
    // record.
    const Case cases[] = {
        {"all records match", {{1, 1, 1, 1}, {2, 2, 1, 1}, {3, 0, 0, 0}}, {"1@1,1", "2@2,1", "3@0,0"}, 7, nullptr, 0, {}},
        {"a use the screen lacks is planned", {{4, 4, 2, 1}}, {"1@1,1", "2@2,1", "3@0,0", "4@4,2"}, 6, nullptr, 0,
         {4, 4, 2, 1}},
        {"another unit on a planned cell moves that plan", {{1, 2, 1, 1}}, {"1@2,1", "2@2,1", "3@0,0"}, 7,
         "【1】部署反馈前后端部署差异", 0, {1, 2, 1, 1}},
        {"another support card on a planned cell", {{5, 0, 0, 0}}, {"1@1,1", "2@2,1", "3@0,0"}, 7,
         "【0】部署反馈前后端部署差异", 0, {}},
        {"a burn column is ignored", {{4, 100, 0, 0}}, {"1@1,1", "2@2,1", "3@0,0"}, 7, nullptr, 0, {}},
        {"records off the board are dropped", {{4, 7, 0, 1}, {4, -1, 0, 1}, {4, 1, 3, 1}, {4, 3, 1, 2}},
         {"1@1,1", "2@2,1", "3@0,0"}, 7, nullptr, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old world goes first: a plain assignment would build the new one while the old still
        // lives, and the old one's teardown would run last.
        world.reset();
        world = std::make_unique<World>();
        reconnect->tips.clear();
        Arrange();
        ASSERT_EQ(Local().RemainingMana(), 7);
        engine::test::ConsoleCapture capture;
        Screen().OnResDeploye(Reply(0, c.records));
        EXPECT_EQ(Plans(), c.plans);
        EXPECT_EQ(Local().RemainingMana(), c.mana);
        EXPECT_FALSE(Waiting());
        EXPECT_FALSE(Screen().isBattleReconnect);
        EXPECT_EQ(Screen().deployeTime, 0);
        EXPECT_EQ(LinesWith("接收到部署消息返回"), 1u);
        if (c.line != nullptr) {
            EXPECT_EQ(LinesWith(c.line), 1u);
        }
        EXPECT_EQ(capture.Count(engine::LogKind::Error), c.errors);
        // Every preview shown stands where its card is planned.
        for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
            for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                BattleCell& cell = world->Cell(x, y);
                for (const auto* shown : {&cell.DeployedUnitHandCard, &cell.OtherCard}) {
                    if (!*shown) continue;
                    const std::string at = std::to_string((*shown)->CARDGUID) + "@" + std::to_string(x) + "," +
                                           std::to_string(y);
                    EXPECT_NE(std::find(c.plans.begin(), c.plans.end(), at), c.plans.end()) << at;
                }
            }
        }
        // The loop above accepts either plan on a shared cell, so this names the card that must be
        // seen: on [2, 1] it is guid 1, not 2.
        if (c.preview.guid != 0) {
            const engine::Ref<BattleUI_HandCard>& unit = world->Cell(c.preview.x, c.preview.y).DeployedUnitHandCard;
            ASSERT_TRUE(unit);
            EXPECT_EQ(unit->CARDGUID, c.preview.guid);
            EXPECT_EQ(unit->Deployed(), &world->Cell(c.preview.x, c.preview.y));
        }
        EXPECT_TRUE(pieces.empty());
        EXPECT_TRUE(reconnect->tips.empty());
    }
}

TEST_F(AckTest, EveryErrorReconnectsKeepsTheWaitAndCorrectsNothingWhileTheLogGoesUpOnce) {
    Session().State->Logdebug("第一行");
    Session().State->Logdebug("第二行");
    // In an accepted reply this record moves plan 1 to [2, 1]; with an error the plan must stay on
    // [1, 1].
    Screen().OnResDeploye(Reply(3, {{1, 2, 1, 1}}));
    EXPECT_EQ(LinesWith("部署出现错误"), 1u);
    EXPECT_FALSE(pieces.empty());
    EXPECT_TRUE(Screen().IsAutoErrorLog);
    EXPECT_EQ(reconnect->tips, (std::vector<std::string>{BattleScreenSession::kDeployErrorTip}));
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Plans(), (std::vector<std::string>{"1@1,1", "2@2,1", "3@0,0"}));

    const std::size_t uploaded = pieces.size();
    Screen().OnResDeploye(Reply(5, {{1, 2, 1, 1}}));
    EXPECT_EQ(pieces.size(), uploaded);
    EXPECT_EQ(reconnect->tips.size(), 2u);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Plans(), (std::vector<std::string>{"1@1,1", "2@2,1", "3@0,0"}));
    EXPECT_EQ(LinesWith("部署反馈前后端部署差异"), 0u);
}

}  // namespace BattleUI_Sys_Ack_test

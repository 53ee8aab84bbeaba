#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/board/BattleCell.h"
#include "engine/math/Rng.h"
#include "engine/runtime/Runtime.h"
#include "support/BoardBuilder.h"
#include "support/battle_view/BattleViewTestWorld.h"

namespace BattleUI_Sys_Plans_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

class PlansTest : public ::testing::Test {
protected:
    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world.screen; }
    std::int32_t Round() const { return World::Session().State->RoundNumber; }

    BattleUI_HandCard* Unit(std::int32_t guid, std::int32_t cost) {
        return world.Deal(0, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, cost), guid);
    }
    BattleUI_HandCard* Support(std::int32_t guid, std::int32_t cost) {
        return world.Deal(0, BoardBuilder::SupportCard(2000 + guid, "", "", false, cost), guid);
    }
    void Tap(BattleUI_HandCard* view, std::int32_t x, std::int32_t y) {
        Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(view), x, y);
    }
    std::vector<std::int32_t> TakeCodes() {
        std::vector<std::int32_t> codes = Session().msgType;
        Session().msgType.clear();
        return codes;
    }
    // The battle log lines written since the mark.
    std::vector<std::string> LinesSince(std::size_t mark) const {
        std::vector<std::string> out;
        const auto& lines = Session().State->battleLog.strLog;
        for (std::size_t i = mark; i < lines.size(); ++i) out.push_back(lines[i]);
        return out;
    }
    std::size_t LogMark() const { return Session().State->battleLog.strLog.size(); }

    World world;
};

TEST_F(PlansTest, EachGestureAppendsItsRecordsPaysAndShowsThePlan) {
    struct Step {
        std::int32_t guid;
        std::int32_t x;
        std::int32_t y;
    };
    struct Case {
        const char* name;
        std::vector<Step> before;  // plans made first, not checked
        Step gesture;
        // Records appended by the gesture; ids are 1000+guid for units, 2000+guid for support cards.
        std::vector<DeployEntry> records;
        std::int32_t mana;  // left after the gesture
        std::vector<std::int32_t> codes;
        std::vector<std::string> prefixes;
        std::vector<std::pair<std::int32_t, Vect>> plannedAt;  // guid and cell; others are not planned
    };
    // Hand: units 1 (cost 2) and 2 (cost 1), support 3 (cost 1); mana 10.
    const std::int32_t r = 1;
    const Case cases[] = {
        {"own cell", {{1, 1, 2}}, {1, 1, 2}, {}, 8, {}, {}, {{1, {1, 2}}}},
        {"move",
         {{1, 1, 2}},
         {1, 2, 0},
         {{1001, 1, r, 101, 2, 1}, {1001, 1, r, 2, 0, 1}},
         8,
         {8, 4},
         {"确认取消部署. 1409", "本地部署后确认使用卡牌", "申请部署卡牌. 1420"},
         {{1, {2, 0}}}},
        {"replace",
         {{1, 1, 2}},
         {2, 1, 2},
         {{1002, 2, r, 1, 2, 1}, {1001, 1, r, 101, 2, 1}},
         9,
         {4},
         {"被替换取消部署. 1618", "本地部署后确认使用卡牌", "申请部署卡牌. 1442"},
         {{2, {1, 2}}}},
        {"support beside a unit",
         {{1, 1, 2}},
         {3, 1, 2},
         {{2003, 3, r, 1, 2, 0}},
         7,
         {4},
         {"本地部署后确认使用卡牌", "申请部署卡牌. 1442"},
         {{1, {1, 2}}, {3, {1, 2}}}},
        {"tap take-back", {{1, 1, 2}}, {1, -1, -1}, {{1001, 1, r, 101, -1, 1}}, 10, {8}, {"确认取消部署. 1438"}, {}},
        {"tap on nothing planned", {}, {1, -1, -1}, {}, 10, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty board and hand.
        Screen().CancelPreviousDeployment();
        Screen().RemoveAllCards();
        world.runtime.Frames(1);
        Session().State->RoundNumber = r;
        Local().SetRemainingMana(10);
        BattleUI_HandCard* views[] = {nullptr, Unit(1, 2), Unit(2, 1), Support(3, 1)};
        for (const Step& s : c.before) Tap(views[s.guid], s.x, s.y);
        Screen().deploys.clear();
        TakeCodes();
        const std::size_t mark = LogMark();
        Tap(views[c.gesture.guid], c.gesture.x, c.gesture.y);
        EXPECT_EQ(Screen().deploys, c.records);
        EXPECT_EQ(Local().RemainingMana(), c.mana);
        EXPECT_EQ(TakeCodes(), c.codes);
        const std::vector<std::string> lines = LinesSince(mark);
        ASSERT_EQ(lines.size(), c.prefixes.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(c.prefixes[i], 0), 0u) << lines[i];
        }
        for (std::int32_t guid = 1; guid <= 3; ++guid) {
            const auto at = std::find_if(c.plannedAt.begin(), c.plannedAt.end(),
                                         [guid](const auto& p) { return p.first == guid; });
            BattleCell* expected = at == c.plannedAt.end() ? nullptr : &world.Cell(at->second.X, at->second.Y);
            EXPECT_EQ(views[guid]->Deployed(), expected) << guid;
        }
        // A planned unit stands as the cell's preview; a taken-back card no longer does.
        for (const auto& [guid, cell] : c.plannedAt) {
            if (guid == 3) continue;
            EXPECT_EQ(world.Cell(cell.X, cell.Y).DeployedUnitHandCard, engine::Ref<BattleUI_HandCard>(views[guid]));
        }
        EXPECT_FALSE(Screen().CurrentUseCard);
    }
}

TEST_F(PlansTest, ALogLineNamesTheCardTheGuidTheKindAndTheCell) {
    Local().SetRemainingMana(10);
    BattleUI_HandCard* view = Unit(4, 2);
    const std::size_t mark = LogMark();
    Tap(view, 2, 1);
    const std::vector<std::string> lines = LinesSince(mark);
    ASSERT_FALSE(lines.empty());
    // The battle log pads each part that is not text.
    EXPECT_EQ(lines.back(), std::string("申请部署卡牌. 1442   卡牌ID  ==    1004   = 卡牌guID =  4   = 卡牌名 =   ") +
                                view->Cardmod->Name + "   = 卡牌类型 =   1   = 位置 =   2    +    1  ");
}

TEST_F(PlansTest, TheReadyHintShowsWhenNoHandCardIsPayablePlannedOnesIncluded) {
    Local().SetRemainingMana(5);
    Unit(1, 4);
    Unit(2, 5);
    BattleUI_HandCard* two = Unit(3, 2);
    Tap(two, 0, 0);
    ASSERT_EQ(Local().RemainingMana(), 3);
    EXPECT_FALSE(Screen().ReadyHint->ActiveSelf());
    Session().LocalPlayerData().CardInHand.Remove(3);
    Screen().ShouldPromptReadyButton();
    EXPECT_TRUE(Screen().ReadyHint->ActiveSelf());
}

TEST_F(PlansTest, ClearingPreviousPlansRemovesPreviewsWithoutRefunds) {
    Local().SetRemainingMana(5);
    BattleUI_HandCard* unit = Unit(1, 2);
    BattleUI_HandCard* support = Support(2, 1);
    Tap(unit, 1, 1);
    Tap(support, 4, 0);
    ASSERT_EQ(Local().RoundDeployPlan.size(), 2u);
    const std::size_t records = Screen().deploys.size();
    Screen().CancelPreviousDeployment();
    EXPECT_TRUE(Local().RoundDeployPlan.empty());
    EXPECT_EQ(Local().RemainingMana(), 2);
    EXPECT_EQ(Screen().deploys.size(), records);
    EXPECT_FALSE(world.Cell(1, 1).DeployedUnitHandCard);
    EXPECT_EQ(support->DeployMarkUi->Parent(), support->GetTransform());
}

TEST_F(PlansTest, HandsArriveAsViewsAndTheCardChangePanelGetsTheLocalOnes) {
    Session().State->CurrentPhase = GamePhase::CardChangePhase;
    auto local = std::vector<std::shared_ptr<HandCard>>{
        std::make_shared<HandCard>(1, BoardBuilder::UnitCard(1001, 1, 1), false),
        std::make_shared<HandCard>(2, BoardBuilder::UnitCard(1002, 1, 1), false)};
    auto opponent =
        std::vector<std::shared_ptr<HandCard>>{std::make_shared<HandCard>(7, BoardBuilder::UnitCard(1003, 1, 1), false)};
    for (const auto& card : local) card->ID = card->Template->ID;
    opponent[0]->ID = 1003;
    Screen().InitHandCards(local, opponent);
    EXPECT_EQ(Screen().changeCards, (std::vector<std::int32_t>{1, 2}));
    EXPECT_NE(Screen().HandView(1, 0), nullptr);
    EXPECT_NE(Screen().HandView(2, 0), nullptr);
    EXPECT_NE(Screen().HandView(7, 1), nullptr);
    EXPECT_EQ(Screen().HandView(7, 0), nullptr);
    EXPECT_EQ(Screen().HandView(1, 0)->GetTransform()->Parent(), Screen().HandCardsZone.TryGet());
    EXPECT_EQ(Screen().HandView(7, 1)->GetTransform()->Parent(), Screen().EnHandCardsZone.TryGet());

    const engine::Ref<BattleUI_HandCard> first(Screen().HandView(1, 0));
    Screen().RemoveAllCards();
    EXPECT_EQ(Screen().MyHandCards.Count(), 0);
    EXPECT_EQ(Screen().EmHandCards.Count(), 0);
    EXPECT_EQ(Local().CardInHand.Count(), 0);
    EXPECT_EQ(Session().OpponentPlayerData().CardInHand.Count(), 0);
    world.runtime.Frames(1);
    EXPECT_FALSE(first);
}

TEST_F(PlansTest, TheFakeOpponentsCardChangeRemakesTheFirstViewsOnly) {
    for (std::int32_t guid = 1; guid <= 5; ++guid) world.Deal(1, BoardBuilder::UnitCard(1000 + guid, 1, 1), guid);
    std::vector<engine::Ref<BattleUI_HandCard>> before;
    std::vector<std::int32_t> order;
    for (const auto& entry : Screen().EmHandCards) {
        order.push_back(entry.Key);
        before.push_back(entry.Value);
    }
    const std::int32_t handSize = Session().OpponentPlayerData().CardInHand.Count();

    // The local choice came after the fake opponent's moment: nothing changes.
    Screen().AIchangeCardTime = 100;
    Screen().changeTime = 101;
    Screen().changeEmHandCards();
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(Screen().HandView(order[i], 1), before[i].TryGet());

    Screen().changeTime = 100;
    engine::Rng& random = engine::Runtime::Current()->Random();
    random.Seed(17);
    engine::Rng copy = random;
    const int n = copy.Range(1, 4);
    Screen().changeEmHandCards();
    for (std::size_t i = 0; i < order.size(); ++i) {
        BattleUI_HandCard* now = Screen().HandView(order[i], 1);
        ASSERT_NE(now, nullptr) << order[i];
        EXPECT_EQ(now == before[i].TryGet(), static_cast<int>(i) >= n) << order[i];
        EXPECT_EQ(now->Card, before[i]->Card) << order[i];
    }
    EXPECT_EQ(Session().OpponentPlayerData().CardInHand.Count(), handSize);
}

TEST_F(PlansTest, ServerDataForAMissingViewOrAnOffBoardCellIsSkipped) {
    Local().SetRemainingMana(5);
    Unit(1, 2);
    struct Case {
        DeployEntry record;
    };
    for (const Case& c : {Case{{1001, 99, 1, 1, 1, 1}}, Case{{1001, 1, 1, 7, 1, 1}}, Case{{1001, 1, 1, 2, 3, 1}}}) {
        EXPECT_FALSE(Screen().ConfirmUseCard(c.record, 0));
        EXPECT_TRUE(Local().RoundDeployPlan.empty());
        EXPECT_EQ(Local().RemainingMana(), 5);
        EXPECT_TRUE(Session().msgType.empty());
    }
    Screen().ConfirmCancelDeployment(99, 0);
    EXPECT_EQ(Local().RemainingMana(), 5);
    // A valid acknowledgement plans without appending to the operation list.
    EXPECT_TRUE(Screen().ConfirmUseCard({1001, 1, 1, 2, 1, 1}, 0));
    EXPECT_EQ(Local().RemainingMana(), 3);
    EXPECT_TRUE(Screen().deploys.empty());
    EXPECT_EQ(Screen().HandView(1, 0)->Deployed(), &world.Cell(2, 1));
}

}  // namespace BattleUI_Sys_Plans_test

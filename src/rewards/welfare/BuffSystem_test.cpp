/*
 * Drives BuffSystem through the handlers of the three buff messages and checks two results after
 * each: the records held and the four totals on Player. The fixture installs the rewards hooks,
 * puts a fresh system on GameCenter and defines three small buff rows. Add, List and Delete send
 * the messages, Contents reads the records back through the player rules hook, and PlayerTotals
 * reads the sums. Those totals are static and clearing the map does not touch them, so the order
 * of clearing, preparing, marking and acting matters in the table test.
 */
#include "rewards/welfare/BuffSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "app/player/PlayerRulesHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "protocol/buff/BuffHandlers.h"
#include "protocol/buff/BuffMessages.h"
#include "support/ProtocolTestSupport.h"
#include "rewards/RewardsSetup.h"
#include "rewards/RewardsServices.h"

namespace BuffSystem_test {

using Totals = std::array<std::int32_t, 4>;  // balloon vitality, deck limit, gold ratio, dust ratio
using Held = std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>;  // id, num, limit

std::shared_ptr<BuffInfo> Buff(std::int32_t id, std::int32_t num, std::int32_t limit) {
    auto buff = std::make_shared<BuffInfo>();
    buff->BuffId(id);
    buff->Num(num);
    buff->Limit(limit);
    return buff;
}

// The three buff messages as the link hands them to their handlers.
void Add(std::shared_ptr<BuffInfo> buff) {
    auto m = std::make_shared<ResAddBuffMessage>();
    m->Buff(std::move(buff));
    prototest::RunHandler<ResAddBuffHandler>(m);
}
void List(std::vector<std::shared_ptr<BuffInfo>> buffs) {
    auto m = std::make_shared<ResBuffMessage>();
    m->Buffs(std::move(buffs));
    prototest::RunHandler<ResBuffHandler>(m);
}
// Takes several ids in one message, while RemoveBuff takes a single one, so a case can check that
// every id in the list is dropped.
void Delete(std::vector<std::int32_t> ids) {
    auto m = std::make_shared<ResDelBuffMessage>();
    m->BuffIds(std::move(ids));
    prototest::RunHandler<ResDelBuffHandler>(m);
}

// Keeps the order declared at Totals. The expected values in the tests are positional, so changing
// the order here means changing all of them.
Totals PlayerTotals() {
    return {Player::BalloonTransportVitality, Player::DeckCardLimit, Player::GoldIncomeRatio, Player::DustIncomeRatio};
}
// Overwrites the four sums directly. The cases use -1, a value no sum over these rows and nums can
// give, so a total still at -1 proves that no summing ran.
void SetTotals(std::int32_t value) {
    Player::BalloonTransportVitality = Player::DeckCardLimit = Player::GoldIncomeRatio = Player::DustIncomeRatio = value;
}

class BuffSystemTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        GameCenter::buffSystem = std::make_unique<BuffSystem>();
        // Row 1: the balloon; row 3 has two gold pairs; row 2 mixes kinds, one unknown. Row 4 (the month
        // card) is missing on purpose.
        playertest::ToolsBuff(1, 1, 60, {{1, 2}});
        // Each value counts num times: num 3 gives 3 x 1 = 3 to the deck limit and 3 x 7 = 21 to
        // the dust ratio, while the pair of kind 9 reaches no total.
        playertest::ToolsBuff(2, 2, 0, {{2, 1}, {4, 7}, {9, 100}});
        // Both pairs feed the gold ratio, so num 4 gives 4 x (10 + 5) = 60. Keeping only one of
        // the pairs would give 40 or 20.
        playertest::ToolsBuff(3, 1, 60, {{3, 10}, {3, 5}});
    }
    // The hub's pointer, the tables, the hooks and Player's totals are all static and outlive the
    // fixture, so each is cleared here to keep one test's state out of the next.
    void TearDown() override {
        GameCenter::buffSystem.reset();
        SrcFactory::Reset();
        AppHook<PlayerRulesHooks>::Reset();
        Player::ResetStatics();
        AppTest::TearDown();
    }

    // Dereferences the hub's system unchecked, so it may be called only while
    // GameCenter::buffSystem is set.
    static BuffSystem& System() { return *CurrentBuffSystem(); }
    // Reads through the rules hook instead of System(), so it also works with no system on the
    // hub, where it yields an empty list. The result follows the map's order, which is the order
    // of insertion here: the case that lists 2 before 1 expects them back that way.
    static Held Contents() {
        Held held;
        for (const auto& pair : AppHook<PlayerRulesHooks>::Current().BuffMap()) {
            held.emplace_back(pair.Key, pair.Value->Num(), pair.Value->Limit());
        }
        return held;
    }
};

TEST_F(BuffSystemTest, EachMessageStoresOrDropsByIdAndTheTotalsAreSummedAgain) {
    const struct {
        std::string name;
        std::function<void()> before;  // state the case starts from
        std::function<void()> act;     // the message under test; the totals are reset to a marker first
        Held held;
        Totals totals;  // the marker -1 left means nothing summed
    } cases[] = {
        {"a second add of one id replaces num and limit", [] { Add(Buff(3, 1, 100)); },
         [] { Add(Buff(3, 4, 900)); }, {{3, 4, 900}}, {0, 0, 60, 0}},
        {"a buff whose limit has passed still counts and stays", [] {},
         [] { Add(Buff(1, 3, -5)); }, {{1, 3, -5}}, {6, 0, 0, 0}},
        {"removing an absent id changes nothing and still sums", [] { Add(Buff(1, 1, 10)); },
         [] { Delete({42}); }, {{1, 1, 10}}, {2, 0, 0, 0}},
        {"a buff without a row (the month card) stays for its readers and adds nothing", [] { Add(Buff(1, 1, 10)); },
         [] { Add(Buff(4, 2, 50)); }, {{1, 1, 10}, {4, 2, 50}}, {2, 0, 0, 0}},
        {"two pairs of one kind both add, times num", [] {},
         [] { Add(Buff(3, 2, 0)); }, {{3, 2, 0}}, {0, 0, 30, 0}},
        {"an unknown kind adds nothing beside the known ones", [] {},
         [] { List({Buff(2, 3, 0), Buff(1, 1, 0)}); }, {{2, 3, 0}, {1, 1, 0}}, {2, 3, 0, 21}},
        {"a list adds and replaces but keeps what it leaves out", [] { List({Buff(1, 1, 0), Buff(3, 1, 0)}); },
         [] { List({Buff(3, 2, 7)}); }, {{1, 1, 0}, {3, 2, 7}}, {2, 0, 30, 0}},
        {"removing held ids in order", [] { List({Buff(1, 1, 0), Buff(3, 1, 0), Buff(2, 1, 0)}); },
         [] { Delete({3, 1}); }, {{2, 1, 0}}, {0, 1, 0, 7}},
        {"an empty list changes nothing", [] { Add(Buff(1, 1, 10)); },
         [] { List({}); }, {{1, 1, 10}}, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one system, so the records of the previous case have to go first.
        System().UnInitialization();
        c.before();
        // Must come after before(), whose own messages sum the totals and would overwrite the
        // marker.
        SetTotals(-1);
        c.act();
        EXPECT_EQ(Contents(), c.held);
        EXPECT_EQ(PlayerTotals(), c.totals);
    }
}

TEST_F(BuffSystemTest, UnInitializationEmptiesWithoutSummingAndInitializationSumsToZero) {
    // Num 2 of row 1 gives 2 x 2 = 4 vitality, and num 1 of row 3 gives 10 + 5 = 15 gold.
    List({Buff(1, 2, 0), Buff(3, 1, 0)});
    ASSERT_EQ(PlayerTotals(), (Totals{4, 0, 15, 0}));
    System().UnInitialization();
    EXPECT_TRUE(Contents().empty());
    EXPECT_EQ(PlayerTotals(), (Totals{4, 0, 15, 0})) << "the reset leaves the sums to the next initialisation";
    // Sums over the map that was just emptied, which is what brings the stale 4 and 15 down to
    // zero.
    System().Initialization();
    EXPECT_EQ(PlayerTotals(), (Totals{0, 0, 0, 0}));
}

TEST_F(BuffSystemTest, WithoutTheHubsSystemTheMessagesAreDroppedAndTheRulesSeeNoBuff) {
    // Takes away the system but leaves the hooks from InstallRewards in place, so the message
    // still reaches its handler and finds no system behind it.
    GameCenter::buffSystem.reset();
    Add(Buff(1, 1, 0));
    EXPECT_TRUE(Contents().empty());
    // The hooks are not installed again: they have to look up the hub's system on each use, not
    // keep the one that existed earlier. The new map starts empty, so the add that was dropped
    // does not reappear.
    GameCenter::buffSystem = std::make_unique<BuffSystem>();
    Add(Buff(1, 1, 0));
    EXPECT_EQ(Contents(), (Held{{1, 1, 0}}));
}

}  // namespace BuffSystem_test

// Random legal battles from the sample ability pool: random decks, random legal deployments by the harness's
// chooser, and the rules' invariants checked after every frame. CARDCLIENT_FUZZ_BATTLES sets the number of
// battles (200 by default); CARDCLIENT_FUZZ_SEED plays the one battle a failure names.

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "battle/RandomFactory.h"
#include "foundation/FLogger.h"
#include "support/BattleHarness.h"
#include "support/SampleGameData.h"

namespace BattleFuzz_fuzz_test {

using battle::test::BattleHarness;
using battle::test::HarnessOptions;
using battle::test::HarnessResult;
using battle::test::RecordingBattleState;

constexpr std::string_view kReviveTag = "复活本轮死亡单位  ==  获取随机数 == BattleState == 1674 == ";
constexpr std::string_view kReturnBurnedPart = "：未出拳 烧卡后返还卡牌【";

// A broken invariant: stops the battle that broke it.
struct InvariantBroken {
    std::string what;
};

// Checks the rules' invariants after every frame of one battle. Reads the calls recorded since the last
// frame once, so a frame's check costs the frame's own calls and the board.
class InvariantWatch {
public:
    void operator()(BattleHarness& harness) {
        ReadNewCalls(harness);
        const RecordingBattleState& state = harness.State();

        std::array<std::int32_t, 2> units{};
        std::array<std::int32_t, 2> frozen{};
        for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
            for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                const auto side = static_cast<std::size_t>(BattleState::SideOfColumn(x));
                if (state.CellStates[x][y] == CellState::Frozen) ++frozen[side];
                const BattlefieldUnit* unit = state.UnitAt(x, y);
                if (unit == nullptr) continue;
                ++units[side];
                if (unit->HasLeft) Fail("unit " + std::to_string(unit->ID) + " on " + Cell(x, y) + " has left");
                if (unit->X != x || unit->Y != y) {
                    Fail("unit " + std::to_string(unit->ID) + " on " + Cell(x, y) + " thinks it is on " +
                         Cell(unit->X, unit->Y));
                }
            }
        }
        if (state.FrozenCellCount != frozen[0] + frozen[1]) {
            Fail("FrozenCellCount " + std::to_string(state.FrozenCellCount) + " with " +
                 std::to_string(frozen[0] + frozen[1]) + " frozen cells");
        }
        for (std::size_t side = 0; side < 2; ++side) {
            if (state.SideFrozenCellCounts[side] != frozen[side]) {
                Fail("SideFrozenCellCounts[" + std::to_string(side) + "] " +
                     std::to_string(state.SideFrozenCellCounts[side]) + " with " + std::to_string(frozen[side]) +
                     " frozen cells");
            }
            const playBattleData& player = harness.Board().Player(static_cast<std::int32_t>(side));
            if (!unitCountUndefined_[side] && player.UnitCount != units[side]) {
                Fail("player " + std::to_string(side) + " UnitCount " + std::to_string(player.UnitCount) + " with " +
                     std::to_string(units[side]) + " units on the board");
            }
            // A burned card comes back past the limit; the hand may exceed it by the returned cards it holds.
            std::int32_t returned = 0;
            for (const auto& pair : player.CardInHand) returned += returnedGuids_[side].count(pair.Key) ? 1 : 0;
            if (player.HandCount() > player.MaxHandCount + returned) {
                Fail("player " + std::to_string(side) + " holds " + std::to_string(player.HandCount()) +
                     " cards, limit " + std::to_string(player.MaxHandCount) + " and " + std::to_string(returned) +
                     " returned burned cards");
            }
        }
        const std::uint64_t calls = harness.Core().randomFactory.NextIntCalls;
        if (calls != drawLines_) {
            Fail(std::to_string(calls) + " draws of the battle generator and " + std::to_string(drawLines_) +
                 " draw-log lines");
        }
        if (state.RoundNumber > state.MaxRounds) Fail("round " + std::to_string(state.RoundNumber) + " started");
    }

private:
    static std::string Cell(std::int32_t x, std::int32_t y) {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    [[noreturn]] static void Fail(const std::string& what) { throw InvariantBroken{what}; }

    void ReadNewCalls(BattleHarness& harness) {
        const auto& calls = harness.State().Calls();
        std::int32_t revives = 0;
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> spawns;
        for (; next_ < calls.size(); ++next_) {
            const RecordingBattleState::Call& call = calls[next_];
            if (call.name == "ShowSpawnedUnit" && call.args.size() >= 3) {
                ++spawns[{call.args[1].As<std::int32_t>(), call.args[2].As<std::int32_t>()}];
                continue;
            }
            if (call.name != "Logdebug" || call.args.empty()) continue;
            if (battle::test::IsDrawLogLine(call)) {
                ++drawLines_;
                if (call.args[0].ToString() == kReviveTag) ++revives;
                continue;
            }
            if (call.args.size() >= 2 && call.args[1].ToString() == kReturnBurnedPart) {
                const std::string name = call.args[0].ToString();
                for (std::int32_t i = 0; i < 2; ++i) {
                    if (harness.Board().Player(i).Name == name) {
                        returnedGuids_[static_cast<std::size_t>(i)].insert(call.args.back().As<std::int32_t>());
                    }
                }
            }
        }
        // Several revived units entering one cell each count as a unit of the side, though one stands there;
        // the count is undefined from then on.
        if (revives < 2) return;
        for (const auto& [cell, count] : spawns) {
            if (count > 1) unitCountUndefined_[static_cast<std::size_t>(BattleState::SideOfColumn(cell.first))] = true;
        }
    }

    std::size_t next_ = 0;
    std::uint64_t drawLines_ = 0;
    std::array<std::set<std::int32_t>, 2> returnedGuids_;
    // Sides whose UnitCount is no longer checked (several units revived onto one cell).
    std::array<bool, 2> unitCountUndefined_{};
};

std::int64_t EnvNumber(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0') {
        ADD_FAILURE() << name << "=" << text << " is not a number";
        return fallback;
    }
    return value;
}

// Everything a fuzz battle is made of, derived from its one seed.
struct FuzzBattle {
    std::int64_t seed = 0;
    HarnessOptions options;

    std::string Describe() const {
        std::string text = "battle seed " + std::to_string(seed) +
                           " (rerun with CARDCLIENT_FUZZ_SEED=" + std::to_string(seed) + "): round seeds " +
                           std::to_string(options.BaseSeed) + " + round, chooser seed " +
                           std::to_string(options.ChooserSeed) + ", local player " +
                           std::to_string(options.LocalPlayerIndex) + ", decks";
        for (const auto& player : options.Players) {
            text += " [";
            for (const std::int32_t id : player.Deck) text += " " + std::to_string(id);
            text += std::string(" ]") + (player.RandomDraw ? " random" : " in order");
        }
        text += ", frame time " + std::to_string(options.FrameTime);
        if (options.PveBattlesFought > 2) text += ", card change";
        return text;
    }
};

FuzzBattle MakeBattle(const std::vector<std::int32_t>& pool, std::int64_t seed) {
    FuzzBattle battle;
    battle.seed = seed;
    RandomFactory random(seed);
    HarnessOptions& options = battle.options;
    for (std::size_t i = 0; i < 2; ++i) {
        options.Players[i].Deck = battle::test::RandomLegalDeck(pool, random);
        // Most players draw at random; some in deck order.
        options.Players[i].RandomDraw = random.NextInt(4) != 0;
    }
    if (random.NextInt(3) == 0) {
        // The card change: any subset of each first hand (GUIDs 1-4 for player 0, 5-8 for player 1).
        options.PveBattlesFought = 3;
        for (std::int32_t i = 0; i < 2; ++i) {
            std::vector<std::int32_t> guids;
            for (std::int32_t g = 1; g <= 4; ++g) {
                if (random.NextInt(2) == 0) guids.push_back(i * 4 + g);
            }
            options.Players[static_cast<std::size_t>(i)].CardChange = guids;
        }
    }
    options.LocalPlayerIndex = random.NextInt(2);
    // Any seed from the environment: the product wraps through unsigned.
    options.BaseSeed = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 100u);
    options.ChooserSeed = seed ^ 0x5bd1e995;
    // The screen's frame time, or long frames that end most waits at once; the rules do the same steps.
    options.FrameTime = random.NextInt(4) == 0 ? 1.0f / 30 : 0.25f;
    options.MaxFramesPerRound = 20000;
    return battle;
}

// Plays one battle under the watch; gives what went wrong, or nothing.
std::optional<std::string> PlayWatched(const FuzzBattle& battle) {
    HarnessOptions options = battle.options;
    auto watch = std::make_shared<InvariantWatch>();
    options.AfterFrame = [watch](BattleHarness& harness) { (*watch)(harness); };
    BattleHarness harness(options);
    HarnessResult result;
    try {
        result = harness.Run();
        // What the server's last round start did (the round limit's tie-break) comes after the last frame.
        (*watch)(harness);
    } catch (const InvariantBroken& broken) {
        const HarnessResult partial = harness.Result();
        return "frame " + std::to_string(partial.Frames) + ", round " + std::to_string(partial.Rounds) + ": " +
               broken.what;
    } catch (const std::exception& e) {
        return "frame " + std::to_string(harness.Frames()) + ": exception escaped: " + e.what();
    } catch (...) {
        return "frame " + std::to_string(harness.Frames()) + ": unknown exception escaped";
    }
    if (result.Stalled) {
        // The clash routine drops itself on a failure inside it; its error line says which.
        std::string last;
        for (const auto& call : harness.State().CallsOf("Logdebug")) {
            last = FLogger::Combine(FLogger::Args(call.args.data(), call.args.size()));
        }
        return "frame " + std::to_string(result.Frames) + ", round " + std::to_string(result.Rounds) +
               " stalled; last line: " + last;
    }
    if (harness.State().CurrentPhase != GamePhase::BattleEndPhase || !result.Reason) {
        return "the battle did not end (phase " + std::to_string(static_cast<int>(harness.State().CurrentPhase)) +
               ", round " + std::to_string(result.Rounds) + ")";
    }
    if (result.Rounds > harness.State().MaxRounds) {
        return "the battle ended in round " + std::to_string(result.Rounds);
    }
    return std::nullopt;
}

TEST(BattleFuzz, RandomLegalBattlesKeepTheRulesInvariants) {
    battle::test::LoadSampleGameData();
    const std::vector<std::int32_t> pool = battle::test::PoolCardIds();
    ASSERT_FALSE(pool.empty());
    const std::int64_t only = EnvNumber("CARDCLIENT_FUZZ_SEED", 0);
    const std::int64_t battles = only != 0 ? 1 : EnvNumber("CARDCLIENT_FUZZ_BATTLES", 200);
    for (std::int64_t i = 0; i < battles; ++i) {
        const FuzzBattle battle = MakeBattle(pool, only != 0 ? only : i + 1);
        if (const std::optional<std::string> failure = PlayWatched(battle)) {
            ADD_FAILURE() << battle.Describe() << "\n  " << *failure;
        }
    }
}

// ---- The watch itself: each invariant, broken on purpose, stops the battle with its reason ----

struct PlantedFault {
    const char* name;
    // Breaks the battle once, at the frame of round 2's clash where it is first called.
    std::function<void(BattleHarness&)> plant;
    const char* reason;
};

void PrintTo(const PlantedFault& fault, std::ostream* out) { *out << fault.name; }

const PlantedFault kPlantedFaults[] = {
    {"unitCount", [](BattleHarness& h) { ++h.Board().Player(1).UnitCount; }, "player 1 UnitCount"},
    {"frozenCount", [](BattleHarness& h) { ++h.State().FrozenCellCount; }, "FrozenCellCount"},
    {"sideFrozenCount",
     [](BattleHarness& h) {
         h.State().CellStates[4][1] = CellState::Frozen;
         ++h.State().FrozenCellCount;
     },
     "SideFrozenCellCounts[1]"},
    {"leftUnit",
     [](BattleHarness& h) {
         BattlefieldUnit* unit = h.State().MakeUnit(nullptr, 2, 2);  // made, never entered
         h.State().SetUnitAt(2, 2, unit);
         unit->ID = 77;
         ++h.Board().Player(0).UnitCount;
     },
     "unit 77 on (2, 2) has left"},
    {"unitOffItsCell",
     [](BattleHarness& h) {
         BattlefieldUnit* unit = h.State().MakeUnit(nullptr, 1, 0);
         unit->HasLeft = false;
         unit->ID = 78;
         h.State().SetUnitAt(0, 2, unit);
         ++h.Board().Player(0).UnitCount;
     },
     "thinks it is on (1, 0)"},
    {"handOverLimit", [](BattleHarness& h) { h.Board().Player(0).MaxHandCount = 0; }, "player 0 holds"},
    {"unloggedDraw", [](BattleHarness& h) { h.Core().randomFactory.NextInt(5); }, "draw-log lines"},
};

class InvariantWatchTest : public testing::TestWithParam<PlantedFault> {};

TEST_P(InvariantWatchTest, ABrokenInvariantStopsTheBattleWithItsReason) {
    battle::test::LoadSampleGameData();
    const PlantedFault& fault = GetParam();
    FuzzBattle battle = MakeBattle(battle::test::PoolCardIds(), 4);
    battle.options.PveBattlesFought = 0;
    auto watch = std::make_shared<InvariantWatch>();
    bool planted = false;
    battle.options.AfterFrame = [&](BattleHarness& harness) {
        if (!planted && harness.State().RoundNumber == 2) {
            planted = true;
            fault.plant(harness);
        }
        (*watch)(harness);
    };
    BattleHarness harness(battle.options);
    try {
        harness.Run();
        ADD_FAILURE() << "the battle went on to its end";
    } catch (const InvariantBroken& broken) {
        EXPECT_NE(broken.what.find(fault.reason), std::string::npos) << broken.what;
        EXPECT_EQ(harness.State().RoundNumber, 2);
    }
    EXPECT_TRUE(planted);
}

INSTANTIATE_TEST_SUITE_P(Faults, InvariantWatchTest, testing::ValuesIn(kPlantedFaults),
                         [](const testing::TestParamInfo<PlantedFault>& info) { return std::string(info.param.name); });

// The same seed makes the same battle, so a printed seed reruns the failure it names.
TEST(BattleFuzz, ABattleSeedMakesTheSameBattle) {
    battle::test::LoadSampleGameData();
    const std::vector<std::int32_t> pool = battle::test::PoolCardIds();
    FuzzBattle first = MakeBattle(pool, 31);
    FuzzBattle again = MakeBattle(pool, 31);
    EXPECT_EQ(first.Describe(), again.Describe());
    EXPECT_NE(first.Describe(), MakeBattle(pool, 32).Describe());
    BattleHarness a(first.options);
    BattleHarness b(again.options);
    EXPECT_EQ(a.Run().Log, b.Run().Log);
}

}  // namespace BattleFuzz_fuzz_test

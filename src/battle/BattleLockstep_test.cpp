// Two engines in one process, each with its own session core and state, stepped in turn frame by frame over
// the same battles: they must agree line by line, as the two clients of a battle do.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleState.h"
#include "battle/RandomFactory.h"
#include "config/GameDatas.h"
#include "support/BattleHarness.h"
#include "support/SampleGameData.h"

namespace BattleLockstep_test {

using battle::test::BattleHarness;
using battle::test::HarnessOptions;
using battle::test::RecordingBattleState;

// The lines the rules write for the local player alone (player name, then this part), each with the part of
// the line the other client writes for the same moment (none: it writes nothing). With the local player on
// different sides these are the only lines the two logs may differ in. The same texts written by other
// rules for either player (a library search or a copy from the opponent's deck into a full hand) are written
// by both clients and must match.
struct LocalOnlyLine {
    std::string_view localPart;
    std::optional<std::string_view> otherPart;
};
constexpr LocalOnlyLine kLocalOnlyLines[] = {
    // DrawCards: a full hand and an empty library.
    {"：手牌上限，无法抓牌", std::nullopt},
    {"：牌库已空无法抓牌", std::nullopt},
    // The card change: the local screen already took the card away in its preview.
    {"：提前换卡表现后刷新换卡 失去卡牌【", "：失去卡牌【"},
};

// One debug line: its joined text, and its first two parts (the player's name and the text after it, where
// the line has them).
struct LogLine {
    std::string text;
    std::string player;
    std::string part;
};

LogLine MakeLine(const RecordingBattleState::Call& call) {
    LogLine line{FLogger::Combine(FLogger::Args(call.args.data(), call.args.size())), {}, {}};
    if (call.args.size() >= 2) {
        line.player = call.args[0].ToString();
        line.part = call.args[1].ToString();
    }
    return line;
}

// The debug lines a harness has written since the last call.
class LogCursor {
public:
    explicit LogCursor(BattleHarness& harness) : harness_(&harness) {}

    std::vector<LogLine> NewLines(bool drawsOnly) {
        std::vector<LogLine> lines;
        const auto& calls = harness_->State().Calls();
        for (; next_ < calls.size(); ++next_) {
            const RecordingBattleState::Call& call = calls[next_];
            if (call.name != "Logdebug" || (drawsOnly && !battle::test::IsDrawLogLine(call))) continue;
            lines.push_back(MakeLine(call));
        }
        return lines;
    }

private:
    BattleHarness* harness_;
    std::size_t next_ = 0;
};

// The local-only line this is, for the client whose local player is `localName`; none for any other line.
const LocalOnlyLine* LocalOnly(const LogLine& line, std::string_view localName) {
    if (line.player != localName) return nullptr;
    for (const LocalOnlyLine& local : kLocalOnlyLines) {
        if (line.part == local.localPart) return &local;
    }
    return nullptr;
}

// A local client's lines as the other client writes them: a local-only line with a counterpart is rewritten
// to it; one without stays, for the comparison to pass over.
std::vector<LogLine> AsTheOtherClientWrites(std::vector<LogLine> lines, std::string_view localName) {
    for (LogLine& line : lines) {
        const LocalOnlyLine* local = LocalOnly(line, localName);
        if (local == nullptr || !local->otherPart) continue;
        const std::size_t at = line.text.find(local->localPart);
        line.text.replace(at, local->localPart.size(), *local->otherPart);
        line.part = std::string(*local->otherPart);
    }
    return lines;
}

std::string Mismatch(const std::vector<LogLine>& a, std::size_t i, const std::vector<LogLine>& b, std::size_t j) {
    return "line " + std::to_string(i) + " / " + std::to_string(j) + ":\n  " +
           (i < a.size() ? a[i].text : std::string("(none)")) + "\n  " +
           (j < b.size() ? b[j].text : std::string("(none)"));
}

// The first place where two clients' lines differ, passing over the local-only lines each writes for its
// own local player (none: every line must match); empty when they agree.
std::string FirstDifference(const std::vector<LogLine>& a, const std::optional<std::string>& localA,
                            const std::vector<LogLine>& b, const std::optional<std::string>& localB) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && j < b.size() && a[i].text == b[j].text) {
            ++i;
            ++j;
        } else if (i < a.size() && localA && LocalOnly(a[i], *localA)) {
            ++i;
        } else if (j < b.size() && localB && LocalOnly(b[j], *localB)) {
            ++j;
        } else {
            return Mismatch(a, i, b, j);
        }
    }
    return {};
}

struct FieldText {
    std::string& out;
    template <class... Rest>
    void Int(const char* name, std::int32_t& value, Rest&&...) {
        if (value != 0) out += std::string(" ") + name + "=" + std::to_string(value);
    }
};

// Everything of the battle that both clients must hold alike: the board with its units (cards, attributes,
// buffs), the cells and counters, and each player's life, mana, hand (GUIDs, ids, both cost modifiers,
// exposure) and library in order.
std::string StateText(BattleHarness& harness) {
    const RecordingBattleState& state = harness.State();
    std::string out = "phase " + std::to_string(static_cast<int>(state.CurrentPhase)) + " round " +
                      std::to_string(state.RoundNumber) + "\n";
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            out += "cell " + std::to_string(x) + "," + std::to_string(y) + " " +
                   std::to_string(static_cast<int>(state.CellStates[x][y]));
            if (const BattlefieldUnit* unit = state.UnitAt(x, y)) {
                out += " unit " + std::to_string(unit->ID) + " at " + std::to_string(unit->X) + "," +
                       std::to_string(unit->Y) + (unit->HasLeft ? " left" : "") + " new " +
                       std::to_string(unit->IsNewUnit) + " assist " + std::to_string(unit->AssistCount);
                UnitData data = unit->Data;
                FieldText text{out};
                data.Fields(text);
                out += " buffs";
                for (const auto& buff : unit->Buffs) out += " " + (buff ? std::to_string(buff->ID) : std::string("-"));
            }
            out += "\n";
        }
    }
    out += "generator " + std::to_string(harness.Core().randomFactory.seed) + "\n";
    out += "counters " + std::to_string(state.RoundDeathCount) + " " + std::to_string(state.TotalDeathCount) + " " +
           std::to_string(state.CardSerial) + " frozen " + std::to_string(state.FrozenCellCount) + " " +
           std::to_string(state.SideFrozenCellCounts[0]) + " " + std::to_string(state.SideFrozenCellCounts[1]) +
           " deaths " + std::to_string(state.RoundSideDeathCounts[0]) + " " +
           std::to_string(state.RoundSideDeathCounts[1]) + " nine " + std::to_string(state.FilledNineCells[0]) + " " +
           std::to_string(state.FilledNineCells[1]) + "\n";
    for (std::int32_t i = 0; i < 2; ++i) {
        const playBattleData& player = harness.Board().Player(i);
        out += "player " + std::to_string(i) + " life " + std::to_string(player.Life()) + " mana " +
               std::to_string(player.RemainingMana()) + "/" + std::to_string(player.MaxMana) + " units " +
               std::to_string(player.UnitCount) + " round " + std::to_string(player.RoundUnitCardsPlayed) + " " +
               std::to_string(player.RoundSpellsCast) + " damage " + std::to_string(player.LastRoundDamageTaken) +
               " deaths " + std::to_string(player.LastRoundDeaths) + " order " + std::to_string(player.FixedDrawOrder) +
               " limit " + std::to_string(player.MaxHandCount) + " hand";
        std::vector<std::shared_ptr<HandCard>> hand;
        for (const auto& pair : player.CardInHand) hand.push_back(pair.Value);
        std::sort(hand.begin(), hand.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
        for (const auto& card : hand) {
            out += " " + std::to_string(card->GUID) + ":" + std::to_string(card->ID) + ":" +
                   std::to_string(card->CostModifier) + ":" + std::to_string(card->PermanentCostModifier) +
                   (card->Exposed ? ":x" : "");
        }
        out += " library";
        for (const std::int32_t id : player.CardInLib) out += " " + std::to_string(id);
        out += "\n";
    }
    return out;
}

struct LockstepBattle {
    const char* name;
    // 0: the typical decks; else the seed of two pool decks.
    std::int64_t deckSeed;
    std::int64_t baseSeed;
    std::int64_t chooserSeed;
    bool cardChange;
    bool randomDraw;
};

void PrintTo(const LockstepBattle& battle, std::ostream* out) { *out << battle.name; }

const LockstepBattle kBattles[] = {
    {"typicalDecks", 0, 5000, 3, false, true},
    {"typicalDecksWithCardChange", 0, 6100, 8, true, true},
    {"poolDecks", 71, 7000, 12, false, true},
    {"poolDecksWithCardChange", 93, 7300, 21, true, true},
    {"poolDecksInDeckOrder", 45, 8800, 5, false, false},
};

HarnessOptions OptionsFor(const LockstepBattle& battle, std::int32_t localPlayer) {
    HarnessOptions options;
    std::array<std::vector<std::int32_t>, 2> decks;
    if (battle.deckSeed == 0) {
        decks = battle::test::TypicalDecks();
    } else {
        const std::vector<std::int32_t> pool = battle::test::PoolCardIds();
        RandomFactory random(battle.deckSeed);
        for (auto& deck : decks) deck = battle::test::RandomLegalDeck(pool, random);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        options.Players[i].Deck = decks[i];
        options.Players[i].RandomDraw = battle.randomDraw;
    }
    if (battle.cardChange) {
        // Three PvE battles fought open the card change; GUIDs 1-4 are player 0's first hand, 5-8 player 1's.
        options.PveBattlesFought = 3;
        options.Players[0].CardChange = std::vector<std::int32_t>{1, 3};
        options.Players[1].CardChange = std::vector<std::int32_t>{5, 6, 8};
    }
    options.BaseSeed = battle.baseSeed;
    options.ChooserSeed = battle.chooserSeed;
    options.LocalPlayerIndex = localPlayer;
    return options;
}

// The first differing line of two joined logs; empty when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
    auto split = [](const std::string& log) {
        std::vector<LogLine> lines;
        std::size_t from = 0;
        for (std::size_t at; (at = log.find('\n', from)) != std::string::npos; from = at + 1) {
            lines.push_back({log.substr(from, at - from), {}, {}});
        }
        if (from < log.size()) lines.push_back({log.substr(from), {}, {}});
        return lines;
    };
    return FirstDifference(split(a), std::nullopt, split(b), std::nullopt);
}

// Where two engines first disagreed; empty when they agreed throughout.
struct Divergence {
    std::int64_t frame = -1;
    std::string what;
    bool Agreed() const { return frame < 0; }
};

// Steps both engines in turn, one frame each, and compares what each frame wrote: every line when both have
// the same local player, else every line but the local-only ones, and the draw lines on their own.
// At the end both must hold the same battle.
Divergence PlayInLockstep(BattleHarness& a, BattleHarness& b) {
    const bool sameLocal = a.Options().LocalPlayerIndex == b.Options().LocalPlayerIndex;
    const std::string localA = a.Board().Player(a.Options().LocalPlayerIndex).Name;
    const std::string localB = b.Board().Player(b.Options().LocalPlayerIndex).Name;
    LogCursor linesA(a), linesB(b), drawsA(a), drawsB(b);
    std::int32_t comparedRound = -1;
    for (std::int64_t frame = 0;; ++frame) {
        const bool steppedA = a.StepFrame();
        const bool steppedB = b.StepFrame();
        if (steppedA != steppedB) return {frame, "only one engine stepped"};
        std::string difference;
        if (sameLocal) {
            difference = FirstDifference(linesA.NewLines(false), std::nullopt, linesB.NewLines(false), std::nullopt);
        } else {
            difference = FirstDifference(AsTheOtherClientWrites(linesA.NewLines(false), localA), localA,
                                         AsTheOtherClientWrites(linesB.NewLines(false), localB), localB);
        }
        if (difference.empty()) {
            difference = FirstDifference(drawsA.NewLines(true), std::nullopt, drawsB.NewLines(true), std::nullopt);
        }
        if (!difference.empty()) return {frame, difference};
        if (!steppedA) break;
        // Each round's end is compared as well, so a fault is found in the round that made it.
        if (a.State().CurrentPhase == GamePhase::ClashEndPhase && a.State().RoundNumber != comparedRound) {
            comparedRound = a.State().RoundNumber;
            const std::string stateA = StateText(a);
            const std::string stateB = StateText(b);
            if (stateA != stateB) return {frame, "state at the round's end:\n" + stateA + "\n" + stateB};
        }
    }
    const std::string stateA = StateText(a);
    const std::string stateB = StateText(b);
    if (stateA != stateB) return {a.Frames(), "final state:\n" + stateA + "\n" + stateB};
    return {};
}

class BattleLockstepTest : public testing::TestWithParam<LockstepBattle> {
protected:
    void SetUp() override { battle::test::LoadSampleGameData(); }
};

TEST_P(BattleLockstepTest, TwoEnginesAgreeLineByLineWhateverSideIsLocal) {
    const LockstepBattle& battle = GetParam();
    struct Pairing {
        std::int32_t localA;
        std::int32_t localB;
    };
    for (const Pairing pairing : {Pairing{0, 0}, Pairing{1, 1}, Pairing{0, 1}}) {
        SCOPED_TRACE(testing::Message() << "local players " << pairing.localA << " and " << pairing.localB);
        BattleHarness a(OptionsFor(battle, pairing.localA));
        BattleHarness b(OptionsFor(battle, pairing.localB));
        const Divergence divergence = PlayInLockstep(a, b);
        EXPECT_TRUE(divergence.Agreed()) << "frame " << divergence.frame << ": " << divergence.what;

        const auto resultA = a.Result();
        const auto resultB = b.Result();
        // The card change takes the local player's own path, so the raw logs show which side is local.
        if (battle.cardChange && pairing.localA != pairing.localB) {
            EXPECT_NE(resultA.Log, resultB.Log);
        }
        EXPECT_EQ(resultA.Winner, resultB.Winner);
        EXPECT_EQ(resultA.Reason, resultB.Reason);
        EXPECT_EQ(resultA.Lives, resultB.Lives);
        EXPECT_EQ(resultA.RandomDraws, resultB.RandomDraws);
        // A battle that proves anything: it ended, and its rounds drew and played cards.
        EXPECT_FALSE(resultA.Stalled);
        EXPECT_EQ(a.State().CurrentPhase, GamePhase::BattleEndPhase);
        EXPECT_GT(resultA.RandomDraws, 0);
        EXPECT_GT(a.State().CountOf("ShowSpawnedUnit"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(PoolBattles, BattleLockstepTest, testing::ValuesIn(kBattles),
                         [](const testing::TestParamInfo<LockstepBattle>& info) {
                             return std::string(info.param.name);
                         });

// Many more pool battles, each deck pair, draw mode and card change drawn from its seed.
TEST(BattleLockstepSweep, RandomPoolBattlesAgreeWithTheLocalPlayerOnEitherSide) {
    battle::test::LoadSampleGameData();
    const std::vector<std::int32_t> pool = battle::test::PoolCardIds();
    for (std::int64_t seed = 1; seed <= 24; ++seed) {
        RandomFactory random(seed * 7919);
        const bool cardChange = random.NextInt(3) == 0;
        const bool randomDraw = random.NextInt(4) != 0;
        const LockstepBattle battle{"sweep", seed * 7919 + 1, seed * 1000, seed, cardChange, randomDraw};
        for (const std::int32_t localB : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", local players 0 and " << localB);
            BattleHarness a(OptionsFor(battle, 0));
            BattleHarness b(OptionsFor(battle, localB));
            const Divergence divergence = PlayInLockstep(a, b);
            EXPECT_TRUE(divergence.Agreed()) << "frame " << divergence.frame << ": " << divergence.what;
            EXPECT_FALSE(a.Result().Stalled);
        }
    }
}

// Nothing of one engine leaks into another: a battle stepped in turn with a different battle plays as it
// plays alone.
TEST(BattleLockstepIndependence, ABattleSteppedBesideAnotherPlaysAsItPlaysAlone) {
    battle::test::LoadSampleGameData();
    const LockstepBattle& mine = kBattles[3];
    BattleHarness alone(OptionsFor(mine, 0));
    const std::string expected = alone.Run().Log;
    for (const LockstepBattle& other : kBattles) {
        if (&other == &mine) continue;
        SCOPED_TRACE(other.name);
        BattleHarness a(OptionsFor(mine, 0));
        BattleHarness b(OptionsFor(other, 1));
        bool steppedA = true;
        bool steppedB = true;
        while (steppedA || steppedB) {
            if (steppedA) steppedA = a.StepFrame();
            if (steppedB) steppedB = b.StepFrame();
        }
        EXPECT_EQ(FirstDifference(a.Result().Log, expected), "");
        EXPECT_NE(FirstDifference(b.Result().Log, expected), "");
    }
}

// Stepping frame by frame plays the battle Run plays, and Start with PlayRound does too; AfterFrame sees
// every frame once.
TEST(BattleStepping, EveryWayOfDrivingTheHarnessPlaysTheSameBattle) {
    battle::test::LoadSampleGameData();
    for (const LockstepBattle& battle : kBattles) {
        SCOPED_TRACE(battle.name);
        std::int64_t seen = 0;
        HarnessOptions options = OptionsFor(battle, 1);
        options.AfterFrame = [&seen](BattleHarness&) { ++seen; };
        BattleHarness run(options);
        const auto expected = run.Run();
        ASSERT_EQ(seen, expected.Frames);

        BattleHarness stepped(OptionsFor(battle, 1));
        std::int64_t steps = 0;
        while (stepped.StepFrame()) ++steps;
        EXPECT_EQ(steps, expected.Frames);
        EXPECT_FALSE(stepped.StepFrame());
        EXPECT_EQ(FirstDifference(stepped.Result().Log, expected.Log), "");

        BattleHarness rounds(OptionsFor(battle, 1));
        rounds.Start();
        EXPECT_EQ(rounds.State().CurrentPhase, GamePhase::RoundStartPhase);
        std::int32_t played = 0;
        while (rounds.PlayRound()) ++played;
        EXPECT_EQ(FirstDifference(rounds.Result().Log, expected.Log), "");
        EXPECT_EQ(rounds.Result().Frames, expected.Frames);
        EXPECT_GE(played, 2);
    }
}

// Only the local player's full hand is written to the log; the other client writes nothing for it.
TEST(BattleStepping, TheHandFullLineIsWrittenForTheLocalPlayerAlone) {
    battle::test::LoadSampleGameData();
    for (const std::int32_t local : {0, 1}) {
        HarnessOptions options = OptionsFor(kBattles[0], local);
        for (auto& player : options.Players) player.InitialHandCount = 12;  // past the limit of 9
        BattleHarness harness(options);
        harness.Start();
        std::array<bool, 2> wrote{};
        for (const auto& call : harness.State().CallsOf("Logdebug")) {
            const LogLine line = MakeLine(call);
            for (std::int32_t i = 0; i < 2; ++i) {
                if (line.player == harness.Board().Player(i).Name && line.part == kLocalOnlyLines[0].localPart) {
                    wrote[static_cast<std::size_t>(i)] = true;
                }
            }
        }
        EXPECT_TRUE(wrote[static_cast<std::size_t>(local)]) << "local " << local;
        EXPECT_FALSE(wrote[static_cast<std::size_t>(1 - local)]) << "local " << local;
    }
}

// The comparison itself: engines fed different records part in the round that differs.
TEST(BattleLockstepComparison, FindsTheRoundWhereTheRecordsDiffer) {
    battle::test::LoadSampleGameData();
    HarnessOptions options = OptionsFor(kBattles[0], 0);
    BattleHarness a(options);
    options.Rounds.resize(3);
    for (std::size_t r = 0; r < 3; ++r) options.Rounds[r].Seed = options.BaseSeed + static_cast<std::int64_t>(r) + 1;
    options.Rounds[2].Seed += 1;  // round 3 only
    BattleHarness b(options);
    // The first frame of each round in a, which plays on alone when b parts.
    std::array<std::int64_t, 5> firstFrame{};
    a.Options().AfterFrame = [&firstFrame](BattleHarness& harness) {
        const auto round = static_cast<std::size_t>(harness.State().RoundNumber);
        if (round < firstFrame.size() && firstFrame[round] == 0) firstFrame[round] = harness.Frames();
    };
    const Divergence divergence = PlayInLockstep(a, b);
    ASSERT_FALSE(divergence.Agreed());
    while (a.StepFrame()) {
    }
    ASSERT_GT(firstFrame[4], 0) << "the battle ended before round 4";
    // Frames count from 1, the comparison's frame index from 0; at the latest round 3's end shows it.
    EXPECT_GE(divergence.frame + 1, firstFrame[3]) << divergence.what;
    EXPECT_LT(divergence.frame + 1, firstFrame[4]) << divergence.what;
}

LogLine Line(const std::string& player, const std::string& part) { return {player + "  " + part, player, part}; }

// The local-only lines are passed over only in the log of the client whose local player they name, and a
// preview line only matches the other client's loss line for the same card.
TEST(BattleLockstepComparison, PassesOverOnlyTheLocalPlayersOwnLines) {
    const LogLine full0 = Line("P0", "：手牌上限，无法抓牌");
    const LogLine full1 = Line("P1", "：手牌上限，无法抓牌");
    const LogLine empty0 = Line("P0", "：牌库已空无法抓牌");
    const LogLine other = Line("P1", "：获得生命:");
    const std::string local0 = "P0";
    const std::string local1 = "P1";
    struct Case {
        const char* name;
        std::vector<LogLine> a;
        std::vector<LogLine> b;
        bool agree;
        // Line by line, as two clients with the same local player must.
        bool agreeExactly;
    };
    const Case cases[] = {
        {"each client's own full hand", {full0, other, empty0}, {full1, other}, true, false},
        {"the same text for the other player is missing", {other}, {full0, other}, false, false},
        {"the same text written by both clients", {full1, other}, {full1, other}, true, true},
        {"another line is missing", {full0}, {other}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstDifference(c.a, local0, c.b, local1).empty(), c.agree) << c.name;
        EXPECT_EQ(FirstDifference(c.a, std::nullopt, c.b, std::nullopt).empty(), c.agreeExactly) << c.name;
    }
    const std::vector<LogLine> preview = AsTheOtherClientWrites(
        {Line("P0", "：提前换卡表现后刷新换卡 失去卡牌【"), Line("P1", "：提前换卡表现后刷新换卡 失去卡牌【")}, local0);
    EXPECT_EQ(preview[0].text, Line("P0", "：失去卡牌【").text);
    EXPECT_EQ(preview[1].text, Line("P1", "：提前换卡表现后刷新换卡 失去卡牌【").text);
}

}  // namespace BattleLockstep_test

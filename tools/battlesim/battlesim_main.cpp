// battlesim: plays a battle script headless and prints the joined battle log, then a short summary.
//
//     battlesim SCRIPT.json [--write-golden GOLDEN.log] [--trace-rounds]
//
// --trace-rounds writes to standard error, after the first frame of every round, both hands (GUID:card id),
// mana, lives and the board's units: what a script's explicit uses of the next rounds are written against.
//
// The output depends only on the script and the build: the battle draws from the script's seeds, and the
// clock the rules read (the end-of-battle tie-breaks) is a fake one that stands still at the script's
// start time. Exit codes: 0 the battle ended, 1 a round stalled or a rule failed, 2 a bad command line,
// script or data set.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BattleScript.h"
#include "battle/BattleServices.h"
#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/CardUsePlan.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "config/GameDatas.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "support/BattleHarness.h"
#include "support/SampleGameData.h"

namespace {

namespace fs = std::filesystem;
using battle::test::BattleHarness;
using battle::test::HarnessOptions;
using battle::test::HarnessResult;
using battle::test::HarnessRound;
using battlesim::BattleScript;
using battlesim::ScriptError;

constexpr int kBattleEnded = 0;
constexpr int kBattleFailed = 1;
// Also returned when the golden file cannot be written, although the battle itself ended well.
constexpr int kBadInput = 2;

// The rules' view of the app: no signed-in player, no statistics, and the millisecond part of the fake
// clock that the tool's runtime runs on.
class FakeClockServices : public BattleServices {
public:
    // Keeps a reference, not a share, so the clock must outlive this object. Run declares the
    // clock first and therefore destroys it last.
    explicit FakeClockServices(const engine::Clock& clock) : clock_(clock) {}

    // A scripted battle between two seats: nobody is signed in and no tutorial runs.
    std::int64_t PlayerId() const override { return 0; }
    std::string PlayerName() const override { return {}; }
    CardStatisticsMap* CardStatistics() const override { return nullptr; }
    bool IsSkeletonAnimation() const override { return false; }
    BattleGuideHook* GuideController() const override { return nullptr; }
    GuideFormHook* GuideForm() const override { return nullptr; }
    // The tool has no lobby to enter from or return to.
    void EnterBattlefield() override {}
    void ExitBattle() override {}
    std::string Account() const override { return {}; }
    std::int32_t PVE_TotalNum() const override { return 0; }
    bool IsWatchingReplay() const override { return false; }
    // The flag is only stored and handed back: it starts false and changes when the rules set it.
    bool IsInBattle() const override { return inBattle_; }
    void IsInBattle(bool inBattle) override { inBattle_ = inBattle; }

    // The result lies in 0 to 999. The C++ remainder takes the sign of the dividend, so a time
    // before the epoch needs the correction: -250 ms leaves -250, and adding 1000 gives 750.
    std::int32_t LocalMilliseconds() const override {
        const auto sinceEpoch = clock_.UtcNow().time_since_epoch();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
        return static_cast<std::int32_t>(ms < 0 ? ms + 1000 : ms);
    }

private:
    const engine::Clock& clock_;
    bool inBattle_ = false;
};

// The names are printed in the summary and so end up in golden files: changing a string here
// changes the expected output. A value outside the listed ones falls through to "?".
const char* ReasonName(GameOverReason reason) {
    switch (reason) {
        case GameOverReason::PlayerNotEntered: return "PlayerNotEntered";
        case GameOverReason::PlayerHpZero: return "PlayerHpZero";
        case GameOverReason::OpponentDisconnected: return "OpponentDisconnected";
        case GameOverReason::PlayerSurrendered: return "PlayerSurrendered";
        case GameOverReason::RoundLimit: return "RoundLimit";
        case GameOverReason::DrawRandomWinner: return "DrawRandomWinner";
        case GameOverReason::RoundLimitDrawRandomWinner: return "RoundLimitDrawRandomWinner";
        case GameOverReason::BattleAlreadyOver: return "BattleAlreadyOver";
    }
    return "?";
}

// Reads the bytes unchanged, without newline translation. A file that cannot be opened throws
// ScriptError, so Run reports it like a parse error, with the script's path in front and the bad
// input exit code.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("cannot be opened");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Looks a card up and throws ScriptError with its place in the script when it is missing. An entry
// that holds a null pointer counts as missing, so callers may use the result without a check.
std::shared_ptr<const dCard> CardOrFail(std::int32_t id, const std::string& where) {
    // Read from the map itself: the lookup would also log its own error with a stack.
    const auto it = GameDatas::Cards_Dic.find(id);
    std::shared_ptr<const dCard> card = it == GameDatas::Cards_Dic.end() ? nullptr : it->second;
    if (!card) throw ScriptError(where + ": the data set has no card " + std::to_string(id));
    return card;
}

// The harness inputs of a script whose card ids the loaded data set knows.
HarnessOptions ToHarnessOptions(const BattleScript& script, BattleServices& services) {
    HarnessOptions options;
    // Filled by the first player that asks for a typical deck and reused for the second. A script
    // with two explicit decks never builds them, so it cannot fail on them.
    std::optional<std::array<std::vector<std::int32_t>, 2>> typical;
    for (std::size_t i = 0; i < 2; ++i) {
        const battlesim::ScriptPlayer& input = script.Players[i];
        battle::test::HarnessPlayer& player = options.Players[i];
        const std::string where = "players[" + std::to_string(i) + "].deck";
        if (input.TypicalDeck) {
            if (!typical) {
                try {
                    typical = battle::test::TypicalDecks();
                } catch (const std::exception& e) {
                    throw ScriptError(where + ": " + e.what());
                }
            }
            // The index is 0 or 1, as the parser refuses "typical:2".
            player.Deck = (*typical)[static_cast<std::size_t>(*input.TypicalDeck)];
        } else {
            player.Deck = input.Deck;
        }
        // Runs on the copied deck, so typical decks are checked against the data set as well as
        // explicit ones. A bad third card is reported as players[0].deck[2].
        for (std::size_t k = 0; k < player.Deck.size(); ++k) {
            CardOrFail(player.Deck[k], where + "[" + std::to_string(k) + "]");
        }
        player.RandomDraw = input.RandomDraw;
        player.InitialHandCount = input.InitialHandCount;
        // Passed on as an optional: no "mulligan" key is not the same as an empty list.
        player.CardChange = input.Mulligan;
    }
    for (std::size_t r = 0; r < script.Rounds.size(); ++r) {
        const battlesim::ScriptRound& input = script.Rounds[r];
        // Rounds are appended in script order. The reference is valid only until the next
        // emplace_back, so it must not be kept past this pass.
        HarnessRound& round = options.Rounds.emplace_back();
        round.Seed = input.Seed;
        for (std::size_t i = 0; i < 2; ++i) {
            const battlesim::ScriptPlayerRound& mine = input.Players[i];
            // Leaving the harness's Uses unset is what stands for the chooser. An explicit "uses":
            // [] goes on to the emplace below and gives a set but empty list, which means that no
            // card is played.
            if (mine.Chooser) continue;
            round.Players[i].BurnedGuid = mine.BurnedGuid;
            std::vector<CardUsePlan>& uses = round.Players[i].Uses.emplace();
            for (std::size_t u = 0; u < mine.Uses.size(); ++u) {
                const battlesim::ScriptUse& use = mine.Uses[u];
                // The false is only a start value: a use without a card id must carry "unit", and
                // one with an id takes the card's type below unless the script said otherwise.
                bool isUnit = use.IsUnit.value_or(false);
                // With id 0 there is nothing to look up yet, as the card is known only once the
                // hand exists.
                if (use.CardId != 0) {
                    const std::string where = "rounds[" + std::to_string(r) + "].players[" + std::to_string(i) +
                                              "].uses[" + std::to_string(u) + "].card";
                    // The lookup comes before the test of "unit", so an unknown card id is refused
                    // even when the script states the kind itself.
                    const bool unitCard = CardOrFail(use.CardId, where)->Type == CardType::Unit;
                    if (!use.IsUnit) isUnit = unitCard;
                }
                // Round numbers start at 1 while the list starts at 0, so the uses in rounds[0]
                // are marked for round 1.
                uses.emplace_back(use.CardId, use.CardGuid, static_cast<std::int32_t>(r + 1), use.X, use.Y, isUnit);
            }
        }
    }
    options.BaseSeed = script.BaseSeed;
    options.ChooserSeed = script.ChooserSeed;
    options.PveBattlesFought = script.PveBattlesFought;
    options.LocalPlayerIndex = script.LocalPlayerIndex;
    // Only the address is stored, so the services must live as long as the options and the harness
    // built from them.
    options.Services = &services;
    return options;
}

// The text follows the battle log on standard output and in the golden file, so a new or reworded
// line changes every golden file. A battle without a winner or reason prints "none" for it.
std::string Summary(const HarnessResult& result) {
    std::ostringstream out;
    out << "== battle summary\n";
    out << "lives: " << result.Lives[0] << " " << result.Lives[1] << "\n";
    out << "winner: " << (result.Winner ? std::to_string(*result.Winner) : std::string("none")) << "\n";
    out << "reason: " << (result.Reason ? ReasonName(*result.Reason) : "none") << "\n";
    out << "rounds: " << result.Rounds << "\n";
    out << "draws: " << result.RandomDraws << "\n";
    out << "frames: " << result.Frames << "\n";
    return out.str();
}

// The hands, mana, lives and units of the round the harness is in.
void TraceRound(BattleHarness& harness) {
    const BattleState& state = harness.State();
    std::ostringstream out;
    out << "round " << state.RoundNumber << "\n";
    for (std::int32_t i = 0; i < 2; ++i) {
        const playBattleData& player = harness.Board().Player(i);
        // Copied out and sorted by GUID, so the line does not depend on the container's own order:
        // 3:2001 and 0:1001 print as 0:1001 3:2001. Empty hand entries are skipped.
        std::vector<std::pair<std::int32_t, std::int32_t>> hand;
        for (const auto& pair : player.CardInHand) {
            if (pair.Value) hand.emplace_back(pair.Key, pair.Value->ID);
        }
        std::sort(hand.begin(), hand.end());
        out << "  P" << i << " life " << player.Life() << " mana " << player.RemainingMana() << " hand";
        for (const auto& [guid, id] : hand) out << " " << guid << ":" << id;
        out << "\n";
    }
    out << "  units";
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            // Cells print as (column,row), the order a script's "cell" uses. A cell can appear
            // twice, once for its unit and once as frozen.
            if (const BattlefieldUnit* unit = state.UnitAt(x, y)) out << " (" << x << "," << y << "):" << unit->ID;
            if (state.CellStates[x][y] != CellState::Normal) out << " (" << x << "," << y << "):frozen";
        }
    }
    out << "\n";
    // Goes to standard error, so tracing does not alter the output that golden files are compared
    // with.
    std::cerr << out.str();
}

// Returns the exit code, so that main can print the usage and leave in one statement.
int Usage() {
    std::cerr << "usage: battlesim SCRIPT.json [--write-golden GOLDEN.log] [--trace-rounds]\n";
    return kBadInput;
}

fs::path RepoDir() {
#ifdef CARDCLIENT_SOURCE_DIR
    return fs::path(CARDCLIENT_SOURCE_DIR);
#else
    return {};
#endif
}

// Parses the script, sets up the runtime, loads the data, plays, prints and only then writes the
// golden file. Each stage has its own handling, so a failure before the battle returns 2 and one
// during it returns 1.
int Run(const fs::path& scriptPath, const std::optional<fs::path>& golden, bool traceRounds) {
    BattleScript script;
    // For a script given as a bare file name, parent_path is empty, and a path joined to it is
    // relative to the current folder.
    const battlesim::ScriptRoots roots{scriptPath.parent_path(), RepoDir(), CARDCLIENT_GAMEDATA_SAMPLES_DIR};
    try {
        script = battlesim::ParseBattleScript(ReadFile(scriptPath), roots);
    } catch (const ScriptError& e) {
        std::cerr << "battlesim: " << scriptPath.string() << ": " << e.what() << "\n";
        return kBadInput;
    }

    // A runtime of its own on a clock that does not move: the rules' log and console go through it.
    auto clock = std::make_shared<engine::FakeClock>(engine::FakeClock::DefaultStart() +
                                                     std::chrono::milliseconds(script.ClockStartMs));
    engine::RuntimeConfig config;
    config.clock = clock;
    engine::Runtime runtime(config);
    // Declared after the clock and before the options and the harness, which keep its address;
    // destruction runs the other way round.
    FakeClockServices services(*clock);

    HarnessOptions options;
    try {
        // Must come before ToHarnessOptions, which looks every card id up in the loaded tables.
        // Errors of either step count as bad input.
        battle::test::LoadSampleGameData(script.DataDir.string());
        options = ToHarnessOptions(script, services);
    } catch (const std::exception& e) {
        std::cerr << "battlesim: " << scriptPath.string() << ": " << e.what() << "\n";
        return kBadInput;
    }

    // Declared outside the try block because it is printed on failure too. When a rule throws, the
    // assignment never happens and the summary shows the default values.
    HarnessResult result;
    std::string failure;
    try {
        if (traceRounds) {
            // Called after every frame, but prints only when the round number changes: frames in
            // rounds 1, 1, 1, 2 trace the first and the fourth. The start value -1 makes the first
            // frame count as a change. It must be set before the harness is built from the
            // options.
            options.AfterFrame = [traced = std::int32_t{-1}](BattleHarness& harness) mutable {
                if (harness.State().RoundNumber == traced) return;
                traced = harness.State().RoundNumber;
                TraceRound(harness);
            };
        }
        BattleHarness harness(options);
        // The players exist once the harness is built, so a scripted life is set between its
        // construction and Run. Without one the harness's own value stays.
        for (std::int32_t i = 0; i < 2; ++i) {
            const auto& life = script.Players[static_cast<std::size_t>(i)].Life;
            if (life) harness.Board().Player(i).SetLife(*life);
        }
        result = harness.Run();
        // A stall is tested before the phase because it gives the more exact message, with the
        // round in it.
        if (result.Stalled) {
            failure = "round " + std::to_string(result.Rounds) +
                      " stalled: the clash did not end (a failed rule or the frame limit)";
        } else if (harness.State().CurrentPhase != GamePhase::BattleEndPhase) {
            failure = "the battle stopped before its end";
        }
    } catch (const std::exception& e) {
        failure = std::string("a rule failed: ") + e.what();
    }

    const std::string output = result.Log + Summary(result);
    // Printed for a failed battle as well, so the log up to a stall can be read. The flush puts it
    // out before the error text that follows.
    std::fwrite(output.data(), 1, output.size(), stdout);
    std::fflush(stdout);
    // A failed battle returns before the golden file is opened, since opening it with trunc would
    // already wipe the old content.
    if (!failure.empty()) {
        std::cerr << "battlesim: " << scriptPath.string() << ": " << failure << "\n";
        if (golden) std::cerr << "battlesim: " << golden->string() << " left as it was\n";
        return kBattleFailed;
    }
    if (golden) {
        // Receives the same bytes that were printed, in binary mode so that line ends stay the
        // same on each platform.
        std::ofstream out(*golden, std::ios::binary | std::ios::trunc);
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        // A failed open or write leaves the stream in a failed state, and the flush forces
        // buffered bytes out, so this one test covers opening, writing and a full disk.
        if (!out.flush()) {
            std::cerr << "battlesim: " << golden->string() << ": cannot be written\n";
            return kBadInput;
        }
    }
    return kBattleEnded;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<fs::path> script;
    std::optional<fs::path> golden;
    bool traceRounds = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--write-golden") {
            // A missing value or a second --write-golden is refused. The next argument is taken as
            // the path whatever it looks like, and ++i keeps the loop from reading it again.
            if (i + 1 >= argc || golden) return Usage();
            golden = fs::path(argv[++i]);
        } else if (arg == "--trace-rounds") {
            traceRounds = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return Usage();
        } else {
            // Only one script is accepted; a second plain argument is an error and does not
            // replace the first.
            if (script) return Usage();
            script = fs::path(arg);
        }
    }
    if (!script) return Usage();
    try {
        // Catches what Run does not handle itself, such as a failure while the runtime is set up,
        // and turns it into exit code 1.
        return Run(*script, golden, traceRounds);
    } catch (const std::exception& e) {
        std::cerr << "battlesim: " << e.what() << "\n";
        return kBattleFailed;
    }
}

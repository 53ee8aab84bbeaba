#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreenHook.h"
#include "battle/BattleServices.h"
#include "battle/BattleSystemCore.h"
#include "battle/CardUsePlan.h"
#include "battle/GamePhase.h"
#include "battle/RandomFactory.h"
#include "support/BattleServicesDouble.h"
#include "support/BoardBuilder.h"
#include "support/RecordingBattleState.h"

namespace battle::test {

// A battle screen with nothing on it: records what the rules ask of it.
class RecordingScreen : public BattleScreenHook {
public:
    void LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) override;
    void onChangeCard() override;

    std::int32_t ChangeCardCalls = 0;
    std::int32_t LoseCardCalls = 0;
};

// One player of a harness battle.
struct HarnessPlayer {
    std::vector<std::int32_t> Deck;
    // Random draws from the library, else the deck's order.
    bool RandomDraw = true;
    std::int32_t InitialHandCount = 4;
    // The GUIDs given back at the card change; none: the player keeps the hand.
    std::optional<std::vector<std::int32_t>> CardChange;
};

// One player's part of a round. Without scripted uses the legal chooser plays (and may burn one card).
struct HarnessUses {
    // Uses as the server's record would list them; a CardId of 0 takes the id of the hand card.
    std::optional<std::vector<CardUsePlan>> Uses;
    // The burned card's GUID; none: no card is burned.
    std::optional<std::int32_t> BurnedGuid;
};

struct HarnessRound {
    std::int64_t Seed = 0;
    std::array<HarnessUses, 2> Players;
};

class BattleHarness;

struct HarnessOptions {
    std::array<HarnessPlayer, 2> Players;
    // The session's local player (0 or 1): the core's LocalPlayerIndex, and the one player whose playerID is
    // the signed-in player's (Services().PlayerId()); the other player gets another id. The rules write some
    // lines and take some paths (the card change preview) for the local player alone. Any other value is a
    // fault of the test: the harness's constructor throws std::invalid_argument.
    std::int32_t LocalPlayerIndex = 0;
    // Round r plays Rounds[r - 1]; a round past the list has the seed BaseSeed + r and the chooser for both.
    std::vector<HarnessRound> Rounds;
    std::int64_t BaseSeed = 1000;
    // Seeds the legal chooser's own generator.
    std::int64_t ChooserSeed = 1;
    float FrameTime = 1.0f / 30;
    // PvE battles fought: 2 or fewer skip the card change phase.
    std::int32_t PveBattlesFought = 0;
    // A round that does not reach phase 80 or 90 within this many frames stops the battle.
    std::int64_t MaxFramesPerRound = 100000;
    // The services the rules read (the clock of the tie-breaks, the tutorial); none: the installed ones, or
    // neutral ones (no player, no tutorial) while none is installed.
    BattleServices* Services = nullptr;
    // Called after every frame the harness steps (every AdvanceTime), with the harness; none: nothing.
    // It may read anything and change the options of rounds not yet started.
    std::function<void(BattleHarness&)> AfterFrame;
};

struct HarnessResult {
    // Every debug line joined as the battle log joins it, one per line.
    std::string Log;
    std::array<std::int32_t, 2> Lives{};
    // The GameOver call, when the battle ended.
    std::optional<std::int32_t> Winner;
    std::optional<GameOverReason> Reason;
    // The last round started (12 when the round limit ended the battle).
    std::int32_t Rounds = 0;
    // Draws of the battle generator (draw-log lines) and frames stepped.
    std::int32_t RandomDraws = 0;
    std::int64_t Frames = 0;
    // A round stopped without reaching the clash end or the battle end (a dropped clash routine, or the
    // frame limit): the battle would wait for the server.
    bool Stalled = false;
};

// Plays a whole battle headless, the way the battle session drives the rules: the battle start deals the
// hands, the optional card change runs, and every round starts from the server's round start, applies the
// round's record (reseed, burned cards, card uses and their costs) and steps the phase machine with a fixed
// frame time through the clash. No network, no screen. Define the cards (BoardBuilder::UnitCard) before Run.
class BattleHarness {
public:
    explicit BattleHarness(HarnessOptions options);
    BattleHarness(const BattleHarness&) = delete;
    BattleHarness& operator=(const BattleHarness&) = delete;

    // Plays the battle to its end (phase 90), to the round limit, or until a round stalls: StepFrame until it
    // is false (the same as Start, then PlayRound until it is false).
    HarnessResult Run();
    // The battle start: deals the hands, runs the card change, and waits for the first round (phase 40).
    // Nothing once the start is done.
    void Start();
    // One round: the server's round start, the round's record, and the frames through the clash (the start
    // first, when it is not done). False once the battle is over or the round stalled.
    bool PlayRound();
    // Exactly one frame of the whole battle, so that several harnesses can be stepped in turn: first what the
    // server and the screen do between frames (the card change, a round's start and record), then one
    // AdvanceTime. False, with no frame stepped, once the battle is over or stalled.
    bool StepFrame();
    // The frames stepped so far.
    std::int64_t Frames() const { return frames_; }
    HarnessResult Result() const;

    // The inputs; rounds not yet played may still be changed.
    HarnessOptions& Options() { return options_; }
    RecordingBattleState& State() { return state_; }
    BattleSystemCore& Core() { return core_; }
    RecordingScreen& Screen() { return screen_; }
    BoardBuilder& Board() { return board_; }

    // The legal chooser's pick for a player in the current round: affordable hand cards by ascending GUID,
    // units on empty normal cells of the own half, spells on any cell, at most one burn. Draws only from
    // the chooser's own generator.
    HarnessUses Choose(std::int32_t playerIndex);

private:
    // Where the battle stands between two frames.
    enum class Stage { NotStarted, CardChange, WaitForRound, RoundReady, Clash, Over };
    enum class Outcome { Stepped, Done, Stalled };

    // One frame of the machine; stops short of a round's start unless `crossRounds`.
    bool Step(bool crossRounds);
    // One frame toward `done` within `maxFrames` frames of the stage.
    Outcome StepToward(bool (*done)(const BattleState&), std::int64_t maxFrames);
    void Frame();
    void FinishCardChange();
    // The server's round start and the round's record; false when the battle is already over.
    bool BeginRound();
    void ApplyRound(const HarnessRound& round);

    HarnessOptions options_;
    BattleServicesDouble neutral_;
    BattleSystemCore core_;
    RecordingBattleState state_{core_};
    BoardBuilder board_{state_};
    RecordingScreen screen_;
    RandomFactory chooser_;
    std::int64_t frames_ = 0;
    Stage stage_ = Stage::NotStarted;
    // Frames stepped in the current stage, and the card change's remaining frames.
    std::int64_t stageFrames_ = 0;
    std::int64_t cardChangeFramesLeft_ = 0;
    bool stalled_ = false;
};

// A draw-log line (BattleState::LogRandomDraw): tag, value, " == bound == ", bound, " == seed == ", state.
bool IsDrawLogLine(const RecordingBattleState::Call& call);

// A random legal deck of `size` cards from `pool` (ids of defined cards): at most three copies of a card
// while the pool has enough cards for that, else as few copies as fill the deck. Draws only from `random`.
// Throws std::invalid_argument for an empty pool.
std::vector<std::int32_t> RandomLegalDeck(const std::vector<std::int32_t>& pool, RandomFactory& random,
                                          std::size_t size = 30);

}  // namespace battle::test

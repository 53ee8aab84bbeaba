#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleScreenHook.h"
#include "battle/BattleServices.h"
#include "battle/BattleSystemCore.h"
#include "battle/CardUsePlan.h"
#include "battle/GamePhase.h"
#include "battle/RandomFactory.h"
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

struct HarnessOptions {
    std::array<HarnessPlayer, 2> Players;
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
    // The services the rules read (the clock of the tie-breaks, the tutorial); none: the registered ones.
    BattleServices* Services = nullptr;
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

    // Plays the battle to its end (phase 90), to the round limit, or until a round stalls: Start (unless
    // done already), then PlayRound until it is false.
    HarnessResult Run();
    // The battle start: deals the hands, runs the card change, and waits for the first round (phase 40).
    void Start();
    // One round: the server's round start, the round's record, and the frames through the clash. False
    // once the battle is over or the round stalled.
    bool PlayRound();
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
    void ApplyRound(const HarnessRound& round);
    bool StepUntil(bool (*done)(const BattleState&), std::int64_t maxFrames);

    HarnessOptions options_;
    BattleSystemCore core_;
    RecordingBattleState state_{core_};
    BoardBuilder board_{state_};
    RecordingScreen screen_;
    RandomFactory chooser_;
    std::int64_t frames_ = 0;
    bool started_ = false;
    bool stalled_ = false;
};

}  // namespace battle::test

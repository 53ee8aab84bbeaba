/*
 * Drives a battle without a real screen or server, frame by frame, and collects the outcome.
 * Control runs through a stage machine in Step: the first frame, the card change, the wait for a
 * round, then rounds that alternate between RoundReady and Clash until the stage is Over. Run,
 * Start, PlayRound and StepFrame differ only in how far they let Step go. At each round start the
 * scripted or chosen plays are written straight into the board and the random source is reseeded.
 * Result rebuilds its report from the calls the battle state recorded, so it can be taken at any
 * point.
 */
#include "support/BattleHarness.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "battle/LegalChooser.h"
#include "foundation/FLogger.h"

namespace battle::test {

void RecordingScreen::LoseCard(std::int32_t /*guid*/, std::int32_t /*playerIndex*/, std::int32_t /*display*/,
                               float /*delay*/) {
    ++LoseCardCalls;
}

// Step reads this count: the first call ends the card change wait early.
void RecordingScreen::onChangeCard() { ++ChangeCardCalls; }

namespace {

std::int32_t Pick(RandomFactory& random, std::size_t count) { return random.NextInt(static_cast<std::int32_t>(count)); }

// A battle that ends mid-clash counts too; otherwise the harness would go on stepping toward the
// frame limit.
bool ClashOver(const BattleState& state) {
    return state.CurrentPhase == GamePhase::ClashEndPhase || state.CurrentPhase == GamePhase::BattleEndPhase;
}

bool WaitingForRoundStart(const BattleState& state) {
    return state.CurrentPhase == GamePhase::RoundStartPhase || state.CurrentPhase == GamePhase::BattleEndPhase;
}

}  // namespace

// Services come from the options first, then from the installed set, then from the neutral
// fallback. The argument is moved from, so everything after it reads options_, which must be
// declared ahead of core_ and chooser_ in the class.
BattleHarness::BattleHarness(HarnessOptions options)
    : options_(std::move(options)),
      core_(options_.Services != nullptr          ? *options_.Services
            : BattleServices::Installed() != nullptr ? BattleServices::Current()
                                                     : static_cast<BattleServices&>(neutral_)),
      chooser_(options_.ChooserSeed) {
    // With any other index, neither player would match in the loop below and both would get the
    // opponent's id.
    if (options_.LocalPlayerIndex != 0 && options_.LocalPlayerIndex != 1) {
        throw std::invalid_argument("BattleHarness: LocalPlayerIndex must be 0 or 1, not " +
                                    std::to_string(options_.LocalPlayerIndex));
    }
    core_.uiSys = &screen_;
    core_.LocalPlayerIndex = options_.LocalPlayerIndex;
    // A signed-in id of 2^63-1 gives the opponent -2^63, where a signed addition would be
    // undefined.
    const std::int64_t signedIn = core_.Services().PlayerId();
    // Any id but the signed-in player's marks the opponent; the sum wraps through unsigned.
    const auto opponentId = static_cast<std::int64_t>(static_cast<std::uint64_t>(signedIn) + 1u);
    for (std::int32_t i = 0; i < 2; ++i) {
        const HarnessPlayer& input = options_.Players[static_cast<std::size_t>(i)];
        playBattleData& player = board_.Player(i);
        player.Deck = input.Deck;
        player.CardInLib = input.Deck;
        player.RandomDraw = input.RandomDraw;
        player.FixedDrawOrder = 0;
        player.InitialHandCount = input.InitialHandCount;
        player.playerID = i == options_.LocalPlayerIndex ? signedIn : opponentId;
    }
}

HarnessResult BattleHarness::Run() {
    while (Step(true)) {
    }
    return Result();
}

// Compares stages by enumerator order, so those before the first round must be declared ahead of
// RoundReady. Calling it again later does nothing.
void BattleHarness::Start() {
    while (stage_ < Stage::RoundReady && Step(false)) {
    }
}

// Returns true only if the round's clash finished and the battle goes on. It needs to begin at
// RoundReady: called while StepFrame has left a clash half done, it returns false without
// stepping.
bool BattleHarness::PlayRound() {
    Start();
    if (stage_ != Stage::RoundReady) return false;
    if (!BeginRound()) {
        stage_ = Stage::Over;
        return false;
    }
    stage_ = Stage::Clash;
    stageFrames_ = 0;
    while (Step(false)) {
    }
    return stage_ == Stage::RoundReady && state_.CurrentPhase != GamePhase::BattleEndPhase;
}

bool BattleHarness::StepFrame() { return Step(true); }

// Returns true exactly when one frame ran. Stage changes that need no frame loop round with
// continue, so a single call may pass several stages before its frame.
bool BattleHarness::Step(bool crossRounds) {
    for (;;) {
        switch (stage_) {
            case Stage::Over:
                return false;
            case Stage::NotStarted:
                state_.CurrentPhase = GamePhase::BattleStartPhase;
                state_.PhaseElapsed = 0;
                // The first frame deals the hands and opens the card change.
                Frame();
                // The screen confirms once the change time is used up, and the server then sends both changes;
                // without a card change phase they are carried out before the next frame.
                cardChangeFramesLeft_ =
                    state_.HasCardChangePhase
                        ? static_cast<std::int64_t>(state_.CardChangeTimeLeft / options_.FrameTime) + 4
                        : 0;
                stage_ = Stage::CardChange;
                return true;
            case Stage::CardChange:
                // The wait ends at the first screen confirmation or when the allowance is spent.
                // With 10 time units left and frames of 0.3, the allowance is 33 + 4 = 37 frames;
                // the division drops the partial frame and the extra four cover it. Zero goes
                // straight on.
                if (cardChangeFramesLeft_ > 0 && screen_.ChangeCardCalls == 0) {
                    --cardChangeFramesLeft_;
                    Frame();
                    return true;
                }
                FinishCardChange();
                stage_ = Stage::WaitForRound;
                // Each wait has its own frame budget, so the counter restarts whenever a new one
                // begins.
                stageFrames_ = 0;
                continue;
            case Stage::WaitForRound:
                switch (StepToward(&WaitingForRoundStart, 4)) {
                    case Outcome::Done:
                        stage_ = Stage::RoundReady;
                        continue;
                    case Outcome::Stalled:
                        return false;
                    case Outcome::Stepped:
                        return true;
                }
                return false;
            case Stage::RoundReady:
                // Stopping here lets a caller inspect the battle between rounds.
                if (!crossRounds) return false;
                if (!BeginRound()) {
                    stage_ = Stage::Over;
                    return false;
                }
                stage_ = Stage::Clash;
                stageFrames_ = 0;
                continue;
            case Stage::Clash:
                switch (StepToward(&ClashOver, options_.MaxFramesPerRound)) {
                    case Outcome::Done:
                        stage_ = Stage::RoundReady;
                        if (!crossRounds) return false;
                        continue;
                    case Outcome::Stalled:
                        return false;
                    case Outcome::Stepped:
                        return true;
                }
                return false;
        }
        return false;
    }
}

// The condition is tested before the limit, so a phase reached on the last allowed frame still
// counts as done. With a limit of 4, four frames run and the fifth call stalls only if the phase
// is still missing.
BattleHarness::Outcome BattleHarness::StepToward(bool (*done)(const BattleState&), std::int64_t maxFrames) {
    if (done(state_)) return Outcome::Done;
    if (stageFrames_ >= maxFrames) {
        stalled_ = true;
        stage_ = Stage::Over;
        return Outcome::Stalled;
    }
    ++stageFrames_;
    Frame();
    // A dropped routine leaves the battle waiting for the server.
    if (state_.CurrentPhase == GamePhase::ClashAnimationPhase && !state_.unitproc) {
        // The frame did run, so the caller still gets Stepped; the next Step sees Over and returns
        // false.
        stalled_ = true;
        stage_ = Stage::Over;
    }
    return Outcome::Stepped;
}

void BattleHarness::Frame() {
    state_.AdvanceTime(options_.FrameTime, options_.FrameTime, options_.PveBattlesFought);
    ++frames_;
    // The hook runs inside Step, before the stage moves on, so it must not step the harness
    // itself.
    if (options_.AfterFrame) options_.AfterFrame(*this);
}

void BattleHarness::FinishCardChange() {
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& change = options_.Players[static_cast<std::size_t>(i)].CardChange;
        if (change) state_.ExecuteCardChange(&*change, board_.Player(i));
    }
    // Cleared even when neither player has a change to carry out.
    state_.HasCardChangePhase = false;
}

bool BattleHarness::BeginRound() {
    if (stalled_ || state_.CurrentPhase == GamePhase::BattleEndPhase) return false;
    state_.OnStartRound();
    if (state_.CurrentPhase == GamePhase::BattleEndPhase) return false;  // the round limit
    // RoundNumber counts from 1 and is read after OnStartRound. With two scripted rounds, round 3
    // gives index 2, which is past the end, so its seed is BaseSeed + 3.
    const std::size_t index = static_cast<std::size_t>(state_.RoundNumber - 1);
    HarnessRound round;
    if (index < options_.Rounds.size()) {
        round = options_.Rounds[index];
    } else {
        round.Seed = options_.BaseSeed + state_.RoundNumber;
    }
    ApplyRound(round);
    return true;
}

void BattleHarness::ApplyRound(const HarnessRound& round) {
    // Reseeding makes a round's draws independent of how many numbers earlier rounds used. The
    // chooser has its own generator, so its choices do not shift them.
    core_.randomFactory = RandomFactory(round.Seed);
    std::array<HarnessUses, 2> uses = round.Players;
    for (std::int32_t i = 0; i < 2; ++i) {
        HarnessUses& mine = uses[static_cast<std::size_t>(i)];
        // Absent uses mean the chooser decides, and its answer also replaces a scripted burn. A
        // present but empty list means playing nothing. Player 0 is applied first, so player 1's
        // choice is made on the updated state.
        if (!mine.Uses) mine = Choose(i);
        playBattleData& player = board_.Player(i);

        // The burned card leaves the hand for one more mana.
        player.RoundBurnedCard = nullptr;
        // Burning comes before the uses, so the extra mana counts for them and the burned card can
        // no longer be found in the hand. A guid that is not in the hand is ignored.
        std::shared_ptr<HandCard> burned;
        if (mine.BurnedGuid && player.CardInHand.TryGetValue(*mine.BurnedGuid, burned) && burned) {
            player.RoundBurnedCard = burned;
            player.CardInHand.Remove(*mine.BurnedGuid);
            player.SetRemainingMana(player.RemainingMana() + 1);
        }
        // The uses of hand cards go into the plan and cost their mana; the cards stay in the hand.
        for (CardUsePlan use : *mine.Uses) {
            std::shared_ptr<HandCard> card;
            // A use whose card is not in the hand is skipped, with no plan entry and no cost.
            if (!player.CardInHand.TryGetValue(use.CardGuid, card) || !card) continue;
            if (use.CardId == 0) use.CardId = card->ID;
            player.RoundDeployPlan.push_back(use);
            state_.Logdebug("发现对方部署.   卡牌ID  ==  ", use.CardId, " = 卡牌guID =", use.CardGuid);
            // Mana stops at zero: with 2 left, a card costing 3 leaves 0 and its use stays in the
            // plan.
            player.SetRemainingMana(std::max(0, player.RemainingMana() - card->ActualCost()));
        }
    }
    // Set once both plans are filled; from here ClashOver is false until the clash ends.
    state_.CurrentPhase = GamePhase::ClashStartPhase;
    state_.PhaseElapsed = 0;
}

HarnessUses BattleHarness::Choose(std::int32_t playerIndex) {
    LegalChoice choice = ChooseLegalUses(state_, board_.Player(playerIndex), playerIndex, chooser_);
    HarnessUses chosen;
    chosen.Uses = std::move(choice.Uses);
    chosen.BurnedGuid = choice.BurnedGuid;
    return chosen;
}

HarnessResult BattleHarness::Result() const {
    HarnessResult result;
    for (const RecordingBattleState::Call& call : state_.Calls()) {
        if (call.name == "Logdebug") {
            // The join straight into the log: the text of FLogger::Combine without its copy.
            FLogger::WriteToSB(result.Log, FLogger::Args(call.args.data(), call.args.size()));
            result.Log += '\n';
            if (IsDrawLogLine(call)) ++result.RandomDraws;
        } else if (call.name == "GameOver" && call.args.size() == 2) {
            // Without a recorded GameOver the winner and reason keep their defaults; with several,
            // the last one stands.
            result.Winner = call.args[0].As<std::int32_t>();
            result.Reason = static_cast<GameOverReason>(call.args[1].As<std::int32_t>());
        }
    }
    for (std::size_t i = 0; i < 2; ++i) result.Lives[i] = state_.PlayerStates[i] ? state_.PlayerStates[i]->Life() : 0;
    result.Rounds = state_.RoundNumber;
    result.Frames = frames_;
    result.Stalled = stalled_;
    return result;
}

bool IsDrawLogLine(const RecordingBattleState::Call& call) {
    // The size test comes first and guards the access to the third argument. The deploy line
    // logged in ApplyRound has four arguments, so it is not counted as a draw.
    return call.name == "Logdebug" && call.args.size() == 6 && call.args[2].ToString() == " == bound == ";
}

std::vector<std::int32_t> RandomLegalDeck(const std::vector<std::int32_t>& pool, RandomFactory& random,
                                          std::size_t size) {
    if (pool.empty()) throw std::invalid_argument("RandomLegalDeck: the pool is empty");
    // The copy limit is at least 3 and rises to size divided by pool size, rounded up, so the loop
    // below can always fill the deck. 30 cards from a pool of 20 keep the limit 3; 40 from 10
    // raise it to 4. Copies are counted per pool position, so an id listed twice gets the limit
    // twice.
    const std::size_t most = std::max<std::size_t>(3, (size + pool.size() - 1) / pool.size());
    std::vector<std::size_t> copies(pool.size(), 0);
    std::vector<std::int32_t> deck;
    deck.reserve(size);
    while (deck.size() < size) {
        // Redrawing a card at its limit keeps the open cards equally likely.
        const auto i = static_cast<std::size_t>(Pick(random, pool.size()));
        if (copies[i] == most) continue;
        ++copies[i];
        deck.push_back(pool[i]);
    }
    return deck;
}

}  // namespace battle::test

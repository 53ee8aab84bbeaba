#include "support/BattleHarness.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "foundation/FLogger.h"

namespace battle::test {

void RecordingScreen::LoseCard(std::int32_t /*guid*/, std::int32_t /*playerIndex*/, std::int32_t /*display*/,
                               float /*delay*/) {
    ++LoseCardCalls;
}

void RecordingScreen::onChangeCard() { ++ChangeCardCalls; }

namespace {

std::vector<std::shared_ptr<HandCard>> HandByGuid(const playBattleData& player) {
    std::vector<std::shared_ptr<HandCard>> cards;
    for (const auto& pair : player.CardInHand) {
        if (pair.Value) cards.push_back(pair.Value);
    }
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
    return cards;
}

std::int32_t Pick(RandomFactory& random, std::size_t count) {
    return random.NextInt(static_cast<std::int32_t>(count));
}

bool ClashOver(const BattleState& state) {
    return state.CurrentPhase == GamePhase::ClashEndPhase || state.CurrentPhase == GamePhase::BattleEndPhase;
}

bool WaitingForRoundStart(const BattleState& state) {
    return state.CurrentPhase == GamePhase::RoundStartPhase || state.CurrentPhase == GamePhase::BattleEndPhase;
}

}  // namespace

BattleHarness::BattleHarness(HarnessOptions options)
    : options_(std::move(options)),
      core_(options_.Services != nullptr ? *options_.Services : BattleServices::Current()),
      chooser_(options_.ChooserSeed) {
    core_.uiSys = &screen_;
    core_.LocalPlayerIndex = 0;
    for (std::int32_t i = 0; i < 2; ++i) {
        const HarnessPlayer& input = options_.Players[static_cast<std::size_t>(i)];
        playBattleData& player = board_.Player(i);
        player.Deck = input.Deck;
        player.CardInLib = input.Deck;
        player.RandomDraw = input.RandomDraw;
        player.FixedDrawOrder = 0;
        player.InitialHandCount = input.InitialHandCount;
    }
}

HarnessResult BattleHarness::Run() {
    if (!started_) Start();
    while (PlayRound()) {
    }
    return Result();
}

bool BattleHarness::PlayRound() {
    if (stalled_ || state_.CurrentPhase == GamePhase::BattleEndPhase) return false;
    state_.OnStartRound();
    if (state_.CurrentPhase == GamePhase::BattleEndPhase) return false;  // the round limit
    const std::size_t index = static_cast<std::size_t>(state_.RoundNumber - 1);
    HarnessRound round;
    if (index < options_.Rounds.size()) {
        round = options_.Rounds[index];
    } else {
        round.Seed = options_.BaseSeed + state_.RoundNumber;
    }
    ApplyRound(round);
    return StepUntil(&ClashOver, options_.MaxFramesPerRound) && state_.CurrentPhase != GamePhase::BattleEndPhase;
}

void BattleHarness::Start() {
    started_ = true;
    state_.CurrentPhase = GamePhase::BattleStartPhase;
    state_.PhaseElapsed = 0;
    // The first frame deals the hands and opens the card change.
    state_.AdvanceTime(options_.FrameTime, options_.FrameTime, options_.PveBattlesFought);
    ++frames_;
    if (state_.HasCardChangePhase) {
        // The screen confirms once the change time is used up; the server then sends both changes.
        const std::int64_t most = static_cast<std::int64_t>(state_.CardChangeTimeLeft / options_.FrameTime) + 4;
        for (std::int64_t i = 0; i < most && screen_.ChangeCardCalls == 0; ++i) {
            state_.AdvanceTime(options_.FrameTime, options_.FrameTime, options_.PveBattlesFought);
            ++frames_;
        }
    }
    for (std::int32_t i = 0; i < 2; ++i) {
        const auto& change = options_.Players[static_cast<std::size_t>(i)].CardChange;
        if (change) state_.ExecuteCardChange(&*change, board_.Player(i));
    }
    state_.HasCardChangePhase = false;
    StepUntil(&WaitingForRoundStart, 4);
}

void BattleHarness::ApplyRound(const HarnessRound& round) {
    core_.randomFactory = RandomFactory(round.Seed);
    std::array<HarnessUses, 2> uses = round.Players;
    for (std::int32_t i = 0; i < 2; ++i) {
        HarnessUses& mine = uses[static_cast<std::size_t>(i)];
        if (!mine.Uses) mine = Choose(i);
        playBattleData& player = board_.Player(i);

        // The burned card leaves the hand for one more mana.
        player.RoundBurnedCard = nullptr;
        std::shared_ptr<HandCard> burned;
        if (mine.BurnedGuid && player.CardInHand.TryGetValue(*mine.BurnedGuid, burned) && burned) {
            player.RoundBurnedCard = burned;
            player.CardInHand.Remove(*mine.BurnedGuid);
            player.SetRemainingMana(player.RemainingMana() + 1);
        }
        // The uses of hand cards go into the plan and cost their mana; the cards stay in the hand.
        for (CardUsePlan use : *mine.Uses) {
            std::shared_ptr<HandCard> card;
            if (!player.CardInHand.TryGetValue(use.CardGuid, card) || !card) continue;
            if (use.CardId == 0) use.CardId = card->ID;
            player.RoundDeployPlan.push_back(use);
            state_.Logdebug("发现对方部署.   卡牌ID  ==  ", use.CardId, " = 卡牌guID =", use.CardGuid);
            player.SetRemainingMana(std::max(0, player.RemainingMana() - card->ActualCost()));
        }
    }
    state_.CurrentPhase = GamePhase::ClashStartPhase;
    state_.PhaseElapsed = 0;
}

HarnessUses BattleHarness::Choose(std::int32_t playerIndex) {
    playBattleData& player = board_.Player(playerIndex);
    HarnessUses chosen;
    chosen.Uses.emplace();
    std::vector<std::shared_ptr<HandCard>> hand = HandByGuid(player);
    std::int32_t mana = player.RemainingMana();
    if (!hand.empty() && Pick(chooser_, 3) == 0) {
        const std::int32_t i = Pick(chooser_, hand.size());
        chosen.BurnedGuid = hand[static_cast<std::size_t>(i)]->GUID;
        hand.erase(hand.begin() + i);
        mana += 1;
    }
    BattleState::Board<bool> taken{};
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            taken[x][y] = state_.UnitAt(x, y) != nullptr || state_.CellStates[x][y] != CellState::Normal;
        }
    }
    for (;;) {
        std::vector<Vect> freeCells;
        for (std::int32_t x = playerIndex * 3; x < playerIndex * 3 + 3; ++x) {
            for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
                if (!taken[x][y]) freeCells.push_back({x, y});
            }
        }
        std::vector<std::shared_ptr<HandCard>> candidates;
        for (const auto& card : hand) {
            if (!card->Template || card->ActualCost() > mana) continue;
            if (card->Template->Type == CardType::Unit && freeCells.empty()) continue;
            candidates.push_back(card);
        }
        if (candidates.empty()) break;
        const std::shared_ptr<HandCard> card = candidates[static_cast<std::size_t>(Pick(chooser_, candidates.size()))];
        const bool isUnit = card->Template->Type == CardType::Unit;
        Vect cell;
        if (isUnit) {
            cell = freeCells[static_cast<std::size_t>(Pick(chooser_, freeCells.size()))];
            taken[cell.X][cell.Y] = true;
        } else {
            const std::int32_t i = Pick(chooser_, BattleState::BoardColumns * BattleState::BoardRows);
            cell = {i / BattleState::BoardRows, i % BattleState::BoardRows};
        }
        chosen.Uses->emplace_back(card->ID, card->GUID, state_.RoundNumber, cell.X, cell.Y, isUnit);
        mana -= card->ActualCost();
        hand.erase(std::find(hand.begin(), hand.end(), card));
    }
    return chosen;
}

bool BattleHarness::StepUntil(bool (*done)(const BattleState&), std::int64_t maxFrames) {
    for (std::int64_t i = 0; i < maxFrames; ++i) {
        if (done(state_)) return true;
        state_.AdvanceTime(options_.FrameTime, options_.FrameTime, options_.PveBattlesFought);
        ++frames_;
        // A dropped routine leaves the battle waiting for the server.
        if (state_.CurrentPhase == GamePhase::ClashAnimationPhase && !state_.unitproc) break;
    }
    if (done(state_)) return true;
    stalled_ = true;
    return false;
}

HarnessResult BattleHarness::Result() const {
    HarnessResult result;
    for (const RecordingBattleState::Call& call : state_.Calls()) {
        if (call.name == "Logdebug") {
            result.Log += FLogger::Combine(FLogger::Args(call.args.data(), call.args.size()));
            result.Log += '\n';
            if (call.args.size() == 6 && call.args[2].ToString() == " == bound == ") ++result.RandomDraws;
        } else if (call.name == "GameOver" && call.args.size() == 2) {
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

}  // namespace battle::test

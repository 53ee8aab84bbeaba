/*
 * Picks a random but legal set of moves for one player without changing the battle state. It works
 * on local copies of the hand, the mana and the occupied cells, and updates them after each pick
 * so that later picks stay legal. Every random choice goes through Pick, so the order and number
 * of those calls decide the result for a given seed.
 */
#include "battle/LegalChooser.h"

#include <algorithm>
#include <memory>

#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "battle/HandSnapshot.h"
#include "battle/Vect.h"
#include "battle/playBattleData.h"
#include "config/dCard.h"

namespace legalchooser_detail {

// Sorting makes the candidate order depend on the GUIDs and not on hand slots, so equal hands in
// different slots give the same picks.
std::vector<std::shared_ptr<HandCard>> HandByGuid(const playBattleData& player) {
    std::vector<std::shared_ptr<HandCard>> cards = HandSnapshot(player);
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a->GUID < b->GUID; });
    return cards;
}

std::int32_t Pick(RandomFactory& random, std::size_t count) { return random.NextInt(static_cast<std::int32_t>(count)); }

}  // namespace legalchooser_detail

LegalChoice ChooseLegalUses(const BattleState& state, const playBattleData& player, std::int32_t playerIndex,
                            RandomFactory& random) {
    using legalchooser_detail::Pick;
    LegalChoice chosen;
    std::vector<std::shared_ptr<HandCard>> hand = legalchooser_detail::HandByGuid(player);
    std::int32_t mana = player.RemainingMana();
    // An empty hand skips the draw altogether, because the left operand is tested first.
    if (!hand.empty() && Pick(random, 3) == 0) {
        const std::int32_t i = Pick(random, hand.size());
        chosen.BurnedGuid = hand[static_cast<std::size_t>(i)]->GUID;
        hand.erase(hand.begin() + i);
        // Burning a card yields one mana, usable in this same choice.
        mana += 1;
    }
    BattleState::Board<bool> taken{};
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            taken[x][y] = state.UnitAt(x, y) != nullptr || state.CellStates[x][y] != CellState::Normal;
        }
    }
    // Each pass removes one card from the hand, so the loop ends. Free cells and candidates are
    // rebuilt because the last pick used up mana and perhaps a cell.
    for (;;) {
        std::vector<Vect> freeCells;
        // Player 0 owns columns 0 to 2, player 1 columns 3 to 5.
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
        const std::shared_ptr<HandCard> card = candidates[static_cast<std::size_t>(Pick(random, candidates.size()))];
        const bool isUnit = card->Template->Type == CardType::Unit;
        Vect cell;
        if (isUnit) {
            cell = freeCells[static_cast<std::size_t>(Pick(random, freeCells.size()))];
            taken[cell.X][cell.Y] = true;
        } else {
            // A single draw covers the whole board, column by column: i = BoardRows gives column
            // 1, row 0.
            const std::int32_t i = Pick(random, std::size_t{BattleState::BoardColumns} * BattleState::BoardRows);
            cell = {i / BattleState::BoardRows, i % BattleState::BoardRows};
        }
        chosen.Uses.emplace_back(card->ID, card->GUID, state.RoundNumber, cell.X, cell.Y, isUnit);
        mana -= card->ActualCost();
        hand.erase(std::find(hand.begin(), hand.end(), card));
    }
    return chosen;
}

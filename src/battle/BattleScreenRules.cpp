/*
 * Applies what a player does on the battle screen to the battle state, and for the local player's
 * gestures also builds the ordered list of DeployEntry records. RequestDeployCard and BurnCard
 * handle the gestures: they check, append records and log, and leave the changes to plan, mana and
 * hand to ConfirmUseCard, ConfirmCancelDeployment and ConfirmBurnCard, which can also be called
 * directly for a side. A planned card stays in the hand, because the refund looks up its cost
 * there; burning is what removes it. The remaining functions fill, clear or rebuild hands and
 * board, or answer questions about the plans.
 */
#include "battle/BattleScreenRules.h"

#include <algorithm>
#include <string>

#include "config/DBtools.h"
#include "foundation/FLogger.h"

namespace BattleScreenRules {
namespace {

// The plan log line prefixes, byte for byte as the log readers search for them.
constexpr const char* kTapTakeBack = "确认取消部署. 1438   卡牌ID  ==  ";
constexpr const char* kNewPlan = "申请部署卡牌. 1442   卡牌ID  ==  ";
// A move logs two lines: this one for leaving the old cell, then kMovePlan for the new one instead
// of kNewPlan.
constexpr const char* kMoveTakeBack = "确认取消部署. 1409   卡牌ID  ==  ";
constexpr const char* kMovePlan = "申请部署卡牌. 1420   卡牌ID  ==  ";
constexpr const char* kReplaced = "被替换取消部署. 1618   卡牌ID  ==  ";
constexpr const char* kDropTakeBack = "拖拽部署卡牌.确认取消部署 1344   卡牌ID  ==  ";
constexpr const char* kBurn = "确认烧卡. 1362   卡牌ID  ==  ";

// Hands out shared ownership, so a caller can go on using the card after it has left the hand;
// BurnCard logs it after the burn. A missing GUID and a null entry both come back as null, which
// leaves callers one test to make.
std::shared_ptr<HandCard> HandCardOf(const playBattleData& player, std::int32_t guid) {
    std::shared_ptr<HandCard> card;
    if (!player.CardInHand.TryGetValue(guid, card)) return nullptr;
    return card;
}

// A card without template counts as no unit: its records carry Fighter 0 and it never replaces a
// planned unit.
bool IsUnitCard(const HandCard& card) { return card.Template && card.Template->Type == CardType::Unit; }

// The fallback is static because the function returns a reference; a local string would be gone
// before the caller read it.
const std::string& HandCardName(const HandCard& card) {
    static const std::string none("NULL");
    return card.Template ? card.Template->Name : none;
}

// The position comes from the record, not from the plan, so a take-back is logged with column 101.
void LogPlan(BattleState& state, const char* prefix, const HandCard& card, const DeployEntry& record) {
    state.Logdebug(prefix, record.CardId, " = 卡牌guID =", record.Guid, " = 卡牌名 = ", HandCardName(card), " = 卡牌类型 = ",
                   record.Fighter, " = 位置 = ", record.X, "  +  ", record.Y);
}

// The pointer leads into RoundDeployPlan itself. Adding or erasing a plan can invalidate it, so
// callers read the cell they need before they change the list.
const CardUsePlan* FirstPlanOf(const playBattleData& player, std::int32_t guid) {
    const auto it = std::find_if(player.RoundDeployPlan.begin(), player.RoundDeployPlan.end(),
                                 [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    return it == player.RoundDeployPlan.end() ? nullptr : &*it;
}

// Stamps the current round and passes x and y on unchecked, so x may also be an operation code.
// Unit card 1001 with GUID 1, taken back from row 2 in round 2, gives {1001, 1, 2, 101, 2, 1}.
DeployEntry RecordOf(const BattleState& state, const HandCard& card, std::int32_t x, std::int32_t y) {
    return DeployEntry{card.ID, card.GUID, state.RoundNumber, x, y, IsUnitCard(card) ? 1 : 0};
}

// Writes the template into the caller's own card object, which the hand then shares.
void PutInHand(playBattleData& player, const std::shared_ptr<HandCard>& card) {
    card->Template = DBtools::GetCardMod(card->ID);
    if (!card->Template) {
        FLogger::LogError("BattleScreenRules: no card " + std::to_string(card->ID) + " for hand card " +
                          std::to_string(card->GUID) + "; kept without template");
    }
    player.CardInHand.SetItem(card->GUID, card);
}

// A planned unit is taken back when another unit is planned on its cell; the take-back goes to the list
// after the new card's use, but the refund comes first.
void IsPositionOccupy(BattleState& state, playBattleData& player, std::int32_t column, std::int32_t row,
                      std::vector<DeployEntry>& sendList) {
    // Higher columns are operation codes such as 100 and 101, not cells that a unit could occupy.
    if (column > 5) return;
    // Asks for unit plans only, so a support card planned on the same cell stays.
    const std::optional<std::int32_t> occupant = PlannedGuidAt(player, column, row, true);
    if (!occupant) return;
    const std::shared_ptr<HandCard> card = HandCardOf(player, *occupant);
    // An occupant that is no longer in the hand still gets its record, with card id 0, and its
    // plan is still dropped, though without refund or log line. Fighter is 1 because the lookup
    // matched unit plans only.
    const DeployEntry record{card ? card->ID : 0, *occupant, state.RoundNumber, kTakeBackColumn, row, 1};
    sendList.push_back(record);
    if (card) LogPlan(state, kReplaced, *card, record);
    ConfirmCancelDeployment(state, *occupant, 0);
}

}  // namespace

// Any LocalPlayerIndex other than 1 is read as 0, so the computed index is always 0 or 1. With
// local index 1, side 1 gives 1 - 1 = 0 and side 0 gives 1. The pointer is borrowed; PlayerStates
// keeps ownership.
playBattleData* SidePlayer(BattleState& state, std::int32_t side) {
    const std::int32_t local = state.battleSystem().LocalPlayerIndex == 1 ? 1 : 0;
    const std::int32_t index = side == 1 ? 1 - local : local;
    return state.PlayerStates[static_cast<std::size_t>(index)].get();
}

void InitHandCards(BattleState& state, const std::vector<std::shared_ptr<HandCard>>& localCards,
                   const std::vector<std::shared_ptr<HandCard>>& opponentCards) {
    playBattleData* local = SidePlayer(state, 0);
    playBattleData* opponent = SidePlayer(state, 1);
    // Both players are checked before either hand is touched, so a missing one never leaves only
    // one hand filled.
    if (local == nullptr || opponent == nullptr) {
        FLogger::LogError("BattleScreenRules: hand cards before the players; nothing added");
        return;
    }
    for (const auto& card : localCards) {
        if (card) PutInHand(*local, card);
    }
    for (const auto& card : opponentCards) {
        if (card) PutInHand(*opponent, card);
    }
}

bool ConfirmUseCard(BattleState& state, const DeployEntry& record, std::int32_t side,
                    std::vector<DeployEntry>* sendList) {
    playBattleData* player = SidePlayer(state, side);
    const std::shared_ptr<HandCard> card = player ? HandCardOf(*player, record.Guid) : nullptr;
    if (!card) {
        FLogger::LogError("BattleScreenRules: no hand card " + std::to_string(record.Guid) + " to plan");
        return false;
    }
    // This also turns away records with X 100 or 101: burns and take-backs are not plans. Both
    // checks stand before the first change, so a refusal leaves list, mana and plan as they were.
    if (!BattleState::IsOnBoard(record.X, record.Y)) {
        FLogger::LogError("BattleScreenRules: card " + std::to_string(record.Guid) + " cannot be planned on (" +
                          std::to_string(record.X) + ", " + std::to_string(record.Y) + ")");
        return false;
    }
    if (sendList != nullptr) sendList->push_back(record);
    // Whether the card can be paid is not tested here; RequestDeployCard does that for new plans.
    // The clamp covers direct calls: 1 mana and a cost of 2 leave 0, not -1.
    player->SetRemainingMana(std::max(0, player->RemainingMana() - card->ActualCost()));
    // The card id comes from the hand card; round, cell and kind come from the record.
    player->RoundDeployPlan.emplace_back(card->ID, record.Guid, record.Round, record.X, record.Y, record.Fighter == 1);
    if (side != 1) {
        state.Logdebug("本地部署后确认使用卡牌： 部署卡牌ID 【", card->ID, "】", "卡牌GUID 【", record.Guid, "】",
                       "位置 X 【", record.X, "】", "==== Y 【", record.Y, "】");
    }
    return true;
}

std::optional<Vect> ConfirmCancelDeployment(BattleState& state, std::int32_t guid, std::int32_t side) {
    playBattleData* player = SidePlayer(state, side);
    if (player == nullptr) return std::nullopt;
    const CardUsePlan* first = FirstPlanOf(*player, guid);
    if (first == nullptr) return std::nullopt;
    // Copied out now, because the erase below invalidates `first`.
    const Vect cell{first->PosX, first->PosY};
    std::erase_if(player->RoundDeployPlan, [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    if (const std::shared_ptr<HandCard> card = HandCardOf(*player, guid)) {
        // Refunded once, however many plans of the GUID were dropped, and at the card's cost as it
        // stands now.
        player->SetRemainingMana(player->RemainingMana() + card->ActualCost());
    } else {
        FLogger::LogError("BattleScreenRules: planned card " + std::to_string(guid) + " is not in the hand; no refund");
    }
    return cell;
}

bool ConfirmBurnCard(BattleState& state, std::int32_t guid, std::int32_t side) {
    // Outside a replay the side argument has no effect, so passing 1 still burns the local
    // player's card.
    playBattleData* player = SidePlayer(state, state.IsReplay ? side : 0);
    const std::shared_ptr<HandCard> card = player ? HandCardOf(*player, guid) : nullptr;
    if (!card) {
        FLogger::LogError("BattleScreenRules: no hand card " + std::to_string(guid) + " to burn");
        return false;
    }
    player->SetRemainingMana(player->RemainingMana() + 1);
    // Builds a separate card object for the burn record, so its exposed flag is independent of the
    // card that was in the hand. Plans of the GUID are not touched here; BurnCard takes them back
    // beforehand.
    player->RoundBurnedCard = std::make_shared<HandCard>(guid, card->Template, false);
    // A card without template keeps its id, so the burn record names it.
    player->RoundBurnedCard->ID = card->ID;
    state.LoseCard(*player, guid, BattleState::CardLossDisplayEnum::Normal, 0);
    return true;
}

void ClearBattlefield(BattleState& state) {
    for (std::int32_t side : {0, 1}) {
        // The opponent's plans survive outside a replay, although the loop below empties both
        // hands in either case.
        if (side == 1 && !state.IsReplay) continue;
        if (playBattleData* player = SidePlayer(state, side)) player->RoundDeployPlan.clear();
    }
    for (const auto& player : state.PlayerStates) {
        if (player) player->CardInHand.Clear();
    }
    for (std::int32_t x = 0; x < BattleState::BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BattleState::BoardRows; ++y) {
            // Walking by cell index keeps the loop valid while units leave the board.
            if (BattlefieldUnit* unit = state.UnitAt(x, y)) state.UnitLeave(unit, UnitLeaveDisplayEnum::System, 0);
        }
    }
}

BattlefieldUnit* RespawnUnit(BattleState& state, const RespawnFighter& fighter) {
    // The rules refuse (with an error line) a cell off the board and a card id the table lacks.
    BattlefieldUnit* unit = state.CreateBattlefieldUnit(fighter.Id, fighter.X, fighter.Y, 0.2f, true);
    if (unit == nullptr) return nullptr;
    // Unpacked by value, so the count can be cut without changing the caller's snapshot.
    for (auto [buffId, count] : fighter.BuffCounts) {
        if (count > kMaxRespawnBuffCount) {
            FLogger::LogError("BattleScreenRules: buff " + std::to_string(buffId) + " of fighter " +
                              std::to_string(fighter.Id) + " counted " + std::to_string(count) + "; cut to " +
                              std::to_string(kMaxRespawnBuffCount));
            count = kMaxRespawnBuffCount;
        }
        const std::shared_ptr<const UnitBuffMod> buff = DBtools::GetBuffMod(buffId);
        // A count of zero or less runs no turn and so applies nothing.
        for (std::int32_t i = 0; i < count; ++i) state.ApplyBuff(unit, buff, 0);
    }
    for (std::int32_t id : fighter.Tes) unit->TriggeredEvents.push_back(std::to_string(id));
    // Has to follow the buffs, since they can change life: set earlier, a snapshot life of 3 would
    // end at 13 after two buffs of +5. The display refresh comes last so that it sees this value.
    unit->Data.Life = fighter.Hp;
    state.UpdateUnitDisplay(unit, 0.2f);
    return unit;
}

// A unit and a support card may be planned on the same cell, and the flag picks which of them is
// meant. Among several matches the earliest plan wins.
std::optional<std::int32_t> PlannedGuidAt(const playBattleData& player, std::int32_t x, std::int32_t y, bool unit) {
    for (const CardUsePlan& plan : player.RoundDeployPlan) {
        if (plan.PosX == x && plan.PosY == y && plan.IsUnit == unit) return plan.CardGuid;
    }
    return std::nullopt;
}

std::optional<Vect> ResetDeployPlanOnMismatch(BattleState& state, const DeployEntry& record, std::int32_t side) {
    playBattleData* player = SidePlayer(state, side);
    if (player == nullptr || !HandCardOf(*player, record.Guid)) return std::nullopt;
    const auto it = std::find_if(player->RoundDeployPlan.begin(), player->RoundDeployPlan.end(),
                                 [&record](const CardUsePlan& plan) { return plan.CardGuid == record.Guid; });
    if (it == player->RoundDeployPlan.end()) return std::nullopt;
    // Saved before the plan is overwritten in place. Overwriting keeps the plan's position in the
    // list and moves no mana.
    const Vect left{it->PosX, it->PosY};
    *it = CardUsePlan(record.CardId, record.Guid, record.Round, record.X, record.Y, record.Fighter != 0);
    return left;
}

bool ShouldPromptReady(BattleState& state) {
    playBattleData* player = SidePlayer(state, 0);
    if (player == nullptr) return false;
    // An empty hand falls through to true. A card without template costs 0, so it holds the hint
    // back as long as mana is not negative.
    for (const auto& entry : player->CardInHand) {
        if (entry.Value && entry.Value->ActualCost() <= player->RemainingMana()) return false;
    }
    return true;
}

bool RequestDeployCard(BattleState& state, std::int32_t guid, std::int32_t column, std::int32_t row,
                       std::vector<DeployEntry>& sendList) {
    playBattleData* player = SidePlayer(state, 0);
    const std::shared_ptr<HandCard> card = player ? HandCardOf(*player, guid) : nullptr;
    if (!card) {
        FLogger::LogError("BattleScreenRules: no local hand card " + std::to_string(guid) + " to deploy");
        return false;
    }
    const CardUsePlan* planned = FirstPlanOf(*player, guid);
    if (column < 0) {
        // Nothing to take back counts as success, and no record is appended.
        if (planned == nullptr) return true;
        // The caller's row goes into the record as given, even -1, whereas a move below records
        // the row of the old plan.
        const DeployEntry record = RecordOf(state, *card, kTakeBackColumn, row);
        sendList.push_back(record);
        ConfirmCancelDeployment(state, guid, 0);
        LogPlan(state, kTapTakeBack, *card, record);
        return true;
    }
    if (!BattleState::IsOnBoard(column, row)) {
        FLogger::LogError("BattleScreenRules: card " + std::to_string(guid) + " cannot be planned on (" +
                          std::to_string(column) + ", " + std::to_string(row) + ")");
        return false;
    }
    const char* planPrefix = kNewPlan;
    if (planned != nullptr) {
        // Dropping the card on its own cell succeeds without records, log lines or mana changes.
        if (planned->PosX == column && planned->PosY == row) return true;
        // Built before the cancel, because `planned` points into the list that the cancel erases
        // from.
        const DeployEntry takeBack = RecordOf(state, *card, kTakeBackColumn, planned->PosY);
        sendList.push_back(takeBack);
        ConfirmCancelDeployment(state, guid, 0);
        LogPlan(state, kMoveTakeBack, *card, takeBack);
        planPrefix = kMovePlan;
    } else if (player->RemainingMana() < card->ActualCost()) {
        // The test looks at the mana before any refund from a unit being replaced: with 3 left, a
        // card of cost 4 is refused even if the occupant would give 2 back.
        return false;
    }
    const DeployEntry use = RecordOf(state, *card, column, row);
    sendList.push_back(use);
    // In the list the use comes before the occupant's take-back, but in the state the refund comes
    // before the payment. Starting at 10 mana, a planned unit of cost 2 leaves 8; replacing it
    // with one of cost 4 goes back to 10 and then down to 6.
    if (IsUnitCard(*card)) IsPositionOccupy(state, *player, column, row, sendList);
    // Called without the send list, since the use record was already appended above and would
    // otherwise appear twice.
    ConfirmUseCard(state, use, 0);
    LogPlan(state, planPrefix, *card, use);
    return true;
}

bool BurnCard(BattleState& state, std::int32_t guid, std::vector<DeployEntry>& sendList) {
    playBattleData* player = SidePlayer(state, 0);
    const std::shared_ptr<HandCard> card = player ? HandCardOf(*player, guid) : nullptr;
    if (!card) {
        FLogger::LogError("BattleScreenRules: no local hand card " + std::to_string(guid) + " to burn");
        return false;
    }
    // Tested before the take-back, so a refused second burn leaves the card's plan standing.
    if (player->RoundBurnedCard) return false;
    // The plan has to go while the card is still in the hand; after the burn the cancel would find
    // no card and refund nothing.
    if (FirstPlanOf(*player, guid) != nullptr) {
        const DeployEntry takeBack = RecordOf(state, *card, kTakeBackColumn, -1);
        sendList.push_back(takeBack);
        ConfirmCancelDeployment(state, guid, 0);
        LogPlan(state, kDropTakeBack, *card, takeBack);
    }
    // A burn record has row 0 and Fighter 0 even when the card is a unit.
    const DeployEntry burn{card->ID, guid, state.RoundNumber, kBurnColumn, 0, 0};
    sendList.push_back(burn);
    ConfirmBurnCard(state, guid, 0);
    LogPlan(state, kBurn, *card, burn);
    return true;
}

}  // namespace BattleScreenRules

/*
 * Settles effects that move, reveal or reprice cards: draws, card gifts, discards, taking from the
 * opponent, insight, cost changes and searches. The table at the end ties effect types to the
 * functions, and CardSteps hands it out. A function finds the players it needs in the
 * EffectContext, marks the affected side, calls BattleState for the actual change and reports
 * through settlement.HadEffect whether anything came of it. Several types reuse the selection mode
 * or the amount for a meaning of their own, so check the type before relying on either.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/BattlefieldUnit.h"
#include "battle/EffectFrame.h"
#include "battle/HandCard.h"
#include "battle/TriggeredEvent.h"
#include "battle/playBattleData.h"
#include "config/DBtools.h"
#include "config/UnitBuffMod.h"
#include "config/dCard.h"
#include "foundation/FLogger.h"

namespace {

using Gain = BattleState::CardGainDisplayEnum;

constexpr const char* kTakeHandCardTag = "效应类型.获得对手手牌  ==  获取随机数 == TriggeredEvent == 1424 == ";
// The stagger between the cards a random discard loses, whatever the effect's own timing.
constexpr float kDiscardStagger = 0.2f;

Vect TriggerCell(const EffectContext& c) { return {c.event.TriggerX, c.event.TriggerY}; }

// SelfDraw, OpponentDraw, BothDraw, RefillHandToX and DrawFromOpponentLibrary.
void Draws(EffectContext& c) {
    playBattleData* owner = c.Owner();
    playBattleData* opponent = c.Opponent();
    const float delay = c.effect.SettlePointDelay;
    EffectSettlement& s = c.settlement;
    switch (c.effect.Effect) {
        case EffectType::SelfDraw:
            // Leaving before the side is marked means a missing player yields neither a marked
            // side nor an effect.
            if (owner == nullptr) return;
            EffectFrame::MarkPlayerSide(c, c.OwnerIndex());
            s.HadEffect = c.state.DrawCards(c.amount, *owner, delay) > 0;
            break;
        case EffectType::OpponentDraw:
            if (opponent == nullptr) return;
            EffectFrame::MarkPlayerSide(c, c.OpponentIndex());
            s.HadEffect = c.state.DrawCards(c.amount, *opponent, delay) > 0;
            break;
        case EffectType::BothDraw: {
            // Both sides are marked in fixed order, 0 then 1, whoever owns the effect and even if
            // one player is missing.
            EffectFrame::MarkPlayerSide(c, 0);
            EffectFrame::MarkPlayerSide(c, 1);
            // The two draws go into separate variables on purpose: joined in one || expression, a
            // successful owner draw would skip the opponent's. The owner draws first.
            const bool ownerDrew = owner != nullptr && c.state.DrawCards(c.amount, *owner, delay) > 0;
            const bool opponentDrew = opponent != nullptr && c.state.DrawCards(c.amount, *opponent, delay) > 0;
            s.HadEffect = ownerDrew || opponentDrew;
            break;
        }
        case EffectType::RefillHandToX:
            // Draws only the shortfall: amount 5 with 3 cards in hand draws 2. A hand already at
            // or above the amount returns here, before the side is marked.
            if (owner == nullptr || c.amount <= 0 || owner->HandCount() >= c.amount) return;
            EffectFrame::MarkPlayerSide(c, c.OwnerIndex());
            s.HadEffect = c.state.DrawCards(c.amount - owner->HandCount(), *owner, delay) > 0;
            break;
        case EffectType::DrawFromOpponentLibrary:
            if (owner == nullptr) return;
            EffectFrame::MarkPlayerSide(c, c.OwnerIndex());
            // Unlike the other draws, this call takes no delay, so the effect's settle point does
            // not reach it.
            s.HadEffect = c.state.DrawFromOpponentLibrary(c.amount, *owner) > 0;
            break;
        default:
            break;
    }
}

// SelfGainFixedCard and OpponentGainFixedCard. The selection mode doubles as the number of copies here.
void GainFixedCard(EffectContext& c, std::int32_t playerIndex) {
    playBattleData* player = c.Player(playerIndex);
    if (player == nullptr) return;
    EffectFrame::MarkPlayerSide(c, playerIndex);
    // Modes 2 to 6 are read as that many copies and all other values as one: mode 3 gives three
    // cards, modes 0, 1 and 7 give one.
    const auto mode = static_cast<std::int32_t>(c.effect.Mode);
    const std::int32_t copies = mode >= 2 && mode <= 6 ? mode : 1;
    const std::shared_ptr<const dCard>& related = c.event.RelatedCard;
    // The related card may be absent; its id is then passed as 0 and the choice of card is left to
    // CardIdFor.
    const std::int32_t id = EffectFrame::CardIdFor(c.effect.Param, related ? related->ID : 0);
    const float delay = c.effect.SettlePointDelay;
    for (std::int32_t i = 0; i < copies; ++i) {
        // The card arrives one second after the moment used for the board display below: with a
        // delay of 0.5 it is shown at 0.5 and given at 1.5.
        const std::int32_t serial = c.state.GivePlayerCard(*player, id, Gain::FromBoard, delay + 1.0f, true);
        // A full hand refuses this copy; the next ones are still tried and the last one decides.
        c.settlement.HadEffect = serial >= 0;
        // Shown only for copies the hand accepted, and only if the event's related card is a unit.
        if (serial >= 0 && related && related->Type == CardType::Unit) {
            c.state.ShowAbilityCreatedCard(TriggerCell(c), id, delay);
        }
    }
}

// SelfDiscardRandom and OpponentDiscardRandom: every call is made, even once the hand has run out.
void DiscardRandom(EffectContext& c, std::int32_t playerIndex) {
    playBattleData* player = c.Player(playerIndex);
    if (player == nullptr) return;
    EffectFrame::MarkPlayerSide(c, playerIndex);
    // The side has been marked by now, so an amount below 1 still leaves the player marked, but
    // with no effect.
    if (c.amount < 1) return;
    for (std::int32_t i = 0; i < c.amount; ++i) {
        // Spaces the losses out: a settle delay of 0.5 and an amount of 3 give 0.5, 0.7 and 0.9.
        const float delay = c.effect.SettlePointDelay + kDiscardStagger * static_cast<float>(i);
        // One successful loss is enough, and later failures do not clear it; GainFixedCard, by
        // contrast, lets its last copy decide.
        if (c.state.LoseRandomCards(*player, delay)) c.settlement.HadEffect = true;
    }
}

// TakeOpponentHandCard. The picked id is removed by its value equal to the drawn position, not at that
// position: the server settles it this way, so the same card may be given again.
void TakeOpponentHandCard(EffectContext& c) {
    playBattleData* owner = c.Owner();
    playBattleData* opponent = c.Opponent();
    if (owner == nullptr || opponent == nullptr) return;
    // The marked side is the opponent's, although the card goes to the owner.
    EffectFrame::MarkPlayerSide(c, c.OpponentIndex());
    if (opponent->HandCount() == 0) {
        c.state.Logdebug(opponent->Name, "：无手牌，无法从其获得");
        return;
    }
    std::vector<std::int32_t> ids;
    for (const auto& pair : opponent->CardInHand) {
        // Entries without a card are skipped, so ids can be shorter than the hand count.
        if (pair.Value) ids.push_back(pair.Value->ID);
    }
    // Equal ids cannot be told apart, so the order of ties does not matter.
    std::sort(ids.begin(), ids.end(),
              [](std::int32_t a, std::int32_t b) { return TriggeredEvent::CompareAscending(a, b) < 0; });
    if (c.amount < 1) return;
    for (std::int32_t pass = 0; pass < c.amount && !ids.empty(); ++pass) {
        // The bound is the current size, so k is a valid index; the loop condition has already
        // ruled out an empty list.
        const std::int32_t k = c.state.NextIntLogged(kTakeHandCardTag, static_cast<std::int32_t>(ids.size()));
        const std::int32_t serial =
            c.state.GivePlayerCard(*owner, ids[static_cast<std::size_t>(k)], Gain::FromBoard,
                                   c.effect.SettlePointDelay, false);
        const auto same = std::find(ids.begin(), ids.end(), k);
        if (same != ids.end()) ids.erase(same);
        c.settlement.HadEffect = serial >= 0;
    }
}

// ExposeOwnHandCards, InsightOpponentHandCards and the four cost types: P's side, one call, its result.
void RevealOrAdjust(EffectContext& c) {
    // Types not named here act on the opponent. A new type that touches the owner's hand must be
    // added to this test as well as to the switch.
    const bool onOwner = c.effect.Effect == EffectType::ExposeOwnHandCards ||
                         c.effect.Effect == EffectType::ExposeAndAdjustCost ||
                         c.effect.Effect == EffectType::AdjustOwnCardCosts;
    const std::int32_t index = onOwner ? c.OwnerIndex() : c.OpponentIndex();
    playBattleData* player = c.Player(index);
    if (player == nullptr) return;
    EffectFrame::MarkPlayerSide(c, index);
    const float delay = c.effect.SettlePointDelay;
    // The selection mode is the number of cards: 0 all of them, negative none.
    const auto count = static_cast<std::int32_t>(c.effect.Mode);
    bool done = false;
    switch (c.effect.Effect) {
        case EffectType::ExposeOwnHandCards:
        case EffectType::InsightOpponentHandCards:
            // Insight gets the amount, while the cost calls below get the mode as card count and
            // the amount as a separate argument.
            done = c.state.Insight(c.amount, *player, delay);
            break;
        case EffectType::InsightAndAdjustCost:
        case EffectType::ExposeAndAdjustCost:
            done = c.state.InsightAndAdjustCost(count, c.amount, *player, delay);
            break;
        case EffectType::AdjustEnemyCardCosts:
        case EffectType::AdjustOwnCardCosts:
            done = c.state.AdjustCost(count, c.amount, *player, delay);
            break;
        default:
            break;
    }
    c.settlement.HadEffect = done;
}

// SearchEpicCard's fallback: buff Param on each target. A buff id the data lacks gives nothing and no hint,
// but the unit still counts.
void BuffTargets(EffectContext& c) {
    EffectFrame::ForEachUnit(c, false, [&](BattlefieldUnit* unit) {
        const float delay = EffectFrame::ListCell(c, {unit->X, unit->Y});
        c.settlement.HadEffect = true;
        if (EffectFrame::Resists(c, unit, delay)) return;
        const std::shared_ptr<const UnitBuffMod> buff = DBtools::GetBuffMod(c.effect.Param);
        if (!buff) {
            FLogger::LogError("SearchEpicCard: no buff " + std::to_string(c.effect.Param));
            return;
        }
        c.state.ApplyBuff(unit, buff, delay);
        if (!buff->Description.empty()) {
            // The hint is keyed by the description itself here, whereas the AddBuff family builds
            // its key from "Buff" and the id.
            c.state.ShowPassiveAbilityHintOnClient(unit->X, unit->Y, buff->Description, delay, FLogger::Args());
        }
    });
}

// The four searches: a found card is shown coming from the trigger cell; otherwise the type's fallback.
void Search(EffectContext& c) {
    playBattleData* owner = c.Owner();
    if (owner == nullptr) return;
    EffectFrame::MarkPlayerSide(c, c.OwnerIndex());
    const EffectData& e = c.effect;
    const float delay = e.SettlePointDelay;
    EffectSettlement& s = c.settlement;
    // -1 stands for no card found; any other value is passed on as the card to show.
    std::int32_t found = -1;
    float showDelay = delay;
    switch (e.Effect) {
        case EffectType::SearchLegendaryCard:
            found = c.state.SearchLegendary(*owner, delay);
            break;
        case EffectType::SearchSpellElseGainCard:
            found = c.state.SearchSpell(*owner, delay);
            // This search and the one by cost show their card at the target effect's delay; the
            // legendary and epic searches keep the settle point's.
            showDelay = e.TargetFxDelay;
            break;
        case EffectType::SearchCostAboveNElseGainLife:
            found = c.state.SearchCardCostAtLeast(*owner, c.amount, delay);
            showDelay = e.TargetFxDelay;
            break;
        case EffectType::SearchEpicCard:
            found = c.state.SearchEpic(*owner, delay);
            break;
        default:
            return;
    }
    if (found != -1) {
        s.HadEffect = true;
        c.state.ShowAbilityCreatedCard(TriggerCell(c), found, showDelay);
        return;
    }
    // Reached only when the search came back empty, so a player never gets both the card and the
    // consolation.
    switch (e.Effect) {
        case EffectType::SearchLegendaryCard:
            s.HadEffect = c.state.DrawCards(1, *owner, delay) > 0;
            break;
        case EffectType::SearchSpellElseGainCard: {
            const BattlefieldUnit* subject = c.event.SubjectUnit;
            const std::int32_t id = EffectFrame::CardIdFor(e.Param, subject != nullptr ? subject->ID : 0);
            // Serial 0 counts as nothing gained, as the server counts it.
            s.HadEffect = c.state.GivePlayerCard(*owner, id, Gain::FromBoard, delay, false) > 0;
            break;
        }
        case EffectType::SearchCostAboveNElseGainLife:
            // The amount serves twice: with 4, the search wants a card costing at least 4, and
            // failing that the owner is healed for 4.
            s.HadEffect = c.state.HealPlayer(c.OwnerIndex(), c.amount, delay);
            break;
        case EffectType::SearchEpicCard:
            // Sets HadEffect itself for the targets it lists; with no target in range the search
            // ends without an effect.
            BuffTargets(c);
            break;
        default:
            break;
    }
}

// The family's steps, each with the types it settles.
constexpr EffectFamilies::Step kCardSteps[] = {
    {{EffectType::SelfDraw, EffectType::OpponentDraw, EffectType::BothDraw, EffectType::RefillHandToX,
      EffectType::DrawFromOpponentLibrary},
     &Draws},
    {{EffectType::SelfGainFixedCard}, [](EffectContext& c) { GainFixedCard(c, c.OwnerIndex()); }},
    {{EffectType::OpponentGainFixedCard}, [](EffectContext& c) { GainFixedCard(c, c.OpponentIndex()); }},
    {{EffectType::SelfDiscardRandom}, [](EffectContext& c) { DiscardRandom(c, c.OwnerIndex()); }},
    {{EffectType::OpponentDiscardRandom}, [](EffectContext& c) { DiscardRandom(c, c.OpponentIndex()); }},
    {{EffectType::TakeOpponentHandCard}, &TakeOpponentHandCard},
    {{EffectType::ExposeOwnHandCards, EffectType::InsightOpponentHandCards, EffectType::InsightAndAdjustCost,
      EffectType::ExposeAndAdjustCost, EffectType::AdjustEnemyCardCosts, EffectType::AdjustOwnCardCosts},
     &RevealOrAdjust},
    {{EffectType::SearchLegendaryCard, EffectType::SearchSpellElseGainCard, EffectType::SearchCostAboveNElseGainLife,
      EffectType::SearchEpicCard},
     &Search},
};

}  // namespace

// The table has static storage, so the returned span stays valid for as long as the program runs.
std::span<const EffectFamilies::Step> EffectFamilies::CardSteps() { return kCardSteps; }

// Firing abilities into the pending list and settling it: BattleState's trigger and settlement operations,
// TriggeredEvent's construction, amounts and effect dispatch, and the game result after each settlement.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "battle/BattleState.h"
#include "battle/EffectSettler.h"
#include "battle/TriggeredEvent.h"
#include "config/DBtools.h"
#include "config/dCard_Other.h"
#include "foundation/FLogger.h"

namespace {

// SettleGameResult heads the log line of the tie-break draw with this tag, and the draw test
// compares that line with its own copy of the text, so both copies must change together.
constexpr std::string_view kDrawWinnerTag = "游戏结束原因.平局随机胜负  ==  获取随机数 == BattleState == 2125 == ";

// Indexed by the timing's value.
#define TRIGGERSETTLEMENT_NAME_(name) std::string_view(#name),
// The array size follows the list macro. TimingName looks names up by position, so the macro must
// list the timings in the order of their values, from 0 and without gaps.
constexpr auto kTimingNames = std::to_array({ABILITY_TRIGGER_TIMINGS(TRIGGERSETTLEMENT_NAME_)});
#undef TRIGGERSETTLEMENT_NAME_

// A value outside the name table comes back as its decimal text, so -1 is logged as "-1" and
// nothing is read past the array.
std::string TimingName(AbilityTriggerTiming timing) {
    const auto value = static_cast<std::int32_t>(timing);
    if (value >= 0 && static_cast<std::size_t>(value) < kTimingNames.size()) {
        return std::string(kTimingNames[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

// An absent effect settles as None with a fixed amount of 0.
const EffectData& EffectOrNone(const std::shared_ptr<EffectData>& effect) {
    static const EffectData none;
    return effect ? *effect : none;
}

// The amount an event keeps: a computed amount of 100 or more is capped at 99, the effect's own Param never.
std::int32_t CappedAmount(std::int32_t amount, std::int32_t param) {
    // With attack 3, a multiplying effect with Param 50 gives 150 and is kept as 99, while a fixed
    // 150 equals its Param and stays 150. Amounts below 100, negative ones included, pass
    // unchanged.
    return amount != param && amount >= 100 ? 99 : amount;
}

// Subtracts in unsigned arithmetic, where wrapping is defined: 0 becomes -1, and the smallest
// int32 wraps to the largest instead of overflowing a signed value.
std::int32_t Decremented(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1u);
}

// The event a dying unit with inheritance passes on: one random own unit of its cross gains the level.
std::shared_ptr<const EventMod> InheritanceMod(std::int32_t level) {
    // The definition is built anew for each dying unit because the level is part of it, both as
    // the effect's Param and as the number in the description.
    auto met = std::make_shared<EffectData>();
    met->Effect = EffectType::Inheritance;
    met->Range = EffectRange::Cross;
    met->Side = AffectedSide::Own;
    met->Mode = RangeSelectMode::Random1InRange;
    met->ValueSource = EffectValueSource::Fixed;
    met->Param = level;
    met->EffectDuration = 2.1f;
    met->SettlePointDelay = 1.0f;
    met->FxPlayMode = EffectPlayMode::EachTargetCell;
    auto notMet = std::make_shared<EffectData>();
    notMet->Effect = EffectType::None;
    notMet->ValueSource = EffectValueSource::Fixed;

    auto mod = std::make_shared<EventMod>();
    mod->Name = "传承";
    mod->OneShot = false;
    mod->DescriptionText = "异能提示_传承";
    mod->DescriptionParam = level;
    mod->Condition = EffectCondition::None;
    // Higher orders settle first, so a death ability of order 20 runs before the inheritance is
    // passed on, and one of order 3 runs after it.
    mod->SettleOrder = 15;
    mod->EffectIfMet = std::move(met);
    mod->EffectIfNotMet = std::move(notMet);
    return mod;
}

std::string CardName(const std::shared_ptr<const dCard>& card) { return card ? card->Name : std::string(); }

// Events reach the list only through AddTriggeredEffect, which refuses one without definition.
std::int32_t OrderOf(const std::shared_ptr<TriggeredEvent>& event) { return event->Mod->SettleOrder; }

}  // namespace

// ---- TriggeredEvent ----

TriggeredEvent::TriggeredEvent(std::shared_ptr<const EventMod> mod, std::int32_t x, std::int32_t y,
                               std::shared_ptr<playBattleData> player, std::shared_ptr<const dCard> card,
                               BattlefieldUnit* subject)
    : Mod(std::move(mod)),
      TriggerX(x),
      TriggerY(y),
      OwenPlayer(std::move(player)),
      SubjectUnit(subject),
      RelatedCard(std::move(card)) {}

// Both amounts are taken because the condition is tested later, in SettleEffect, when the event's
// own turn comes. The unit found here is used for the calculation but not stored, so an event
// without a subject still looks its cell up again when it settles. Calling this again overwrites
// both amounts.
void TriggeredEvent::RecordTriggerData(const BattleState& state) {
    if (!Mod) return;
    const BattlefieldUnit* unit = SubjectUnit != nullptr ? SubjectUnit : state.UnitAt(TriggerX, TriggerY);
    const EffectData& met = EffectOrNone(Mod->EffectIfMet);
    const EffectData& notMet = EffectOrNone(Mod->EffectIfNotMet);
    AmountIfMet = CappedAmount(GetParameter(state, unit, met.ValueSource, met.Param), met.Param);
    AmountIfNotMet = CappedAmount(GetParameter(state, unit, notMet.ValueSource, notMet.Param), notMet.Param);
}

// Settles the two types that need no rules here and passes the rest to the state's settler. The
// returned delay goes back through SettleEffect to SettleEffects, which yields it if it is above
// 0. None returns before any presentation, so its EffectDuration has no influence.
float TriggeredEvent::SettleByEffectType(BattleState& battleState, const EffectData& effectData,
                                         std::int32_t triggerAmount) {
    battleState.Logdebug("结算异能:", Mod ? Mod->Name : std::string("?"), "，类型：",
                         EffectSettler::EffectTypeName(effectData.Effect));
    switch (effectData.Effect) {
        case EffectType::None:
            return 0;
        case EffectType::HighlightCell: {
            EffectSettlement settlement;
            settlement.HintCells.emplace_back(TriggerX, TriggerY);
            // Without this flag Present would take the settlement for one that did nothing and,
            // for an event not fired by a spell, show nothing and return 0.
            settlement.HadEffect = true;
            return EffectSettler::Present(battleState, effectData, *this, settlement);
        }
        default:
            return battleState.Settler().SettleByEffectType(battleState, effectData, triggerAmount, *this);
    }
}

// ---- Firing ----

void BattleState::TriggerAbilities(AbilityTriggerTiming timing) {
    // The visiting order has consequences: events of equal order settle in the order they were
    // fired, so the unit on (0, 2) acts before the one on (3, 1).
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            if (BattlefieldUnit* unit = UnitAt(x, y)) TriggerUnitAbility(unit, timing);
        }
    }
}

// Queues events for one unit without settling them: first its inheritance if it is dying, then the
// bindings lying on its cell, in list order. The cell must still be occupied, so the death timing
// has to be fired before the dying unit leaves the board.
void BattleState::TriggerUnitAbility(BattlefieldUnit* unit, AbilityTriggerTiming timing) {
    // A silenced unit fires nothing on its cell, not even the bindings other units put there.
    if (unit == nullptr || UnitAt(unit->X, unit->Y) == nullptr || unit->Data.Silence > 0) return;
    const std::shared_ptr<playBattleData>& player = PlayerStates[static_cast<std::size_t>(unit->OwnerIndex())];
    const std::int32_t x = unit->X;
    const std::int32_t y = unit->Y;
    const std::shared_ptr<const dCard> card = unit->Template;

    // Being queued ahead of the bindings makes this the older event, so it also settles ahead of a
    // binding that has the same order of 15.
    if (timing == AbilityTriggerTiming::UnitDeath && unit->Data.Inheritance >= 1) {
        auto event = std::make_shared<TriggeredEvent>(InheritanceMod(unit->Data.Inheritance), x, y, player, card, unit);
        Logdebug(CardName(card), "x", x, "y", y, "  触发传承");
        AddTriggeredEffect(std::move(event));
    }

    TriggerEffectContainer* container = ContainerAt(x, y);
    const TriggerEffectContainer::BindingList* bindings = container ? container->Find(timing) : nullptr;
    if (bindings == nullptr) return;
    for (std::size_t i = 0; i < bindings->size(); ++i) {
        // The binding is copied and the size is read again on each turn, so no reference into the
        // list is held while TriggerEffect runs.
        const TriggerEffectBinding binding = (*bindings)[i];
        if (!binding.mod) continue;
        // A one-shot binding is recorded on its owner, while the player, cell and card stay the trigger unit's.
        if (binding.mod->OneShot && binding.Owner != nullptr) {
            // The record goes by name: two one-shot bindings with the same name and owner fire
            // once between them, on whichever units they are triggered.
            std::vector<std::string>& fired = binding.Owner->TriggeredEvents;
            if (std::find(fired.begin(), fired.end(), binding.mod->Name) != fired.end()) continue;
            fired.push_back(binding.mod->Name);
        }
        TriggerEffect(player, binding.mod->Name, x, y, card);
    }
}

// Fires both players' planned spells for one timing, player 0 first. Resolved entries are only
// marked during the loop and removed afterwards, so indexes stay valid while effects are queued.
// Unit entries and spells of the other timing remain in the plan in their old order.
void BattleState::TriggerSpells(AbilityTriggerTiming timing) {
    const bool atEnter = timing == AbilityTriggerTiming::SpellEnter;
    for (const std::shared_ptr<playBattleData>& player : PlayerStates) {
        if (!player) continue;
        std::vector<CardUsePlan>& plan = player->RoundDeployPlan;
        std::vector<bool> cleared;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (cleared.size() < plan.size()) cleared.resize(plan.size(), false);
            // A copy, so that the entry stays usable even if the plan's storage moves before the
            // end of this turn; the mark list above likewise grows along with the plan.
            const CardUsePlan entry = plan[i];
            if (entry.IsUnit) continue;
            // Plan card ids come from the server: an unknown id or a unit card is skipped, and still cleared.
            const std::shared_ptr<const dCard> card = DBtools::GetCardMod(entry.CardId);
            const auto spell = card && card->Type == CardType::Support
                                   ? std::dynamic_pointer_cast<const dCard_Other>(card)
                                   : std::shared_ptr<const dCard_Other>();
            if (!spell) {
                FLogger::LogError("BattleState.TriggerSpells: plan card " + std::to_string(entry.CardId) +
                                  " is not a support card; skipped");
                cleared[i] = true;
                continue;
            }
            // Any timing other than SpellEnter counts as the round end here. The timing stored
            // with the spell's events plays no part in the choice.
            if (atEnter != !spell->ResolveAtRoundEnd) continue;  // stays for the other timing

            // Doubling covers the two effects, fired as 1, 2, 1, 2. The return to hand and the
            // cost reduction below happen once per plan entry, and a second double-casting unit
            // adds nothing.
            const std::int32_t casts = HasMultiCast(*player) ? 2 : 1;
            for (std::int32_t n = 0; n < casts; ++n) {
                TriggerEffect(player, spell->Effect1, entry.PosX, entry.PosY, card);
                TriggerEffect(player, spell->Effect2, entry.PosX, entry.PosY, card);
            }
            // Queued after the spell's own effects, so among events of equal order the return
            // settles last.
            if (BattlefieldUnit* unit = FindReturnAfterSpellUnits(*player)) {
                AddTriggeredEffect(std::make_shared<TriggeredEvent>(CreateReturnEffectFromSpell(*spell), entry.PosX,
                                                                    entry.PosY, player, card, unit));
                Logdebug("触发法术释放后回手");
            }
            for (const auto& pair : player->CardInHand) {
                const std::shared_ptr<HandCard>& handCard = pair.Value;
                if (!handCard) continue;
                const auto& cardTemplate = handCard->Template;
                if (cardTemplate && cardTemplate->CostModifier == CostModifierType::MinusOnePerSpellResolved) {
                    handCard->CostModifier = Decremented(handCard->CostModifier);
                }
                UpdateHandCostsOnClient(*player, handCard);
            }
            cleared[i] = true;
            Logdebug(player->Name, TimingName(timing), "，触发：", spell->Name);
        }
        // Closes the gaps in place: for a unit entry followed by two resolved spells, kept ends at
        // 1 and the resize drops the rest.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < plan.size(); ++i) {
            if (i < cleared.size() && cleared[i]) continue;
            if (kept != i) plan[kept] = plan[i];
            ++kept;
        }
        plan.resize(kept);
    }
}

// Searches the whole board by owner rather than by side, and unlike FindReturnAfterSpellUnits it
// ignores silenced units.
bool BattleState::HasMultiCast(const playBattleData& player) const {
    for (std::int32_t x = 0; x < BoardColumns; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            const BattlefieldUnit* unit = UnitAt(x, y);
            if (unit != nullptr && unit->Data.DoubleCast >= 1 && unit->Data.Silence <= 0 &&
                unit->OwnerIndex() == player.Index) {
                return true;
            }
        }
    }
    return false;
}

BattlefieldUnit* BattleState::FindReturnAfterSpellUnits(const playBattleData& player) const {
    // Player 0 has columns 0 to 2 and player 1 columns 3 to 5; another index would make the loop
    // below leave the board.
    if (player.Index != 0 && player.Index != 1) return nullptr;
    // The side's units in side order: its columns ascending, rows ascending. Silence is not tested.
    for (std::int32_t x = 3 * player.Index; x < 3 * player.Index + 3; ++x) {
        for (std::int32_t y = 0; y < BoardRows; ++y) {
            BattlefieldUnit* unit = UnitAt(x, y);
            if (unit != nullptr && unit->Data.ReturnsToHandAfterSpell >= 1) return unit;
        }
    }
    return nullptr;
}

std::shared_ptr<const EventMod> BattleState::CreateReturnEffectFromSpell(const dCard_Other& card) {
    // Ordered with the spell's own first event that the data holds; a name the data lacks is passed over
    // (with the lookup's error line) rather than read.
    std::int32_t order = 99;
    for (const std::string* name : {&card.Effect1, &card.Effect2}) {
        if (name->empty()) continue;
        if (const auto mod = DBtools::GetEventMod(*name)) {
            order = mod->SettleOrder;
            break;
        }
    }
    auto met = std::make_shared<EffectData>();
    // The event carries the spell card, so without this flag SettleEffect would show the spell
    // hint for the return as well.
    met->NoTriggerHint = true;
    met->Param = card.ID;
    met->EffectDuration = 0.5f;
    met->Effect = EffectType::SelfGainFixedCard;
    met->ValueSource = EffectValueSource::Fixed;
    auto notMet = std::make_shared<EffectData>();
    notMet->Effect = EffectType::None;

    auto mod = std::make_shared<EventMod>();
    mod->SettleOrder = order;
    mod->Condition = EffectCondition::None;
    mod->EffectIfMet = std::move(met);
    mod->EffectIfNotMet = std::move(notMet);
    return mod;
}

void BattleState::TriggerEffect(const std::shared_ptr<playBattleData>& player, const std::string& name,
                                std::int32_t x, std::int32_t y, const std::shared_ptr<const dCard>& card) {
    if (name.empty()) return;
    std::shared_ptr<const EventMod> mod = DBtools::GetEventMod(name);
    if (!mod) return;
    // Only unit cards bind a subject now. A spell's event stays unbound and takes whatever unit
    // stands on its cell when it settles.
    BattlefieldUnit* subject = card && card->Type == CardType::Unit ? UnitAt(x, y) : nullptr;
    auto event = std::make_shared<TriggeredEvent>(std::move(mod), x, y, player, card, subject);
    Logdebug(CardName(card), "(x", x, "y", y, ")，触发异能：", name);
    AddTriggeredEffect(std::move(event));
}

void BattleState::AddTriggeredEffect(std::shared_ptr<TriggeredEvent> event) {
    if (!event || !event->Mod) {
        FLogger::LogError("BattleState.AddTriggeredEffect: an event without definition is not queued");
        return;
    }
    const std::int32_t order = event->Mod->SettleOrder;
    // Inserting before the first event of the same or a higher order keeps the list ascending with
    // the newest first among equals. Adding orders 5, 3 and 5 gives 3, new 5, old 5, so reading
    // from the back gives the highest order, oldest first.
    const auto at = std::find_if(TriggeredEvents.begin(), TriggeredEvents.end(),
                                 [order](const std::shared_ptr<TriggeredEvent>& e) { return OrderOf(e) >= order; });
    TriggeredEvents.insert(at, std::move(event));
}

// ---- Settlement ----

engine::Generator<float> BattleState::SettleEffects() {
    // Runs as a coroutine that yields the time to wait after each visible step. Deaths and the
    // game result are handled before the first event and then each time the list has run empty,
    // not between groups. If the game is decided at the start, pending events stay in the list.
    LastSettlementSettledAny = false;
    if (SettleUnitDeaths()) {
        LastSettlementSettledAny = true;
        co_yield 0.5f;
    }
    if (SettleGameResult()) co_return;
    for (;;) {
        while (!TriggeredEvents.empty()) {
            // The group: every event of the highest order, oldest first, its amounts taken from the board as
            // it stands now.
            const std::int32_t order = OrderOf(TriggeredEvents.back());
            std::vector<std::shared_ptr<TriggeredEvent>> group;
            // The events remain in the list until each has settled; the group's shared pointers
            // keep them alive after that. Recording amounts for the whole group first means that
            // no member sees changes made by another.
            for (auto it = TriggeredEvents.rbegin(); it != TriggeredEvents.rend() && OrderOf(*it) == order;
                 ++it) {
                (*it)->RecordTriggerData(*this);
                group.push_back(*it);
            }
            for (const std::shared_ptr<TriggeredEvent>& event : group) {
                const float delay = SettleEffect(*event);
                LastSettlementSettledAny = true;
                // By identity: settling may have queued events of any order before the group's entries.
                const auto at = std::find(TriggeredEvents.begin(), TriggeredEvents.end(), event);
                if (at != TriggeredEvents.end()) TriggeredEvents.erase(at);
                if (delay > 0) co_yield delay;
            }
        }
        if (SettleUnitDeaths()) {
            LastSettlementSettledAny = true;
            co_yield 0.5f;
        }
        if (SettleGameResult()) co_return;
        if (TriggeredEvents.empty()) co_return;  // else the deaths queued new events
    }
}

float BattleState::SettleEffect(TriggeredEvent& event) {
    // The ability follows a unit that moved; without a subject it takes the unit now on the trigger cell.
    if (event.SubjectUnit != nullptr) {
        event.TriggerX = event.SubjectUnit->X;
        event.TriggerY = event.SubjectUnit->Y;
    } else {
        event.SubjectUnit = UnitAt(event.TriggerX, event.TriggerY);
    }
    if (!event.Mod) return 0;
    // The condition is judged on the board of this moment, although the amounts date from the
    // start of the group.
    const bool met = event.MeetsCondition(*this);
    const EffectData& effect = EffectOrNone(met ? event.Mod->EffectIfMet : event.Mod->EffectIfNotMet);
    float delay = event.SettleByEffectType(*this, effect, met ? event.AmountIfMet : event.AmountIfNotMet);
    if (event.RelatedCard && event.RelatedCard->Type == CardType::Support && !effect.NoTriggerHint) {
        // A spell effect that took no time still waits one second, so that its hint has a
        // duration.
        if (!(delay > 0)) delay = 1.0f;
        if (event.OwenPlayer) {
            ShowSpellUseHintOnClient(event.RelatedCard, *event.OwenPlayer, event.TriggerX, event.TriggerY, delay);
        }
    }
    return delay;
}

// Returns true once GameOver has been called, which ends the settlement. GameOver takes the
// winner's index, so player 0 at 0 life gives a win to player 1.
bool BattleState::SettleGameResult() {
    const auto& first = PlayerStates[0];
    const auto& second = PlayerStates[1];
    if (!first || !second) {
        FLogger::LogError("BattleState.SettleGameResult: the battle has no two players");
        return false;
    }
    if (first->Life() > 0 || second->Life() > 0) {
        if (first->Life() < 1) {
            GameOver(1, GameOverReason::PlayerHpZero);
            return true;
        }
        if (second->Life() < 1) {
            GameOver(0, GameOverReason::PlayerHpZero);
            return true;
        }
        return false;
    }
    // Both gone at once: a local tie-break that the server's result overrules.
    battleSystem().randomFactory = RandomFactory(std::abs(battleSystem().Services().LocalMilliseconds()));
    // The bound of 2 yields 0 or 1, used directly as the winner's index. The generator was
    // replaced just before, so the clock's millisecond alone decides the draw.
    const std::int32_t winner = NextIntLogged(kDrawWinnerTag, 2);
    GameOver(winner, GameOverReason::DrawRandomWinner);
    return true;
}

// A settler set on the state takes precedence, which is how the tests record effects instead of
// running them; with none set the shared rules apply.
EffectSettler& BattleState::Settler() const {
    return effectSettler != nullptr ? *effectSettler : EffectSettler::Rules();
}

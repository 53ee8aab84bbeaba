/*
 * Builds a board unit from its card, applies buffs to its running stats, and sums it up as a value
 * or a snapshot. Stats are changed in place in Data, so adding and removing a buff must touch the
 * same fields. Silence also shifts a fixed set of attributes by a penalty.
 */
#include "battle/BattlefieldUnit.h"

#include <algorithm>

namespace {

// Yields null for a missing card, another card type, or a Unit card whose object is not a
// dCard_Unit.
std::shared_ptr<const dCard_Unit> UnitTemplate(const std::shared_ptr<const dCard>& card) {
    if (!card || card->Type != CardType::Unit) return nullptr;
    return std::dynamic_pointer_cast<const dCard_Unit>(card);
}

}  // namespace

BattlefieldUnit::BattlefieldUnit(std::shared_ptr<const dCard> card, std::int32_t x, std::int32_t y)
    : Template(UnitTemplate(card)) {
    ID = card ? card->ID : 0;
    X = x;
    Y = y;
    if (Template && Template->Data) Data.add(*Template->Data, false);
}

float BattlefieldUnit::ValuePerRound() const {
    const float attack = Data.Garrison > 0 ? 0.0f : static_cast<float>(std::max(0, Data.Attack));
    // Silence removes the card's own worth but not attack or life: attack 3, card 1.5 and life 5
    // give 5.5, or 4 when silenced.
    const float card = Data.Silence > 0 || !Template ? 0.0f : Template->ValuePerRound;
    return attack + card + static_cast<float>(Data.Life) * 0.2f;
}

BattlefieldUnitSnapshot BattlefieldUnit::get() const {
    BattlefieldUnitSnapshot snapshot;
    snapshot.ID = ID;
    snapshot.X = X;
    snapshot.Y = Y;
    snapshot.Life = Data.Life;
    if (!TriggeredEvents.empty()) snapshot.TEs = TriggeredEvents;
    for (const auto& buff : Buffs) {
        if (!buff) continue;
        std::int32_t count = 0;
        // Buffs sharing an ID are merged into one entry with a count.
        if (snapshot.Buff.TryGetValue(buff->ID, count)) {
            snapshot.Buff.SetItem(buff->ID, count + 1);
        } else {
            snapshot.Buff.Add(buff->ID, 1);
        }
    }
    return snapshot;
}

void BattlefieldUnit::AddUnitBuff(const std::shared_ptr<const UnitBuffMod>& buff) {
    if (!buff) return;
    if (buff->Data) Data.add(*buff->Data, false);
    Buffs.push_back(buff);
    if (buff->Data && buff->Data->Silence >= 1) ShiftSilenced(-kSilencePenalty);
}

void BattlefieldUnit::RemoveUnitBuff(const std::shared_ptr<const UnitBuffMod>& buff) {
    if (!buff) return;
    const auto it = std::find(Buffs.begin(), Buffs.end(), buff);
    if (it != Buffs.end()) Buffs.erase(it);
    if (buff->Data) Data.add(*buff->Data, true);
    if (buff->Data && buff->Data->Silence >= 1) ShiftSilenced(kSilencePenalty);
}

void BattlefieldUnit::ShiftSilenced(std::int32_t delta) {
    for (const auto field : kSilencedAttributes) {
        // Unsigned addition wraps without undefined behaviour, so adding the penalty back restores
        // the exact value.
        Data.*field = static_cast<std::int32_t>(static_cast<std::uint32_t>(Data.*field) +
                                                static_cast<std::uint32_t>(delta));
    }
}

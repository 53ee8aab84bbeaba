/*
 * Drives the keyword icons of a cell from a single table that ties each keyword to its icon, its
 * gain animator, its remembered state and its test on the unit's data. Refresh, Hide and the type
 * registration all loop over that table, so none of them names a keyword itself. Refresh compares
 * the new state with the remembered one to decide which animations play.
 */
#include "battle_view/board/AbiIconZone.h"

#include "config/UnitData.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/TemplateFields.h"

// A new keyword needs its three members, a row here and a higher kKeywords. With the count raised
// but no row added, the array still compiles and its last entry holds null pointers, which Refresh
// would call.
const std::array<AbiIconZone::Keyword, AbiIconZone::kKeywords>& AbiIconZone::Keywords() {
    using Z = AbiIconZone;
    static const std::array<Keyword, kKeywords> kTable{{
        {"FirstStrike", "GainFirstStrike", &Z::FirstStrike, &Z::GainFirstStrike, &Z::OldFirstStrike,
         [](const UnitData& d) { return d.FirstStrike > 0; }},
        {"Trample", "GainTrample", &Z::Trample, &Z::GainTrample, &Z::OldTrample,
         [](const UnitData& d) { return d.Trample > 0; }},
        {"Armor", "GainArmor", &Z::Armor, &Z::GainArmor, &Z::OldArmor,
         [](const UnitData& d) { return d.AttackArmor > 0; }},
        {"Ward", "GainWard", &Z::Ward, &Z::GainWard, &Z::OldWard, [](const UnitData& d) { return d.Ward > 0; }},
        {"Veil", "GainVeil", &Z::Veil, &Z::GainVeil, &Z::OldVeil, [](const UnitData& d) { return d.Veil > 0; }},
        {"Revive", "GainRevive", &Z::Revive, &Z::GainRevive, &Z::OldRevive,
         [](const UnitData& d) { return d.Lifelink > 0; }},
        {"Silence", "GainSilence", &Z::Silence, &Z::GainSilence, &Z::OldSilence,
         [](const UnitData& d) { return d.Silence > 0; }},
        {"Combo", "GainCombo", &Z::Combo, &Z::GainCombo, &Z::OldCombo,
         [](const UnitData& d) { return d.ExtraAttackCount > 0; }},
        {"Assist", "GainAssist", &Z::Assist, &Z::GainAssist, &Z::OldAssist,
         [](const UnitData& d) { return d.Assist > 0; }},
        {"LastWords", "GainLastWords", &Z::LastWords, &Z::GainLastWords, &Z::OldLastWords,
         [](const UnitData& d) { return d.LastWords > 0; }},
        // A unit without attack guards its cell.
        {"Garrison", "GainGarrison", &Z::Garrison, &Z::GainGarrison, &Z::OldGarrison,
         [](const UnitData& d) { return d.Garrison > 0 || d.Attack < 1; }},
        {"Inherit", "GainInherit", &Z::Inherit, &Z::GainInherit, &Z::OldInherit,
         [](const UnitData& d) { return d.Inheritance > 0; }},
        {"TriggeredAbility", "GainTriggeredAbility", &Z::TriggeredAbility, &Z::GainTriggeredAbility,
         &Z::OldTriggeredAbility, [](const UnitData& d) { return d.TriggeredAbility > 0; }},
    }};
    return kTable;
}

void AbiIconZone::Hide() {
    for (const Keyword& k : Keywords()) {
        if (engine::SceneObject* icon = (this->*k.icon).TryGet()) icon->SetActive(false);
    }
    // With no record remembered, the next Refresh plays no gain animation, even for the same
    // address. The old flags can stay, since that Refresh overwrites them before they are compared
    // again.
    OldData = nullptr;
}

void AbiIconZone::Refresh(const UnitData& data) {
    // Only a record changed in place animates. If its Ward goes from 0 to 1, shown is true and old
    // false, so the trigger fires; from 1 to 2 both are true and nothing plays; back to 0 it fires
    // again.
    const bool sameRecord = OldData == &data;
    for (const Keyword& k : Keywords()) {
        const bool shown = k.shown(data);
        if (engine::SceneObject* icon = (this->*k.icon).TryGet()) icon->SetActive(shown);
        bool& old = this->*k.old;
        if (sameRecord && shown != old) {
            if (engine::Animator* gain = (this->*k.gain).TryGet()) gain->SetTrigger(kGainTrigger);
        }
        // Stored for a new record too, or the next refresh would compare this unit with the one
        // before it.
        old = shown;
    }
    OldData = &data;
}

void RegisterAbiIconZoneType() {
    auto zone = SCREEN_TYPE(AbiIconZone);
    // A type that is already registered keeps its fields; they are not added twice.
    if (!zone.Fresh()) return;
    // The names in the table are also the template field names, so renaming one changes what
    // templates must use.
    for (const AbiIconZone::Keyword& k : AbiIconZone::Keywords())
        zone.Fields().Field(k.iconName, k.icon).Field(k.gainName, k.gain);
}

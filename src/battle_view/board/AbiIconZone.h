#pragma once

#include <array>
#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

struct UnitData;

// The keyword icons of the unit on one cell. A keyword that comes or goes between two refreshes of the
// same attribute record plays its gain animation; a new record (a plan replaced by the board's unit)
// takes the present keywords silently.
class AbiIconZone : public engine::Script {
public:
    static constexpr const char* kTypeName = "AbiIconZone";
    static constexpr const char* kGainTrigger = "BANG";
    static constexpr std::size_t kKeywords = 13;

    void Hide();
    void Refresh(const UnitData& data);

    engine::Ref<engine::SceneObject> FirstStrike, Trample, Armor, Ward, Veil, Revive, Silence, Combo, Assist, LastWords,
        Garrison, Inherit, TriggeredAbility;
    engine::Ref<engine::Animator> GainFirstStrike, GainTrample, GainArmor, GainWard, GainVeil, GainRevive, GainSilence,
        GainCombo, GainAssist, GainLastWords, GainGarrison, GainInherit, GainTriggeredAbility;
    bool OldFirstStrike = false, OldTrample = false, OldArmor = false, OldWard = false, OldVeil = false,
         OldRevive = false, OldSilence = false, OldCombo = false, OldAssist = false, OldLastWords = false,
         OldGarrison = false, OldInherit = false, OldTriggeredAbility = false;
    // The record of the last refresh, compared by address only and never read through.
    const UnitData* OldData = nullptr;

    // One keyword: its icon, its gain animator, its last state and whether a record shows it.
    struct Keyword {
        const char* iconName;
        const char* gainName;
        engine::Ref<engine::SceneObject> AbiIconZone::*icon;
        engine::Ref<engine::Animator> AbiIconZone::*gain;
        bool AbiIconZone::*old;
        bool (*shown)(const UnitData&);
    };
    // In the order Refresh walks them.
    static const std::array<Keyword, kKeywords>& Keywords();
};

// Registers the ability icon strip with an icon and a gain field for each keyword.
void RegisterAbiIconZoneType();

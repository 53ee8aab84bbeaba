#pragma once

#include <string>
#include <vector>

#include "engine/ui/UiForward.h"
#include "hashmap/Map.h"

// The places of a model template where effects attach.
enum class Slot : int {
    UnDefined = -1,
    Head = 0,
    LeftWeapon = 1,
    RightWeapon = 2,
    Hit = 3,
    Origin = 4,
    LeftFoot = 5,
    RightFoot = 6,
    LeftHand = 7,
    RightHand = 8,
    FX_Attact = 9,
    MaxCount = 10,
};

// The object names that mark the slots in a model template.
struct SlotNameDefine {
    static constexpr const char* Head = "slot_head";
    static constexpr const char* LeftWeapon = "slot_l";
    static constexpr const char* RightWeapon = "slot_w";
    static constexpr const char* Hit = "slot_hit";
    static constexpr const char* Origin = "p_m_origin";
    static constexpr const char* LeftFoot = "slot_lf";
    static constexpr const char* RightFoot = "slot_rf";
    static constexpr const char* LeftHand = "p_m_handl";
    static constexpr const char* RightHand = "p_m_handr";
    static constexpr const char* FX_Attact = "fx_attack";
};

// Slot to lower-case name and back; names match without regard to ASCII case.
class SlotStorer {
public:
    Map<int, std::string> _intSlotStore;
    Map<std::string, int> _strSlotStore;

    void Init();
    void Add(Slot slot, const std::string& name);
    Slot GetSlotIndex(const std::string& name) const;
    std::string GetSlotName(Slot index) const;
    bool CheckSlotName(const std::string& name) const;
};

class SlotUtils {
public:
    static std::string GetSlotName(Slot slot);
    static Slot GetSlot(const std::string& name);

    // The first transform, trans included, whose name is the slot's ignoring case; null when none.
    static engine::Transform* FindSlotTransform(engine::Transform* trans, Slot slot);
    static engine::Transform* FindSlotTransform(engine::Transform* trans, const std::string& slotName);
    // The found transform, or trans itself.
    static engine::Transform* GetSlotTransform(engine::Transform* trans, Slot slot);
    static engine::Transform* GetSlotTransform(engine::Transform* trans, const std::string& slotName);

    // Every slot object below root (root included), renamed to its lower-case name, sorted by name.
    static std::vector<engine::Transform*> GetAllSlotTransforms(engine::Transform* root);

private:
    static const SlotStorer& Storer();
};

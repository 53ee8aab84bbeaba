/*
 * Maps slots to object names and finds the matching transforms in a model's hierarchy. SlotStorer
 * keeps two maps, number to lower-case name and back, filled once through Init; the SlotUtils
 * functions read one shared copy of it. The Find functions give null on a miss, while the Get
 * functions fall back to the transform they were given. GetAllSlotTransforms also changes the
 * hierarchy, since it renames the slot objects it meets.
 */
#include "assets/models/SlotUtils.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "foundation/EngineUtils.h"
#include "foundation/FLogger.h"

namespace {

// Works on a copy and changes A to Z alone, so other bytes, such as those of UTF-8 letters, stay
// as they are whatever the locale: "FX_Attack" becomes "fx_attack".
std::string AsciiLower(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

void SlotStorer::Init() {
    Add(Slot::Head, SlotNameDefine::Head);
    Add(Slot::LeftWeapon, SlotNameDefine::LeftWeapon);
    Add(Slot::RightWeapon, SlotNameDefine::RightWeapon);
    Add(Slot::Hit, SlotNameDefine::Hit);
    Add(Slot::Origin, SlotNameDefine::Origin);
    Add(Slot::LeftFoot, SlotNameDefine::LeftFoot);
    Add(Slot::RightFoot, SlotNameDefine::RightFoot);
    Add(Slot::LeftHand, SlotNameDefine::LeftHand);
    Add(Slot::RightHand, SlotNameDefine::RightHand);
    Add(Slot::FX_Attact, SlotNameDefine::FX_Attact);
}

// Names are lowered before they are stored, so a lookup has to lower just its own argument.
void SlotStorer::Add(Slot slot, const std::string& name) {
    const std::string lower = AsciiLower(name);
    _intSlotStore.SetItem(static_cast<int>(slot), lower);
    _strSlotStore.SetItem(lower, static_cast<int>(slot));
}

// The empty name and an unknown name both give UnDefined, so callers need a single check.
Slot SlotStorer::GetSlotIndex(const std::string& name) const {
    if (name.empty()) return Slot::UnDefined;
    int slot = 0;
    if (_strSlotStore.TryGetValue(AsciiLower(name), slot)) return static_cast<Slot>(slot);
    return Slot::UnDefined;
}

// A value without a stored name, such as UnDefined or MaxCount, gives an empty string.
std::string SlotStorer::GetSlotName(Slot index) const {
    std::string name;
    if (_intSlotStore.TryGetValue(static_cast<int>(index), name)) return name;
    return {};
}

bool SlotStorer::CheckSlotName(const std::string& name) const { return _strSlotStore.ContainsKey(AsciiLower(name)); }

const SlotStorer& SlotUtils::Storer() {
    // Constant after filling, so one per process serves every runtime.
    static const SlotStorer storer = [] {
        SlotStorer s;
        s.Init();
        return s;
    }();
    return storer;
}

std::string SlotUtils::GetSlotName(Slot slot) { return Storer().GetSlotName(slot); }
Slot SlotUtils::GetSlot(const std::string& name) { return Storer().GetSlotIndex(name); }

engine::Transform* SlotUtils::FindSlotTransform(engine::Transform* trans, Slot slot) {
    return FindSlotTransform(trans, GetSlotName(slot));
}

engine::Transform* SlotUtils::FindSlotTransform(engine::Transform* trans, const std::string& slotName) {
    if (trans == nullptr) return nullptr;
    return EngineHierarchyUtils::SearchHierarchy(trans, slotName, true);
}

// Null comes back only when trans itself is null.
engine::Transform* SlotUtils::GetSlotTransform(engine::Transform* trans, Slot slot) {
    engine::Transform* found = FindSlotTransform(trans, slot);
    return found ? found : trans;
}

engine::Transform* SlotUtils::GetSlotTransform(engine::Transform* trans, const std::string& slotName) {
    engine::Transform* found = FindSlotTransform(trans, slotName);
    return found ? found : trans;
}

std::vector<engine::Transform*> SlotUtils::GetAllSlotTransforms(engine::Transform* root) {
    std::vector<engine::Transform*> slots;
    if (root == nullptr) return slots;
    const SlotStorer& storer = Storer();
    EngineHierarchyUtils::WalkHierarchy(root, [&](engine::Transform* t) {
        const std::string lower = AsciiLower(t->Owner()->Name());
        if (!storer.CheckSlotName(lower)) return true;
        // Renamed before the error text is built, so the logged path already shows the lower-case
        // name. The sort below relies on it too.
        t->Owner()->SetName(lower);
        slots.push_back(t);
        if (t->ChildCount() > 0) {
            FLogger::LogErrorFormat("slot must has no child! {0}, full path: {1}",
                                    {engine::Boxed(lower), engine::Boxed(EngineUtils::GetTransPathFrom(t, root))});
        }
        // A slot with children is reported but stays in the result, and the walk goes on below it.
        return true;
    });
    // Stable, so slots that share a name keep the order in which the walk met them.
    std::stable_sort(slots.begin(), slots.end(), [](engine::Transform* a, engine::Transform* b) {
        return a->Owner()->Name() < b->Owner()->Name();
    });
    return slots;
}

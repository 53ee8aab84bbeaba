/*
 * Checks the slot name tables first and then the searches over a small hero hierarchy. The Hero
 * fixture mixes upper and lower case in its object names, so a match there also proves that case
 * is ignored. Each test that changes names builds its own Hero, because GetAllSlotTransforms
 * renames the objects.
 */
#include "assets/models/SlotUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "support/ConsoleCapture.h"

namespace SlotUtils_test {

using engine::SceneObject;
using engine::Transform;

TEST(SlotUtilsTest, NamesAndSlotsMatchWithoutRegardToCase) {
    // The whole name has to match: "hand" is just a part of stored names, and the trailing space
    // in "slot_head " is not trimmed.
    const struct {
        const char* name;
        Slot slot;
    } lookups[] = {
        {"FX_ATTACK", Slot::FX_Attact}, {"fx_attack", Slot::FX_Attact}, {"Slot_Head", Slot::Head},
        {"p_m_HandR", Slot::RightHand}, {"", Slot::UnDefined},           {"hand", Slot::UnDefined},
        {"slot_head ", Slot::UnDefined},
    };
    for (const auto& l : lookups) EXPECT_EQ(SlotUtils::GetSlot(l.name), l.slot) << l.name;

    // MaxCount and 42 lie outside the named slots and must give an empty name, not a failure.
    const struct {
        Slot slot;
        const char* name;
    } names[] = {{Slot::UnDefined, ""},    {Slot::MaxCount, ""},         {Slot::Head, "slot_head"},
                 {Slot::Origin, "p_m_origin"}, {Slot::FX_Attact, "fx_attack"}, {static_cast<Slot>(42), ""}};
    for (const auto& n : names) EXPECT_EQ(SlotUtils::GetSlotName(n.slot), n.name) << static_cast<int>(n.slot);

    // A storer of its own, so the Add below leaves the shared one behind SlotUtils unchanged.
    SlotStorer storer;
    storer.Init();
    EXPECT_TRUE(storer.CheckSlotName("SLOT_LF"));
    EXPECT_FALSE(storer.CheckSlotName("slot"));
    storer.Add(Slot::Hit, "Hit_Point");  // replaces: both directions
    EXPECT_EQ(storer.GetSlotName(Slot::Hit), "hit_point");
    EXPECT_EQ(storer.GetSlotIndex("HIT_POINT"), Slot::Hit);
}

// Hero
//   body
//     FX_Attack
//     Slot_Head
//       hat
//   slot_hit
//   weapon
struct Hero {
    Hero() {
        root = Make("Hero", nullptr);
        body = Make("body", root);
        attack = Make("FX_Attack", body);
        head = Make("Slot_Head", body);
        // Gives Slot_Head a child, which is what sets off the error in the last test.
        Make("hat", head);
        hit = Make("slot_hit", root);
        Make("weapon", root);
    }
    static Transform* Make(const std::string& name, Transform* parent) {
        SceneObject* o = SceneObject::Create(name);
        if (parent) o->GetTransform()->SetParent(parent, false);
        return o->GetTransform();
    }
    // Plain pointers for comparison; Hero destroys none of these objects itself.
    Transform* root;
    Transform* body;
    Transform* attack;
    Transform* head;
    Transform* hit;
};

TEST(SlotUtilsTest, SlotTransformsAreFoundInTheHierarchy) {
    Hero h;
    EXPECT_EQ(SlotUtils::FindSlotTransform(h.root, Slot::FX_Attact), h.attack);
    EXPECT_EQ(SlotUtils::FindSlotTransform(h.root, "SLOT_HIT"), h.hit);
    EXPECT_EQ(SlotUtils::FindSlotTransform(h.hit, Slot::Hit), h.hit);  // the start itself counts
    EXPECT_EQ(SlotUtils::FindSlotTransform(h.root, Slot::LeftFoot), nullptr);
    EXPECT_EQ(SlotUtils::FindSlotTransform(nullptr, Slot::Hit), nullptr);
    EXPECT_EQ(SlotUtils::GetSlotTransform(h.root, Slot::LeftFoot), h.root);
    EXPECT_EQ(SlotUtils::GetSlotTransform(h.root, "slot_head"), h.head);
    // The search goes downwards from slot_hit, finds no origin there and so returns its starting
    // point.
    EXPECT_EQ(SlotUtils::GetSlotTransform(h.hit, "p_m_origin"), h.hit);
}

TEST(SlotUtilsTest, AllSlotsAreRenamedSortedAndASlotWithChildrenIsReported) {
    Hero h;
    // Has to exist before the call, or the error would be logged uncaptured.
    engine::test::ConsoleCapture console;
    const std::vector<Transform*> slots = SlotUtils::GetAllSlotTransforms(h.root);
    ASSERT_EQ(slots.size(), 3u);
    // Sorted by the new names: fx_attack, slot_head, slot_hit. "body" and "weapon" are no slot
    // names and are left out.
    EXPECT_EQ(slots[0], h.attack);
    EXPECT_EQ(slots[1], h.head);
    EXPECT_EQ(slots[2], h.hit);
    EXPECT_EQ(h.attack->Owner()->Name(), "fx_attack");
    EXPECT_EQ(h.head->Owner()->Name(), "slot_head");
    // The path starts below the given root, so "Hero" is absent, and it shows the name after the
    // renaming.
    EXPECT_TRUE(console.Contains("slot must has no child! slot_head, full path: body/slot_head"));
    // FX_Attack and slot_hit have no children, so Slot_Head accounts for the single error.
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    EXPECT_TRUE(SlotUtils::GetAllSlotTransforms(nullptr).empty());
}

}  // namespace SlotUtils_test

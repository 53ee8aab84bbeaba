/*
 * Checks the scene-hierarchy helpers against small object trees built with the real engine
 * objects, and the parsers, number and geometry helpers against tables of inputs. The
 * HierarchyTree fixture rebuilds the same fifteen-object tree for each of its tests, so
 * reparenting, tagging or layer changes in one test don't reach the next. Most tables hold an
 * input and its expected result, and one loop runs the call and names the failing row in the
 * message. Several expectations depend on child order, because the stack-based searches visit the
 * last child first while the substring lookups return the earlier child.
 */
#include "foundation/EngineUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/objects/Layers.h"
#include "engine/objects/Script.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Errors.h"
#include "foundation/FLogger.h"
#include "support/ConsoleCapture.h"
#include "support/ScopedRuntime.h"

namespace EngineUtils_test {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Has no behaviour of its own, so a component lookup that finds it depends only on which objects
// it was added to.
class Marker : public engine::Script {};

// Turns a lookup result into text, so that a null result compares as an ordinary string instead of
// reaching GetTransPath.
std::string PathOf(Transform* t) { return t ? EngineUtils::GetTransPath(t) : std::string("<none>"); }

// A: B: C
//    X1: Slot         X2: Slot
//    Bar: bar2        Off (inactive): bar3, Crate(box)
//    Crate (box collider)      Plain: crate2
// Marker sits on A (the root) and on X2.
class HierarchyTree : public ::testing::Test {
protected:
    // Creation order is child order here: A gets B, X1, X2, Bar, Off, Crate, Plain. The expected
    // walk order and the choice between the two Slot objects both rest on it, so a new child must
    // be placed with care. Adding an object also changes the total of 15 that the throwing-walker
    // test counts.
    void SetUp() override {
        a = Make("A", nullptr);
        b = Make("B", a);
        c = Make("C", b);
        x1 = Make("X1", a);
        slot1 = Make("Slot", x1);
        x2 = Make("X2", a);
        slot2 = Make("Slot", x2);
        bar = Make("Bar", a);
        bar2 = Make("bar2", bar);
        off = Make("Off", a);
        bar3 = Make("bar3", off);
        hiddenCrate = Make("HiddenCrate", off);
        hiddenCrate->Owner()->AddComponent<engine::BoxCollider>();
        crate = Make("Crate", a);
        crate->Owner()->AddComponent<engine::BoxCollider>();
        plain = Make("Plain", a);
        crate2 = Make("crate2", plain);
        // Only Off itself is switched off; bar3 and HiddenCrate are not touched. Cases that expect
        // them to be passed over therefore test that an inactive ancestor is enough.
        off->Owner()->SetActive(false);
        // The root carries a Marker so that the parent lookups can be seen to stop before it: from
        // C they find nothing although A has one.
        a->Owner()->AddComponent<Marker>();
        x2->Owner()->AddComponent<Marker>();
    }

    // A null parent leaves the new object as a root, which is how A is made.
    static Transform* Make(const std::string& name, Transform* parent) {
        Transform* t = SceneObject::Create(name)->GetTransform();
        if (parent) t->SetParent(parent, false);
        return t;
    }

    // Plain pointers that are set in SetUp and that the fixture never deletes.
    Transform *a, *b, *c, *x1, *slot1, *x2, *slot2, *bar, *bar2, *off, *bar3, *hiddenCrate, *crate, *plain, *crate2;
};

TEST_F(HierarchyTree, QueriesOverOneTree) {
    // Each query returns text, so that paths, depths and yes/no answers share one comparison; a
    // bool passed through to_string gives "1" or "0".
    struct Case {
        const char* what;
        std::function<std::string()> run;
        std::string expected;
    };
    // The lambdas run only in the loop below, in table order, on one shared tree. The two Slot
    // objects show the differing search orders: SearchHierarchy takes the last child first and
    // reaches X2's Slot, while FindChildContainsString returns X1's. Depth counts the transforms
    // strictly between, so C from A is 1 (just B), B from A is 0, and a transform measured from
    // itself or from a descendant is -1.
    const std::vector<Case> cases = {
        {"path of a root", [&] { return EngineUtils::GetTransPath(a); }, "A"},
        {"path of a grandchild", [&] { return EngineUtils::GetTransPath(c); }, "A/B/C"},
        {"path from the root", [&] { return EngineUtils::GetTransPathFrom(c, a); }, "B/C"},
        {"path from itself", [&] { return EngineUtils::GetTransPathFrom(c, c); }, "C"},
        {"path from a non-ancestor", [&] { return EngineUtils::GetTransPathFrom(c, x1); }, "A/B/C"},
        {"depth C from A", [&] { return std::to_string(EngineUtils::GetHierarchyDepthFrom(c, a)); }, "1"},
        {"depth B from A", [&] { return std::to_string(EngineUtils::GetHierarchyDepthFrom(b, a)); }, "0"},
        {"depth A from C", [&] { return std::to_string(EngineUtils::GetHierarchyDepthFrom(a, c)); }, "-1"},
        {"depth C from C", [&] { return std::to_string(EngineUtils::GetHierarchyDepthFrom(c, c)); }, "-1"},
        {"find by slashes", [&] { return PathOf(EngineUtils::Find("A/B/C")); }, "A/B/C"},
        {"find by a back slash", [&] { return PathOf(EngineUtils::Find("A\\B/C")); }, "A/B/C"},
        {"find with an empty segment", [&] { return PathOf(EngineUtils::Find("A//C")); }, "<none>"},
        {"find a missing child", [&] { return PathOf(EngineUtils::Find("A/Q")); }, "<none>"},
        {"find from an inactive first segment", [&] { return PathOf(EngineUtils::Find("Off/bar3")); }, "<none>"},
        {"search finds the later child's subtree",
         [&] { return EngineUtils::GetTransPath(EngineHierarchyUtils::SearchHierarchy(a, "Slot", false)) +
                      (EngineHierarchyUtils::SearchHierarchy(a, "Slot", false) == slot2 ? " (X2)" : " (X1)"); },
         "A/X2/Slot (X2)"},
        {"search ignoring case", [&] { return PathOf(EngineHierarchyUtils::SearchHierarchy(a, "sLOT", true)); },
         "A/X2/Slot"},
        {"search minding case", [&] { return PathOf(EngineHierarchyUtils::SearchHierarchy(a, "sLOT", false)); },
         "<none>"},
        {"search includes the start", [&] { return PathOf(EngineHierarchyUtils::SearchHierarchy(a, "A", false)); },
         "A"},
        {"search by tag skips untagged names",
         [&] {
             // Only X1's Slot gets the tag. An untagged search would stop at X2's Slot, so
             // reaching X1 proves that the tag is compared as well as the name. The tag stays on
             // the object for the rows that follow.
             slot1->Owner()->SetTag("Bone");
             return std::string(EngineHierarchyUtils::SearchHierarchyWithTag(a, "Slot", false, "Bone") == slot1
                                    ? "X1"
                                    : "other");
         },
         "X1"},
        {"nearest component never examines the root",
         [&] { return std::to_string(EngineUtils::GetNearestComponentFromParents<Marker>(c) != nullptr); }, "0"},
        {"nearest component on an ancestor",
         [&] {
             // Slot has no Marker, so the loop moves up to X2, which has both a Marker and a
             // parent and is returned. From C it passes C and B and stops at A, which has no
             // parent, before looking at A's Marker.
             Marker* m = EngineUtils::GetNearestComponentFromParents<Marker>(slot2);
             return m ? PathOf(m->GetTransform()) : std::string("<none>");
         },
         "A/X2"},
        {"contains search wants active objects",
         [&] { return PathOf(EngineUtils::FindChildContainsString(a, "BAR3")); }, "<none>"},
        {"contains search lower-cases both",
         [&] { return PathOf(EngineUtils::FindChildContainsString(a, "SLO")); }, "A/X1/Slot"},
        {"contains search never the parent itself",
         [&] { return PathOf(EngineUtils::FindChildContainsString(b, "b")); }, "<none>"},
        {"contains search with box collider",
         [&] { return PathOf(EngineUtils::FindChildContainsStringWithBoxCollider(a, "crate")); }, "A/Crate"},
        {"child by name is a direct substring match",
         [&] { return PathOf(EngineUtils::GetChildByName(a, "X")); }, "A/X1"},
        {"parent by name includes the start",
         [&] { return PathOf(EngineUtils::GetParentTransform(c, "C")); }, "A/B/C"},
        {"parent by name walks up", [&] { return PathOf(EngineUtils::GetParentTransform(c, "A")); }, "A"},
        {"strict ancestor", [&] { return std::to_string(EngineUtils::CheckChild(a, c)); }, "1"},
        {"not its own ancestor", [&] { return std::to_string(EngineUtils::CheckChild(c, c)); }, "0"},
        {"find parent", [&] { return PathOf(EngineUtils::FindParent(c, b)); }, "A/B"},
        {"find parent off the chain", [&] { return PathOf(EngineUtils::FindParent(c, x1)); }, "<none>"},
    };
    for (const Case& k : cases) EXPECT_EQ(k.run(), k.expected) << k.what;
}

// Matching ignores case, and a matched transform's own children are not searched.
TEST_F(HierarchyTree, FindAllAppendsMatchesWithoutTheirChildren) {
    std::vector<Transform*> found;
    EngineUtils::FindAllChildContainsString(a, "bar", &found);
    ASSERT_EQ(found.size(), 1u);  // bar2 sits under Bar, bar3 on the inactive branch
    EXPECT_EQ(found[0], bar);
    // The same list is passed again without clearing it: the earlier match stays at index 0 and
    // two more follow. Plain doesn't match, so the search goes on below it and finds crate2;
    // HiddenCrate is left out with the inactive branch.
    EngineUtils::FindAllChildContainsString(a, "CRATE", &found);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[1], crate);
    EXPECT_EQ(found[2], crate2);
    EngineUtils::FindAllChildContainsString(a, "bar", nullptr);  // an absent list is left alone
}

TEST_F(HierarchyTree, WalkVisitsLastChildFirstAndSkipsRefusedSubtrees) {
    std::vector<std::string> seen;
    EngineHierarchyUtils::WalkHierarchy(a, [&](Transform* t) {
        seen.push_back(t->Owner()->Name());
        // False keeps the walk out of that transform's children but doesn't end it. Five refusals
        // hide six objects, so nine of the fifteen are seen. Off is still visited, since the walk
        // doesn't look at active state, and B returns true, so C follows it.
        return t != plain && t != off && t != bar && t != x1 && t != x2;
    });
    const std::vector<std::string> expected = {"A", "Plain", "Crate", "Off", "Bar", "X2", "X1", "B", "C"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(EngineHierarchyUtils::SearchStack().Count(), 0);
}

// The stack is shared by all walks, so entries left behind by an exception would turn up in the
// next one.
TEST_F(HierarchyTree, ThrowingWalkerEmptiesTheStack) {
    int visits = 0;
    EXPECT_THROW(EngineHierarchyUtils::WalkHierarchy(a,
                                                     [&](Transform* t) -> bool {
                                                         ++visits;
                                                         // By the time X2 is reached, its later siblings and
                                                         // everything below them have been visited, while X1
                                                         // and B are still waiting on the stack. The throw
                                                         // therefore happens with entries left to clear.
                                                         if (t == x2) throw std::runtime_error("walker failed");
                                                         return true;
                                                     }),
                 std::runtime_error);
    EXPECT_GT(visits, 1);
    EXPECT_EQ(EngineHierarchyUtils::SearchStack().Count(), 0);
    // The next walk starts clean and sees the whole tree.
    int all = 0;
    // The counter is above zero after each increment, so the answer is always true and no subtree
    // is skipped; 15 is the whole fixture tree, inactive branch included.
    EngineHierarchyUtils::WalkHierarchy(a, [&](Transform*) { return ++all > 0; });
    EXPECT_EQ(all, 15);
}

TEST_F(HierarchyTree, NestedWalkEndsTheOuterWalkEarly) {
    int outer = 0;
    // Pins down the documented limit of the shared stack. A walk without the inner search would
    // count 15.
    EngineHierarchyUtils::WalkHierarchy(a, [&](Transform* t) {
        ++outer;
        // The inner search empties the shared stack when it ends.
        if (t == plain) {
            // When this search starts, A's six other children are still waiting on the stack. It
            // succeeds, but emptying the stack on its way out drops all six from the outer walk.
            EXPECT_EQ(EngineHierarchyUtils::SearchHierarchy(b, "C", false), c);
        }
        // Returning true pushes Plain's child onto the now empty stack, which is why crate2 is
        // still visited as the third and last transform.
        return true;
    });
    EXPECT_EQ(outer, 3);  // A, Plain, crate2 (pushed after the inner search ended), then nothing
}

// Depth 0 looks at the start object alone, and each further level adds one generation. Marker on A
// is found at depth 0 and the one on X2 only below it. Crate is at depth 1 and HiddenCrate at
// depth 2, so a limit of 1 finds one collider and a negative, unlimited depth finds both, the
// inactive branch included.
TEST_F(HierarchyTree, ComponentsInChildrenRespectDepth) {
    EXPECT_EQ(EngineUtils::GetComponentsInChildren<Marker>(a, 0).size(), 1u);
    EXPECT_EQ(EngineUtils::GetComponentsInChildren<Marker>(a).size(), 2u);
    EXPECT_EQ(EngineUtils::GetComponentsInChildren<engine::BoxCollider>(a, 1).size(), 1u);
    EXPECT_EQ(EngineUtils::GetComponentsInChildren<engine::BoxCollider>(a, -1).size(), 2u);
    EXPECT_EQ(EngineUtils::GetComponentInChildren<engine::BoxCollider>(x1), nullptr);
    EXPECT_EQ(EngineUtils::GetComponentInChildren_IgnoreActiveStatus<engine::BoxCollider>(off),
              hiddenCrate->Owner()->GetComponent<engine::BoxCollider>());
    // An absent child gives nullopt, while a live one without matches gives an empty list, so
    // callers can tell the two apart.
    auto ancestors = EngineUtils::GetAllComponentsFromParents<Marker>(slot2);
    ASSERT_TRUE(ancestors.has_value());
    EXPECT_EQ(ancestors->size(), 1u);  // X2 only: the root is not examined
    EXPECT_FALSE(EngineUtils::GetAllComponentsFromParents<Marker>(nullptr).has_value());

    bool isNew = false;
    // The flag is written on each call: the first adds a Marker to B and sets it true, the second
    // finds that same component and sets it back to false.
    Marker* m = EngineUtils::RequireComponent<Marker>(b->Owner(), isNew);
    EXPECT_TRUE(isNew);
    EXPECT_EQ(EngineUtils::RequireComponent<Marker>(b->Owner(), isNew), m);
    EXPECT_FALSE(isNew);
    // Removal is deferred, so m can still be asked for its pending state here. It takes the step
    // below to finish the frame, after which the test asks the owner object instead of m.
    EngineUtils::RemoveComponet<Marker>(b->Owner());
    EXPECT_TRUE(m->IsDestroyPending());
    engine::test::CurrentTestRuntime().Step(1.0 / 30.0);
    EXPECT_EQ(b->Owner()->GetComponent<Marker>(), nullptr);
}

TEST_F(HierarchyTree, TransformsAndLayers) {
    b->SetLocalPosition(Vector3(1, 2, 3));
    b->SetLocalScale(Vector3(2, 2, 2));
    b->SetLocalEulerAngles(Vector3(0, 90, 0));
    EXPECT_EQ(EngineUtils::Reset(b), b);
    EXPECT_EQ(b->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(b->LocalScale(), Vector3(1, 1, 1));

    Transform* made = EngineUtils::RequireChildTransform(a, "Fresh");
    EXPECT_EQ(made->Parent(), a);
    EXPECT_EQ(made->Owner()->Name(), "Fresh");
    // A name with slashes is resolved as a path. This has to come before the CopyTransform call
    // below, which moves C out from under B.
    EXPECT_EQ(EngineUtils::RequireChildTransform(a, "B/C"), c);

    x1->SetLocalPosition(Vector3(4, 5, 6));
    // The copy takes over the parent as well as the local values, so C becomes a child of A next
    // to X1. CopyTransformSRT would have left it under B.
    EngineUtils::CopyTransform(x1, c);
    EXPECT_EQ(c->Parent(), a);
    EXPECT_EQ(c->LocalPosition(), Vector3(4, 5, 6));

    // A layer other than the default 0 is needed to show that AddChild takes the parent's layer.
    // Setting it on A doesn't spread to existing children: X1's Slot is still expected on layer 0
    // at the end.
    a->Owner()->SetLayer(5);
    SceneObject* added = EngineUtils::AddChild(a->Owner());
    EXPECT_EQ(added->GetTransform()->Parent(), a);
    EXPECT_EQ(added->Layer(), 5);
    EXPECT_EQ(EngineUtils::AddChild(nullptr)->GetTransform()->Parent(), nullptr);

    // The recursive call must reach the Slot below X2, while the non-recursive one must leave the
    // Slot below X1 alone.
    EngineUtils::SetLayer(x2, 4, true);
    EXPECT_EQ(slot2->Owner()->Layer(), 4);
    EngineUtils::SetLayer(x1, 4, false);
    EXPECT_EQ(slot1->Owner()->Layer(), 0);

}

TEST(EngineUtilsLayers, MasksOrOneBitPerName) {
    struct Case {
        std::vector<std::string> names;
        // Unsigned, because an unknown name sets bit 31, which makes the signed result negative:
        // -1 & 31 is 31.
        std::uint32_t mask;
    };
    const std::vector<Case> cases = {
        {{}, 0u},
        {{"Default"}, 1u},
        {{"UI", "Water"}, (1u << 5) | (1u << 4)},
        {{"NoSuchLayer"}, 1u << 31},
        {{"Default", "NoSuchLayer"}, 1u | (1u << 31)},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(static_cast<std::uint32_t>(EngineUtils::GetLayerMask(k.names)), k.mask) << k.names.size();
    }
}

TEST(EngineUtilsParsers, PartsParseOrFail) {
    // Says which parser a row is given to.
    enum class Kind { V3, V2, Int, Uint, Float };
    enum class Fails { No, Format, Overflow, Index };
    struct Case {
        Kind kind;
        std::string text;
        Fails fails;
        // Left empty for rows that fail. A double holds each 32-bit integer exactly, signed or
        // unsigned, so one type serves all five parsers.
        std::vector<double> values;
    };
    // Spaces and tabs around a part are accepted, and parts beyond the needed number are not
    // parsed, so "junk" after three numbers does no harm. Too few parts give an index error. A
    // well-formed number outside the target type is an overflow and not a format error: 1e40 for a
    // float, 2147483648 for a signed integer, -1 for an unsigned one.
    const std::vector<Case> cases = {
        {Kind::V3, "1, 2.5 ,3", Fails::No, {1, 2.5, 3}},
        {Kind::V3, "1,2,3,junk", Fails::No, {1, 2, 3}},
        {Kind::V3, "1,2", Fails::Index, {}},
        {Kind::V3, "1,,3", Fails::Format, {}},
        {Kind::V3, "-1e2,+.5,3.", Fails::No, {-100, 0.5, 3}},
        {Kind::V3, "inf,0,0", Fails::Format, {}},
        {Kind::V3, "1e40,0,0", Fails::Overflow, {}},
        {Kind::V2, "7", Fails::Index, {}},
        {Kind::V2, " 7 ,\t-8 ", Fails::No, {7, -8}},
        {Kind::Int, "", Fails::Format, {}},
        {Kind::Int, "1,-2, 3 ", Fails::No, {1, -2, 3}},
        {Kind::Int, "2147483647,-2147483648", Fails::No, {2147483647.0, -2147483648.0}},
        {Kind::Int, "2147483648", Fails::Overflow, {}},
        {Kind::Int, "1.5", Fails::Format, {}},
        {Kind::Int, "+-1", Fails::Format, {}},
        {Kind::Int, "0x10", Fails::Format, {}},
        {Kind::Uint, "4294967295,0", Fails::No, {4294967295.0, 0}},
        {Kind::Uint, "-1", Fails::Overflow, {}},
        {Kind::Uint, "4294967296", Fails::Overflow, {}},
        {Kind::Float, "0.25,-1e-1", Fails::No, {0.25, -0.1}},
        {Kind::Float, "1,a", Fails::Format, {}},
    };
    for (const Case& k : cases) {
        std::vector<double> got;
        // Stays at No unless one of the handlers below changes it, so an unexpected success shows
        // up as a mismatch too.
        Fails failed = Fails::No;
        try {
            switch (k.kind) {
                case Kind::V3: {
                    Vector3 v = EngineUtils::ParseVector3(k.text);
                    got = {v.x, v.y, v.z};
                    break;
                }
                case Kind::V2: {
                    engine::Vector2 v = EngineUtils::ParseVector2(k.text);
                    got = {v.x, v.y};
                    break;
                }
                case Kind::Int:
                    // The list is parsed in full before the loop copies it, so a failure in a
                    // later part, as in "1,a", leaves the result empty.
                    for (auto x : EngineUtils::ParseIntList(k.text)) got.push_back(x);
                    break;
                case Kind::Uint:
                    for (auto x : EngineUtils::ParseUintList(k.text)) got.push_back(x);
                    break;
                case Kind::Float:
                    for (auto x : EngineUtils::ParseFloatList(k.text)) got.push_back(x);
                    break;
            }
        } catch (const engine::FormatError&) {
            failed = Fails::Format;
        } catch (const engine::OverflowError&) {
            failed = Fails::Overflow;
        } catch (const engine::IndexRangeError&) {
            failed = Fails::Index;
        }
        EXPECT_EQ(failed, k.fails) << "\"" << k.text << "\"";
        // Stops the test on a size mismatch, because the loop below indexes both lists. For a
        // failing row it also checks that nothing was stored.
        ASSERT_EQ(got.size(), k.values.size()) << "\"" << k.text << "\"";
        // Compares as float, since a parsed -0.1f widened to double is not equal to the double
        // -0.1.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], k.values[i]) << "\"" << k.text << "\"";
    }
}

TEST(EngineUtilsNumbers, DecimalDecomposition) {
    // 13 is 1 + 4 + 8; the absent 2 leaves a gap in the list.
    EXPECT_EQ(EngineUtils::DecimalNumDecompse(13), (std::vector<std::int32_t>{1, 4, 8}));
    EXPECT_EQ(EngineUtils::DecimalNumDecompse(1), (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(EngineUtils::DecimalNumDecompse(0).empty());
    const std::vector<std::int32_t> all = EngineUtils::DecimalNumDecompse(INT_MAX);
    // The largest int has bits 0 to 30 set, so the list runs from 1 to 2 to the power 30. This
    // covers the highest power that a positive number can hold.
    ASSERT_EQ(all.size(), 31u);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], std::int32_t{1} << i);
    engine::test::ConsoleCapture capture;
    // Set before the call so that the warning can be captured. It is a static member and keeps
    // this value after the test.
    FLogger::isWriteLog = true;
    EXPECT_TRUE(EngineUtils::DecimalNumDecompse(-5).empty());
    EXPECT_EQ(capture.Count(engine::LogKind::Warning), 1);
}

TEST(EngineUtilsFields, PointsInFieldIncludeTheEdges) {
    // A rectangle in x and y, 4 wide and 2 high, with its corners listed in order round the edge.
    const std::vector<Vector3> field = {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}};
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The third coordinate plays no part, so a point with z of 9 is inside. Points on an edge or a
    // corner count as inside, 4.01 is just beyond the right edge, and a NaN coordinate is outside.
    const std::vector<Case> cases = {
        {{1, 1, 9}, true}, {{4, 1, 0}, true}, {{0, 2, 0}, true}, {{4.01f, 1, 0}, false},
        {{1, -0.1f, 0}, false}, {{std::nanf(""), 1, 0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(EngineUtils::IsPointInField2D(k.point, field), k.inside) << k.point.x << "," << k.point.y;
    }
    EXPECT_THROW(EngineUtils::IsPointInField2D({1, 1, 0}, {{0, 0, 0}, {0, 2, 0}, {4, 2, 0}}), engine::IndexRangeError);
    // A field without points has none outside, so it counts as contained; otherwise a single
    // outside point is enough to fail.
    EXPECT_TRUE(EngineUtils::IsFieldAInFieldB2D({}, field));
    EXPECT_TRUE(EngineUtils::IsFieldAInFieldB2D({{1, 1, 0}, {4, 2, 0}}, field));
    EXPECT_FALSE(EngineUtils::IsFieldAInFieldB2D({{1, 1, 0}, {5, 2, 0}}, field));
}

TEST(EngineUtilsGround, RayFromOneAboveDownFifty) {
    struct Case {
        // Height of the box's upper face, where the ray is expected to land.
        float groundTop;  // relative to pos.y
        int layer;
        bool hits;
    };
    // With pos.y at 10 the ray starts at 11 and ends at -39. A top of -48.5 lies at -38.5 and is
    // just reached, -49.5 lies at -39.5 and is missed, and 0.9 lies at 10.9, just under the start.
    // The last row repeats a height that hits but on layer 4, so only the layer filter can make it
    // miss.
    const std::vector<Case> cases = {
        {0.9f, 0, true}, {-3.0f, 0, true}, {-48.5f, 0, true}, {-49.5f, 0, false}, {-3.0f, 4, false},
    };
    // No coordinate is zero, so a hit can't be mistaken for the (0, 0, 0) that means no ground.
    const Vector3 pos(2, 10, -1);
    for (const Case& k : cases) {
        SceneObject* ground = SceneObject::Create("Ground");
        ground->SetLayer(k.layer);
        auto* box = ground->AddComponent<engine::BoxCollider>();
        box->size = Vector3(4, 0.1f, 4);
        // The box is 0.1 high, so placing its centre 0.05 below the wanted height puts the upper
        // face exactly there.
        ground->GetTransform()->SetPosition(Vector3(pos.x, pos.y + k.groundTop - 0.05f, pos.z));
        const Vector3 got = EngineUtils::VerticalRayCastGround(pos);
        if (k.hits) {
            EXPECT_FLOAT_EQ(got.x, pos.x) << k.groundTop;
            EXPECT_NEAR(got.y, pos.y + k.groundTop + 0.01f, 1e-4) << k.groundTop;
            EXPECT_FLOAT_EQ(got.z, pos.z) << k.groundTop;
        } else {
            EXPECT_EQ(got, Vector3(0, 0, 0)) << k.groundTop;
        }
        // Removed at once, because the ground must be gone before the next row casts its ray: the
        // first row's box at 10.9 would otherwise be hit before the one at 7.
        SceneObject::DestroyImmediate(ground);
    }
}

TEST(EngineUtilsBones, BonesByNameAndByBip) {
    SceneObject* model = SceneObject::Create("Model");
    auto make = [](const char* name, Transform* parent) {
        Transform* t = SceneObject::Create(name)->GetTransform();
        t->SetParent(parent, false);
        return t;
    };
    Transform* pelvis = make("Bip001 Pelvis", model->GetTransform());
    Transform* spine = make("Bip001 Spine", pelvis);
    Transform* mesh = make("Mesh", model->GetTransform());
    // Placed under an object that is not collected as a bone, to separate the two lookups: the
    // search by name finds it, the bone list must not contain it.
    make("Bip001 Hidden", mesh);
    EXPECT_EQ(EngineUtils::GetBoneTransform(model, "Bip001 Spine"), spine);
    EXPECT_EQ(EngineUtils::GetBoneTransform(model, "Bip001 Hidden")->Parent(), mesh);
    EXPECT_EQ(EngineUtils::GetBoneTransform(model, "Nope"), nullptr);
    std::vector<Transform*> bones;
    EngineUtils::GetAllBoneTransforms(model, bones);
    // The order is checked too: a parent bone comes before its child.
    EXPECT_EQ(bones, (std::vector<Transform*>{pelvis, spine}));  // nothing under Mesh is searched

    engine::test::ConsoleCapture capture;
    FLogger::isWriteLog = true;
    // A null object is reported in the log and answered with null, whereas an unknown bone name on
    // a valid object is only expected to give null.
    EXPECT_EQ(EngineUtils::GetBoneTransform(nullptr, "x"), nullptr);
    EXPECT_TRUE(capture.Contains("gameObj is not valid in EngineUtils::GetBoneTransform", engine::LogKind::Error));
}

// Names compared ignoring case: ASCII pairs take the quick comparison, anything else full case folding,
// and both must agree with what full folding says.
TEST(EqualIgnoringCase, AsciiAndUnicodeNamesFoldAlike) {
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    // '[' and '{', like '@' and '`', differ by the same single bit as an upper and lower case
    // letter, so a comparison that ignored that bit for all characters would wrongly match them.
    // In "Straße" one letter folds to two, so equal names need not have the same number of
    // characters.
    const Case cases[] = {
        {"FX_Attack", "fx_attack", true},
        {"fx_attack", "fx_attacks", false},
        {"", "", true},
        {"a[b", "A{B", false},
        {"Z@", "z`", false},
        {"Straße", "STRASSE", true},
        {"Key", "key", true},  // the Kelvin sign folds to k
        {"Été", "éTÉ", true},
        {"é", "e", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engineutilsdetail::EqualIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        // Run with the arguments swapped as well, since a pair can have one plain ASCII name and
        // one that is not, and the answer must not depend on which comes first.
        EXPECT_EQ(engineutilsdetail::EqualIgnoringCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

}  // namespace EngineUtils_test

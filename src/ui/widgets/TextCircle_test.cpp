/*
 * Bends hand-built vertex lists and compares the result with angles and positions computed again
 * in the tests. FlatLine makes the input, Stage supplies a Text and a TextCircle on one object,
 * and Measure turns a vertex list back into angles, centres and a centroid. All but the final test
 * call ModifyMesh directly, so text layout plays no part in them; the final one goes through the
 * text's own mesh.
 */
#include "ui/widgets/TextCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "support/ConsoleCapture.h"
#include "support/engine/ui/UiTestSupport.h"

namespace TextCircle_test {

using engine::UiVertex;
using engine::Vector3;

// A flat line of n 10 x 20 characters side by side from x = -30, as the text's triangle list gives it
// (top-left, top-right, bottom-right, bottom-right, bottom-left, top-left), plus `extra` loose vertices.
std::vector<UiVertex> FlatLine(int n, int extra = 0) {
    std::vector<UiVertex> out;
    for (int i = 0; i < n; ++i) {
        const float x = -30.0f + 10.0f * static_cast<float>(i);
        const Vector3 tl{x, 20, 0}, tr{x + 10, 20, 0}, br{x + 10, 0, 0}, bl{x, 0, 0};
        // Two opposite corners, top-left and bottom-right, appear twice each, so the mean of the
        // six is still the character's centre.
        for (Vector3 p : {tl, tr, br, br, bl, tl}) out.push_back({p, engine::Color::white, {}});
    }
    // Fewer than six of these form no whole group, so ModifyMesh does not bend them.
    for (int k = 0; k < extra; ++k) out.push_back({{100.0f + static_cast<float>(k), -5, 0}, engine::Color::white, {}});
    return out;
}

struct Bent {
    std::vector<float> angles;  // each character's turn, from its top edge
    std::vector<Vector3> centres;
    Vector3 centroid;
};

// Expects at least n whole groups in v. Angles and centres cover those n characters only, while
// the centroid takes in loose vertices too, matching the full count that the correction divides
// by.
Bent Measure(const std::vector<UiVertex>& v, int n) {
    Bent b;
    for (int i = 0; i < n; ++i) {
        const Vector3 tl = v[static_cast<std::size_t>(6 * i)].position, tr = v[static_cast<std::size_t>(6 * i + 1)].position;
        // The top edge of a flat character points along +x, giving 0; after bending, its direction
        // is the character's turn in radians, counterclockwise positive.
        b.angles.push_back(std::atan2(tr.y - tl.y, tr.x - tl.x));
        Vector3 c;
        for (int k = 0; k < 6; ++k) c += v[static_cast<std::size_t>(6 * i + k)].position;
        b.centres.push_back(c * (1.0f / 6));
    }
    for (const UiVertex& x : v) b.centroid += x.position;
    b.centroid = b.centroid * (1.0f / static_cast<float>(v.size()));
    return b;
}

struct Stage {
    engine::Text* text = nullptr;
    TextCircle* circle = nullptr;

    // Both components go on one object because ModifyMesh looks up the Text there for its font
    // size.
    Stage(int fontSize, int radius, float spaceCoff, bool invert) {
        engine::Canvas* canvas = engine::uitest::MakeCanvas("Canvas");
        engine::UiRect* r = engine::uitest::MakeRect(canvas->Owner(), "Name", {0, 0}, {300, 40});
        text = r->Owner()->AddComponent<engine::Text>();
        text->fontSize = fontSize;
        circle = r->Owner()->AddComponent<TextCircle>();
        circle->radius = radius;
        circle->spaceCoff = spaceCoff;
        circle->invert = invert;
    }
};

TEST(TextCircleTest, CharactersTurnByTheirStepFromTheMiddle) {
    struct Case {
        const char* name;
        int n, fontSize, radius;
        float spaceCoff;
        bool invert;
    };
    // Steps run from 0.2 (20 / 100) through 0.219 (24 * 0.73 / 80) to 0.8, so the largest turn,
    // 1.6 radians, stays within the range atan2 can report.
    const Case cases[] = {
        {"odd count", 5, 20, 50, 1, false},        {"even count", 4, 20, 50, 1, false},
        {"double spacing", 5, 20, 50, 2, false},  {"larger font", 5, 40, 50, 1, false},
        {"larger radius", 5, 20, 100, 1, false},  {"inverted", 5, 20, 50, 1, true},
        {"hand card spacing", 6, 24, 80, 0.73f, false},
    };
    for (const Case& c : cases) {
        Stage s(c.fontSize, c.radius, c.spaceCoff, c.invert);
        std::vector<UiVertex> mesh = FlatLine(c.n);
        // Measured first, because ModifyMesh overwrites the list.
        const Bent flat = Measure(mesh, c.n);
        s.circle->ModifyMesh(mesh);
        const Bent bent = Measure(mesh, c.n);
        const float sign = c.invert ? -1.0f : 1.0f;
        const float step = static_cast<float>(c.fontSize) * c.spaceCoff / static_cast<float>(c.radius);
        // Each centre sits on the circle, shifted by one common correction that keeps the centroid.
        std::vector<Vector3> onCircle;
        for (int i = 0; i < c.n; ++i) {
            const float a = step * (static_cast<float>(c.n) * 0.5f - 0.5f - static_cast<float>(i)) * sign;
            EXPECT_NEAR(bent.angles[static_cast<std::size_t>(i)], a, 1e-4) << c.name << " char " << i;
            const float up = a + std::numbers::pi_v<float> / 2;
            onCircle.push_back(Vector3(std::cos(up), std::sin(up), 0) * static_cast<float>(c.radius) * sign);
        }
        Vector3 mean;
        for (const Vector3& q : onCircle) mean += q;
        // Subtracting this mean and adding the flat centroid repeats the correction, which works
        // here since these meshes have no loose vertices.
        mean = mean * (1.0f / static_cast<float>(c.n));
        for (int i = 0; i < c.n; ++i) {
            const Vector3 expected = onCircle[static_cast<std::size_t>(i)] - mean + flat.centroid;
            EXPECT_NEAR(bent.centres[static_cast<std::size_t>(i)].x, expected.x, 1e-3) << c.name << " char " << i;
            EXPECT_NEAR(bent.centres[static_cast<std::size_t>(i)].y, expected.y, 1e-3) << c.name << " char " << i;
        }
        EXPECT_NEAR(bent.centroid.x, flat.centroid.x, 1e-3) << c.name;
        EXPECT_NEAR(bent.centroid.y, flat.centroid.y, 1e-3) << c.name;
        // The outer characters bend towards the circle's centre: below the middle one when arched upwards.
        if (c.n >= 3) {
            // With an even count, n / 2 is the right one of the middle pair, still nearer the
            // middle of the arc than the first character.
            const float edge = bent.centres.front().y - bent.centres[static_cast<std::size_t>(c.n / 2)].y;
            EXPECT_TRUE(c.invert ? edge > 0 : edge < 0) << c.name;
        }
    }
}

TEST(TextCircleTest, SpacingAndFontScaleEveryAngle) {
    auto anglesOf = [](int fontSize, float spaceCoff) {
        Stage s(fontSize, 50, spaceCoff, false);
        std::vector<UiVertex> mesh = FlatLine(5);
        s.circle->ModifyMesh(mesh);
        std::vector<float> out = Measure(mesh, 5).angles;
        // Keeps the calls from piling up canvases of the same name, which Find could not tell
        // apart.
        engine::SceneObject::DestroyImmediate(engine::SceneObject::Find("Canvas"));
        return out;
    };
    // Size 30 against 20 gives 1.5 times the step; a spacing of 2 gives twice.
    const std::vector<float> base = anglesOf(20, 1), doubled = anglesOf(20, 2), bigger = anglesOf(30, 1);
    for (std::size_t i = 0; i < base.size(); ++i) {
        EXPECT_NEAR(doubled[i], 2 * base[i], 1e-4) << i;
        EXPECT_NEAR(bigger[i], 1.5f * base[i], 1e-4) << i;
    }
    // The spread between the outer characters grows from 1.6 to 2.4 radians.
    EXPECT_GT(bigger.front() - bigger.back(), base.front() - base.back());
}

// With n = 1 the middle is 0 and so is the angle: the character goes to (0, 50) unturned, and the
// correction takes it all the way back.
TEST(TextCircleTest, OneCharacterIsOnlyRecentred) {
    Stage s(20, 50, 1, false);
    std::vector<UiVertex> mesh = FlatLine(1);
    const std::vector<UiVertex> flat = mesh;
    s.circle->ModifyMesh(mesh);
    for (std::size_t k = 0; k < mesh.size(); ++k) {
        EXPECT_NEAR(mesh[k].position.x, flat[k].position.x, 1e-4) << k;
        EXPECT_NEAR(mesh[k].position.y, flat[k].position.y, 1e-4) << k;
    }
}

TEST(TextCircleTest, LooseVerticesAreOnlyCarriedByTheCorrection) {
    Stage s(20, 50, 1, false);
    // Three characters make 18 vertices, so the four loose ones start at index 18.
    std::vector<UiVertex> mesh = FlatLine(3, 4);
    const std::vector<UiVertex> flat = mesh;
    s.circle->ModifyMesh(mesh);
    // The correction: the bent characters' old sum less their new sum, over all 22 vertices.
    Vector3 oldSum, newSum;
    for (std::size_t k = 0; k < 18; ++k) {
        oldSum += flat[k].position;
        newSum += mesh[k].position;
    }
    // mesh already includes the correction on its bent vertices: undo it to get the sum before it.
    const float c = static_cast<float>(mesh.size());
    // A loose vertex moves by the correction alone, so it reveals the shift directly.
    const Vector3 shift = mesh[18].position - flat[18].position;
    const Vector3 bentBefore = newSum - shift * 18;
    const Vector3 expected = (oldSum - bentBefore) * (1.0f / c);
    EXPECT_NEAR(shift.x, expected.x, 1e-3);
    EXPECT_NEAR(shift.y, expected.y, 1e-3);
    // Keeps the test from passing on a zero shift; here it is about -30.6.
    EXPECT_GT(std::fabs(shift.y), 1e-2);
    for (std::size_t k = 18; k < mesh.size(); ++k) {
        EXPECT_NEAR((mesh[k].position - flat[k].position).x, shift.x, 1e-5) << k;
        EXPECT_NEAR((mesh[k].position - flat[k].position).y, shift.y, 1e-5) << k;
    }
}

TEST(TextCircleTest, ARadiusOfZeroIsRefusedAndLeavesTheText) {
    Stage s(20, 0, 1, false);
    engine::test::ConsoleCapture capture;
    std::vector<UiVertex> mesh = FlatLine(4);
    const std::vector<UiVertex> flat = mesh;
    s.circle->ModifyMesh(mesh);
    // Exact equality holds because the method returns before it writes a vertex.
    for (std::size_t k = 0; k < mesh.size(); ++k) EXPECT_EQ(mesh[k].position, flat[k].position) << k;
    EXPECT_TRUE(capture.Contains("radius could not be zero!", engine::LogKind::Warning));
}

TEST(TextCircleTest, TheTextsOwnMeshIsBentWhenTheModifierIsOn) {
    Stage s(20, 50, 1, false);
    s.text->SetText("ARC");
    // Copied by value, so the bent vertices are still there to compare once the modifier is
    // switched off.
    const std::vector<UiVertex> bent = s.text->Mesh();
    s.circle->SetEnabled(false);
    const std::vector<UiVertex> flat = s.text->Mesh();
    ASSERT_EQ(bent.size(), flat.size());
    ASSERT_EQ(bent.size(), 18u);
    EXPECT_NE(bent[0].position, flat[0].position);
    // The step is 20 * 1 / 50 = 0.4, and the first of three characters sits one step from the
    // middle.
    EXPECT_NEAR(Measure(bent, 3).angles[0], 0.4f, 1e-4);
}

}  // namespace TextCircle_test

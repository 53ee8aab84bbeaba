/*
 * Rewrites the triangle list in place in two passes. The first turns and places each group of six
 * vertices while summing their positions before and after; the second moves every vertex by the
 * difference of the two averages. An inactive component, a zero radius or an empty list returns
 * before anything is changed.
 */
#include "ui/widgets/TextCircle.h"

#include <cmath>
#include <numbers>

#include "engine/console/Console.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"

void TextCircle::ModifyMesh(std::vector<engine::UiVertex>& triangles) {
    if (!IsActiveAndEnabled()) return;
    if (radius == 0) {
        engine::Console::Warning("radius could not be zero!");
        return;
    }
    const engine::Text* text = GetComponent<engine::Text>();
    const float fontSize = text ? static_cast<float>(text->fontSize) : 0.0f;
    const float s = invert ? -1.0f : 1.0f;
    const std::size_t c = triangles.size();
    if (c == 0) return;
    engine::Vector3 sumOld, sumNew;
    if (c >= 6) {
        const std::size_t n = c / 6;
        const float r = static_cast<float>(radius);
        const float step = fontSize * spaceCoff / r;
        // Index of the line's middle, which makes the angles symmetric: five characters at size
        // 20, spacing 1 and radius 50 give a step of 0.4 and angles 0.8, 0.4, 0, -0.4, -0.8
        // radians.
        const float middle = static_cast<float>(n) * 0.5f - 0.5f;
        for (std::size_t i = 0; i < n; ++i) {
            engine::Vector3 p;
            for (std::size_t k = 0; k < 6; ++k) p += triangles[6 * i + k].position;
            sumOld += p;
            const engine::Vector3 centre = p * (1.0f / 6.0f);
            const float a = step * (middle - static_cast<float>(i)) * s;
            const float up = a + std::numbers::pi_v<float> / 2;
            // Inverting negates both the angle and the offset: a middle character goes to (0, r)
            // normally and to (0, -r) inverted.
            const engine::Vector3 q = engine::Vector3(std::cos(up), std::sin(up), 0) * r * s;
            // Applied right to left: centre to the origin, turn, then out to the circle, so each
            // character turns about its own centre.
            const engine::Matrix4x4 m = engine::Matrix4x4::Translate(q) *
                                        engine::Matrix4x4::Rotate(engine::Quaternion::Euler(0, 0, a * 180.0f / std::numbers::pi_v<float>)) *
                                        engine::Matrix4x4::Translate(centre * -1.0f);
            for (std::size_t k = 0; k < 6; ++k) {
                engine::Vector3& v = triangles[6 * i + k].position;
                v = m.MultiplyPoint3x4(v);
                sumNew += v;
            }
        }
    }
    // Both sums hold the bent characters only, taken over the full count: vertices past the last whole
    // group are not bent, only carried along by the correction.
    const float inv = 1.0f / static_cast<float>(c);
    const engine::Vector3 d = sumOld * inv - sumNew * inv;
    for (engine::UiVertex& v : triangles) v.position += d;
}

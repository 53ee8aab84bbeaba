/*
 * Samples a curve once into a list of positions, then walks an object through that list frame by
 * frame. Init builds the list and sets isTrue only when every sample is in it; OnFrame returns at
 * once until then, so it can count on at least two entries. Init leaves `item` as it is, so
 * OnFrame checks that index itself.
 */
#include "battle_view/decor/Bezier.h"

#include <array>
#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"

void Bezier::Init() {
    // A list that already has entries is kept, so running Init again does not collect the children
    // twice.
    if (engine::SceneObject* parent = points.TryGet(); parent != nullptr && point_tranList.empty()) {
        for (engine::Transform* child : parent->GetTransform()->Children()) point_tranList.emplace_back(child->Owner());
    }
    line_pointList.clear();
    isTrue = false;
    std::array<engine::Vector3, kControlPoints> control{};
    bool complete = point_tranList.size() >= kControlPoints && pointCount >= 2;
    for (int i = 0; complete && i < kControlPoints; ++i) {
        const engine::SceneObject* p = point_tranList[static_cast<std::size_t>(i)].TryGet();
        if (p == nullptr)
            complete = false;
        else
            control[static_cast<std::size_t>(i)] = p->GetTransform()->Position();
    }
    if (!complete) {
        FLogger::LogError("Bezier: the path needs six control points and at least two samples (" +
                          std::to_string(point_tranList.size()) + " points, " + std::to_string(pointCount) +
                          " samples)");
        return;
    }
    line_pointList.reserve(static_cast<std::size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) {
        // t stops one step short of 1: 100 samples run from 0 to 0.99.
        const float t = static_cast<float>(i) / static_cast<float>(pointCount);
        std::array<engine::Vector3, kControlPoints> p = control;
        // Five interpolations between neighbours, then four, three, two and one.
        for (int n = kControlPoints - 1; n > 0; --n) {
            // Going upwards allows reduction in place: p[k + 1] still holds the previous round's
            // value when p[k] is overwritten.
            for (int k = 0; k < n; ++k) {
                p[static_cast<std::size_t>(k)] = engine::Vector3::LerpUnclamped(p[static_cast<std::size_t>(k)],
                                                                                p[static_cast<std::size_t>(k) + 1], t);
            }
        }
        line_pointList.push_back(p[0]);
    }
    isTrue = static_cast<int>(line_pointList.size()) == pointCount;
}

void Bezier::OnFrame(float dt) {
    if (!isTrue) return;
    timer += dt;
    if (!(timer > time0)) return;
    // The surplus is dropped, not carried over, so a long frame gives a single step.
    timer = 0;
    engine::SceneObject* mover = ball.TryGet();
    const int count = static_cast<int>(line_pointList.size());
    if (item < 1 || item >= count) item = 1;
    const engine::Vector3 sample = line_pointList[static_cast<std::size_t>(item)];
    if (mover != nullptr) {
        engine::Transform* t = mover->GetTransform();
        const engine::SceneObject* target = lookTarget.TryGet();
        // With 100 samples the target is faced for samples 1 to 89, and from 90 on the mover turns
        // to the sample it is about to take. Hence the turn comes before the move.
        if (item < count - 10 && target != nullptr)
            t->LookAt(target->GetTransform()->Position());
        else
            t->LookAt(sample);
        t->SetLocalPosition(sample);
    }
    ++item;
    if (item >= count) item = 1;
}

void RegisterBezierType() { SCREEN_TYPE(Bezier); }

#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// Moves `ball` along the degree-5 Bezier curve over the first six control points, one sample per step of
// more than `time0` seconds, from sample 1 round to the last and back to 1.
class Bezier : public engine::Script {
public:
    static constexpr const char* kTypeName = "Bezier";
    static constexpr int kControlPoints = 6;

    SCREEN_FIELDS(Bezier,
        (engine::Ref<engine::SceneObject>, points)
        (std::vector<engine::Ref<engine::SceneObject>>, point_tranList)
        (int, pointCount, 100)
        (engine::Ref<engine::SceneObject>, lookTarget)
        (engine::Ref<engine::SceneObject>, ball)
        (float, time0, 0))
    std::vector<engine::Vector3> line_pointList;
    float timer = 0;
    int item = 1;
    bool isTrue = false;

    // The path is built before the first frame, once the scene's settings are in place.
    void OnStarted() override { Init(); }
    void OnFrame(float dt) override;

    // Builds the samples; with fewer than six control points or fewer than two samples there is no path.
    void Init();
};

// Registers the curve with the fields its template sets.
void RegisterBezierType();

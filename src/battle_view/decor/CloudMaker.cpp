/*
 * Moves each cloud, drops the records of those that ended, then decides whether to spawn another.
 * OnStarted runs the same Step as the frames do, so the warm-up and live play follow the same
 * rules and draw from the same random stream.
 */
#include "battle_view/decor/CloudMaker.h"

#include <algorithm>

#include "engine/math/Rng.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateFields.h"

namespace {

float CloudRandom() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime != nullptr ? runtime->Random().Value() : 0.0f;
}

}  // namespace

void CloudMaker::OnStarted() {
    for (int i = 0; i < kWarmUpSteps; ++i) Step(1.0f);
}

void CloudMaker::Move(moveingcloud& cloud, float s) {
    engine::SceneObject* go = cloud.go.TryGet();
    if (go == nullptr) return;
    cloud.nowDist += cloud.sp * s;
    engine::Transform* t = go->GetTransform();
    engine::Vector3 p = t->LocalPosition();
    p.x -= cloud.sp * s;
    t->SetLocalPosition(p);
    // Destroying at once empties the reference, which is how Step finds the records to erase right
    // after moving.
    if (cloud.nowDist > cloud.maxLength) engine::SceneObject::DestroyImmediate(go);
}

void CloudMaker::Step(float s) {
    for (moveingcloud& cloud : cloudList) Move(cloud, s);
    std::erase_if(cloudList, [](const moveingcloud& c) { return c.go.TryGet() == nullptr; });
    dt += s;
    // The threshold is drawn anew on each step, so every step uses up one random number even when
    // nothing spawns. `dt` starts huge, which lets the first step spawn under ordinary Ratio
    // values.
    if (dt < Ratio.Evaluate(CloudRandom())) return;
    dt = 0;
    // Without templates there is nothing to make; the timing still goes on.
    if (CloudObjs.empty()) return;
    const auto count = static_cast<int>(CloudObjs.size());
    // The cap covers a draw of 1: with two templates, 0.5 gives index 1, and 1.0 would give 2.
    const int index = std::min(static_cast<int>(CloudRandom() * static_cast<float>(count)), count - 1);
    const std::shared_ptr<engine::Template>& original = CloudObjs[static_cast<std::size_t>(index)];
    if (!original) return;
    engine::SceneObject* cloud = engine::Instantiate(original, GetTransform());
    if (cloud == nullptr) return;
    cloud->SetLayer(kCloudLayer);
    cloud->GetTransform()->SetLocalPosition(engine::Vector3(0, ZoneWidth.Evaluate(CloudRandom()), 0));
    moveingcloud record;
    // Draws run in the order template, height, speed; reordering them changes the band a seed
    // produces.
    record.sp = Speed.Evaluate(CloudRandom());
    record.go = cloud;
    record.maxLength = ZoneLength;
    record.nowDist = 0;
    cloudList.push_back(record);
}

void RegisterCloudMakerType() { SCREEN_TYPE(CloudMaker); }

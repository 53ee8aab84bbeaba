#pragma once

#include <memory>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"

// One cloud under way.
struct moveingcloud {
    float sp = 0;
    engine::Ref<engine::SceneObject> go;
    float nowDist = 0;
    float maxLength = 0;
};

// Keeps a band of clouds drifting along -x under this object, spawning a new one whenever the gathered time
// reaches `Ratio` at a fresh random number. The band is filled by 200 one-second steps before the first
// frame. Every random number is the engine's seeded stream.
class CloudMaker : public engine::Script {
public:
    static constexpr const char* kTypeName = "CloudMaker";
    static constexpr int kWarmUpSteps = 200;
    static constexpr int kCloudLayer = 5;

    SCREEN_FIELDS(CloudMaker,
        (std::vector<std::shared_ptr<engine::Template>>, CloudObjs)
        (engine::Curve, Speed)
        (engine::Curve, ZoneWidth)
        (float, ZoneLength, 0)
        (engine::Curve, Ratio))
    float dt = 999999;
    std::vector<moveingcloud> cloudList;

    void OnStarted() override;
    void OnFrame(float frameTime) override { Step(frameTime); }

    void Step(float s);

private:
    static void Move(moveingcloud& cloud, float s);
};

// Registers the drifting clouds with the fields its template sets.
void RegisterCloudMakerType();

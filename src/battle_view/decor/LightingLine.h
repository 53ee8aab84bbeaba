#pragma once

#include <memory>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// A flickering two-point line: its texture steps through thirds, one step per frame ("_texoff"), and
// "_long" grows with four times the elapsed time. The ends are placed once, at start.
class LightingLine : public engine::Script {
public:
    static constexpr const char* kTypeName = "LightingLine";
    static constexpr float kTextureStep = 0.33333f;

    SCREEN_FIELDS(LightingLine,
        (std::shared_ptr<engine::Material>, ma)
        (engine::Ref<engine::LineView>, line)
        (engine::Ref<engine::SceneObject>, stpos)
        (engine::Ref<engine::SceneObject>, edpos))
    int n = 0;
    float dt = 0;

    void OnStarted() override;
    void OnFrame(float frameTime) override;
};

// Registers the lightning line with the fields its template sets.
void RegisterLightingLineType();

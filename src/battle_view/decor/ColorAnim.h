#pragma once

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// After `STtime` seconds, fades a UI graphic's colour to `edcolor` over `dtime` seconds (only its alpha
// with `justAlpha`), then removes itself and leaves the end colour.
class ColorAnim : public engine::Script {
public:
    static constexpr const char* kTypeName = "ColorAnim";

    SCREEN_FIELDS(ColorAnim,
        (engine::Ref<engine::Graphic>, GraphicTarget)
        (engine::Color, edcolor, engine::Color::white)
        (float, STtime, 0)
        (float, dtime, 0)
        (bool, justAlpha, false))
    engine::Color stcolor = engine::Color::white;
    float t = 0;
    float dt = 0;

    void OnStarted() override;
    void OnFrame(float frameTime) override;
};

// Registers the colour fade with the fields its template sets.
void RegisterColorAnimType();

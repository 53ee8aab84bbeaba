#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"

// One mana ball: it flies from a start to an arrival point along its curve, then bursts (grows and fades
// over 0.2 s) and destroys its object.
class manafly : public engine::Script {
public:
    static constexpr const char* kTypeName = "manafly";
    static constexpr float kBurstSeconds = 0.2f;
    static constexpr float kBurstFrom = 0.6f;
    static constexpr float kBurstTo = 1.2f;

    SCREEN_FIELDS(manafly,
        (engine::Ref<engine::SceneObject>, obj)
        (engine::Ref<engine::SpriteRenderer>, manaball)
        // Flight progress 0..1 to blend factor.
        (engine::Curve, flycurv)
        (float, flytime, 0))
    // The flight's start (at the ball's own depth) and its arrival.
    engine::Vector3 endpos;
    engine::Vector3 arivepos;

    void Init(engine::Vector2 start, engine::Vector2 arrival);

private:
    engine::Routine fly();
    engine::Routine end();
};

// Registers the flying mana orb with the fields its template sets.
void RegisterManaflyType();

/*
 * Moves a mana ball over flytime seconds and then plays its burst. Init fixes both ends and starts
 * the flight, which hands over to the burst routine, and that destroys the object.
 */
#include "battle_view/hand/manafly.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "engine/templates/TemplateFields.h"

void manafly::Init(engine::Vector2 start, engine::Vector2 arrival) {
    const engine::SceneObject* ball = obj.TryGet();
    // The start takes the ball's own depth, or this object's if no ball is set; the arrival is at
    // depth 0.
    const float depth = (ball ? ball->GetTransform() : GetTransform())->Position().z;
    endpos = engine::Vector3(start.x, start.y, depth);
    arivepos = engine::Vector3(arrival.x, arrival.y, 0);
    StartRoutine(fly());
}

engine::Routine manafly::fly() {
    float e = 0;
    while (flytime > e) {
        if (engine::SceneObject* ball = obj.TryGet()) {
            ball->GetTransform()->SetPosition(engine::Vector3::LerpUnclamped(endpos, arivepos, flycurv.Evaluate(e / flytime)));
        }
        e += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the last point, so the ball is put there. A flytime of 0 jumps
    // straight here.
    if (engine::SceneObject* ball = obj.TryGet()) ball->GetTransform()->SetPosition(arivepos);
    StartRoutine(end());
}

engine::Routine manafly::end() {
    float e = 0;
    while (e < kBurstSeconds) {
        // Reaches 1 at 0.2 s, matching kBurstSeconds. At 0.1 s the scale is 0.9 and the alpha 0.5.
        const float k = engine::Mathf::Clamp01(5 * e);
        if (engine::SpriteRenderer* sprite = manaball.TryGet()) {
            const float s = kBurstFrom + (kBurstTo - kBurstFrom) * k;
            sprite->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
            sprite->color = engine::Color::Lerp(engine::Color(1, 1, 1, 1), engine::Color(1, 1, 1, 0), k);
        }
        e += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    engine::SceneObject::Destroy(Owner());
}

void RegisterManaflyType() { SCREEN_TYPE(manafly); }

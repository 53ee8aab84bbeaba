#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "assets/effects/EffectToTarget.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiForward.h"

struct dCard;
struct dCard_Other;

// The small self-running scripts on the battle screen's effect templates.

// A card icon that waits `fltdelay`, flies from where it was made to its end point over `destime` and
// destroys itself.
class getcardefc : public engine::Script {
public:
    static constexpr const char* kTypeName = "getcardefc";
    // Flying icons sit in front of the board.
    static constexpr float kFlightZ = -40;

    SCREEN_FIELDS(getcardefc,
        (float, destime, 0)
        (float, fltdelay, 0)
        (engine::Ref<engine::Image>, sp)
        (engine::Ref<engine::SpriteRenderer>, sr))
    bool flying = false;
    float flytime = 0;
    engine::Vector2 stpos;
    engine::Vector2 edpos;

    // Shows the card's icon and flies to `end` (world x, y). An unknown card keeps the default icon values.
    void Init(std::int32_t cardId, engine::Vector2 end);
    void OnFrame(float frameTime) override;
};

// The icon of a spell over the cell it is cast on.
class spellTip : public engine::Script {
public:
    static constexpr const char* kTypeName = "spellTip";
    static constexpr float kIconShare = 0.8f;

    SCREEN_FIELDS(spellTip, (engine::Ref<engine::Image>, Icon))

    // Without a support card the hint destroys itself.
    void InitSpellTip(const std::shared_ptr<const dCard_Other>& card);
};

// Parts that fly to a target; `arriveOpenGo` is activated once all have arrived.
class drainSp : public engine::Script {
public:
    static constexpr const char* kTypeName = "drainSp";

    SCREEN_FIELDS(drainSp,
        (engine::Ref<engine::SceneObject>, target)
        (std::vector<engine::Ref<engine::SceneObject>>, parts)
        (engine::Curve, Gav)
        (float, randomForce, 12)
        (float, upForce, 8)
        (engine::Ref<engine::SceneObject>, arriveOpenGo))
    std::vector<movpart> ml;

    void OnStarted() override;
    void OnFrame(float frameTime) override;
};

// Activates `co` once `dt` seconds have passed, then removes itself.
class delayEn : public engine::Script {
public:
    static constexpr const char* kTypeName = "delayEn";

    SCREEN_FIELDS(delayEn,
        (float, dt, 0)
        (engine::Ref<engine::SceneObject>, co))

    void OnFrame(float frameTime) override;
};

// Shows a card's icon on `image` at its native size, scaled by (IconScale + 1) × `share` and offset by the
// card's icon offsets; without a card no sprite at scale 1 and position zero.
void ShowCardIcon(engine::Image* image, const dCard* card, float share = 1);

// Registers the small effect scripts with the fields their templates set.
void RegisterBattleFxScriptTypes();

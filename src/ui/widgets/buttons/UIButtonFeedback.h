#pragma once

#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UiForward.h"

// The five pointer events a button behaviour takes.
class UIButtonPointerHandlers : public engine::PointerEnterHandler,
                                public engine::PointerExitHandler,
                                public engine::PointerDownHandler,
                                public engine::PointerUpHandler,
                                public engine::PointerClickHandler {};

// Pointer feedback shared by the scale, offset and rotation members: enter tweens to `hover`, down to
// `pressed`, exit and up back to rest, each over `duration` with the engine tweener's Begin (from the
// present value, linear). Disabling puts the target back at rest at once.
class UIButtonFeedback : public engine::Script, public UIButtonPointerHandlers {
public:
    SCREEN_FIELDS(UIButtonFeedback,
        (engine::Ref<engine::Transform>, tweenTarget)
        (engine::Vector3, hover)
        (engine::Vector3, pressed)
        (float, duration, 0.2f))
    bool mStarted = false;

    void OnStarted() override;
    void OnDisabled() override;
    void OnPointerEnter(engine::PointerData&) override { TweenTo(GoalOf(hover)); }
    void OnPointerExit(engine::PointerData&) override { TweenTo(Rest()); }
    void OnPointerDown(engine::PointerData&) override { TweenTo(GoalOf(pressed)); }
    void OnPointerUp(engine::PointerData&) override { TweenTo(Rest()); }
    void OnPointerClick(engine::PointerData&) override {}

protected:
    UIButtonFeedback(engine::Vector3 hoverDefault, engine::Vector3 pressedDefault)
        : hover(hoverDefault), pressed(pressedDefault) {}
    // The target's rest value is taken when the component first starts.
    virtual void TakeRest(engine::Transform* target) = 0;
    virtual engine::Vector3 Rest() const = 0;
    virtual engine::Vector3 GoalOf(engine::Vector3 vector) const = 0;
    // Starts or restarts the kind's tweener on the target's object.
    virtual void Begin(engine::SceneObject* object, engine::Vector3 goal) = 0;
    // The kind's tweener on the object set to rest and switched off; nothing without one.
    virtual void ResetTweener(engine::SceneObject* object) = 0;

private:
    void TweenTo(engine::Vector3 goal);
};

class UIButtonScale : public UIButtonFeedback {
public:
    static constexpr std::string_view kTypeName = "UIButtonScale";
    engine::Vector3 mScale{1, 1, 1};
    UIButtonScale() : UIButtonFeedback({1.1f, 1.1f, 1.1f}, {1.05f, 1.05f, 1.05f}) {}

protected:
    void TakeRest(engine::Transform* target) override;
    engine::Vector3 Rest() const override { return mScale; }
    engine::Vector3 GoalOf(engine::Vector3 vector) const override { return vector; }
    void Begin(engine::SceneObject* object, engine::Vector3 goal) override;
    void ResetTweener(engine::SceneObject* object) override;
};

class UIButtonOffset : public UIButtonFeedback {
public:
    static constexpr std::string_view kTypeName = "UIButtonOffset";
    engine::Vector3 mPos;
    UIButtonOffset() : UIButtonFeedback({0, 0, 0}, {2, -2, 0}) {}

protected:
    void TakeRest(engine::Transform* target) override;
    engine::Vector3 Rest() const override { return mPos; }
    engine::Vector3 GoalOf(engine::Vector3 vector) const override { return mPos + vector; }
    void Begin(engine::SceneObject* object, engine::Vector3 goal) override;
    void ResetTweener(engine::SceneObject* object) override;
};

// Its values are Euler angles in degrees; the goal is the rest rotation turned by the vector's rotation.
class UIButtonRotation : public UIButtonFeedback {
public:
    static constexpr std::string_view kTypeName = "UIButtonRotation";
    engine::Quaternion mRot = engine::Quaternion::identity;
    UIButtonRotation() : UIButtonFeedback({0, 0, 0}, {0, 0, 0}) {}

protected:
    void TakeRest(engine::Transform* target) override;
    engine::Vector3 Rest() const override { return mRot.eulerAngles(); }
    engine::Vector3 GoalOf(engine::Vector3 vector) const override {
        return (mRot * engine::Quaternion::Euler(vector)).eulerAngles();
    }
    void Begin(engine::SceneObject* object, engine::Vector3 goal) override;
    void ResetTweener(engine::SceneObject* object) override;
};

// Sets its target's active state to `state` on each click.
class UIButtonActivate : public engine::Script, public UIButtonPointerHandlers {
public:
    static constexpr std::string_view kTypeName = "UIButtonActivate";
    SCREEN_FIELDS(UIButtonActivate,
        (engine::Ref<engine::SceneObject>, target)
        (bool, state, true))

    void OnPointerEnter(engine::PointerData&) override {}
    void OnPointerExit(engine::PointerData&) override {}
    void OnPointerDown(engine::PointerData&) override {}
    void OnPointerUp(engine::PointerData&) override {}
    void OnPointerClick(engine::PointerData&) override;
};

// The button's wobbling entrance, replayed each time it is shown.
class UIButtonJellyEffect : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIButtonJellyEffect";
    // Not read.
    float enlarge = 0;
    float narrow = 0;
    engine::SequencePtr sequence;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;
};

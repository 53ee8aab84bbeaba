#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Object;
class FadeGroup;
class Graphic;
class Slider;
class Transform;
class UiRect;

// The tween library's entry points: making tweens and sequences, and controlling them by target or id.
// Every tween belongs to the current runtime and plays at once; see Tween for settings and callbacks.
class Tweens {
public:
    // A tween of any value reached through a getter and a setter: float, int, Vector2, Vector3 or Color.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(std::type_identity_t<std::function<T()>> getter,
                                          std::type_identity_t<std::function<void(T)>> setter, T end,
                                          float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Register(tween);
        return tween;
    }

    static SequencePtr Sequence();

    // ---- transforms: each is targeted at the transform, so it ends with it ----
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<float>> ScaleX(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<float>> ScaleY(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveY(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Move(Transform* transform, Vector3 end, float duration);
    static std::shared_ptr<Tweener<float>> MoveX(Transform* transform, float end, float duration);
    static std::shared_ptr<Tweener<float>> MoveY(Transform* transform, float end, float duration);
    // Local Euler angles in degrees; each axis takes the shorter way round from the present angle.
    static std::shared_ptr<Tweener<Vector3>> LocalRotate(Transform* transform, Vector3 endDegrees, float duration);
    // The local scale swings around its present value by `punch` and comes back to it. Linear unless eased.
    static std::shared_ptr<Tweener<Vector3>> PunchScale(Transform* transform, Vector3 punch, float duration,
                                                        int vibrato = 10, float elasticity = 1.0f);

    // ---- UI rects ----
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(UiRect* rect, Vector2 end, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosX(UiRect* rect, float end, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosY(UiRect* rect, float end, float duration);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(UiRect* rect, Vector2 end, float duration);

    // ---- UI graphics, fade groups and sliders (defined in UiTweens.cpp) ----
    // A skeleton drawn on a canvas is a graphic too.
    static std::shared_ptr<Tweener<Color>> ColorTo(Graphic* graphic, Color end, float duration);
    // The graphic's alpha alone.
    static std::shared_ptr<Tweener<float>> Fade(Graphic* graphic, float end, float duration);
    static std::shared_ptr<Tweener<float>> Fade(FadeGroup* group, float end, float duration);
    // Through SetValue, so the slider clamps the value and tells its listeners.
    static std::shared_ptr<Tweener<float>> SliderValue(Slider* slider, float end, float duration);

    // ---- by target: a tween matches when its target is the given object, or a component of it ----
    // Each returns the number of tweens it acted on.
    static int Kill(const RefBase& target, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Rewind(const RefBase& target, bool includeDelay = true);
    static int Rewind(const Object* target, bool includeDelay = true);
    static int Restart(const RefBase& target, bool includeDelay = true);
    static int Restart(const Object* target, bool includeDelay = true);
    static int Complete(const RefBase& target, bool withCallbacks = false);
    static int Complete(const Object* target, bool withCallbacks = false);
    static int Play(const RefBase& target);
    static int Pause(const RefBase& target);

    // ---- by id ----
    static int KillById(std::string_view id, bool complete = false);
    static int RestartById(std::string_view id, bool includeDelay = true);
    static int RewindById(std::string_view id, bool includeDelay = true);
    static int CompleteById(std::string_view id, bool withCallbacks = false);

    static int KillAll(bool complete = false);
    // Tweens held by the library (not killed, not inside a sequence), and those of them playing.
    static int ActiveCount();
    static int PlayingCount();

private:
    static void Register(const TweenPtr& tween);
};

}  // namespace engine

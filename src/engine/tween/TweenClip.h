#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Script.h"
#include "engine/tween/Tween.h"

namespace engine {

// A library tween set up in a template: what it moves (`kind`), the end value of that kind, the timing
// and the ease. The tween is made when the component starts (or at the first control call before that),
// targeted at the component so it ends with it; with autoPlay it plays at once, otherwise it waits paused
// for Play or Restart. onComplete fires each time the tween completes.
class TweenClip : public Script {
public:
    enum class Kind { Move, LocalMove, Scale, LocalRotate, AnchorPos, SizeDelta, Fade, Color };

    Kind kind = Kind::LocalMove;
    Vector3 endValueV3;
    Vector2 endValueV2;
    float endValueFloat = 0;
    engine::Color endValueColor = engine::Color::white;
    float duration = 1;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float delay = 0;
    bool isRelative = false;
    bool autoPlay = true;
    bool autoKill = true;
    std::string id;
    Signal<> onComplete;

    void Play();
    void Pause();
    void Restart();
    void Rewind();
    void Kill();
    // Null before it is made and after it was killed.
    TweenPtr GetTween() const;

    void OnStarted() override;
    void OnDestroyed() override;

private:
    TweenPtr Make();
    TweenPtr Ensure();

    TweenPtr tween_;
};

// Registers TweenClip and its enumerations with the type registry and the template tables.
void RegisterTweenClipTypes();

}  // namespace engine

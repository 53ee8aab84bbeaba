#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Runtime;

// The running tweens of one runtime, kept as that runtime's extension. It attaches itself to the runtime's
// frame stages on first use: Normal tweens advance in the animation stage, Late ones after the late hooks,
// Fixed ones in each fixed step. Each stage walks a snapshot of the tweens made before it began, so a
// callback may make, kill or restart tweens; killed tweens are dropped after the walk.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current runtime's manager, attached on first use. Throws InvalidOperationError without a runtime.
    static TweenManager& Current();
    // Null when there is no runtime or it has made no tween yet.
    static TweenManager* Find();

    void Add(TweenPtr tween);
    // Advances the tweens of one update type by the frame's delta.
    void Run(UpdateType type);

    // Every tween the library holds that is not killed and not inside a sequence, in creation order.
    void ForEachActive(const std::function<void(Tween&)>& visit);
    int ActiveCount() const;
    int PlayingCount() const;

private:
    void Attach(Runtime& runtime);
    void Compact();

    std::vector<TweenPtr> tweens_;
    std::vector<Tween*> snapshot_;
    bool attached_ = false;
    bool walking_ = false;
};

}  // namespace engine

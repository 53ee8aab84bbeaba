#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace Quorvan::Update {

// The position tweens the background download notice slides its panels with. The updater's own tween
// list belongs to its screens, which register it at start-up; until then the recording default keeps
// each move pending, leaving the panel where it is, and Complete finishes the pending moves in order as
// a tween reaching its end would (position set exactly, completion run once).
class NoticeFormTweens {
public:
    struct Move {
        engine::Ref<engine::Transform> target;
        engine::Vector3 endPos;
        float duration = 0;
        std::function<void()> callback;
    };
    class Mover {
    public:
        virtual ~Mover() = default;
        virtual void Create(engine::Transform* target, engine::Vector3 endPos, float duration,
                            std::function<void()> callback) = 0;
    };

    // Moves `target`'s local position to `endPos` over `duration` seconds, then runs `callback`.
    static void Create(engine::Transform* target, engine::Vector3 endPos, float duration, std::function<void()> callback);
    static void SetMover(std::shared_ptr<Mover> mover);

    // The recording default's pending moves, oldest first.
    static std::vector<Move> Pending();
    // Finishes every pending move, and those their completions start, oldest first.
    static void Complete();
    static void ResetStatics();
};

}  // namespace Quorvan::Update

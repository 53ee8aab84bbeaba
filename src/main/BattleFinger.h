#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/ui/UiForward.h"
#include "main/WalkFinger.h"

class BattleUI_Sys;

namespace cardclient {

// The headless player's finger on the battle screen, the walks' finger: a hand card pressed at its screen
// point, lifted and let go over a board cell or the burn zone; a button pressed and released. One press,
// move or release a frame, so the event system hit-tests the card, the cell's collider, the zone and the
// buttons as it does for a player; a press waits while something covers its target. Each press and drop
// is a trace line. Main thread only.
class BattleFinger {
public:
    using LineFn = std::function<void(const std::string&)>;
    explicit BattleFinger(LineFn line) : line_(std::move(line)) {}

    // The gestures, played in the order queued; `prefix` begins their trace lines ("autoplay: round 2: ").
    void DragToCell(std::int32_t guid, std::int32_t cardId, std::int32_t x, std::int32_t y, std::string prefix);
    void DragToBurnZone(std::int32_t guid, std::int32_t cardId, std::string prefix);
    void TapStrike(std::string prefix);
    // The confirmation the screen asks for when nothing was planned; nothing when it does not ask.
    void TapConfirmIfAsked(std::string prefix);

    // One step of the current gesture this frame.
    void OnFrame(BattleUI_Sys& screen);
    bool Idle() const { return gestures_.empty(); }
    // Drops what is left (the deploy phase is over); a finger that is down is lifted.
    void Clear();

private:
    enum class Kind { ToCell, ToBurnZone, Strike, Confirm };
    enum class Stage { Press, Lift, Over, Release };
    struct Gesture {
        Kind kind;
        std::int32_t guid = 0;
        std::int32_t cardId = 0;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::string prefix;
        Stage stage = Stage::Press;
    };

    // Whether `target` is the front hit at its point; waits (at most 20 s of frames) while something covers it.
    bool Reachable(const engine::SceneObject* target, const engine::Camera* camera);
    std::string CardText(const Gesture& g) const;
    std::string At() const { return hand_.Where(); }
    void Done();

    LineFn line_;
    std::deque<Gesture> gestures_;
    WalkFinger hand_;  // a finger on a phone, the left mouse button elsewhere
    bool down_ = false;
    int waited_ = 0;
};

}  // namespace cardclient

/*
 * Plays queued gestures on the battle screen as pointer input, one stage per frame. The queueing
 * methods only append to gestures_; OnFrame works on the front entry, looks its target up afresh
 * on each call and advances its stage, and Done pops it so that the next entry starts on a later
 * frame. down_ tells Clear whether a press still has to be released. waited_ counts the frames for
 * which Reachable has held the front gesture back.
 */
#include "main/BattleFinger.h"

#include <utility>

#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "engine/render/Camera.h"
#include "engine/ui/Selectable.h"

namespace cardclient {

namespace battlefinger_detail {

// Frames a press waits for its target to come to the front before it presses anyway.
constexpr int kCoveredFrames = 600;

}  // namespace battlefinger_detail

void BattleFinger::DragToCell(std::int32_t guid, std::int32_t cardId, std::int32_t x, std::int32_t y, std::string prefix) {
    // The stage is left at its default, Press, which is where a queued gesture has to start.
    gestures_.push_back(Gesture{Kind::ToCell, guid, cardId, x, y, std::move(prefix)});
}

void BattleFinger::DragToBurnZone(std::int32_t guid, std::int32_t cardId, std::string prefix) {
    gestures_.push_back(Gesture{Kind::ToBurnZone, guid, cardId, 0, 0, std::move(prefix)});
}

void BattleFinger::TapStrike(std::string prefix) { gestures_.push_back(Gesture{Kind::Strike, 0, 0, 0, 0, std::move(prefix)}); }

// Queueing does not look at the window. Whether the question is open is judged when this gesture
// comes to the front, so queued right after a strike it is judged one frame after the strike's
// release.
void BattleFinger::TapConfirmIfAsked(std::string prefix) {
    gestures_.push_back(Gesture{Kind::Confirm, 0, 0, 0, 0, std::move(prefix)});
}

void BattleFinger::Clear() {
    // The release comes first: once the gesture is gone from the queue, no later frame would lift
    // the finger.
    if (down_) hand_.Up();
    down_ = false;
    waited_ = 0;
    gestures_.clear();
}

// Popping destroys the gesture that OnFrame holds by reference, so trace lines are built before
// this call and the caller returns straight after it.
void BattleFinger::Done() {
    down_ = false;
    waited_ = 0;
    gestures_.pop_front();
}

std::string BattleFinger::CardText(const Gesture& g) const {
    return "card " + std::to_string(g.guid) + " (" + std::to_string(g.cardId) + ")";
}

// Takes the topmost hit at the target's point and climbs its parents, so a hit on a child of the
// target counts as the target. A target without a screen point counts as covered too. The wait
// ends on the 600th blocked call in a row, which returns true and resets the count for the next
// press.
bool BattleFinger::Reachable(const engine::SceneObject* target, const engine::Camera* camera) {
    const auto at = engine::InputDriver::ScreenPointOf(target, camera);
    const engine::UiInput* events = engine::UiInput::Current();
    const engine::SceneObject* top = at && events ? events->HitTestTop(*at).Object() : nullptr;
    bool over = false;
    for (const engine::Transform* t = top ? top->GetTransform() : nullptr; t && !over; t = t->Parent()) {
        over = t->Owner() == target;
    }
    if (over || ++waited_ >= battlefinger_detail::kCoveredFrames) {
        if (!over) line_(std::string("the finger gave up waiting: ") + (top ? top->Name() : "nothing") + " is on top");
        waited_ = 0;
        return true;
    }
    return false;
}

void BattleFinger::OnFrame(BattleUI_Sys& screen) {
    if (gestures_.empty()) return;
    Gesture& g = gestures_.front();
    const engine::Camera* camera = screen.Cam.TryGet();
    if (g.kind == Kind::ToCell || g.kind == Kind::ToBurnZone) {
        // Only the Press stage needs the view. Once the card is held, the later stages run on even
        // if this lookup finds nothing.
        BattleUI_HandCard* card = screen.HandView(g.guid, 0);
        const engine::SceneObject* cardObject = card != nullptr ? card->Owner() : nullptr;
        switch (g.stage) {
            case Stage::Press: {
                if (cardObject == nullptr) {
                    line_(g.prefix + CardText(g) + " has no view; not played");
                    Done();
                    return;
                }
                if (!Reachable(cardObject, camera)) return;
                const auto at = engine::InputDriver::ScreenPointOf(cardObject, camera);
                // Still needed after Reachable, which also returns true when it gives up waiting
                // and so does not promise a point.
                if (!at) {
                    line_(g.prefix + CardText(g) + " is not on the screen; not played");
                    Done();
                    return;
                }
                hand_.Down(*at);
                down_ = true;
                line_(g.prefix + CardText(g) + " pressed at " + At());
                g.stage = Stage::Lift;
                return;
            }
            case Stage::Lift:
                // A move relative to the press point, on a frame of its own: a press at (400, 80)
                // goes to (400, 180) before the target is looked up.
                hand_.MoveTo(hand_.At() + engine::Vector2(0, 100));
                g.stage = Stage::Over;
                return;
            case Stage::Over: {
                // The burn zone shows once a card is in use.
                const engine::SceneObject* target = nullptr;
                if (g.kind == Kind::ToCell) {
                    const BattleCell* cell = screen.CellsGird.At(g.x, g.y);
                    target = cell != nullptr ? cell->Owner() : nullptr;
                } else {
                    target = screen.BurnZone.TryGet();
                }
                // Without a point for the target the finger stays where the lift left it, and the
                // next frame releases it there.
                if (const auto at = engine::InputDriver::ScreenPointOf(target, camera)) hand_.MoveTo(*at);
                g.stage = Stage::Release;
                return;
            }
            case Stage::Release:
                hand_.Up();
                if (g.kind == Kind::ToCell) {
                    line_(g.prefix + CardText(g) + " dropped on cell (" + std::to_string(g.x) + ", " + std::to_string(g.y) +
                          ") at " + At());
                } else {
                    line_(g.prefix + CardText(g) + " dropped on the burn zone at " + At());
                }
                Done();
                return;
        }
        return;
    }
    // A button: pressed once nothing covers it, released the next frame.
    const engine::SceneObject* button = nullptr;
    if (g.kind == Kind::Strike) {
        button = screen.EndTurnButton.TryGet();
    } else {
        const engine::SceneObject* ask = screen.ConfirmEndTurnWindow.TryGet();
        const engine::Button* ok = screen.ConfirmEndTurnOk.TryGet();
        button = ask != nullptr && ask->ActiveSelf() && ok != nullptr ? ok->Owner() : nullptr;
        // Nothing was asked, so the gesture ends without a trace line. This holds for the Press
        // stage only: if the window closes after the press, the code must still go on to the
        // release below.
        if (button == nullptr && g.stage == Stage::Press) {
            Done();
            return;
        }
    }
    const char* what = g.kind == Kind::Strike ? "the strike button" : "the confirm button";
    if (g.stage == Stage::Press) {
        if (!Reachable(button, camera)) return;
        const auto at = engine::InputDriver::ScreenPointOf(button, camera);
        if (!at) {
            line_(g.prefix + what + " is not on the screen");
            Done();
            return;
        }
        hand_.Down(*at);
        down_ = true;
        line_(g.prefix + what + " pressed at " + At());
        // A button has no drag, so Lift and Over are skipped.
        g.stage = Stage::Release;
        return;
    }
    hand_.Up();
    Done();
}

}  // namespace cardclient

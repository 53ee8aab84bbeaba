#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battlesession/BattleScreenSession.h"
#include "support/HeadlessBattleScreen.h"

class BattleSystem;

namespace engine {
class Camera;
class InputDriver;
class Runtime;
class SceneObject;
struct Vector2;
}

namespace battle::test {

// What a finger reaches on a screen that draws its views: the objects under the points it presses. None
// where the screen shows no such object at the moment. UI objects are found at the centre of their rect
// through their canvas, the cells at the centre of their collider through the board camera.
class BattlePointerTargets {
public:
    virtual ~BattlePointerTargets() = default;
    virtual BattleSystem& System() = 0;
    // The camera the cells' colliders are hit through.
    virtual const engine::Camera* BoardCamera() = 0;
    // The local hand card view of a GUID.
    virtual engine::SceneObject* HandCard(std::int32_t guid) = 0;
    // The object whose collider takes the pointer over a board cell.
    virtual engine::SceneObject* Cell(std::int32_t column, std::int32_t row) = 0;
    virtual engine::SceneObject* BurnZone() = 0;
    virtual engine::SceneObject* StrikeButton() = 0;
    // The confirm control of the end-turn confirmation, while the window is shown.
    virtual engine::SceneObject* ConfirmEndTurn() = 0;
    // The card change panel's card of a GUID and its confirm button, while the panel is shown.
    virtual engine::SceneObject* MulliganCard(std::int32_t guid) = 0;
    virtual engine::SceneObject* MulliganConfirm() = 0;
};

// Plays a battle through the headless screen as a player would: hand cards planned, moved, taken back
// and burned, the turn ended, the mulligan chosen and confirmed, the surrender and the mana button. Each
// gesture does what the screen allows at that moment (false when it refuses). Frames step the engine
// (its stepped clock, routines and fixed steps) and then the screen, so the acknowledgement watch and
// the mana button's window run on the engine's time.
//
// In pointer mode the same gestures become presses, moves and releases of a finger (the mouse on a
// desktop runtime) at the screen points of the views of a screen that draws them, injected through the
// engine's InputDriver, so the event system's hit test finds the view as it finds it for a player: the
// hand card pressed, lifted, carried onto a cell's collider or the burn zone and let go (pointer-up before
// end-drag or after it); taps on the strike button and the panels' controls. Each press, move and release
// steps engine frames; that screen runs its own frame in the engine's. The runtime needs an event system.
class BattleInputDriver {
public:
    explicit BattleInputDriver(HeadlessBattleScreen& screen);
    BattleInputDriver(HeadlessBattleScreen& screen, engine::Runtime& runtime);
    // Pointer mode; `upFirst`: a release sends pointer-up before end-drag.
    BattleInputDriver(BattlePointerTargets& targets, engine::Runtime& runtime, bool upFirst = true);
    ~BattleInputDriver();
    BattleInputDriver(const BattleInputDriver&) = delete;
    BattleInputDriver& operator=(const BattleInputDriver&) = delete;

    // The headless screen (not in pointer mode).
    HeadlessBattleScreen& Screen() const { return *screen_; }
    bool PointerMode() const { return pointer_ != nullptr; }

    // One engine frame of `dt` seconds, then the screen's frame with the scaled frame time.
    BattleScreenSession::FrameStepResult Frame(double dt = kFrame);
    void Frames(int count, double dt = kFrame);
    // Frames until the predicate holds (checked before each frame); false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt = kFrame);

    // ---- The deploy phase (phase 50, not a replay) ----

    // Plans a local hand card on (column, row), or moves it there when it is planned elsewhere.
    bool PlayCard(std::int32_t guid, std::int32_t column, std::int32_t row);
    // Takes a planned card back (a tap on it).
    bool TakeBack(std::int32_t guid);
    // Pointer mode: presses the planned unit on a board cell, carries it out of that cell onto another and
    // lets go (the release goes to the pressed cell, as a collider's release does). A negative `toColumn`
    // lets go off the cells, below the board: true when the plan was taken back.
    bool MoveOnBoard(std::int32_t fromColumn, std::int32_t fromRow, std::int32_t toColumn, std::int32_t toRow);
    // Pointer mode on a desktop runtime: the mouse, no button held, moves over the cell (false on a phone,
    // which has no hover, or without the cell).
    bool HoverCell(std::int32_t column, std::int32_t row);
    // Drops a hand card on the burn zone: once per round.
    bool Burn(std::int32_t guid);
    // The strike button: sends the round's operation list.
    bool EndTurn();

    // ---- The card change ----

    // Marks these cards of the card change panel to be changed (others stay); in the panel's order.
    // False when one is not on the panel or the choice was already sent.
    bool PickMulliganCards(const std::vector<std::int32_t>& guids);
    // The panel's confirm button.
    void ConfirmMulligan();

    // ---- Others ----

    // The surrender control (ReqSurrenderMessage, 105202, through the session).
    void Surrender();
    // Taps the mana button `times` times in one frame.
    void TapManaButton(int times = 1);
    // Presses OK (uploads the log) or Cancel on the upload box; false when none is open.
    bool AnswerUploadBox(bool ok = true);

    static constexpr double kFrame = 1.0 / 30.0;

private:
    BattleSystem& System() const;
    bool CanDeploy() const;
    // One carry of a hand card: pressed and lifted, onto the cell's collider or the burn zone (or neither),
    // let go.
    bool Carry(std::int32_t guid, std::optional<std::pair<std::int32_t, std::int32_t>> cell, bool burnZone);
    // A press and release at the object's point.
    bool Tap(engine::SceneObject* object);
    // Lets go in the driver's release order.
    void Release();
    // The screen point a finger presses for the object: its rect's centre through its canvas, or its
    // collider's centre through the board camera. None for a missing or inactive object.
    std::optional<engine::Vector2> PointOf(engine::SceneObject* object) const;

    HeadlessBattleScreen* screen_ = nullptr;
    BattlePointerTargets* pointer_ = nullptr;
    engine::Runtime* runtime_;
    std::unique_ptr<engine::InputDriver> finger_;
    bool upFirst_ = true;
};

}  // namespace battle::test

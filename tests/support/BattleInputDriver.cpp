/*
 * Turns a test's player gestures into either direct calls on a headless screen or presses, moves
 * and releases of an injected finger. The constructor picks the mode by setting screen_ or
 * pointer_, and the gestures branch on pointer_. Deploy gestures first ask CanDeploy; in pointer
 * mode they then read the local player's RoundDeployPlan or RoundBurnedCard to learn whether the
 * screen accepted the drag or tap. Hand drags run through Carry and board drags through
 * MoveOnBoard, both ending in Release, while buttons go through Tap. Finger steps advance engine
 * frames, so battle state can change between two lines of one gesture.
 */
#include "support/BattleInputDriver.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BattleScreenRules.h"
#include "battle/GamePhase.h"
#include "battle/HandCard.h"
#include "battle/playBattleData.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/App.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace battle::test {

namespace {

// A press becomes a drag once the finger has moved this far from where it went down (past the event
// system's threshold), straight up from the hand.
constexpr float kLift = 100;

// The one-argument constructor delegates with this result, so a test that builds the driver before
// an engine runtime exists gets a logic_error at that point.
engine::Runtime& CurrentRuntime() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("BattleInputDriver: no engine runtime");
    return *runtime;
}

}  // namespace

BattleInputDriver::BattleInputDriver(HeadlessBattleScreen& screen) : BattleInputDriver(screen, CurrentRuntime()) {}

// Leaves pointer_ and finger_ null, so MoveOnBoard and HoverCell, which need a finger, return
// false in this mode.
BattleInputDriver::BattleInputDriver(HeadlessBattleScreen& screen, engine::Runtime& runtime)
    : screen_(&screen), runtime_(&runtime) {}

// screen_ stays null in this mode, so Screen(), TapManaButton and AnswerUploadBox belong to the
// headless mode alone.
BattleInputDriver::BattleInputDriver(BattlePointerTargets& targets, engine::Runtime& runtime, bool upFirst)
    : pointer_(&targets),
      runtime_(&runtime),
      finger_(std::make_unique<engine::InputDriver>(runtime, kFrame)),
      upFirst_(upFirst) {}

// Defined here because the header only forward declares engine::InputDriver, and the unique_ptr
// needs the complete type to delete it.
BattleInputDriver::~BattleInputDriver() = default;

BattleSystem& BattleInputDriver::System() const { return pointer_ ? pointer_->System() : screen_->System(); }

// The engine steps first, so the delta handed to the headless screen is that of the frame just
// made. In pointer mode the result is a fixed Ran and tells nothing about the battle.
BattleScreenSession::FrameStepResult BattleInputDriver::Frame(double dt) {
    runtime_->Step(dt);
    // A screen with views runs its frame among the engine's scripts.
    if (pointer_ != nullptr) return BattleScreenSession::FrameStepResult::Ran;
    return screen_->Frame(engine::Time::Delta());
}

void BattleInputDriver::Frames(int count, double dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

// The predicate is asked up to maxFrames + 1 times, the last time after the final frame. With
// maxFrames 0 it is asked once and no frame runs.
bool BattleInputDriver::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Frame(dt);
    }
    return predicate();
}

bool BattleInputDriver::CanDeploy() const {
    const BattleSystem& system = System();
    return system.State && !system.State->IsReplay && system.State->CurrentPhase == GamePhase::DeployPhase;
}

// A negative column is refused because the rules' request takes column -1 as a take-back, which is
// how TakeBack uses it.
bool BattleInputDriver::PlayCard(std::int32_t guid, std::int32_t column, std::int32_t row) {
    if (!CanDeploy() || column < 0) return false;
    if (pointer_ != nullptr) {
        if (!Carry(guid, std::pair{column, row}, false)) return false;
        // A finished drag does not mean the drop was accepted, so the answer comes from the plan:
        // this card must now stand on exactly this cell.
        const playBattleData& local = System().LocalPlayerData();
        return std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& plan) {
            return plan.CardGuid == guid && plan.PosX == column && plan.PosY == row;
        });
    }
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideDrop(guid, column, row);
    const bool planned = BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, column, row,
                                                              screen_->deploys);
    if (planned) screen_->ShouldPromptReadyButton();
    return planned;
}

bool BattleInputDriver::TakeBack(std::int32_t guid) {
    if (!CanDeploy()) return false;
    const playBattleData& local = System().LocalPlayerData();
    // Reads the live plan through the reference, so the same check serves before the tap (is there
    // something to take back?) and after it (is it gone?).
    auto planned = [&local, guid] {
        return std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(),
                           [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    };
    if (!planned()) return false;
    if (pointer_ != nullptr) return Tap(pointer_->HandCard(guid)) && !planned();
    BattleScreenRules::RequestDeployCard(*screen_->System().State, guid, -1, -1, screen_->deploys);
    screen_->ShouldPromptReadyButton();
    return true;
}

bool BattleInputDriver::MoveOnBoard(std::int32_t fromColumn, std::int32_t fromRow, std::int32_t toColumn,
                                    std::int32_t toRow) {
    if (pointer_ == nullptr || !CanDeploy()) return false;
    const std::optional<engine::Vector2> from = PointOf(pointer_->Cell(fromColumn, fromRow));
    if (!from) return false;
    // Off the cells: straight down from the cell, below the board's line and above the hand.
    const bool offBoard = toColumn < 0;
    // Off the board, the target keeps the cell's x and takes a quarter of the screen height as y:
    // on a screen 1200 high the finger lets go at y = 300.
    const std::optional<engine::Vector2> to =
        offBoard ? std::optional{engine::Vector2(from->x, 0.25f * static_cast<float>(engine::Screen::Height()))}
                 : PointOf(pointer_->Cell(toColumn, toRow));
    if (!to) return false;
    const playBattleData& local = System().LocalPlayerData();
    const auto planned = std::find_if(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& p) {
        return p.PosX == fromColumn && p.PosY == fromRow;
    });
    if (planned == local.RoundDeployPlan.end()) return false;
    // Copied before the finger moves: the drop changes RoundDeployPlan, and `planned` may no
    // longer point at a valid entry afterwards.
    const std::int32_t guid = planned->CardGuid;
    finger_->Press(*from);
    finger_->MoveTo(*to, 1);
    Release();
    // With offBoard the cell is not compared, so `there` means the card is still planned anywhere.
    // That is why the result is inverted for a take-back.
    const bool there = std::any_of(local.RoundDeployPlan.begin(), local.RoundDeployPlan.end(), [&](const CardUsePlan& p) {
        return p.CardGuid == guid && (offBoard || (p.PosX == toColumn && p.PosY == toRow));
    });
    return offBoard ? !there : there;
}

bool BattleInputDriver::HoverCell(std::int32_t column, std::int32_t row) {
    if (pointer_ == nullptr || engine::App::IsMobile()) return false;
    const std::optional<engine::Vector2> at = PointOf(pointer_->Cell(column, row));
    if (!at) return false;
    // A finger still down would turn the move into a drag, so it is lifted first.
    if (finger_->IsDown()) finger_->Release();
    finger_->MoveTo(*at, 1);
    return true;
}

bool BattleInputDriver::Burn(std::int32_t guid) {
    if (!CanDeploy()) return false;
    if (pointer_ != nullptr) {
        const playBattleData& local = System().LocalPlayerData();
        if (local.RoundBurnedCard || !Carry(guid, std::nullopt, true)) return false;
        return local.RoundBurnedCard && local.RoundBurnedCard->GUID == guid;
    }
    const bool burned = BattleScreenRules::BurnCard(*screen_->System().State, guid, screen_->deploys);
    if (burned) screen_->ShouldPromptReadyButton();
    return burned;
}

bool BattleInputDriver::EndTurn() {
    if (pointer_ != nullptr) {
        if (!CanDeploy() || !Tap(pointer_->StrikeButton())) return false;
        // Nothing planned with time left: the screen asks first, and the finger confirms.
        if (engine::SceneObject* confirm = pointer_->ConfirmEndTurn()) Tap(confirm);
        // Sent: the end of the deployment is queued, or the release's frame already ran it (phase 110).
        const std::vector<std::int32_t>& queued = System().msgType;
        const bool ran = System().State && System().State->CurrentPhase == GamePhase::OwnDeployDoneWaitingPhase;
        return ran || std::find(queued.begin(), queued.end(), BattleScreenSession::kEndDeployCode) != queued.end();
    }
    if (!CanDeploy() || !screen_->EndTurnButtonEnabled) return false;
    if (BattleScreenSession::IsTutorialBattle(screen_->System())) return screen_->GuideEndTurn();
    screen_->EndTrun();
    return true;
}

bool BattleInputDriver::PickMulliganCards(const std::vector<std::int32_t>& guids) {
    if (pointer_ != nullptr) {
        // Every card is looked up before the first tap, so an unknown GUID leaves the selection
        // untouched. The second loop looks them up again because taps step frames.
        for (std::int32_t guid : guids) {
            if (pointer_->MulliganCard(guid) == nullptr) return false;
        }
        for (std::int32_t guid : guids) Tap(pointer_->MulliganCard(guid));
        return true;
    }
    if (screen_->m_isChangeCard) return false;
    const std::vector<std::int32_t>& panel = screen_->changeCards;
    for (std::int32_t guid : guids) {
        if (std::find(panel.begin(), panel.end(), guid) == panel.end()) return false;
    }
    screen_->m_selCardList.clear();
    // Walking the panel rather than `guids` gives the panel's order and drops duplicates: panel 3,
    // 7, 9 with guids 9, 3, 9 selects 3, 9.
    for (std::int32_t guid : panel) {
        if (std::find(guids.begin(), guids.end(), guid) != guids.end()) screen_->m_selCardList.push_back(guid);
    }
    return true;
}

void BattleInputDriver::ConfirmMulligan() {
    if (pointer_ != nullptr) {
        Tap(pointer_->MulliganConfirm());
        return;
    }
    screen_->onChangeCard();
}

void BattleInputDriver::Surrender() { System().Surrender(); }

std::optional<engine::Vector2> BattleInputDriver::PointOf(engine::SceneObject* object) const {
    return engine::InputDriver::ScreenPointOf(object, pointer_->BoardCamera());
}

bool BattleInputDriver::Tap(engine::SceneObject* object) {
    const std::optional<engine::Vector2> at = PointOf(object);
    if (!at || engine::UiInput::Current() == nullptr) return false;
    finger_->Press(*at);
    finger_->Release();
    return true;
}

void BattleInputDriver::Release() {
    // endDragBeforeUp belongs to the shared event system, so it is changed for this one release
    // and then put back. upFirst_ true sets it to false.
    engine::UiInput* events = engine::UiInput::Current();
    const bool before = events != nullptr && events->endDragBeforeUp;
    if (events != nullptr) events->endDragBeforeUp = !upFirst_;
    finger_->Release();
    // The release's frame may have ended the battle view; the event system outlives it.
    if (engine::UiInput* still = engine::UiInput::Current()) still->endDragBeforeUp = before;
}

// The result says whether the finger made the whole gesture, not whether the screen accepted it;
// PlayCard and Burn check that in the player's state.
bool BattleInputDriver::Carry(std::int32_t guid, std::optional<std::pair<std::int32_t, std::int32_t>> cell,
                              bool burnZone) {
    if (engine::UiInput::Current() == nullptr) return false;
    // A card just dealt may still be opening its slot in the hand: the finger waits until it is there.
    const auto slotOpen = [this, guid] {
        engine::SceneObject* card = pointer_->HandCard(guid);
        const engine::UiRect* slot = card != nullptr ? card->GetTransform()->AsUiRect() : nullptr;
        return slot != nullptr && slot->GetRect().width >= 1;
    };
    // At most 60 frames, two seconds at kFrame. The lookup is repeated for each check, so a view
    // created meanwhile is found.
    if (!RunUntil(slotOpen, 60)) return false;
    const std::optional<engine::Vector2> from = PointOf(pointer_->HandCard(guid));
    if (!from) return false;
    std::optional<engine::Vector2> to;
    if (cell) {
        // Resolved before the press, so a missing cell returns while the finger is still up.
        to = PointOf(pointer_->Cell(cell->first, cell->second));
        if (!to) return false;
    }
    const engine::Vector2 lift = *from + engine::Vector2(0, kLift);
    finger_->Press(*from);
    // Lifted: the drag begins and the card is in use, which shows the burn zone.
    finger_->MoveTo(lift, 2);
    // Asked for after the lift, since the zone is shown while a card is in use. Without a zone the
    // card is let go at the lift point, so the finger does not stay down, and the result is false.
    if (burnZone) to = PointOf(pointer_->BurnZone());
    finger_->MoveTo(to.value_or(lift), 1);
    Release();
    return !burnZone || to.has_value();
}

void BattleInputDriver::TapManaButton(int times) {
    for (int i = 0; i < times; ++i) screen_->onClickMane();
}

bool BattleInputDriver::AnswerUploadBox(bool ok) { return screen_->AnswerUploadBox(ok); }

}  // namespace battle::test

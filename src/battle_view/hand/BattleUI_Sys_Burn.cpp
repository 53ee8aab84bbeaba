// The controller's burn zone, the burn and its hints, and every mana display: the two numbers, their
// flash, the mana balls between a cell and a number, the round's restore and the mana button with the
// hidden log upload. The mana itself is the rules'; this only shows it.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/core/ClientSetting.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/hand/manafly.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleScreenSession.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Text.h"
#include "foundation/CompositeFormat.h"
#include "foundation/FLogger.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/tool/UITool.h"

namespace battle_ui_sys_burn_local {

constexpr std::int32_t kBurnCode = 13;
constexpr const char* kBurnSound = "Charge";
constexpr int kFullManaFontSize = 110;
constexpr int kPartManaFontSize = 70;
constexpr float kFlashScale = 2.5f;
constexpr float kFlashSeconds = 0.2f;
constexpr float kBallSpacing = 0.1f;
constexpr float kBallRise = 60.0f;
// The burn tutorial is offered to players with fewer PvE battles than this.
constexpr std::int32_t kBurnTutorialBattles = 20;

// Below the maximum it gives "3/5", above it the current number is green as in a green 7 followed
// by "/5", and exactly at the maximum the number stands alone as "5".
std::string ManaText(std::int32_t remaining, std::int32_t max) {
    if (remaining < max) return Format("{0}/{1}", remaining, max);
    if (remaining > max) return Format("<color=#00ff00ff>{0}</color>/{1}", remaining, max);
    return Format("{0}", remaining);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.TryGet()) o->SetActive(shown);
}

}  // namespace battle_ui_sys_burn_local

using namespace battle_ui_sys_burn_local;

// ---- The burn zone ----

void BattleUI_Sys::HintBurnCard(bool shown) {
    BattleState* state = State();
    const playBattleData* local = state ? BattleScreenRules::SidePlayer(*state, 0) : nullptr;
    // Once a card has been burned this round the hint no longer opens, but a call to hide it still
    // gets through. Both showing and hiding reset DraggedIntoBurnZone, so a new drag starts
    // outside the zone.
    if (shown && local != nullptr && local->RoundBurnedCard) return;
    DraggedIntoBurnZone = false;
    Show(BurnCardHint, shown);
}

void BattleUI_Sys::PlayManaOrb(const char* animation, bool thenIdle) {
    engine::SkeletonUi* orb = ManaAnim.TryGet();
    engine::SkeletonState* state = orb ? orb->AnimationState() : nullptr;
    if (state == nullptr) return;
    if (thenIdle) {
        // Clearing the tracks leaves the skeleton in its last pose, so the setup pose is restored
        // first to keep leftovers of the old animation out of the new one. The animation then
        // plays once, with the looping idle queued behind it.
        if (engine::Skeleton* skeleton = orb->skeleton()) skeleton->SetToSetupPose();
        state->ClearTracks();
        state->SetAnimation(0, animation, false);
        state->AddAnimation(0, "idle", true, 0);
    } else {
        state->SetAnimation(0, animation, true);
    }
}

void BattleUI_Sys::EnterBurnCardZone() {
    if (system_ == nullptr) return;
    if (BattleGuideHook* guide = system_->Services().GuideController(); guide != nullptr && guide->IsBattleGuide()) {
        return;
    }
    BattleUI_HandCard* card = CurrentUseCard.TryGet();
    // Only a card in the middle of a drag can enter the zone; one that is merely chosen is
    // ignored.
    if (card == nullptr || card->State != BattleUI_HandCard::CardUiState::Dragging) return;
    BattleState* state = State();
    const playBattleData* local = state ? BattleScreenRules::SidePlayer(*state, 0) : nullptr;
    // After this round's burn the player sees the limit hint instead, and DraggedIntoBurnZone is
    // not set.
    if (local != nullptr && local->RoundBurnedCard) {
        Show(BurnLimitHint, true);
        return;
    }
    DraggedIntoBurnZone = true;
    if (engine::Transform* body = card->Body.TryGet()) {
        if (const engine::Transform* loc = BurnLoc.TryGet()) body->SetPosition(loc->Position());
    }
    PlayManaOrb("mana_read", false);
}

void BattleUI_Sys::ExitBurnCardZone() {
    // Hidden before the card is tested, so the hint also goes away when the drag has ended in the
    // meantime.
    Show(BurnLimitHint, false);
    BattleUI_HandCard* card = CurrentUseCard.TryGet();
    if (card == nullptr || card->State != BattleUI_HandCard::CardUiState::Dragging) return;
    if (engine::Animator* hint = BurnHintAnimator.TryGet()) hint->SetBool("In", false);
    DraggedIntoBurnZone = false;
    if (engine::Transform* body = card->Body.TryGet()) {
        // The body goes back to its rest position at scale 0. While the drag lasts, dragmove
        // decides when it is shown again.
        body->SetLocalScale(engine::Vector3(0, 0, 0));
        body->SetLocalPosition(card->stpos);
    }
    PlayManaOrb("idle", false);
}

void BattleUI_Sys::ShowBurnConfirmed() {
    AppHook<AssetsHooks>::Current().PlayUI(kBurnSound);
    PlayManaOrb("mana_over", true);
    if (engine::Animator* hint = BurnHintAnimator.TryGet()) {
        hint->SetTrigger("OK");
        hint->SetBool("In", false);
    }
}

void BattleUI_Sys::ConfirmBurnCard(std::int32_t guid, std::int32_t side) {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr) return;
    // A replay follows the recorded side and plays the sound and logs the code whatever the rules
    // answer. In a live battle the burn is applied to side 0, and nothing is logged or shown
    // unless the rules accept it.
    if (state->IsReplay) {
        AppHook<AssetsHooks>::Current().PlayUI(kBurnSound);
        system_->msgType.push_back(kBurnCode);
        BattleScreenRules::ConfirmBurnCard(*state, guid, side);
        return;
    }
    // The rules add the mana, keep the card as burned and take it from the hand (its hook hides the view).
    if (!BattleScreenRules::ConfirmBurnCard(*state, guid, 0)) return;
    system_->msgType.push_back(kBurnCode);
    ShowBurnConfirmed();
    ShouldPromptReadyButton();
}

// Looks the card up in the local hand first, so an unknown guid changes nothing. A known card
// raises the mana by one, for example from 4 to 5, and is recorded as this round's burned card,
// which is what blocks the hint and the zone afterwards.
void BattleUI_Sys::OnBurnCardConfirmed(std::int32_t guid) {
    BattleState* state = State();
    playBattleData* local = state ? BattleScreenRules::SidePlayer(*state, 0) : nullptr;
    std::shared_ptr<HandCard> card;
    if (local == nullptr || !local->CardInHand.TryGetValue(guid, card) || !card) return;
    local->SetRemainingMana(local->RemainingMana() + 1);
    local->RoundBurnedCard = std::make_shared<HandCard>(guid, card->Template, false);
    ShouldPromptReadyButton();
}

void BattleUI_Sys::HintOpponentBurnCard(Vect card) {
    engine::Ref<BattleUI_HandCard> view;
    if (!EmHandCards.TryGetValue(card.X, view)) return;
    // The entry is taken out of the map before the view is hidden, so the map does not keep a view
    // that is about to be destroyed.
    EmHandCards.Remove(card.X);
    if (BattleUI_HandCard* v = view.TryGet()) v->HideCard(BattleState::CardLossDisplayEnum::Instant, 0);
}

void BattleUI_Sys::BurnCardTutorial() {
    BattleState* state = State();
    const playBattleData* local = state ? BattleScreenRules::SidePlayer(*state, 0) : nullptr;
    if (local == nullptr || system_ == nullptr) return;
    const std::int32_t battles = system_->Services().PVE_TotalNum();
    const std::string key = ClientSetting::Account + kBurnTutorialKey;
    // The key contains the account, so each account has its own mark on this device. A negative
    // battle count ends the check as well.
    if (battles < 0 || battles >= kBurnTutorialBattles || engine::Prefs::GetInt(key, 0) != 0) return;
    bool oneMore = false;
    for (const auto& entry : local->CardInHand) {
        if (!entry.Value) continue;
        const std::int32_t cost = entry.Value->ActualCost();
        // One payable card is enough to stop. With 2 mana, costs of 3 and 5 set the mark because
        // the first is a single mana short; costs of 2 and 3 do not, and neither do 4 and 5.
        if (cost <= local->RemainingMana()) return;
        if (cost == local->RemainingMana() + 1) oneMore = true;
    }
    if (oneMore) engine::Prefs::SetInt(key, 1);
}

// ---- The mana numbers ----

void BattleUI_Sys::UpdateManaUi(std::int32_t both) {
    BattleState* state = State();
    if (state == nullptr) return;
    if (const playBattleData* local = BattleScreenRules::SidePlayer(*state, 0)) {
        if (engine::Text* own = ManaNum.TryGet()) {
            own->SetText(ManaText(local->RemainingMana(), RoundMaxMana));
            // The large size is used only when the number stands alone, since "3/5" and "7/5" both
            // need more room.
            own->fontSize = local->RemainingMana() == RoundMaxMana ? kFullManaFontSize : kPartManaFontSize;
        }
    }
    // The opponent's number is refreshed only when the argument is exactly 1. It is measured
    // against that player's own RoundMana, while the local number uses RoundMaxMana kept by this
    // screen.
    if (both != 1) return;
    if (const playBattleData* opponent = BattleScreenRules::SidePlayer(*state, 1)) {
        if (engine::Text* other = EnManaNum.TryGet()) {
            other->SetText(ManaText(opponent->RemainingMana(), opponent->RoundMana));
        }
    }
}

namespace battle_ui_sys_burn_local {

void ScaleLabel(const engine::Ref<engine::Text>& label, float s) {
    if (engine::Text* text = label.TryGet()) text->GetTransform()->SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace battle_ui_sys_burn_local

engine::Routine BattleUI_Sys::ManaFlash(engine::Color colour) {
    // The routine keeps its own Ref and resolves it again at each step, because the label can be
    // destroyed between two frames.
    const engine::Ref<engine::Text> label = ManaNum;
    ScaleLabel(label, kFlashScale);
    co_await engine::NextFrame{};
    if (engine::Text* text = label.TryGet()) text->color = colour;
    float d = kFlashSeconds;
    while (d > 0) {
        d -= engine::Time::Delta();
        // Multiplying by 5 turns the 0.2 s left into a share from 1 down to 0. With 0.1 s left the
        // share is 0.5 and the scale is 1 + 1.5 * 0.5 = 1.75. The clamp at 0 keeps a long last
        // frame from shrinking the label below 1.
        const float t = std::max(0.0f, d) * 5;
        ScaleLabel(label, 1 + (kFlashScale - 1) * std::min(1.0f, t));
        co_await engine::NextFrame{};
    }
    if (engine::Text* text = label.TryGet()) text->color = engine::Color::white;
    ScaleLabel(label, 1);
}

void BattleUI_Sys::HintManaChange(engine::Color colour) {
    // The flash reads the label each step, so a label gone midway ends it quietly.
    if (ManaNum.TryGet() != nullptr) StartRoutine(ManaFlash(colour));
}

engine::Routine BattleUI_Sys::ManaBalls(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x,
                                        std::int32_t y) {
    // The sign only gives the direction, so both 3 and -3 send three balls, and 0 sends none.
    const std::int32_t count = extraMana < 0 ? -extraMana : extraMana;
    for (std::int32_t i = 0; i < count; ++i) {
        const bool own = system_ != nullptr && ownerIndex == system_->LocalPlayerIndex;
        // Label and cell are looked up anew for each ball, since either may disappear during the
        // wait between two balls.
        engine::Text* label = (own ? ManaNum : EnManaNum).TryGet();
        // The checked accessor writes the error line of a cell off the board.
        BattleCell* cell = CellsGird.At(x, y);
        if (cell == nullptr) co_return;
        const engine::SceneObject* land = cell->landpoint.TryGet();
        if (label == nullptr || land == nullptr) {
            FLogger::LogError("BattleUI_Sys: no mana number or no cell at " + std::to_string(x) + "," +
                              std::to_string(y) + " for the mana balls");
            co_return;
        }
        engine::SceneObject* ball = UITool::CreateObject(ExtraManaFx, label->GetTransform()->Parent());
        manafly* fly = ball ? ball->GetComponent<manafly>() : nullptr;
        const engine::Transform* anchor = land->GetTransform()->Parent();
        // The flight point is taken from the parent of the landing point, or from the landing
        // point itself if it has no parent, and raised by 60.
        const engine::Vector3 cellPoint = (anchor ? anchor->Position() : land->GetTransform()->Position()) +
                                          engine::Vector3(0, kBallRise, 0);
        const engine::Vector3 number = label->GetTransform()->Position();
        if (fly != nullptr) {
            // Gained mana flies from the cell to the number, and lost mana flies from the number
            // to the cell.
            if (extraMana >= 1) {
                fly->Init(engine::Vector2(cellPoint.x, cellPoint.y), engine::Vector2(number.x, number.y));
            } else {
                fly->Init(engine::Vector2(number.x, number.y), engine::Vector2(cellPoint.x, cellPoint.y));
            }
        }
        co_await engine::Seconds{kBallSpacing};
    }
}

void BattleUI_Sys::manaanim(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) {
    StartRoutine(ManaBalls(ownerIndex, extraMana, x, y));
}

void BattleUI_Sys::ShowExtraMana(std::int32_t ownerIndex, std::int32_t extraMana, std::int32_t x, std::int32_t y) {
    manaanim(ownerIndex, extraMana, x, y);
}

void BattleUI_Sys::ShowRoundManaRestore(std::int32_t playerIndex, std::int32_t mana) {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr || state->IsReplay) return;
    if (playerIndex == system_->LocalPlayerIndex) {
        // The comparison must come before RoundMaxMana is overwritten below. Going from 4 to 5
        // triggers the hint for a raised maximum; a restore to the same 5 next round only plays
        // the restore hint and the green flash.
        if (RoundMaxMana < mana) {
            if (engine::Animator* up = MaxManaUpHint.TryGet()) up->SetTrigger("IN");
        }
        RoundMaxMana = mana;
        HintManaChange(engine::Color::green);
        if (engine::Animator* restore = ManaRestoreHint.TryGet()) restore->SetTrigger("IN");
    }
    // Reset for a restore of either player, not just the local one.
    oldmana = {0, 0};
}

// ---- The mana button ----

void BattleUI_Sys::onClickMane() {
    // The tap count and time live in this screen and are passed to the session's rule at each tap.
    // The box opens only when that rule returns true, and SendLog is handed to it as the callback.
    if (!BattleScreenSession::TapManaButton(m_clickCount, m_clickTime)) return;
    MessageBox::ShowMessage(BattleScreenSession::kUploadBoxTitle, BattleScreenSession::kUploadBoxText, false,
                            MessageBoxButtonChoice::OkAndCancel,
                            Callback<>(engine::Ref<BattleUI_Sys>(this), &BattleUI_Sys::SendLog));
}

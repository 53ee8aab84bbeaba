// The controller's side of the drag and drop: the card in use, the hovered cell with its previews and
// threat areas, and the drop, which becomes plan operations or a burn (or goes to the tutorial).

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle/BattleServices.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"

namespace battle_ui_sys_drag_local {

constexpr const char* kDropTakeBackLine = "拖拽部署卡牌.确认取消部署 1344   卡牌ID  ==  ";
constexpr std::int32_t kDragTakenBackCode = 8;
constexpr std::int32_t kBurnedCode = 13;
constexpr float kTipSpacing = 0.6f;


}  // namespace battle_ui_sys_drag_local

using namespace battle_ui_sys_drag_local;

// Makes the given card the one in use, or puts none in use when the reference is empty.
// DragDeployCard ends its refusals, take-backs and burns with UseCard(nullptr), so the burn zone,
// its flag, the threat display and the other cards are reset here in one place.
void BattleUI_Sys::UseCard(const engine::Ref<BattleUI_HandCard>& card) {
    if (engine::Animator* hint = BurnHintAnimator.TryGet()) hint->SetBool("In", false);
    BattleUI_HandCard* chosen = card.TryGet();
    if (engine::SceneObject* zone = BurnZone.TryGet()) zone->SetActive(chosen != nullptr);
    DraggedIntoBurnZone = false;
    // A reference whose view is already gone is stored as an empty one, so later checks of
    // CurrentUseCard see no card.
    CurrentUseCard = chosen != nullptr ? card : engine::Ref<BattleUI_HandCard>();
    ClearThreatRangeDisplay();
    for (const auto& entry : MyHandCards) {
        BattleUI_HandCard* view = entry.Value.TryGet();
        if (view != nullptr && view != chosen) view->CancelUse();
    }
    if (chosen != nullptr) {
        chosen->HighlightCard();
        // The cell lets its planned unit be picked up again.
        if (BattleCell* cell = chosen->Deployed()) cell->SetIsRedeployingUnit(true);
    }
    for (const auto* side : {&P1Arm, &P2Arm}) {
        if (HAND_UI* arm = side->TryGet()) arm->ShowCardUsableArea(CurrentUseCard);
    }
}

// Entering and leaving arrive as separate calls and may overlap. HoverDeployX and HoverDeployY
// hold the hovered cell, or -1 for none, and DragDeployCard reads the drop position from them.
void BattleUI_Sys::ToggleDeployHover(std::int32_t x, std::int32_t y, bool entering) {
    BattleUI_HandCard* card = CurrentUseCard.TryGet();
    BattleCell* cell = CellsGird.At(x, y);
    if (entering) {
        // A repeated entry into the hovered cell is ignored, so the preview and threat area are
        // not built a second time.
        if (x == HoverDeployX && y == HoverDeployY) return;
        HoverDeployX = x;
        HoverDeployY = y;
        if (card == nullptr) return;
        card->HoverOnCell = true;
        if (cell != nullptr) {
            if (card->IsUnitCard()) {
                cell->ToggleDeployedUnitView();
            } else {
                cell->CreateDeployCardUi(CurrentUseCard);
            }
        }
        ShowCardThreatArea(x, y, card->Cardmod, system_ ? system_->LocalPlayerIndex : 0);
        return;
    }
    // Only leaving the hovered cell clears the hover. With (4, 2) hovered, a late leave of (3, 1)
    // keeps (4, 2) and its threat area.
    if (x == HoverDeployX && y == HoverDeployY) {
        HoverDeployX = -1;
        HoverDeployY = -1;
        ClearThreatRangeDisplay();
        if (card != nullptr) card->HoverOnCell = false;
    }
    // This stands outside the check above, because a support card's preview must go from the left
    // cell even when the hover has already moved on.
    if (card != nullptr && !card->IsUnitCard() && cell != nullptr) cell->CancelDeploy(CurrentUseCard);
}

void BattleUI_Sys::NotEnoughManaTip() {
    CenterTip(LanguageText(kNoManaTip));
    TipInterval += kTipSpacing;
}



// The drop is decided in a fixed order: tutorial rules first, then off the board, then onto a
// cell. CurrentUseCard is the card acted on; the dropped reference must be alive but only supplies
// the guid of the tutorial's entry.
void BattleUI_Sys::DragDeployCard(const engine::Ref<BattleUI_HandCard>& dropped) {
    BattleState* state = State();
    BattleUI_HandCard* card = CurrentUseCard.TryGet();
    if (state == nullptr || system_ == nullptr || state->CurrentPhase != GamePhase::DeployPhase || card == nullptr ||
        !dropped.TryGet() || !card->Card) {
        return;
    }
    const playBattleData& local = system_->LocalPlayerData();
    const bool planned = card->IsPlanned();
    const bool affordable = local.RemainingMana() >= card->Card->ActualCost();
    const std::int32_t fighter = card->IsUnitCard() ? 1 : 0;

    if (BattleGuideHook* guide = system_->Services().GuideController(); guide != nullptr && guide->IsBattleGuide()) {
        TutorialHooks& tutorial = AppHook<TutorialHooks>::Current();
        // A drop counts for an unplanned card when there is no tutorial form, when other drags are
        // allowed outside round 1, or on row 0. So row 1 in round 1 is refused, while row 2 in
        // round 2 passes if isCanDragOther holds.
        const bool counts = !planned && (!tutorial.HasTutorialForm() ||
                                         (tutorial.isCanDragOther() && state->RoundNumber != 1) || HoverDeployY < 1);
        // The row test above also accepts -1, so the column check is what keeps a drop off the
        // board from counting.
        if (counts && HoverDeployX >= 0) {
            if (!affordable) {
                NotEnoughManaTip();
                UseCard(nullptr);
                return;
            }
            // The card stays in use: the tutorial carries on from here.
            guide->UasCard(DeployEntry{card->Card->ID, dropped->CARDGUID, state->RoundNumber, HoverDeployX,
                                       HoverDeployY, fighter});
            tutorial.DoGuide(GuideValue(ConditionType::DeployFinished), 0);
            return;
        }
        UseCard(nullptr);
        return;
    }

    if (HoverDeployX < 0) {
        // Off the board: a planned card is taken back; over the burn zone the card is then burned.
        if (DraggedIntoBurnZone) {
            // A planned card reports code 8 before the burn's 13; an unplanned card reports only
            // 13.
            if (planned) system_->msgType.push_back(kDragTakenBackCode);
            if (BattleScreenRules::BurnCard(*state, card->CARDGUID, deploys)) {
                system_->msgType.push_back(kBurnedCode);
                ShowBurnConfirmed();
            }
            SyncPlanViews(0);
            ShouldPromptReadyButton();
        } else if (planned) {
            // The record keeps the last hover row, which is -1 once the cell was left. Card 1001
            // with guid 1 then gives column 101, row -1 and fighter 1.
            const DeployEntry record{card->Card->ID, card->CARDGUID, state->RoundNumber,
                                     BattleScreenRules::kTakeBackColumn, HoverDeployY, fighter};
            deploys.push_back(record);
            ConfirmCancelDeployment(card->CARDGUID, 0);
            system_->msgType.push_back(kDragTakenBackCode);
            state->Logdebug(kDropTakeBackLine, record.CardId, " = 卡牌guID =", record.Guid, " = 卡牌名 = ",
                            card->Cardmod ? card->Cardmod->Name : std::string("NULL"), " = 卡牌类型 = ", record.Fighter,
                            " = 位置 = ", record.X, "  +  ", record.Y);
        }
        UseCard(nullptr);
        return;
    }
    // A card already planned may move without further mana: at cost 3 with 0 mana left it still
    // goes to its new cell, while an unplanned one with 2 mana falls through to the tip.
    if (planned || affordable) {
        RequestDeployCard(CurrentUseCard, HoverDeployX, HoverDeployY);
        return;
    }
    HintManaChange(engine::Color::red);
    NotEnoughManaTip();
    UseCard(nullptr);
}

// The controller's card-use plans and its registries of hand views. The plan state is the rules'
// (BattleScreenRules); what is added here is what the player sees of it: the previews on the cells, the
// planned look of the hand views, the Ready hint and the message codes.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScreenRules.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battlesession/BattleSystem.h"
#include "engine/math/Rng.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "foundation/FLogger.h"
#include "ui/tool/UITool.h"

namespace battle_ui_sys_plans_local {

// The message codes the per-frame driver drops: a card planned, a plan taken back.
constexpr std::int32_t kPlannedCode = 4;
constexpr std::int32_t kTakenBackCode = 8;

const CardUsePlan* FirstPlan(const playBattleData& player, std::int32_t guid) {
    const auto it = std::find_if(player.RoundDeployPlan.begin(), player.RoundDeployPlan.end(),
                                 [guid](const CardUsePlan& plan) { return plan.CardGuid == guid; });
    return it == player.RoundDeployPlan.end() ? nullptr : &*it;
}

}  // namespace battle_ui_sys_plans_local

using namespace battle_ui_sys_plans_local;

BattleUI_HandCard* BattleUI_Sys::HandView(std::int32_t guid, std::int32_t side) const {
    engine::Ref<BattleUI_HandCard> view;
    if (!(side == 1 ? EmHandCards : MyHandCards).TryGetValue(guid, view)) return nullptr;
    return view.TryGet();
}

void BattleUI_Sys::SyncPlanViews(std::int32_t side) {
    BattleState* state = State();
    playBattleData* player = state ? BattleScreenRules::SidePlayer(*state, side) : nullptr;
    if (player == nullptr) return;
    // Previews leave their cells before new ones come: a unit that replaces another takes its cell.
    std::vector<std::pair<BattleUI_HandCard*, BattleCell*>> moved;
    for (const auto& entry : side == 1 ? EmHandCards : MyHandCards) {
        BattleUI_HandCard* view = entry.Value.TryGet();
        if (view == nullptr) continue;
        const CardUsePlan* plan = FirstPlan(*player, view->CARDGUID);
        BattleCell* target = plan ? CellsGird.At(plan->PosX, plan->PosY) : nullptr;
        if (view->Deployed() == target) continue;
        if (BattleCell* old = view->Deployed()) old->CancelDeploy(engine::Ref<BattleUI_HandCard>(view));
        view->SetDeployed(nullptr);
        moved.emplace_back(view, target);
    }
    for (const auto& [view, target] : moved) {
        if (target == nullptr) continue;
        target->CreateDeployCardUi(engine::Ref<BattleUI_HandCard>(view));
        view->SetDeployed(target);
    }
}

void BattleUI_Sys::AfterRequest(std::size_t firstRecord) {
    if (system_ == nullptr) return;
    // A take-back before the first use of the gesture was the player's own (code 8); one after it is the
    // occupant a unit replaced, which the game does not report.
    bool used = false;
    for (std::size_t i = firstRecord; i < deploys.size(); ++i) {
        const DeployEntry& record = deploys[i];
        if (record.X == BattleScreenRules::kTakeBackColumn) {
            if (!used) system_->msgType.push_back(kTakenBackCode);
        } else if (BattleState::IsOnBoard(record.X, record.Y)) {
            used = true;
            system_->msgType.push_back(kPlannedCode);
        }
    }
    SyncPlanViews(0);
    ShouldPromptReadyButton();
}

void BattleUI_Sys::RequestDeployCard(const engine::Ref<BattleUI_HandCard>& card, std::int32_t x, std::int32_t y) {
    BattleState* state = State();
    BattleUI_HandCard* view = card.TryGet();
    if (state != nullptr && view != nullptr) {
        const std::size_t first = deploys.size();
        BattleScreenRules::RequestDeployCard(*state, view->CARDGUID, x, y, deploys);
        AfterRequest(first);
    }
    UseCard(nullptr);
}

bool BattleUI_Sys::ConfirmUseCard(const DeployEntry& record, std::int32_t side) {
    BattleState* state = State();
    if (state == nullptr || system_ == nullptr) return false;
    if (HandView(record.Guid, side) == nullptr) {
        FLogger::LogError("BattleUI_Sys: no hand view " + std::to_string(record.Guid) + " to plan; skipped");
        return false;
    }
    // The rules refuse (with their line) a card off the board; nothing is appended to deploys here.
    if (!BattleScreenRules::ConfirmUseCard(*state, record, side)) return false;
    system_->msgType.push_back(kPlannedCode);
    SyncPlanViews(side);
    ShouldPromptReadyButton();
    return true;
}

void BattleUI_Sys::ConfirmCancelDeployment(std::int32_t guid, std::int32_t side) {
    BattleState* state = State();
    if (state == nullptr) return;
    if (HandView(guid, side) == nullptr) {
        FLogger::LogError("BattleUI_Sys: no hand view " + std::to_string(guid) + " to take back; skipped");
        return;
    }
    BattleScreenRules::ConfirmCancelDeployment(*state, guid, side);
    SyncPlanViews(side);
    ShouldPromptReadyButton();
}

void BattleUI_Sys::CancelPreviousDeployment() {
    BattleState* state = State();
    if (state == nullptr) return;
    for (std::int32_t side : {0, 1}) {
        if (side == 1 && !state->IsReplay) continue;
        playBattleData* player = BattleScreenRules::SidePlayer(*state, side);
        if (player == nullptr) continue;
        for (const CardUsePlan& plan : player->RoundDeployPlan) {
            BattleUI_HandCard* view = HandView(plan.CardGuid, side);
            BattleCell* cell = CellsGird.At(plan.PosX, plan.PosY);
            if (view != nullptr && cell != nullptr) cell->CancelDeploy(engine::Ref<BattleUI_HandCard>(view));
        }
        player->RoundDeployPlan.clear();
    }
}

void BattleUI_Sys::RevealOpponentDeployment(const std::vector<CardUsePlan>& plans) {
    BattleState* state = State();
    playBattleData* opponent = state ? BattleScreenRules::SidePlayer(*state, 1) : nullptr;
    if (opponent == nullptr) return;
    for (const CardUsePlan& plan : plans) {
        opponent->RoundDeployPlan.push_back(plan);
        std::shared_ptr<HandCard> card;
        if (opponent->CardInHand.TryGetValue(plan.CardGuid, card) && card) {
            opponent->SetRemainingMana(std::max(0, opponent->RemainingMana() - card->ActualCost()));
        }
    }
}

void BattleUI_Sys::RemoveAllCards() {
    if (BattleState* state = State()) {
        for (const auto& player : state->PlayerStates) {
            if (player) player->CardInHand.Clear();
        }
    }
    for (auto* registry : {&MyHandCards, &EmHandCards}) {
        for (const auto& entry : *registry) {
            if (BattleUI_HandCard* view = entry.Value.TryGet()) view->HideCard(BattleState::CardLossDisplayEnum::Instant, 0);
        }
    }
    MyHandCards.Clear();
    EmHandCards.Clear();
}

engine::Ref<BattleUI_HandCard> BattleUI_Sys::MakeHandView(std::int32_t side, const std::shared_ptr<HandCard>& card,
                                                          std::int32_t index) {
    const std::shared_ptr<engine::Template>& made = side == 1 ? EnCard_inHand : Card_inHand;
    engine::Transform* parent = (side == 1 ? EnHandCardsZone : HandCardsZone).TryGet();
    if (!made || !card) {
        FLogger::LogError("BattleUI_Sys: no hand card template; card " + std::to_string(card ? card->GUID : 0) +
                          " has no view");
        return {};
    }
    engine::SceneObject* object = UITool::CreateObject(made, parent);
    BattleUI_HandCard* view = object ? object->GetComponent<BattleUI_HandCard>() : nullptr;
    if (view == nullptr) {
        if (object != nullptr) engine::SceneObject::Destroy(object);
        FLogger::LogError("BattleUI_Sys: the hand card template has no BattleUI_HandCard");
        return {};
    }
    view->Init(this, index);
    view->UpdateCard(card);
    (side == 1 ? EmHandCards : MyHandCards).SetItem(card->GUID, engine::Ref<BattleUI_HandCard>(view));
    return engine::Ref<BattleUI_HandCard>(view);
}

void BattleUI_Sys::changeEmHandCards() {
    BattleState* state = State();
    playBattleData* opponent = state ? BattleScreenRules::SidePlayer(*state, 1) : nullptr;
    if (opponent == nullptr) return;
    // The local player sent the card change after the fake opponent's moment: it changes nothing.
    if (changeTime - AIchangeCardTime >= 1) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    const std::int32_t n = runtime ? runtime->Random().Range(1, 4) : 1;
    std::vector<std::int32_t> guids;
    for (const auto& entry : EmHandCards) {
        if (static_cast<std::int32_t>(guids.size()) >= n) break;
        guids.push_back(entry.Key);
    }
    for (std::int32_t guid : guids) {
        engine::Ref<BattleUI_HandCard> old;
        EmHandCards.TryGetValue(guid, old);
        EmHandCards.Remove(guid);
        if (BattleUI_HandCard* view = old.TryGet()) view->HideCard(BattleState::CardLossDisplayEnum::Normal, 0);
    }
    for (std::int32_t guid : guids) {
        std::shared_ptr<HandCard> card;
        if (!opponent->CardInHand.TryGetValue(guid, card) || !card) continue;
        // Fake-opponent battles put the local player on side 0, so the opponent is side 1.
        if (BattleUI_HandCard* view = MakeHandView(1, card, 1).TryGet()) {
            view->DisplayCard(BattleState::CardGainDisplayEnum::FromLibrary, 0);
        }
    }
}

// ---- The hand views of the rules' hand changes ----


void BattleUI_Sys::UpdateMana(bool ownHand, const std::shared_ptr<HandCard>& card) {
    if (!card) return;
    if (BattleUI_HandCard* view = HandView(card->GUID, ownHand ? 0 : 1)) view->UpdateMana(card);
}

void BattleUI_Sys::Reveal(bool ownHand, std::int32_t guid, float delay) {
    if (BattleUI_HandCard* view = HandView(guid, ownHand ? 0 : 1)) view->Reveal(delay);
}

// The controller's views of the rules' presentation hooks that concern cards and the board: cards gained
// and lost, damage to a player, mind control, the card tip, and the board emptied and rebuilt from a round
// snapshot. The client battle state maps each hook to one of these.

#include <algorithm>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hooks/BattleBoardViews.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "battle_view/screens/BattleUI_SysViews.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "foundation/FLogger.h"
#include "protocol/fight/FightRecords.h"
#include "ui/tool/UITool.h"

using battle_ui_views::DestroyChildren;

// Builds the view of a gained card and files it by GUID in the map of the side it is shown on.
// Template, parent and start position depend on replay and side; the view is then registered,
// initialised with its player index, given the card and displayed. Without a card, a battle state
// or a battle system nothing happens.
void BattleUI_Sys::ShowCardGained(std::int32_t playerIndex, const std::shared_ptr<HandCard>& card,
                                  BattleState::CardGainDisplayEnum display, float delay) {
    BattleState* state = State();
    if (!card || state == nullptr || system_ == nullptr) return;
    const bool replay = state->IsReplay;
    // In a replay player 0 is shown as the own hand; otherwise the local player is.
    const bool own = replay ? playerIndex == 0 : playerIndex == system_->LocalPlayerIndex;
    const std::int32_t side = own ? 0 : 1;
    auto& registry = own ? MyHandCards : EmHandCards;
    // Each map holds one live view per GUID: a second gain of the GUID replaces the first.
    engine::Ref<BattleUI_HandCard> old;
    if (registry.TryGetValue(card->GUID, old)) {
        // The old entry leaves the map before its view is hidden, so the map never points at a
        // view on its way out.
        registry.Remove(card->GUID);
        if (BattleUI_HandCard* view = old.TryGet()) view->HideCard(BattleState::CardLossDisplayEnum::Instant, 0);
    }
    engine::Transform* parent = nullptr;
    std::shared_ptr<engine::Template> made = own ? Card_inHand : EnCard_inHand;
    engine::Vector3 position(0, 0, 0);
    if (replay) {
        // Both replay hands use the own-hand template. A zone list too short for the player gives
        // a null parent, not an out-of-range access.
        made = Card_inHand;
        const std::size_t zone = playerIndex == 0 ? 0 : 1;
        parent = zone < replayHandZone.size() ? replayHandZone[zone].TryGet() : nullptr;
    } else if (own) {
        parent = HandCardsZone.TryGet();
        position = engine::Vector3(0, -10, 0);
    } else {
        parent = EnHandCardsZone.TryGet();
    }
    engine::SceneObject* object = made ? UITool::CreateObject(made, parent) : nullptr;
    BattleUI_HandCard* view = object ? object->GetComponent<BattleUI_HandCard>() : nullptr;
    if (view == nullptr) {
        // An object made from a template without the hand card component is removed again, and
        // nothing is registered for the GUID.
        if (object != nullptr) engine::SceneObject::Destroy(object);
        FLogger::LogError("BattleUI_Sys: no hand card template; card " + std::to_string(card->GUID) + " has no view");
        return;
    }
    view->GetTransform()->SetLocalPosition(position);
    view->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    registry.SetItem(card->GUID, engine::Ref<BattleUI_HandCard>(view));
    // Outside a replay the index is worked out from the side: with a local index of 1, own cards
    // get 1 and the opponent's get 1 - 1 = 0.
    view->Init(this, replay ? playerIndex : (own ? system_->LocalPlayerIndex : 1 - system_->LocalPlayerIndex));
    view->UpdateCard(card);
    view->DisplayCard(display, delay);
    // The opponent's cards never enter the card change panel.
    if (side == 0 && state->CurrentPhase == GamePhase::CardChangePhase) addChangeCard(card);
    if (replay) isAddCard = true;
}

// Picks the map by the same side rule as a gain, so a GUID given with the wrong player is not
// found and nothing changes. Without a battle system the opponent's map is searched.
void BattleUI_Sys::LoseCard(std::int32_t guid, std::int32_t playerIndex, std::int32_t display, float delay) {
    BattleState* state = State();
    const bool replay = state != nullptr && state->IsReplay;
    const bool own = system_ != nullptr && (replay ? playerIndex == 0 : playerIndex == system_->LocalPlayerIndex);
    auto& registry = own ? MyHandCards : EmHandCards;
    engine::Ref<BattleUI_HandCard> view;
    if (!registry.TryGetValue(guid, view)) return;
    // Dropped from the map at once, although hiding may be delayed: the GUID can be gained again
    // meanwhile and gets a fresh entry.
    registry.Remove(guid);
    const auto kind = static_cast<BattleState::CardLossDisplayEnum>(display);
    if (BattleUI_HandCard* v = view.TryGet()) {
        // A card laid on a cell gives up that planned deployment first, while its view still
        // exists to be handed over.
        if (BattleCell* cell = v->Deployed()) cell->CancelDeploy(view);
        v->HideCard(kind, delay);
    }
}

void BattleUI_Sys::ShowKingDamaged(std::int32_t playerIndex, std::int32_t damage, float delay) {
    const bool local = system_ != nullptr && playerIndex == system_->LocalPlayerIndex;
    if (HAND_UI* side = (local ? P1Arm : P2Arm).TryGet()) side->PopDam(damage, delay);
}

void BattleUI_Sys::ShowCardTip(const std::shared_ptr<const dCard>& card, engine::Vector3 position,
                               BattlefieldUnit* unit) {
    AppHook<CardHooks>::Current().OpenCardInfoBox(card, position, unit);
}

void BattleUI_Sys::CloseCardTip() {
    AppHook<CardHooks>::Current().CloseCardInfoBox();
    BattleState* state = State();
    // Side 0 is the local side; the burn zone is left only if that player has already burned a
    // card this round.
    const playBattleData* local = state ? BattleScreenRules::SidePlayer(*state, 0) : nullptr;
    if (local != nullptr && local->RoundBurnedCard) ExitBurnCardZone();
}

// Empties the screen before the rules: the selected card, both banner columns, planned deployments
// and hand views go first, then the units. Without a battle state even the banners stay.
void BattleUI_Sys::ClearBattlefield() {
    BattleState* state = State();
    if (state == nullptr) return;
    UseCard(nullptr);
    DestroyChildren(OwnTriggerEffectInfoArea);
    DestroyChildren(EnemyTriggerEffectInfoArea);
    CancelPreviousDeployment();
    RemoveAllCards();
    BattleScreenRules::ClearBattlefield(*state);
}

void BattleUI_Sys::RespawnUnits(const std::vector<std::shared_ptr<BaseFighter>>& fighters) {
    // The bound travels with the snapshot and caps buff applications: with a bound of 50, a buff
    // counted 1000000000 times is applied 50 times.
    if (BattleState* state = State()) BattleBoardViews::RespawnUnits(*state, fighters, MaxBuffApplications);
}

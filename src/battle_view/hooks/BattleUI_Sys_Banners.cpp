// The controller's ability-hint banners: a banner of the local player's or the opponent's side pops at
// the trigger cell (or in the shared area) and then moves into that side's column.

#include "battle_view/board/BattleCell.h"
#include "battle_view/hooks/EventUIItemCtrl.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "config/GameDatas.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Layout.h"

void BattleUI_Sys::ShowOwnAbilityHint(const std::string& text, float duration, const std::string& picture,
                                      const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                                      const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) {
    ShowAbilityHint(true, text, duration, picture, card, position, area, type);
}

void BattleUI_Sys::ShowEnemyAbilityHint(const std::string& text, float duration, const std::string& picture,
                                        const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                                        const std::optional<std::vector<Vect>>& area,
                                        BattleState::AbilityHintType type) {
    ShowAbilityHint(false, text, duration, picture, card, position, area, type);
}

// Serves both sides: `own` picks the template and the column, and the trigger cell decides where
// the banner starts. Without a template or a column nothing is shown.
void BattleUI_Sys::ShowAbilityHint(bool own, const std::string& text, float duration, const std::string& picture,
                                   const std::shared_ptr<const dCard>& card, std::optional<Vect> position,
                                   const std::optional<std::vector<Vect>>& area, BattleState::AbilityHintType type) {
    const engine::SceneObject* original = (own ? OwnTriggerEffectInfoItem : EnemyTriggerEffectInfoItem).TryGet();
    engine::UiRect* column = (own ? OwnTriggerEffectInfoArea : EnemyTriggerEffectInfoArea).TryGet();
    if (original == nullptr || column == nullptr) return;
    // A trigger cell off the board is refused by the checked accessor (with its line): the banner then
    // starts in the shared area.
    const BattleCell* cell = position ? CellsGird.At(position->X, position->Y) : nullptr;
    const engine::SceneObject* land = cell ? cell->landpoint.TryGet() : nullptr;
    // A cell without a landing point counts as no cell too. Clearing the position here keeps Init
    // in step with the place chosen below, so it gets a position only for a banner that starts at
    // a cell.
    if (!land) position.reset();
    engine::SceneObject* banner = nullptr;
    if (land != nullptr) {
        const engine::UiRect* ownColumn = OwnTriggerEffectInfoArea.TryGet();
        // Banners of both sides go under the parent of the local player's column when that column
        // exists; the side's own column is only the fallback.
        banner = engine::Instantiate(*original, ownColumn ? ownColumn->Parent() : column->Parent(), false);
        // A world position, so it is set after the parent; the banner starts 60 units down the y
        // axis from the landing point.
        banner->GetTransform()->SetPosition(land->GetTransform()->Position() + engine::Vector3(0, -60, 0));
    } else {
        banner = engine::Instantiate(*original, TriggerEffectInfoArea.TryGet(), false);
        // Only a banner in the shared area gets its LayoutHints switched on; one at a cell is
        // placed by hand and keeps the template's setting.
        if (auto* element = banner->GetComponent<engine::LayoutHints>()) element->SetEnabled(true);
        banner->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    }
    // Both branches meet here, so the banner has unit scale whatever the template carried.
    banner->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
    banner->SetActive(true);
    EventUIItemCtrl* hint = banner->GetComponent<EventUIItemCtrl>();
    if (hint == nullptr) return;
    // An empty picture name skips the lookup and passes no sprite. The column goes along as the
    // place the banner moves to later.
    hint->Init(text, duration, own, picture.empty() ? nullptr : GameDatas::UseSprite(picture),
               engine::Ref<engine::Transform>(column), card, position, area, type);
}

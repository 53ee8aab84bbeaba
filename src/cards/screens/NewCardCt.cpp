/*
 * Turns the tapped tile if the owner says it is next, and lets that tap turn the fifth tile too
 * when its place has come. The owner keeps the order; revealing_ keeps each tile to one turn.
 */
#include "cards/screens/NewCardCt.h"

#include "app/player/Player.h"
#include "cards/screens/CardRevealOwner.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

void NewCardCt::OnStarted() {
    CardRevealTile::OnStarted();
    StartRoutine(Goal());
}

void NewCardCt::OnPointerDown(engine::PointerData&) {
    CardRevealOwner* owner = RevealOwner();
    if (owner == nullptr || owner->IsAnimating() || !owner->IsNextCard(this)) return;
    // A tile turns once: the fifth, turned by the fourth's tap, stays the next card until it is tapped.
    if (revealing_) return;
    // The owner must move on before the fifth tile is checked: IsNextCard(fifth) below asks about
    // the place after this tile.
    owner->NextCard();
    revealing_ = true;
    StartRoutine(AnimateAfterClick(kFlight));
    CardRevealTile* fifth = owner->FifthTile();
    if (fifth != nullptr && fifth != this && owner->IsNextCard(fifth)) {
        if (auto* tile = dynamic_cast<NewCardCt*>(fifth); tile != nullptr && !tile->revealing_) {
            // The owner is not advanced for the fifth tile here, only its flag is set, so a later
            // tap on it returns early.
            tile->revealing_ = true;
            tile->StartRoutine(tile->AnimateAfterClick(kLastFlight));
        }
    }
}

std::string NewCardCt::DustText() const {
    std::string amount = std::to_string(Dust);
    if (Player::DustIncomeRatio >= 1) amount += Player::DustBonusText(Dust, 1);
    return UITool::AddLineBreaks(LanguageTool::GetTextByKey("brul_卡牌超出上限", amount));
}

void RegisterNewCardCtType() {
    RegisterCardRevealTileType();
    SCREEN_TYPE(NewCardCt).Base<CardRevealTile>();
}

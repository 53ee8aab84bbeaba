/*
 * Plays the reveal of one reward card when told to and words the dust text for a card over the
 * limit. PlayCardAnimation starts the routines of CardRevealTile, and OnRevealStarted sets isGot,
 * which blocks later starts until OnStarted clears it.
 */
#include "cards/screens/NewCardAward.h"

#include <fmt/format.h>

#include <cstdint>
#include "app/player/Player.h"
#include "app/player/PlayerSaveData.h"
#include "cards/screens/CardRevealOwner.h"
#include "config/GameDatas.h"
#include "config/MiscGameData.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "ui/tool/UITool.h"

namespace newcardaward_detail {

// PaymentTypeEnum.MeijiIllusionBox: the paid offer whose buyers get the dust bonus.
constexpr std::int32_t kMeijiIllusionBox = 3;

}  // namespace newcardaward_detail

void NewCardAward::OnStarted() {
    CardRevealTile::OnStarted();
    isGot = false;
}

void NewCardAward::PlayCardAnimation() {
    CardRevealOwner* owner = RevealOwner();
    if ((owner != nullptr && owner->IsAnimating()) || isGot) return;
    StartRoutine(Goal());
    StartRoutine(AnimateAfterClick(kFlight));
}

std::string NewCardAward::DustText() const {
    std::string amount = std::to_string(Dust);
    if (Player::SaveData && Player::SaveData->PayCount.ContainsKey(newcardaward_detail::kMeijiIllusionBox)) {
        // With 50 dust and 20 percent the text reads "50(10)". Integer division drops the rest, so
        // 5 dust at 30 percent gives 1; the 64-bit type keeps the product from overflowing.
        // Without game data the bonus shows as 0.
        const std::int64_t percent =
            GameDatas::clientGameData ? GameDatas::clientGameData->MeijiIllusionBoxDustBonusPercent : 0;
        // The setting is a percentage of the dust, not a factor.
        amount += "(" + std::to_string(percent * Dust / 100) + ")";
    }
    return fmt::format("卡牌超出上限\n转换为粉尘{}", UITool::AddColor("79FF2CFF", amount));
}

void RegisterNewCardAwardType() {
    RegisterCardRevealTileType();
    SCREEN_TYPE(NewCardAward).Base<CardRevealTile>() SCREEN_METHODS(NewCardAward, PlayCardAnimation);
}

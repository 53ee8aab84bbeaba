/*
 * Turns a DeckRecord into what a deck row or tile shows: its name, its race badges and its twinkle
 * look. No state is kept here, and the drawing functions skip a reference whose TryGet gives null,
 * so a caller may lack some of the pieces. ShowTwinkleLook asks AllTwinkle first, then either
 * dresses the pieces or passes them to ClearTwinkleLook, so a reused row loses what its last deck
 * left on it.
 */
#include "cards/screens/DeckLooks.h"

#include <algorithm>

#include "cards/model/CardSystem.h"
#include "cards/model/DeckTools.h"
#include "config/DeckRecord.h"
#include "config/SrcFactory.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"

namespace decklooks {

std::string SentinelName(const DeckRecord& deck) {
    // Id 0 stands for no recommendation. A missing table or row falls through to the newbie text;
    // id 7 with a row named 烈焰卡组 gives the key brul_烈焰卡组.
    if (deck.recommedId != 0) {
        if (const auto& table = SrcFactory::T_cardRecommendContainer) {
            if (auto row = table->GetBean(deck.recommedId)) return LanguageTool::GetTextByKey("brul_" + row->Name());
        }
    }
    return LanguageTool::GetTextByKey("brul_新手卡组");
}

std::string ShownName(const DeckRecord& deck) {
    return DeckTools::IsNewbieDeck(deck.Name) ? SentinelName(deck) : deck.Name;
}

// Hiding touches the icon's object alone, so the count text keeps its old value. With a null icon
// and a race of 0 or more, the count is still written.
void ShowBadge(const engine::Ref<engine::Image>& icon, const engine::Ref<engine::Text>& count, std::int32_t race,
               std::int32_t num) {
    engine::Image* image = icon.TryGet();
    if (race < 0) {
        HideBadge(icon);
        return;
    }
    if (image != nullptr) {
        image->SetSprite(CustomResources::GetSpriteByName("UI/Common/btn_race_img" + std::to_string(race) + "_L"));
        image->Owner()->SetActive(true);
    }
    if (engine::Text* text = count.TryGet()) text->SetText(std::to_string(num));
}

void HideBadge(const engine::Ref<engine::Image>& icon) {
    if (engine::Image* image = icon.TryGet()) image->Owner()->SetActive(false);
}

bool AllTwinkle(const DeckRecord& deck) {
    // The size test is needed because all_of is true for an empty list, which would make an empty
    // deck count as all twinkle.
    return deck.Deck.size() >= static_cast<std::size_t>(CardSystem::DeckMaxNum) &&
           std::all_of(deck.Deck.begin(), deck.Deck.end(), [](std::int32_t id) { return CardSystem::IsTwinkleCard(id); });
}

void SetMaterial(const engine::Ref<engine::Image>& image, const std::string& name) {
    if (engine::Image* target = image.TryGet()) target->SetMaterial(CardSystem::GetMatByName(name));
}

void SetRaceMaterial(const engine::Ref<engine::Image>& image, std::int32_t race) {
    if (race < 0) {
        ClearMaterial(image);
        return;
    }
    SetMaterial(image, "BattleRace" + std::to_string(race) + "_L");
}

void ClearMaterial(const engine::Ref<engine::Image>& image) {
    if (engine::Image* target = image.TryGet()) target->SetMaterial(nullptr);
}

void ScaleStar(const engine::Ref<engine::Transform>& star, float scale) {
    if (engine::Transform* t = star.TryGet()) t->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void ClearTwinkleLook(const engine::Ref<engine::Image>& back, const engine::Ref<engine::Image>& badge1,
                      const engine::Ref<engine::Image>& badge2, const engine::Ref<engine::Transform>& star1,
                      const engine::Ref<engine::Transform>& star2) {
    ClearMaterial(back);
    ClearMaterial(badge1);
    ClearMaterial(badge2);
    ScaleStar(star1, 0);
    ScaleStar(star2, 0);
}

void ShowTwinkleLook(const DeckRecord& deck, const engine::Ref<engine::Image>& back,
                     const engine::Ref<engine::Image>& badge1, const engine::Ref<engine::Image>& badge2,
                     const engine::Ref<engine::Transform>& star1, const engine::Ref<engine::Transform>& star2,
                     bool oneRaceOnSecond) {
    if (!AllTwinkle(deck)) {
        ClearTwinkleLook(back, badge1, badge2, star1, star2);
        return;
    }
    SetMaterial(back, deck.recommedId != 0 ? "BattleRace_1" : "BattleRace");
    // Race 0 is a real race, hence >= 0. Both badges are written on either path, since one left
    // out would keep the material of the deck drawn before. With Race1 = 1, Race2 = -1 and
    // oneRaceOnSecond false, badge1 gets BattleRace1_L and badge2 gets none.
    if (deck.Race2 >= 0) {
        SetRaceMaterial(badge1, deck.Race1);
        SetRaceMaterial(badge2, deck.Race2);
    } else {
        SetRaceMaterial(oneRaceOnSecond ? badge2 : badge1, deck.Race1);
        ClearMaterial(oneRaceOnSecond ? badge1 : badge2);
    }
    ScaleStar(star1, kStarScale);
    ScaleStar(star2, kStarScale);
}

}  // namespace decklooks

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cards/model/DeckTile.h"
#include "engine/math/Color32.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

struct DeckRecord;

// One deck tile of the card manager's deck list: name, race badges with card counts, the look of the deck
// (complete or not, own or recommended, all twinkle) and a tip mark; a click opens the deck in the editor.
class Deck : public engine::Script, public DeckTile {
public:
    static constexpr std::string_view kTypeName = "Deck";
    static constexpr const char* kRecBg = "UI/CardControl/card_mode";
    static constexpr const char* kUnRecBg = "UI/CardControl/dm_tittle";

    SCREEN_FIELDS(Deck,
        (engine::Ref<engine::Text>, DeckNameText)
        (engine::Ref<engine::Button>, DeckInfoBtn)
        (engine::Ref<engine::Image>, DeckImage)
        (std::int32_t, DeckIndex, 0)
        (engine::Ref<engine::Transform>, DeckTran)
        (engine::Ref<engine::Image>, Race1Icon)
        (engine::Ref<engine::Image>, Race2Icon)
        (engine::Ref<engine::Text>, Race1NumText)
        (engine::Ref<engine::Text>, Race2NumText)
        (engine::Color, normalColor, engine::Color32(49, 28, 7, 255))
        (engine::Color, redColor, engine::Color32(146, 38, 38, 255))
        (engine::Ref<engine::Image>, Tip)
        (engine::Ref<engine::Image>, TwinkleBack)
        (engine::Ref<engine::Transform>, RaceStar1)
        (engine::Ref<engine::Transform>, RaceStar2))
    engine::TweenPtr tween;
    // The group id of the deck drawn (GroupID() reads it).
    std::int64_t groupID = 0;
    std::shared_ptr<engine::Sprite> RecBg;
    // The background of a deck not made from a recommendation, so a reused tile drops the other one.
    std::shared_ptr<engine::Sprite> UnRecBg;
    std::shared_ptr<DeckRecord> myDeck;

    // DeckTile.
    void RefreshDeck(std::int32_t index, const std::shared_ptr<DeckRecord>& DeckTemp) override;
    void Hide() override;
    void SetName(const std::string& text) override;
    std::int64_t GroupID() const override { return groupID; }

    void ShowDeckInfo();
    void ShowState() override;
    void ShowTips() override;
    engine::TweenPtr getTween() const { return tween; }

    void OnCreated() override;
    void OnStarted() override;
};

// Name checks of the deck tiles, kept apart for their tests: a name is blank when it is empty or holds only
// Unicode white space.
namespace decktile {
bool IsBlank(const std::string& name);
}  // namespace decktile

void RegisterDeckTileTypes();

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "config/DeckRecord.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// How a deck row answers a click.
enum class DeckSelectMode : std::int32_t {
    // The row only displays a deck (the current one, when it follows the choice).
    Display = 0,
    // Clicking the row makes its deck the current deck.
    Select = 1,
};

// One deck row of the deck pickers: name, card count out of 30, race badges, a background for decks made
// from a recommendation and a special look for decks of twinkle copies only.
class BattleDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "BattleDeck";
    static constexpr const char* kUnRecBg = "UI/CardControl/dm_tittle";
    static constexpr const char* kRecBg = "UI/CardControl/card_mode";

    SCREEN_FIELDS(BattleDeck,
        (engine::Ref<engine::Image>, imageDeck)
        (engine::Ref<engine::Image>, imageHightlight)
        (engine::Ref<engine::Text>, textName)
        (engine::Ref<engine::Text>, textNum)
        (engine::Ref<engine::Button>, buttonDeck)
        (engine::Ref<engine::Image>, imageDeckRace1)
        (engine::Ref<engine::Image>, imageDeckRace2)
        (engine::Ref<engine::Text>, textDeckRace1)
        (engine::Ref<engine::Text>, textDeckRace2)
        // Index of the deck in the deck list; -1 for a row that shows the current deck.
        (std::int32_t, DeckIndex, -1)
        (engine::Ref<engine::Image>, TwinkleBack)
        (engine::Ref<engine::Transform>, RaceStar1)
        (engine::Ref<engine::Transform>, RaceStar2))
    std::shared_ptr<DeckRecord> deck;
    DeckSelectMode CurrentMode = DeckSelectMode::Display;
    // The PvP screens' older name of CurrentMode, kept until they switch.
    DeckSelectMode& mode = CurrentMode;
    std::shared_ptr<engine::Sprite> UnRecBg;
    std::shared_ptr<engine::Sprite> RecBg;

    // Shows `deck` as the row for deck `index` in `mode`.
    void Refresh(std::shared_ptr<DeckRecord> shown, std::int32_t index, DeckSelectMode selectMode);
    // The highlight follows the current deck (selectable rows only).
    void ChangeState();
    // The row's click.
    void SelectCurrentDeck();
    // Shows the current deck (display rows only).
    void RefreshCurrentDeck();

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    // The handler registered at start, by the mode of that moment.
    bool registeredSelect_ = false;
    bool registered_ = false;
};

void RegisterBattleDeckType();

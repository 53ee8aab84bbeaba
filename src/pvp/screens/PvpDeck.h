#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

struct DeckRecord;

// One selectable deck row of the PvP deck lists: the deck's name, races with their card counts and combat
// power; chosen, it is highlighted and its deck becomes the player's current deck.
class PvpDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PvpDeck";

    void OnCreated() override;
    void OnStarted() override;

    void Refresh();
    void RefreshCombatPowerColor(std::int32_t flag);
    void OnSelected();
    void OnDeselected();
    void DeckOnClick();
    // Highlights the `index`-th deck row among `rows`' children, plain the others, and makes that deck the
    // player's current one.
    static void SelectAmong(engine::Transform* rows, std::int32_t index);

    SCREEN_FIELDS(PvpDeck,
        (engine::Ref<engine::Text>, textDeckName)
        (engine::Ref<engine::Image>, imageHighlight)
        (engine::Ref<engine::Button>, buttonDeck)
        (engine::Ref<engine::Image>, imageFrame)
        (engine::Ref<engine::Image>, imageDeckRace1)
        (engine::Ref<engine::Image>, imageDeckRace2)
        (engine::Ref<engine::Text>, textDeckRace1)
        (engine::Ref<engine::Text>, textDeckRace2)
        (engine::Ref<engine::Text>, textSelected)
        (engine::Ref<engine::Text>, attackValueText))
    std::shared_ptr<DeckRecord> deck;
    std::int32_t DeckNumber = -1;
    engine::Color redColor;
};

void RegisterPvpDeckType();

class BattleDeck;
struct DeckRecord;
// The deck rows of a PvP screen over the player's decks. Missing rows are made from `made` under `parent`
// at the rows' scale; row i below the deck count shows deck i for choosing, drawn before the `current` one
// is selected (a row is selectable only once drawn, so a new row is marked on its first draw); the rows
// beyond it are hidden, not destroyed. False when a made object holds no deck row: it is destroyed and no
// more are made.
bool ShowDeckRows(std::vector<engine::Ref<BattleDeck>>& rows, engine::SceneObject* parent,
                  const std::shared_ptr<engine::Template>& made, std::int32_t current);
bool ShowDeckRows(std::vector<engine::Ref<BattleDeck>>& rows, engine::SceneObject* parent,
                  const engine::SceneObject* made, std::int32_t current);

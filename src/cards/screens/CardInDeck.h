#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiForward.h"

class CardInfo;
struct dCard;

// One row of the deck editor's list: the card's name in its rarity colour, cost, copies in the deck, its
// strips and the twinkle stripes of twinkle copies; it slides in when the editor opens. A hold shows the big
// card, a drag carries a copy out onto the collection, a mostly vertical drag scrolls a long list.
class CardInDeck : public engine::Script, public engine::PressAndDragHandler, public engine::PointerExitHandler {
public:
    // A hold longer than this shows the big card.
    static constexpr float kPressSeconds = 0.15f;
    static constexpr std::string_view kTypeName = "CardInDeck";
    static constexpr const char* kTwinkleMat = "Sprites/UI/NewCardBase/TwinkleMat/";

    std::shared_ptr<CardInfo> cardInfo;
    SCREEN_FIELDS(CardInDeck,
        (engine::Ref<engine::Text>, CardNameText)
        (engine::Ref<engine::Text>, CardNumText)
        (engine::Ref<engine::Text>, CardCostText)
        (engine::Ref<engine::Image>, CardIcon)
        (engine::Ref<engine::Image>, CardLongImage)
        (engine::Ref<engine::Image>, CostRaceIcon)
        (engine::Ref<engine::Image>, Twinkle)
        (engine::Ref<engine::Image>, TwinkleBack)
        (engine::Ref<engine::SceneObject>, RecommendSign)
        (engine::Ref<engine::Transform>, tran)
        (engine::Ref<engine::Image>, selectIcon)
        (engine::Ref<engine::ScaleTweener>, selectTweenScale))
    bool isOutOfDeck = false;
    // The deck list the row belongs to; set by the panel when it makes the row.
    engine::Ref<engine::Transform> DeckGroup;
    float xPos = 0.0f;
    bool isSingleCard = false;
    bool isPress = false;
    float pressTime = 0.0f;
    engine::Vector3 pressCardPos{};
    // The list shows more than the rows that fit and may scroll; shared by every row.
    static inline bool isCanDragVertical = false;
    bool isDragVertical = false;
    engine::Ref<engine::ScrollView> scrollView;
    engine::TweenPtr tweener;
    engine::Vector3 cardScale{1, 1, 1};
    // The delay of the last slide-in.
    float slideDelay = 0.0f;

    // Draws `card`; none redraws the record already held.
    void Refresh(const std::shared_ptr<CardInfo>& card);
    void Show(bool b);
    void ShowDeck(std::int32_t index);
    void RefreshRecommendSign();
    void ShowDeckOnline();
    engine::Routine ShowOnline();
    void OnPress(bool b);
    void OnComplete();

    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;
    void OnPointerExit(engine::PointerData& data) override;
    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float dt) override;

private:
    void ShowTexts(bool shown);
};

// The art strip of a deck row: the card's sprite at native size, placed and scaled by the card's display
// rate row `rateId` (at (-80, 0) with its scale kept without one).
void DrawArtStrip(engine::Image* icon, const dCard& def, std::int32_t rateId, engine::Vector3 cardScale);

// The widgets of a deck row (each may be absent).
struct DeckRowParts {
    engine::Text* name = nullptr;
    engine::Text* cost = nullptr;
    engine::Image* art = nullptr;
    engine::Image* raceStrip = nullptr;
    engine::Image* gem = nullptr;
    engine::Image* twinkle = nullptr;
    engine::Image* back = nullptr;
};
// Draws card `id` on a deck row: its name in its rarity colour, cost, art strip (by display rate row
// `artId`), race strip and rarity gem, and the twinkle stripes `stripes` over the race's twinkle back
// (no stripes: both hidden).
void DrawDeckRow(const DeckRowParts& row, const dCard& def, std::int32_t id, std::int32_t artId,
                 engine::Vector3 cardScale, const char* stripes);

// The rarity colour of a card name; empty for a rarity outside the table.
std::string_view RarityNameColor(std::int32_t rarity);
// The name of card `baseId` in its rarity colour; a name of a rarity outside the table is left as it is.
void ShowRarityName(engine::Text* name, std::int32_t rarity, std::int32_t baseId);

void RegisterCardInDeckType();

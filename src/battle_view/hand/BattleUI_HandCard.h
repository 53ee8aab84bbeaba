#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "battle/HandCard.h"
#include "config/dCard.h"
#include "engine/input/PointerData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class BattleCell;
class BattleUI_Sys;

// The view of one hand card in a battle: the small battle card with its art, cost, name, rarity frame and
// race background. It draws the card from its definition and hand state, plays its own slides, discard,
// reveal and cost flash, and turns the player's gestures on it into calls of the controller. It reads the
// rules' state and never changes it.
class BattleUI_HandCard : public engine::Script {
public:
    static constexpr const char* kTypeName = "BattleUI_HandCard";

    enum class CardUiState : std::int32_t { Normal = 0, InUse = 1, Dragging = 2 };

    // True from the moment a card is picked up until its drag is cancelled; shared by all views.
    static inline bool carddraging = false;
    static void ResetStatics() { carddraging = false; }

    // Where a card slides from and to, and how far a chosen card rises.
    static constexpr engine::Vector3 kOwnArrival{-500, -300, 0};
    static constexpr engine::Vector3 kOpponentArrival{400, 300, 0};
    static constexpr engine::Vector3 kOwnLeave{0, -300, 0};
    static constexpr engine::Vector3 kOpponentLeave{400, -300, 0};
    static constexpr engine::Vector3 kNoTemplatePosition{0, -99999, 0};
    static constexpr float kRaise = 35;
    // A name longer than this many UTF-16 units is set tighter on its circle.
    static constexpr std::size_t kShortName = 5;
    static constexpr float kTightSpacing = 0.73f;
    static constexpr float kWideSpacing = 1.13f;

    // ---- Called by others ----

    void Init(BattleUI_Sys* controller, std::int32_t playerIndex);
    void UpdateCard(const std::shared_ptr<HandCard>& card);
    void DisplayCard(BattleState::CardGainDisplayEnum display, float delay);
    void HideCard(BattleState::CardLossDisplayEnum display, float delay);
    void Reveal(float delay);
    void UpdateMana(const std::shared_ptr<HandCard>& card);

    // The cell the card is planned on this round (none when not planned).
    BattleCell* Deployed() const;
    void SetDeployed(BattleCell* cell);
    bool IsPlanned() const { return Deployed() != nullptr; }
    bool IsUnitCard() const { return Cardmod && Cardmod->Type == CardType::Unit; }

    // ---- Gestures and the drag ----

    void click(engine::PointerData& data);
    void Down(engine::PointerData& data);
    void up(engine::PointerData& data);
    void BeginDragIcon(engine::PointerData& data);
    void BeginDrag(engine::PointerData& data) { BeginDragIcon(data); }
    void Drag(engine::PointerData& /*data*/) {}
    void EndDrag(engine::PointerData& data);

    void DragHandCard();
    void SwitchDragImage();
    void HighlightCard();
    void CancelUse();
    void CancelDeployPreview();
    void CancelDrag();
    void CancelViewCard();
    void ToggleHoverCellState(bool hovering) { HoverOnCell = hovering; }
    // The per-frame drag step: the card, its unit picture or its deploy mark follow the pointer.
    void dragmove();

    void OnCreated() override;
    void OnFrame(float frameTime) override;
    void OnDestroyed() override;

    // ---- View references (set on the two templates) ----

    SCREEN_FIELDS(BattleUI_HandCard,
        (engine::Ref<engine::Image>, pic)
        (engine::Ref<engine::Text>, Cost)
        (engine::Ref<engine::Text>, CardName)
        (engine::Ref<engine::Image>, boarder)
        (engine::Ref<engine::Image>, RaceBg)
        (engine::Ref<engine::PointerRelay>, et)
        (engine::Ref<engine::Transform>, Body)
        (engine::Ref<engine::LayoutHints>, le)
        (engine::Ref<engine::PointerRelay>, DeployMarkTrigger)
        (engine::Ref<engine::SceneObject>, CancelHint)
        (engine::Ref<engine::SpriteRenderer>, UnitSprite)
        (engine::Ref<engine::Animator>, DiscardAnim)
        (engine::Ref<engine::SceneObject>, ShowEffect)
        (engine::Ref<engine::Transform>, DeployMarkUi)
        (engine::Ref<engine::Image>, DeployMarkIcon)
        (engine::Color, CommonFrame, engine::Color::white)
        (engine::Color, RareFrame, engine::Color::white)
        (engine::Color, EpicFrame, engine::Color::white)
        (engine::Color, LegendaryFrame, engine::Color::white)
        (engine::Color, CommonFrameEdge, engine::Color::white)
        (engine::Color, RareFrameEdge, engine::Color::white)
        (engine::Color, EpicFrameEdge, engine::Color::white)
        (engine::Color, LegendaryFrameEdge, engine::Color::white)
        (engine::Ref<engine::Image>, bg)
        (engine::Ref<engine::Image>, UnitFrame)
        (engine::Ref<engine::Image>, MagicFrame)
        (std::vector<engine::Ref<engine::SceneObject>>, ShowWhenInsighted)
        (engine::Ref<engine::Transform>, twinkle))
    std::shared_ptr<const dCard> Cardmod;
    engine::Vector3 stpos;
    engine::Color BaseColor = engine::Color::white;
    engine::Color EdgeColor = engine::Color::white;
    float cardwidth = 0;
    bool Hover = false;
    float DragTime = 0;
    std::int32_t playerIndex = 0;
    bool HoverOnCell = false;
    CardUiState State = CardUiState::Normal;
    // Written by the cell that shows the mark.
    engine::Ref<BattleCell> DeployCell;
    std::int32_t CARDGUID = 0;
    bool BurnHovering = false;
    std::shared_ptr<HandCard> Card;
    bool Insight = false;

    // The routines, public so that the controller and the tests name what runs.
    engine::Routine MoveCard(engine::Vector3 end, engine::Vector3 start, float time, float delay);
    engine::Routine SCCard(float end, float start, float time, float delay);
    engine::Routine showCard(float delay);
    engine::Routine DesCard(float delay);
    engine::Routine DelayedExpose(float delay);
    engine::Routine FlashCost();

private:
    BattleUI_Sys* Controller() const;
    BattleState* Board() const;
    void SetSlotWidth(float width);
    void SetMarkScale(float scale);
    void ColourCost();
    void DestroyAfter(float seconds);
    engine::Routine DestroyLater(float seconds);

    engine::Ref<engine::Script> controller_;
    engine::Ref<BattleCell> isused;
};

// Registers the hand card with the fields its template sets.
void RegisterBattleUI_HandCardType();

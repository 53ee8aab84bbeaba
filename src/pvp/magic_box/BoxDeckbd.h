#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "pvp/magic_box/BoxDeckModel.h"

class BoxDeckCardCtl;
class BoxRaceDeckList;
class MagicBoxPVPSystem;
class UIButtonCD;
class UICardCommonForm;

// Takes a drop over one area of the builder and hands it to the builder.
class BoxDeckDropArea : public engine::Script, public engine::DropHandler {
public:
    static constexpr std::string_view kTypeName = "BoxDeckDropArea";
    Callback<> onDrop;
    void OnDrop(engine::PointerData&) override {
        if (onDrop) onDrop();
    }
};

// The magic-box run's deck builder: the box zone (open button, forecast race of the next pack, packs left),
// the row of the opened pack's waiting cards and the deck as one group per race with its summary. The
// player opens packs, drags cards between the row and the deck, scrolls and folds the deck, previews a
// card by holding it, and confirms or auto-fills; the run state is the magic-box system's. Part of the
// event panel, shown and hidden by it. Main thread.
class BoxDeckbd : public engine::Script {
public:
    static constexpr std::string_view kFormName = "BoxDeckbd";
    static constexpr std::string_view kTypeName = "BoxDeckbd";
    static constexpr const char* kTemplate = "Templates/UI/PVP/MagicBox/BoxDeckbd";
    static constexpr const char* kRaceFrame = "UI/PVP/MagicBox/BoxRaceDeckList";
    static constexpr const char* kTutorial = "UI/PVP/MagicBox/BoxDeckTutorial";
    static constexpr std::int32_t kRaceCount = 7;
    static constexpr float kCellScale = 0.9f;
    // The open sequence: the box opens for 0.5 s, cells follow one another by 0.15 s, the row settles 1 s.
    static constexpr float kBoxOpenSeconds = 0.5f;
    static constexpr float kCellDelay = 0.15f;
    static constexpr float kRowSettleSeconds = 1.0f;
    static constexpr float kAutoFillSeconds = 0.4f;
    static constexpr float kForecastSeconds = 0.4f;
    // Pointer handling, in world units of the UI camera.
    static constexpr float kDragDecide = 40.0f;
    static constexpr float kInertiaDecay = 0.7f;
    static constexpr float kInertiaStop = 0.01f;
    static constexpr std::size_t kInertiaSteps = 5;
    static constexpr float kFoldedSpacing = -85.0f;
    static constexpr float kPreviewSeconds = 0.3f;

    enum class DargType : std::int32_t { None = 0, NewCardDrag = 1, DeckDragStart = 2, DeckReplace = 3, DeckScrollbar = 4 };

    // ---- lifecycle ----
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    void Open();
    void Back();

    // ---- refreshes ----
    void RefreshAll();
    void RefreshBoxDeck();
    void RefreshMagicBoxZone();
    void RefreshNewCards();
    void WaitSaveDeckResponse();
    void OpenMagicBoxAnimation();

    // ---- buttons ----
    void OpenClick();
    void ConfirmClick();
    void SendSaveDeckMessage();
    void AutoFillClick();
    void ToggleFoldedView();

    // ---- pointer handling ----
    void OnPointerDown(BoxDeckCardCtl* cell);
    void OnPointerUp(BoxDeckCardCtl* cell);
    void ClosePress();
    void NewCardBeginDarg(BoxDeckCardCtl* cell);
    void NewCardEndDarg(BoxDeckCardCtl* cell);
    void DeckCardBeginDarg(BoxDeckCardCtl* cell);
    void DeckCardEndDarg(BoxDeckCardCtl* cell);
    void DropToDeck();
    void DropToNew();
    // Shifts the deck strip by `x` within its bounds. A step inside the bounds is kept for the coast after
    // the drag unless `coasting`: the coast's own steps would otherwise keep it going below its stop.
    void DeckScrollbarMove(float x, bool coasting = false);
    // The pointer in world coordinates of the UI camera (the screen point without a camera).
    static engine::Vector2 PointerWorld();

    // ---- set in the template ----
    SCREEN_FIELDS(BoxDeckbd,
        (engine::Ref<engine::SceneObject>, MeteorBoutPanel)
        (engine::Ref<engine::SceneObject>, NewCardZone)
        (engine::Ref<engine::Button>, OpenButton)
        (engine::Ref<engine::Button>, ConfirmSwapButton)
        (engine::Ref<engine::Button>, AutoFillButton)
        (engine::Ref<engine::Button>, BackButton)
        (engine::Ref<engine::Image>, NextPackRace)
        (engine::Ref<engine::Animator>, MagicBoxAnimation)
        (engine::Ref<engine::SceneObject>, BoxZone)
        (engine::Ref<engine::SceneObject>, CardOver)
        (std::vector<engine::Ref<engine::Image>>, RaceIcons)
        (std::vector<engine::Ref<engine::Text>>, RaceCounts)
        (engine::Ref<engine::Text>, DeckCount)
        (engine::Ref<engine::Text>, AverageCost)
        (engine::Ref<engine::Text>, CardPower)
        (engine::Ref<engine::Text>, RacePenalty)
        (engine::Ref<engine::Text>, RacePenaltyCount)
        (engine::Ref<engine::Text>, RemainingCount)
        (engine::Ref<engine::TweenComponent>, DeckCountTextScale)
        (engine::Ref<engine::TweenComponent>, RacePenaltyTextScale)
        (engine::Ref<engine::TweenComponent>, RaceForecastChange)
        (engine::Ref<engine::Toggle>, FoldedView)
        (engine::Ref<engine::SceneObject>, DeckZone)
        (engine::Ref<engine::SceneObject>, Tran)
        (engine::Ref<engine::SceneObject>, DeckHighlightZone)
        (engine::Ref<engine::SceneObject>, NewCardZoneHighlight)
        (engine::Ref<engine::SceneObject>, MagicBoxCenter)
        // Where a release drops a waiting card into the deck, and a deck card out to the row.
        (engine::Ref<engine::SceneObject>, DeckDropArea)
        (engine::Ref<engine::SceneObject>, NewCardDropArea))

    // ---- made by the builder ----
    std::shared_ptr<engine::Template> CardTemplate, RaceFrame, TutorialObject;
    engine::Ref<UICardCommonForm> DragGhostCard, TempCard;
    std::vector<engine::Ref<BoxDeckCardCtl>> NewCardList;
    std::map<std::int32_t, engine::Ref<BoxRaceDeckList>> RaceDeckDic;
    std::shared_ptr<engine::Sprite> NextPackRaceIcon;
    engine::Ref<UIButtonCD> OpenButtonCD;
    engine::Ref<engine::UiRect> DeckRect, ViewRect;
    bool Animating = false;

    // ---- deck state ----
    BoxDeckModel::Ids PendingDeck;
    BoxDeckModel::Ids PendingDiscards;
    std::int32_t NextRace = -1;
    BoxDeckModel::SummaryMemory summary;

    // ---- pointer state ----
    DargType dtype = DargType::None;
    engine::Vector2 stpos;
    engine::Vector2 lastpos;
    engine::Ref<BoxDeckCardCtl> DraggedNewCard, DraggedDeckCard;
    float Inertia = 0;
    std::vector<float> ScrollInertia;
    float mpPressTime = 0;
    bool isPressMp = false;

private:
    engine::Routine RaceForecastChangeAnimation(std::shared_ptr<engine::Sprite> icon);
    engine::Routine WaitOpenMagicBoxResponse();
    engine::Routine AutoFillCards();
    BoxDeckCardCtl* MakeCell(engine::SceneObject* parent, bool deckCell);
    void ShowGhost(bool on);
    // Ends the drag of `dragged` with its drop zone's highlight hidden: the card shows in its place again.
    void EndDrag(engine::Ref<BoxDeckCardCtl>& dragged, const engine::Ref<engine::SceneObject>& zone);
    // Drops `dragged` with `move` when the drag is of `kind` and the card still stands in `from`: a run state
    // that arrived mid-drag may have moved it already.
    void Drop(const engine::Ref<BoxDeckCardCtl>& dragged, DargType kind, const BoxDeckModel::Ids& from,
              void (*move)(std::int32_t, BoxDeckModel::MoveLists));
    void SetConfirmUsable(bool on);
    void ShowTutorialOnce();
    void PointerStep(float delta);
    bool registered_ = false;
};

// Registers BoxDeckbd, its cells, race groups and drop areas with their template fields. Idempotent.
void RegisterBoxDeckbdType();

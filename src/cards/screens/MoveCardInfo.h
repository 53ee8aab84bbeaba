#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/InstanceSlot.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class CardInfo;
class CardInDeck;
class UICardCommonForm;

// The card manager's drag layer: carries a collection card onto the deck and a deck row back. Over the
// collection it shows a big card under the pointer, over the deck a deck-row look; the drop decides what
// happens to the deck. It also shows the deck rows' press preview. Main thread only.
class MoveCardInfo : public engine::Script,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    static constexpr std::string_view kTypeName = "MoveCardInfo";
    // A deck holds at most this many cards.
    static constexpr std::int32_t kDeckFull = 30;

    static inline engine::InstanceSlot<MoveCardInfo> Instance;

    SCREEN_FIELDS(MoveCardInfo,
        (engine::Ref<UICardCommonForm>, UIUICardCommonForm)
        (engine::Ref<engine::Transform>, CardTrans)
        (engine::Ref<engine::Transform>, CardInDeckTrans)
        (engine::Ref<engine::Text>, CardNameText)
        (engine::Ref<engine::Text>, CardCostText)
        (engine::Ref<engine::Image>, CardRaceIcon)
        (engine::Ref<engine::Image>, CardIcon)
        (engine::Ref<engine::Image>, LongImage)
        (engine::Ref<engine::Image>, Twinkle)
        (engine::Ref<engine::Image>, TwinkleBack)
        (engine::Ref<engine::SceneObject>, GlassMask))
    std::shared_ptr<CardInfo> cardInfo;
    bool isDragFromDeck = false;
    float xPos = 0.0f;
    bool isSingleCard = false;
    engine::Ref<CardInDeck> mCacheCardInDeck;
    bool isPressing = false;
    bool isCanDrag = false;
    engine::Vector3 mCardPos{};
    bool isOnFous = false;
    engine::Vector3 screenOffset{};
    engine::Vector3 screenScale{1, 1, 0};
    engine::Vector3 cardScale{1, 1, 1};

    // The position given is not used: both follow the pointer through OnDrag.
    void DragCard(engine::Vector3 position);
    void DradDeck(engine::Vector3 position);
    void Refresh(const std::shared_ptr<CardInfo>& card);
    void OnPressCard(const std::shared_ptr<CardInfo>& card, engine::Vector3 position, bool b);

    void OnBeginDrag(engine::PointerData& data) override;
    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;

    // Where a screen point lands in the lobby's world: offset to the screen centre, the lobby canvas'
    // scale, then the reference resolution over the screen size, per component; z 0.
    engine::Vector3 PointerToWorld(engine::Vector2 pointer) const;
    bool BigCardShown() const;
    // The pointer of the drag a tile or row starts, before the layer sees its events.
    void TrackPointer(engine::Vector2 pointer) { lastPointer_ = pointer; }

    void OnCreated() override;
    void OnStarted() override;
    void OnAppFocus(bool focus) override;

    static void ResetStatics() { Instance.Reset(); }

private:
    // Measured from the screen and the lobby canvas' reference resolution.
    void MeasureScreen();
    engine::Vector2 lastPointer_{};
};

void RegisterMoveCardInfoType();

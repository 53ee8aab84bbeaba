#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/Callback.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// What the lobby asks of the card layer: the card manager, the card page, the deck selection list and the
// card detail view. The defaults drive the stand-in screens and record each call.
class CardHooks {
public:
    // CardSystem.cardPage values.
    static constexpr std::int32_t IsMaking = 0;
    static constexpr std::int32_t CompleteMake = 1;

    virtual ~CardHooks() = default;
    // UIManager.Open<CardControl>(KNone, "Templates/UI/CardManager/UICardManagerForm"): the card manager's
    // object, created once; none when it cannot be made.
    virtual engine::SceneObject* OpenCardControl();
    // CardSystem.cardPage.
    virtual void cardPage(std::int32_t page);
    // The CardControl of `cardManager`: m_lastCavas = `lastCavas`, then Show.
    virtual void ShowCardControl(engine::SceneObject* cardManager, engine::SceneObject* lastCavas);
    // DeckSelect.Instance's object, or none.
    virtual engine::SceneObject* DeckSelectInstance();
    // DeckSelect.ShowDeckList on the live list.
    virtual void ShowDeckList(engine::Transform* content, Callback<> selectDeckCall);
    // ShowCardDetail.ShowCardInfo on the detail view `detail`.
    virtual void ShowCardInfo(engine::SceneObject* detail, std::int32_t card, engine::Vector3 cardPos);

    std::int32_t cardPageValue = IsMaking;
};

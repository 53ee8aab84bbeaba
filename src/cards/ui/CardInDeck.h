#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/tween/Tween.h"

class CardInfo;

namespace engine {
class Image;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the deck editor's list: the card's name in its rarity colour, cost, copies in the deck, its
// strips and the twinkle stripes of twinkle copies; it slides in when the editor opens.
class CardInDeck : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInDeck";
    static constexpr const char* kTwinkleMat = "Sprites/UI/NewCardBase/TwinkleMat/";

    std::shared_ptr<CardInfo> cardInfo;
    engine::Ref<engine::Text> CardNameText;
    engine::Ref<engine::Text> CardNumText;
    engine::Ref<engine::Text> CardCostText;
    engine::Ref<engine::Image> CardIcon;
    engine::Ref<engine::Image> CardLongImage;
    engine::Ref<engine::Image> CostRaceIcon;
    engine::Ref<engine::Image> Twinkle;
    engine::Ref<engine::Image> TwinkleBack;
    engine::Ref<engine::SceneObject> RecommendSign;
    engine::Ref<engine::Transform> tran;
    // The list shows more than the rows that fit and may scroll; shared by every row.
    static inline bool isCanDragVertical = false;
    engine::TweenPtr tweener;
    engine::Vector3 cardScale{1, 1, 1};
    // The delay of the last slide-in.
    float slideDelay = 0.0f;

    // Draws `card`; none redraws the record already held.
    void Refresh(const std::shared_ptr<CardInfo>& card);
    void Show(bool b);
    void ShowDeck(std::int32_t index);
    void RefreshRecommendSign();

    void OnCreated() override;
};

// The rarity colour of a card name; empty for a rarity outside the table.
std::string_view RarityNameColor(std::int32_t rarity);

void RegisterCardInDeckType();

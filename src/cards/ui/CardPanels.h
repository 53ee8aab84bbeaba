#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

class T_cardRecommendResolve;
struct DeckRecord;

namespace engine {
class Button;
}  // namespace engine

// The panels the card manager embeds from the recommended-deck screens. They are declared here so the
// manager can make and address them; every operation does nothing until those screens fill them in.

// The recommendation page (race list, pages and entries).
class CardRecommendControl : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardRecommendControl";
    engine::Ref<engine::Button> BackBtn;
    void ShowRace() {}
    void CloseRace() {}
    void BackShowRace() {}
};

// The recommended-deck tip beside the deck editor.
class UIRecommendCardsTips : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIRecommendCardsTips";
    static constexpr std::string_view kFormName = "UIRecommendCardsTips";
    void SetBack(std::int32_t) {}
    void SetRecommendInfo(const std::shared_ptr<DeckRecord>&, const std::shared_ptr<T_cardRecommendResolve>&) {}
    void RefreshRecommendInfo(const std::shared_ptr<DeckRecord>&, const std::shared_ptr<T_cardRecommendResolve>&) {}
    void OptimizationTips() {}
    void SetStartTime(float) {}
};

// The optimisation demonstration of a rebuilt recommended deck.
class UICardDemonstration : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UICardDemonstration";
    static constexpr std::string_view kFormName = "UICardDemonstration";
    void RecordOldDeck() {}
    void RecordNewDeck() {}
    void Close() {}
};

void RegisterCardPanelTypes();

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class CardInfo;

// One collection tile of the card manager: the card view with its free and owned counts, the covers of a
// card that does not fit the deck under edit, the new-card mark and the recommended sign.
class CardOfPlayer : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardOfPlayer";
    static constexpr const char* kNoCopyColor = "e60012";
    // Before this tutorial step a click only clears the new mark.
    static constexpr std::int32_t kDetailGuideStep = 43;

    SCREEN_FIELDS(CardOfPlayer,
        (engine::Ref<engine::SceneObject>, CardMask)
        (engine::Ref<engine::SceneObject>, NewCardBg)
        (engine::Ref<engine::SceneObject>, RaceMask)
        (engine::Ref<engine::SceneObject>, NumMask)
        (engine::Ref<engine::SceneObject>, RecommendSign)
        (engine::Ref<engine::Transform>, CardTran)
        (engine::Ref<UICardCommonForm>, UIUICardCommonForm)
        (engine::Ref<engine::Text>, CountText))
    bool isRaceLimit = false;
    bool isNumLimit = false;
    std::int32_t CardId = 0;
    std::shared_ptr<CardInfo> cardInfo;

    // Draws `card` into the view and keeps it.
    void Refresh(const std::shared_ptr<CardInfo>& card);
    // The race and count covers for the races of the deck under edit, the new mark and the recommended
    // sign. `MaxNum` is not used.
    void Refresh(const std::vector<std::int32_t>* RaceList, std::int32_t MaxNum);
    void Show(bool b);
    void RefreshRecommendSign();
    bool RecommendSignShown() const { return recommendSign_; }
    void ClickCard();
    // A drag carries the card onto the deck through the drag layer, only while a deck is under edit and
    // the tile has neither cover.
    void OnBeginDrag(engine::PointerData& data);
    void OnDrag(engine::PointerData& data);
    void OnEndDrag(engine::PointerData& data);
    bool CanDrag() const;

    void OnCreated() override;

private:
    void StartRecommendSign();
    void EndRecommendSign();
    // Takes the card off the new-card list; tells the server when it was there.
    void ClearNew();
    bool recommendSign_ = false;
};

void RegisterCardOfPlayerType();

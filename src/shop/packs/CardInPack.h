#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

class UICardCommonForm;

// One card tile of the pack opening screen: the card, its "new" mark, its rarity label and frame, and the
// dust badge of copies the server turned into dust. Made from "CardInPack", it keeps its last card until
// it is refreshed again. Main thread only.
class CardInPack : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardInPack";
    static constexpr const char* kTemplate = "CardInPack";
    static constexpr const char* kCardTemplate = "UI/CardManager/UICardCommonForm";
    static constexpr const char* kDustEffect = "Effect/eff_card_fc";
    static constexpr const char* kFrameSprite = "UI/NewCardBase/open_pack_board4";
    // The tutorial's guide id from which a tap opens the card detail.
    static constexpr std::int32_t kFirstTappableGuide = 36;

    engine::Ref<UICardCommonForm> m_card;
    SCREEN_PARTS(
        (engine::SceneObject, m_newCard, "newCard")
        (engine::Text, m_quality, "quality")
        (engine::Text, m_fenChen, "fenchen/text")
        (engine::Image, m_qualityImage, "qualityImage")
        (engine::Button, CardInPackBtn, "CardInPackBtn"))
    std::shared_ptr<engine::Template> m_fenchenParticle;
    std::int32_t mCardID = 0;
    engine::Ref<engine::SceneObject> particle;

    // The tile's children it looks up.
    static const std::vector<std::string>& ChildPaths();
    // The language key of a rarity's label: "brul_" (+ "闪亮" for a twinkle card) + the rarity's word.
    static std::string RarityLabelKey(std::int32_t rarity, bool twinkle);

    void RefreshCard(std::int32_t cardId, bool isNew, std::int32_t dust, std::int32_t copies);
    void ClickCard();

    void OnCreated() override;

private:
    void ShowRarity(std::int32_t cardId);
};

void RegisterCardInPackType();

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UIOnDragAndClick;

// A card in the reward card picker's list that can be chosen as a reward: it marks the card chosen when
// its tier was claimed, and a card the player has collected with the dust it is worth. A tap tells the
// picker (UIRefreshBlessCard, then UIRefreshPointCard, with the cell's object). Main thread only.
class UIBlessCardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBlessCardItem";
    static constexpr const char* kTemplate = "UI/UIBlessCardItem";

    // `page`: the tier (or points reward id) whose claim record marks the chosen card.
    void ShowCard(std::int32_t cardID, std::int32_t index, std::int32_t page, engine::ScrollView* scrollView);
    // The dust a collected card of `rarity` is worth (`t_global` row 13, one amount per rarity); 0 when
    // the row, its JSON or the element is missing or not a number.
    static std::int32_t GetDustNum(std::int32_t rarity);
    void ClickCard();

    void OnCreated() override;

    // Set in the template.
    SCREEN_FIELDS(UIBlessCardItem,
        (engine::Ref<engine::Text>, IsHave)
        (engine::Ref<engine::Text>, DustNum)
        (engine::Ref<engine::SceneObject>, DustObj)
        (engine::Ref<engine::SceneObject>, Bg)
        (engine::Ref<engine::SceneObject>, rewardOobj)
        (engine::Ref<UIOnDragAndClick>, uiOnClick)
        (engine::Ref<engine::SceneObject>, cardTran))

    engine::Ref<engine::SceneObject> mCard;
    std::int32_t CardIndex = 0;
    std::int32_t mCardID = 0;
};

// A card of a card pack's or a map's content list, marked when collected; a tap opens its detail.
class UIBlessCardPackItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIBlessCardPackItem";

    void ShowCard(std::int32_t cardID, engine::ScrollView* scrollView);
    void ClickCard();

    void OnCreated() override;

    SCREEN_FIELDS(UIBlessCardPackItem,
        (engine::Ref<engine::Text>, IsHave)
        (engine::Ref<engine::SceneObject>, Bg)
        (engine::Ref<UIOnDragAndClick>, uiOnClick)
        (engine::Ref<engine::SceneObject>, cardTran))

    engine::Ref<engine::SceneObject> mCard;
    std::int32_t mCardID = 0;
};

// Registers both cells' types and template fields.
void RegisterUIBlessCardItemTypes();

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UICardCommonForm;

// A reward card with its count and a check box, for a form where the player picks one card among several
// (the points-exchange page keeps these cells). A tap on the card opens the card detail.
class CardBoxItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "CardBoxItem";
    // Where the count's backing sits under the card view.
    static constexpr float kTextBgY = -217;

    engine::Ref<UICardCommonForm> mUICardCommonForm;
    SCREEN_FIELDS(CardBoxItem,
        (engine::Ref<engine::Toggle>, CardCheckBox)
        (engine::Ref<engine::SceneObject>, _ToggleIcon)
        (engine::Ref<engine::Text>, cardNum))
    engine::Ref<engine::SceneObject> textBg;
    std::int32_t mCardId = 0;
    std::int32_t mindex = 0;

    // `cardType` is not used.
    void ShowCard(std::int32_t cardType, std::int32_t count, std::int32_t cardId, bool showCheckBox,
                  std::int32_t index);
    void OnCardCheckChanged();
    void ClickCard();

    void OnCreated() override;

private:
    void OnCheckValue(bool) { OnCardCheckChanged(); }
};

void RegisterCardBoxItemType();

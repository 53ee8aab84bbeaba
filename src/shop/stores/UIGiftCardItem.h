#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class UICardCommonForm;

// One card of a gift pack on the gift shop's page: the card, and for an owned card the dust it would give.
class UIGiftCardItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIGiftCardItem";
    static constexpr const char* kTemplate = "UI/UIGiftCardItem";
    static constexpr std::int32_t kDustRow = 24;

    SCREEN_FIELDS(UIGiftCardItem,
        (engine::Ref<engine::Text>, IsHave)
        (engine::Ref<engine::Text>, DustNum)
        (engine::Ref<engine::SceneObject>, DustObj)
        (engine::Ref<engine::SceneObject>, Bg)
        (engine::Ref<engine::Transform>, cardTran))
    engine::Ref<UICardCommonForm> mCard;
    std::int32_t mCardID = 0;

    void ShowCard(std::int32_t cardID);
    void ClickCard();
    // The dust of an owned gift card of a rarity: t_global row 24's JSON array at the rarity; 0 when the row,
    // the array or an integer entry is missing.
    static std::int32_t GetDustNum(std::int32_t rarity);

    void OnCreated() override;
};

void RegisterUIGiftCardItemType();

#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One offered card of the sign-in card choice: the card view, its toggle and the check mark.
class UISignSelectItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UISignSelectItem";
    static constexpr const char* kTemplate = "UI/UISignSelectItem";

    void ShowCard(std::int32_t cardId);
    // Sets the check mark, the toggle (which runs its change actions) and the card's highlight.
    void SetToggleState(bool on);
    // The toggle's own action: the mark and the highlight follow the toggle.
    void OnToggleClick();

    // Set in the template.
    SCREEN_FIELDS(UISignSelectItem,
        (engine::Ref<engine::Image>, mCofirm)
        (engine::Ref<engine::Toggle>, mToggle)
        (engine::Ref<engine::SceneObject>, mCardTran))

    engine::Ref<engine::SceneObject> cardForm;

private:
    void Light(bool on);
};

void RegisterUISignSelectItemType();

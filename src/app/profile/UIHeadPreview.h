#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

class T_headResolve;
class UIHeadItem;

// The large picture of the chosen avatar with its validity, its unlock condition and the use button.
class UIHeadPreview : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIHeadPreview";

    SCREEN_FIELDS(UIHeadPreview,
        (engine::Ref<engine::Text>, serviceLife)
        (engine::Ref<engine::Text>, condition)
        (engine::Ref<engine::Image>, headIcon)
        (engine::Ref<engine::Button>, useButton)
        (engine::Ref<engine::Image>, useButtonImage))
    std::shared_ptr<engine::Material> disColor;
    engine::Ref<UIHeadItem> headItem;

    // The unlock condition of a row: by the kind and value of its unlock list; a list with fewer than two
    // values, or a kind the game does not know, gives no text.
    static std::string ConditionText(const T_headResolve& row);

    void OnRefreshHeadPreview(engine::Ref<UIHeadItem> item);
    // Asks the server to show the previewed avatar.
    void OnUseHead();

    void OnStarted() override;
    void OnFrame(float) override;
    void OnDestroyed() override;
};

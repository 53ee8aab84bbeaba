#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/tool/ChildComponent.h"

// A cost button of the collection filters. It shows its own look and reports its value through the
// screen's action; it never unselects itself (the screen does).
class ManaFilter : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ManaFilter";
    static constexpr const char* kSelected = "UI/Common/button_choose_down";
    static constexpr const char* kUnselected = "UI/Common/button_choose_up";

    Callback<std::int32_t> SelectMana;
    SCREEN_FIELDS(ManaFilter,
        (std::int32_t, ManaFilterIndex, 0))
    engine::Ref<engine::Button> ManaBtn;
    engine::Ref<engine::Image> ManaImage;
    SCREEN_PARTS(
        (engine::Text, numText, "Text"))
    std::shared_ptr<engine::Sprite> mManaImage;
    std::shared_ptr<engine::Sprite> mSelfImage;

    void FilterCard();
    void CancelSelect();

    void OnCreated() override;
    void OnStarted() override;
};

// Registers the cost button, the race tab, the shard race button and the race rank display.
void RegisterCollectionFilterTypes();

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "ui/tool/ChildComponent.h"

// A race button of the card shard browser: locked until its first Refresh, then selected or not. A
// selected button cannot be pressed; only its screen unselects it.
class RaceFilter : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "RaceFilter";

    Callback<std::int32_t> SelectRace;
    SCREEN_PARTS(
        (engine::Image, IconImage, "RaceItem")
        (engine::Image, LimteIcon, "LimitIcon"))
    // The race icon's own button.
    engine::Ref<engine::Button> RaceFilterBtn;
    SCREEN_FIELDS(RaceFilter,
        (std::int32_t, RaceIndex, 0)
        (bool, isSelected, false))
    bool isLocked = true;
    engine::Color mGary{0.494f, 0.494f, 0.494f, 1};
    engine::Color mLockColor{0, 0, 0, 0.5f};
    std::shared_ptr<engine::Sprite> SelectSprite;
    std::shared_ptr<engine::Sprite> noSelectSprite;

    void Refresh(std::int32_t Index);
    void FilterCard();
    void CancelSelect();

    void OnCreated() override;
    void OnStarted() override;

    // The race icon sprites: "_L" selected, "_n" unselected; the number is left out below 0.
    static std::string SpriteName(std::int32_t race, bool selected);

private:
    void Show(const std::shared_ptr<engine::Sprite>& sprite, engine::Color tint);
};

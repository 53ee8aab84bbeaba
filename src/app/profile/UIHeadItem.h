#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/profile/HeadData.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/UiForward.h"

// One slot of the avatar grid: the picture, the grey cover of an avatar not owned, the in-use sign and the
// object the selection frame sits under. A slot without a record is empty and hidden.
class UIHeadItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIHeadItem";

    SCREEN_FIELDS(UIHeadItem,
        (engine::Ref<engine::Image>, background)
        (engine::Ref<engine::Image>, icon)
        (engine::Ref<engine::Image>, maskImage)
        (engine::Ref<engine::Text>, iconText)
        (engine::Ref<engine::Image>, UseSign)
        (engine::Ref<engine::SceneObject>, effectObj))
    std::shared_ptr<T_headResolve> CfgInfo;
    std::optional<HeadData> Data;

    void SetIcon(const std::optional<HeadData>& record);
    void SetConfigInfo(const std::optional<HeadData>& record);
    void RefreshHeadColor(bool owned);
    void RefreshUse(bool inUse);
    // Enlarges the slot and tells the list and the preview it is chosen.
    void OnClick();
    // The slot's normal size: icon 1.2, cover 1.
    void Shrink();
};

// One page marker under the page text.
class UIPageItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIPageItem";

    SCREEN_FIELDS(UIPageItem,
        (engine::Ref<engine::Image>, ordinary)
        (engine::Ref<engine::Image>, highlight))

    void SetEnabled(bool on);
    void Refresh(bool current);
};

#pragma once

#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Text.h"

class T_unionRankBean;

// One row of the honour table: a rank band and what it is worth in each of the four match kinds.
class UIHonorDetailsItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "UIHonorDetailsItem";
    static constexpr const char* kTemplate = "UI/UIGuild/UIHonorDetailsItem";

    SCREEN_FIELDS(UIHonorDetailsItem,
        (engine::Ref<engine::Text>, RankText)
        (engine::Ref<engine::Text>, JinkuText)
        (engine::Ref<engine::Text>, MoheText)
        (engine::Ref<engine::Text>, GuanJunText)
        (engine::Ref<engine::Text>, TianTiText))

    void RefreshInfo(const T_unionRankBean& row);
    // The band's text: its only number, or the first and last joined by " ~ "; empty for an empty band.
    static std::string RankRange(const T_unionRankBean& row);
};

// Registers the honour table's row with the template fields it binds; the guild start-up calls it.
void RegisterUIHonorDetailsItemTypes();

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class DateTime;
class GuildAchievementInfo;

// One row of a guild's achievement list: who earned which honour, and when. The head opens the earner's
// hall of honour.
class UIGuildAchievementItemForm : public guildforms::GuildForm<UIGuildAchievementItemForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildAchievementItemForm";
    static constexpr const char* kTemplate = "UI/UIGuildAchievementItemForm";

    void InitEntity() override;
    void OnInit() override;

    void Refresh(const std::shared_ptr<GuildAchievementInfo>& info);
    void HeadOnClick();
    // The local date and time `d` milliseconds after the Unix epoch.
    static DateTime ConvertLongToDateTime(std::int64_t d);

    std::int64_t playID = 0;
    SCREEN_PARTS(
        (engine::Image, HeadIcon, "HeadIcon")
        (engine::Button, HeadButton, "HeadIcon")
        (engine::Text, Name, "BG/Name")
        (engine::Text, Info, "BG/Info")
        (engine::Text, Num, "BG/Num"))
};

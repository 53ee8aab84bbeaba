#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildTaskContributeInfo;
class UIManagement;

// One member's contribution to a week task: head, name, rank (a medal for the first three) and value.
class UIGuildTaskRankItemForm : public guildforms::GuildForm<UIGuildTaskRankItemForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildTaskRankItemForm";
    static constexpr const char* kTemplate = "UI/UIGuildTaskRankItemForm";

    void InitEntity() override;
    void Refresh(const std::shared_ptr<GuildTaskContributeInfo>& info, std::int32_t index);

    SCREEN_PARTS(
        (engine::Image, HeadIcon, "HeadIcon")
        (engine::Text, Name, "TitleName (1)/Name")
        (engine::Image, RankIcon, "TitleName (1)/RankIcon")
        (engine::Text, RankIndex, "TitleName (1)/RankIndex")
        (engine::Text, ContibiteValue, "TitleName (1)/ContibiteValue"))
};

// The members' contributions to one week task, best first. Rows are made on demand and kept; a shorter list
// hides the surplus ones.
class UIGuildTaskRankForm : public guildforms::GuildForm<UIGuildTaskRankForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildTaskRankForm";
    static constexpr const char* kTemplate = "UI/UIGuildTaskRankForm";

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    // Sorts `players` in place (the task's own list) and shows one row per entry; none does nothing.
    void Refresh(std::vector<std::shared_ptr<GuildTaskContributeInfo>>* players);
    // How many rows are showing.
    int ShownRows() const;

    std::vector<std::shared_ptr<UIGuildTaskRankItemForm>> taskRankItems;
    engine::Ref<UIManagement> ment;
    SCREEN_PARTS(
        (engine::Button, Mask, "Mask")
        (engine::Button, CloseBtn, "Bg/CloseBtn")
        (engine::SceneObject, Content, "Bg/Scroll View/Viewport/Content"))
};

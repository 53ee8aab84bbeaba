#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class ResGuildTaskRewardMessage;
class UICardCommonForm;
class UIManagement;

// What a week-task claim paid, split into the base amount and the shares of the guild-level, member-count
// and income bonuses; a card reward shows the card instead. Only displays: the server has credited it.
class UIGuildWeekTaskRewardForm : public guildforms::GuildForm<UIGuildWeekTaskRewardForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildWeekTaskRewardForm";
    static constexpr const char* kTemplate = "UI/UIGuildWeekTaskRewardForm";
    static constexpr const char* kCardTemplate = "UI/CardManager/UICardCommonForm";

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;

    void Refresh(const std::shared_ptr<ResGuildTaskRewardMessage>& msg);

    struct OutNum {
        std::int32_t base = 0;
        std::int32_t level = 0;
        std::int32_t members = 0;
        std::int32_t income = 0;
        bool operator==(const OutNum&) const = default;
    };
    // The split of an amount; `fixed` is true when the task pays the table's amount (no treasure box).
    static OutNum GetOutNum(std::int32_t num, std::int32_t rewardType, bool fixed, std::int32_t otherNum);

    engine::Ref<UIManagement> ment;
    engine::Ref<UICardCommonForm> CardCommon;
    SCREEN_PARTS(
        (engine::SceneObject, UNCard, "UNCard")
        (engine::Text, WinCount, "UNCard/Image/WinCount")
        (engine::Image, RewardMainIcon, "UNCard/Image/RewardMainIcon")
        (engine::Text, RewardCount, "UNCard/Image/RewardMainIcon/RewardCount")
        (engine::Image, GuildLevelBuffIcon, "UNCard/Image/GuildLevelBuff/GuildLevelBuffIcon")
        (engine::Text, GuildLevelBuffReward, "UNCard/Image/GuildLevelBuff/GuildLevelBuffIcon/GuildLevelBuffReward")
        (engine::Image, GuildMemberBuffIcon, "UNCard/Image/GuildMemberBuff/GuildMemberBuffIcon")
        (engine::Text, GuildMemberBuffReward, "UNCard/Image/GuildMemberBuff/GuildMemberBuffIcon/GuildMemberBuffReward")
        (engine::Image, ShopBuffIcon, "UNCard/Image/ShopBuff/ShopBuffIcon")
        (engine::Text, ShopBuffReward, "UNCard/Image/ShopBuff/ShopBuffIcon/ShopBuffReward")
        (engine::SceneObject, Card, "Card")
        (engine::Text, CardDes, "Card/Image/CardDes")
        (engine::SceneObject, CardTran, "Card/Image/CardTran")
        (engine::Button, ConfirmBtn, "ConfirmBtn"))
};

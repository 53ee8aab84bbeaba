#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildApplicationInfo;
class GuildHonorInfo;
class GuildMemberInfo;
class UIGuildMemberForm;

// One row of the guild member list: a member under one of the four orderings, or an applicant. The row
// keeps a handle to the member form that made it and reports its taps to that form only, so two member
// forms alive at once never act on each other's rows.
class UIGuildMemberItemForm : public guildforms::GuildForm<UIGuildMemberItemForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildMemberItemForm";
    static constexpr const char* kTemplateName = "UI/UIGuildMemberItemForm";
    static constexpr const char* kTemplate = "Templates/UI/UIGuildMemberItemForm";

    explicit UIGuildMemberItemForm(std::weak_ptr<UIGuildMemberForm> owner) : owner_(std::move(owner)) {}

    void InitEntity() override;
    void OnInit() override;

    // A member row at `position` (from 1) of tab `tab`.
    void RefreshInfo(const std::shared_ptr<GuildMemberInfo>& member, std::int32_t tab, std::int32_t position);
    void RefreshJoinInfo(const std::shared_ptr<GuildApplicationInfo>& applicant);
    // Hidden, its arrow at rest.
    void HideRow();
    static std::int64_t HonorValue(const std::vector<std::shared_ptr<GuildHonorInfo>>& honors);
    // The value text of the online tab: "brul_在线", or "brul_离线", a line break and the last-seen part.
    static std::string OnlineText(std::int32_t online, std::int64_t lastActiveTime);

    void HandlePanel();
    void JoinHandlePanel();
    void HidePanel();
    void ShowPanel();
    void DeleteMembers();
    void ShowHonor();

    // ---- state (named as the game names it) ----
    engine::TweenPtr handleTween;
    bool isShowHandle = false;
    std::int64_t playerId = 0;
    std::string playName;
    std::int32_t playerJob = 0;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::Image, HeadIcon, "HeadIcon")
        (engine::Button, Btn, "Bg/Btn")
        (engine::Image, FlagIcon, "Bg/FlagIcon")
        (engine::Image, Index, "Bg/Index")
        (engine::Image, Index2, "Bg/Index/Index2")
        (engine::Text, MemberName, "Bg/MemberName")
        (engine::Text, Position, "Bg/MemberName/Position")
        (engine::Text, WeekContribution, "Bg/WeekContribution")
        (engine::Image, WeekIcon, "Bg/WeekIcon")
        (engine::Button, HandleBtn, "Bg/HandleBtn")
        (engine::Button, ManagerDeleteBtn, "Bg/ManagerDeleteBtn")
        (engine::Transform, HandleTran, "Bg/HandleTran")
        (engine::Button, OtherHandleBtn, "Bg/OtherHandleBtn"))

private:
    void Toggle();
    void ResetArrow();
    void BindActions(void (UIGuildMemberItemForm::*action)());
    void SetHeadAndFlag(std::int32_t head, std::int32_t country);
    void SetBadge(std::int32_t tab, std::int32_t position);
    void SetActionButtons(bool handle, bool other, bool remove);

    std::weak_ptr<UIGuildMemberForm> owner_;
};

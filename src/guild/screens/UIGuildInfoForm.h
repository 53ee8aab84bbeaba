#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildAchievementInfo;
class GuildHonourRecordInfo;
class GuildInfo;
class UIGuildAchievementItemForm;
class UIGuildHonorPanel;
class UIGuildMemberForm;
class UIHonorDetailsPanel;
class UIManagement;
class LabourUnionSystem;

// A guild's details: name, icon, level, members, introduction, honour, the record holders and the
// achievement rows, with the join, leave, edit, member and honour buttons. One form is shared by every
// screen that shows a guild; it has no screen of its own and lives under the container of whichever
// screen asked last (LabourUnionSystem.guildTran tells them apart). The calls the guild system makes are
// virtual so that tests can stand in for the form.
class UIGuildInfoForm : public guildforms::GuildForm<UIGuildInfoForm> {
public:
    static constexpr std::string_view kFormName = "UIGuildInfoForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UIGuildInfoForm";
    // The same template as a name for CustomResources.
    static constexpr const char* kTemplateName = "UI/Guild/UIGuildInfoForm";
    static constexpr const char* kAchievementTemplate = "UI/UIGuildAchievementItemForm";
    static constexpr const char* kMemberTemplate = "UI/UIGuildMemberForm";

    // The host's step: shows the one form under `container` (made from its template and kept in the guild
    // system the first time), makes `info` the viewed guild and refreshes the form with it. None without a
    // guild system or when the template cannot be made.
    static std::shared_ptr<UIGuildInfoForm> ShowIn(engine::Transform* container, std::shared_ptr<GuildInfo> info);

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnDestroy() override;

    virtual void ApplyGuild();
    // Moves the form under another host, stretched over it.
    virtual void ChangeContent(engine::Transform* parent);
    virtual void RefreshGuildInfo(const std::shared_ptr<GuildInfo>& info);
    // Asks to leave the guild; false when nothing was asked.
    virtual bool LeaveGuild();
    void RefreshMembersCount();
    void HonorHelpClick();

    // ---- buttons ----
    void JoinGuild();
    void LeaveGuildOnClick();
    void ShowMembers();
    void ShowHonor();
    void ShowGuildEditorForm();

    // ---- texts ----
    // "player : value" of a record holder; the value in tenths of a percent when `rate`.
    static std::string RecordText(const std::shared_ptr<GuildHonourRecordInfo>& record, bool rate = false);

    // ---- state (named as the game names it) ----
    std::vector<std::shared_ptr<UIGuildAchievementItemForm>> achievementList;
    std::shared_ptr<UIGuildMemberForm> guildMemberForm;
    std::shared_ptr<GuildInfo> mGuildInfo;
    engine::Ref<UIGuildHonorPanel> uiGuildHonor;
    engine::Ref<UIHonorDetailsPanel> uiHonorDetails;
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::Button, MaskBtn, "Mask")
        (engine::Button, CloseBtn, "Bg/CloseBtn")
        (engine::SceneObject, Content, "Bg/Scroll View/Viewport/Content")
        (engine::SceneObject, MembersTran, "MembersTran")
        (engine::SceneObject, GuildHonorPanelTran, "GuildHonorPanel")
        (engine::SceneObject, GuildHonorHelpTran, "GuildHonorHelp")
        (engine::Text, GuildName, "Bg/Scroll View/Viewport/Content/Top/TopBg/Title/GuildName")
        (engine::Image, GuildIcon, "Bg/Scroll View/Viewport/Content/Top/TopBg/GuildIcon")
        (engine::Image, GuildInfoIcon, "Bg/Scroll View/Viewport/Content/Top/TopBg/GuildIcon/GuildInfoIcon")
        (engine::Image, RankIcon, "Bg/Scroll View/Viewport/Content/Top/TopBg/GuildIcon/RankIcon")
        (engine::Text, GuildRank, "Bg/Scroll View/Viewport/Content/Top/TopBg/GuildIcon/RankIcon/GuildRank")
        (engine::Button, HonorBtn, "Bg/Scroll View/Viewport/Content/Top/TopBg/Honor")
        (engine::Text, GuildHonor, "Bg/Scroll View/Viewport/Content/Top/TopBg/Honor/GuildHonor")
        (engine::Button, JoinBtn, "Bg/Scroll View/Viewport/Content/Top/TopBg/JoinBtn")
        (engine::Image, JoinBtnImage, "Bg/Scroll View/Viewport/Content/Top/TopBg/JoinBtn")
        (engine::Text, JoinBtnInfo, "Bg/Scroll View/Viewport/Content/Top/TopBg/JoinBtn/JoinBtnInfo")
        (engine::Button, LeaveBtn, "Bg/Scroll View/Viewport/Content/Top/TopBg/LeaveBtn")
        (engine::Text, ApplyHint, "Bg/Scroll View/Viewport/Content/Top/TopBg/ApplyHint")
        (engine::Button, MemberBtn, "Bg/Scroll View/Viewport/Content/Top/TopBg/MemberBtn")
        (engine::Text, MemberNum, "Bg/Scroll View/Viewport/Content/Top/TopBg/MemberBtn/MemberNum")
        (engine::SceneObject, JoinTip, "Bg/Scroll View/Viewport/Content/Top/TopBg/MemberBtn/JoinTip")
        (engine::Button, NoticeBtn, "Bg/Scroll View/Viewport/Content/Top/TopBg/Notice/NoticeBtn")
        (engine::Text, GuildNoticeInfo, "Bg/Scroll View/Viewport/Content/Top/TopBg/Notice/GuildNoticeInfo")
        (engine::SceneObject, Mid, "Bg/Scroll View/Viewport/Content/Mid")
        (engine::SceneObject, MidBg, "Bg/Scroll View/Viewport/Content/Mid/Bottom/Bg")
        (engine::SceneObject, AchievementContent, "Bg/Scroll View/Viewport/Content/Mid/Bottom/Bg/AchievementContent")
        (engine::SceneObject, Bottom, "Bg/Scroll View/Viewport/Content/Bottom")
        (engine::SceneObject, InfoFace, "Bg/Scroll View/Viewport/Content/Bottom/InfoFace"))
    // The eleven record texts in template order: BoxName, RankHistoryName, WeekWinName, TotalHonorName,
    // GoldWinName, GoldNumName, BoxWinRateName, BoxWinNumName, RankScoreName, WeekWinNumName, ContributeName.
    static constexpr int kRecordCount = 11;
    engine::Ref<engine::Text> Records[kRecordCount];
    enum Record { BoxName, RankHistoryName, WeekWinName, TotalHonorName, GoldWinName, GoldNumName,
                  BoxWinRateName, BoxWinNumName, RankScoreName, WeekWinNumName, ContributeName };

private:
    static LabourUnionSystem* System();
    void BindButtons();
    void ToTop();
    void SendApplicationsWhenApprover();
    void RefreshLevel(std::int32_t level, std::int32_t icon);
    void RefreshRecords(const GuildInfo& info);
    void RefreshAchievementRank(std::vector<std::shared_ptr<GuildAchievementInfo>>& list);
    void RefreshButtons(const GuildInfo& info);
    void InstanceGuildHonorPanel();
    void InstanceHonorDetailsePanel();

    guildforms::FormEvents handlers_;
};

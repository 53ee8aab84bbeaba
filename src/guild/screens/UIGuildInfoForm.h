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
    engine::Ref<engine::Button> MaskBtn;
    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::SceneObject> Content;
    engine::Ref<engine::SceneObject> MembersTran;
    engine::Ref<engine::SceneObject> GuildHonorPanelTran;
    engine::Ref<engine::SceneObject> GuildHonorHelpTran;
    engine::Ref<engine::Text> GuildName;
    engine::Ref<engine::Image> GuildIcon;
    engine::Ref<engine::Image> GuildInfoIcon;
    engine::Ref<engine::Image> RankIcon;
    engine::Ref<engine::Text> GuildRank;
    engine::Ref<engine::Button> HonorBtn;
    engine::Ref<engine::Text> GuildHonor;
    engine::Ref<engine::Button> JoinBtn;
    engine::Ref<engine::Image> JoinBtnImage;
    engine::Ref<engine::Text> JoinBtnInfo;
    engine::Ref<engine::Button> LeaveBtn;
    engine::Ref<engine::Text> ApplyHint;
    engine::Ref<engine::Button> MemberBtn;
    engine::Ref<engine::Text> MemberNum;
    engine::Ref<engine::SceneObject> JoinTip;
    engine::Ref<engine::Button> NoticeBtn;
    engine::Ref<engine::Text> GuildNoticeInfo;
    engine::Ref<engine::SceneObject> Mid;
    engine::Ref<engine::SceneObject> MidBg;
    engine::Ref<engine::SceneObject> AchievementContent;
    engine::Ref<engine::SceneObject> Bottom;
    engine::Ref<engine::SceneObject> InfoFace;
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

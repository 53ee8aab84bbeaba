#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormBase.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

class GuildApplicationInfo;
class GuildMemberInfo;
class LabourUnionSystem;
class UIGuildMemberItemForm;
class UIManagement;

// The guild member list, opened inside the guild home form and inside the guild info form: the members
// under four orderings and, for a player who may approve them, the applicants, with the leader's action
// panel, an administrator's remove button and the applicant panel. Every change is a request; the list
// changes when the server's answer comes back through the guild system.
class UIGuildMemberForm : public UIBase {
public:
    static constexpr std::string_view kFormName = "UIGuildMemberForm";
    static constexpr const char* kTemplate = "UI/UIGuildMemberForm";
    static constexpr const char* kTemplatePath = "Templates/UI/UIGuildMemberForm";
    std::string TemplateName() const override { return kTemplatePath; }
    std::string_view ClassName() const override { return kFormName; }

    enum MemberSortType : std::int32_t { WeekContribution = 0, TotalContribution = 1, Honor = 2, Online = 3, WaitJoin = 4 };

    // Made under `parent` from its template and initialised; none when the template cannot be made.
    static std::shared_ptr<UIGuildMemberForm> Create(engine::Transform* parent);
    // Shows `form`, first making it under `parent` when there is none or its object is gone.
    static void Open(std::shared_ptr<UIGuildMemberForm>& form, engine::Transform* parent);

    void InitEntity() override;
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    void ShowMembers(std::int32_t tab);
    void RefreshMembers(std::shared_ptr<std::vector<std::shared_ptr<GuildMemberInfo>>> list);
    void RefreshJoinMembers(std::shared_ptr<std::vector<std::shared_ptr<GuildApplicationInfo>>> list);
    void ShowMembersHandlePanel(engine::Vector3 position, std::int64_t id, Callback<> reset);
    void ShowWaitJoinPanel(engine::Vector3 position, std::int64_t id, Callback<> reset);
    void ManagerDeleteMember(std::int64_t id);
    void CloseMembersHandle();
    void RefreshHandlePanel(const std::string& name, std::int32_t job);
    void SetChairman();
    void SetAdminOrMember();
    void AskDeleteMember();
    void AcceptApply();
    void RefuseApply();
    void CloseGuildMember();

    const std::vector<std::shared_ptr<UIGuildMemberItemForm>>& Rows() const { return uiGuildMemberItems; }

    // ---- state (named as the game names it) ----
    std::int32_t lastBtnIndex = -1;
    std::int32_t nowBtnIndex = -1;
    engine::Ref<engine::Image> BtnSprites[5];
    std::vector<std::shared_ptr<UIGuildMemberItemForm>> uiGuildMemberItems;
    engine::TweenPtr HandleTween;
    engine::TweenPtr WaitJoinHandleTween;
    bool isShowHandle = false;
    std::int64_t targetPlayerId = 0;
    std::string targetName;
    Callback<> lastAction;
    bool isAdmin = false;
    // The member form initialised last (a plain form, so held weakly: it reads as empty once its host
    // drops it); the rows call their own form instead.
    static inline std::weak_ptr<UIGuildMemberForm> Instance;
    engine::Ref<UIManagement> ment;

    // ---- elements ----
    SCREEN_PARTS(
        (engine::Button, Mask, "Mask")
        (engine::Transform, Content, "MemberBg/MemberGroup/Scroll View/Viewport/Content")
        (engine::Button, WaitJoinBtn, "MemberBg/ButtonGroup/WaitJoinBtnIamge/WaitJoinBtn")
        (engine::SceneObject, JoinPoint, "MemberBg/ButtonGroup/WaitJoinBtnIamge/JoinPoint")
        (engine::Button, HandleMaskBtn, "MemberBg/HandleMaskBtn")
        (engine::Image, HandleMaskImage, "MemberBg/HandleMaskBtn")
        (engine::SceneObject, HandlePanelObj, "MemberBg/HandlePanel")
        (engine::SceneObject, CommonHandleFace, "MemberBg/HandlePanel/CommonHandleFace")
        (engine::Button, SetChairmanBtn, "MemberBg/HandlePanel/CommonHandleFace/SetChairman")
        (engine::Button, SetAdminBtn, "MemberBg/HandlePanel/CommonHandleFace/SetAdmin")
        (engine::Text, SetAdminOrMemberText, "MemberBg/HandlePanel/CommonHandleFace/SetAdmin/SetAdminOrMember")
        (engine::Button, DeleteMemberBtn, "MemberBg/HandlePanel/CommonHandleFace/DeleteMember")
        (engine::SceneObject, WatiJoinHandleFace, "MemberBg/HandlePanel/WatiJoinHandleFace")
        (engine::Button, AcceptBtn, "MemberBg/HandlePanel/WatiJoinHandleFace/Accept")
        (engine::Button, RefuseBtn, "MemberBg/HandlePanel/WatiJoinHandleFace/Refuse")
        (engine::Button, CloseBtn, "MemberBg/CloseBtn"))
    // The four ordering tabs; their images are the first four BtnSprites.
    engine::Ref<engine::Button> TabButtons[4];

private:
    static LabourUnionSystem* System();
    void BindButtons();
    void RegisterEvents();
    void ChooseTab(bool touchRedDot);
    void ChangeBtnState(std::int32_t tab);
    void ClosePanels();
    void Confirm(const char* key, Callback<> onOk);
    void SendJob(std::int32_t job);
    UIGuildMemberItemForm* GrowPool(std::size_t count, std::size_t index);
    static void PlayBackIfActive(const engine::TweenPtr& tween);
    void HandleOpened(const engine::TweenPtr& tween, std::int64_t id, Callback<> reset);

    guildforms::FormEvents handlers_;
};

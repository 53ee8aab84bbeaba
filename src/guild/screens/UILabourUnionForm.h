/*
 * Declares the guild home screen as one object that holds its bound parts, its panels and the
 * state of a single mixed chat list. The guild system, the buttons and broadcast events all end in
 * methods here, which repaint a card, open a panel or append an item to the list. Data for a
 * repaint comes from the guild system, while the list keeps its items for as long as the form
 * exists. An own challenge ties several steps together through IsInFight, which the back button
 * and the replay items depend on. Events have to be handled from creation on, since the hidden
 * form goes on collecting chat.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "foundation/Callback.h"
#include "foundation/UIEventDefine.h"
#include "guild/screens/GuildFormBase.h"
#include "guild/screens/GuildHomeCalls.h"
#include "hashmap/Map.h"
#include "ui/framework/UIBase.h"
#include "ui/tool/ChildComponent.h"

// These types appear below only behind pointers, shared_ptr and Ref, so their definitions are
// needed where the methods are implemented and not by those who include this header.
class ResPlayerGuildInfoMessage;
class ResGuildLevelChangeMessage;
class ResGuildHonourRewardsMessage;
class ResChallengeFightResultMessage;
class ClientChatInfo;
class ClientChallengeInfo;
class GuildInfo;
class LampMessageInfo;
class Reward;
class UIGuildFightInfo;
class UIFightNoticeItem;
class UIUnionNoticePanel;
class UIGuildContributionPanel;
class UIGuildHelpPanel;
class UIGuildHonorPanel;
class UIPlayerHonorPanel;
class UIHonorDetailsPanel;
class UIRoleDevotePanel;
class UIGuildMemberForm;
class UIGuildWeekTaskForm;
class LabourUnionSystem;

// The guild home screen: the player's guild card and the guild card, the function buttons, the notice,
// the level-change panel, and one chat list of guild chat, news, challenges and replays. The lobby makes
// it once, hidden; from then on it is shown and hidden and keeps its list. The calls the guild system makes
// are virtual so that tests can stand in for the screen; what its panels call is GuildHomeCalls.
class UILabourUnionForm : public guildforms::GuildForm<UILabourUnionForm>, public GuildHomeCalls {
public:
    static constexpr std::string_view kFormName = "UILabourUnionForm";
    static constexpr const char* kTemplate = "Templates/UI/Guild/UILabourUnionForm";
    // t_global row of the player's daily contribution cap.
    static constexpr std::int32_t kDailyCapRow = 83;
    // The chat list's size: chat lines, challenges and replays trim it to this many items.
    static constexpr int kMaxChatItems = 50;
    // How many history entries the list starts with.
    static constexpr std::size_t kHistoryEntries = 30;

    void InitEntity() override;
    void OnInit() override;
    // Showing also asks the server for guild data. Which requests go out depends on the player's
    // job: a plain member must not send the application and member requests that a leader sends. A
    // job change stored in the system's LeaveJob is shown here once, after which LeaveJob returns
    // to -1.
    void OnShow() override;
    // Hiding clears red points 4, 5 and 6 in the guild system, because the player has now seen
    // what they pointed at. Other red points, such as 1, keep their state.
    void OnHide() override;
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

    // ---- what the guild system and the other guild screens call ----
    virtual void RefreshPlayerGuildInfo(const std::shared_ptr<ResPlayerGuildInfoMessage>& msg);
    virtual void RefreshGuild(const std::shared_ptr<GuildInfo>& info);
    virtual void RefreshHonor();
    virtual void RefreshJob(std::int32_t job);
    void ShowGuildHonorTip(bool show) override;
    void ShowGuildTaskTip(bool show) override;
    virtual void ShowGuildShopTip(bool show);
    void HonorHelpClick() override;
    void OpenRoleDevote() override;
    virtual void OpenCreateGuildInfoForm();
    virtual void ClearChatObj();
    // The result can be null when the handle is empty, so a caller has to check it before placing
    // anything there.
    engine::SceneObject* DeckListObj() const override { return DeckList.TryGet(); }
    engine::SceneObject* JoinTipObj() const override { return JoinTip.TryGet(); }
    // True from the server's echo of the player's own challenge until that challenge ends or the
    // player leaves. Replay items stay blocked during that time.
    bool OwnChallengeWaiting() const override { return IsInFight; }
    // Hides the form itself. Close is different: it switches off the LabourUnionMask node and
    // leaves IsShow true.
    void HideHome() override { Hide(); }

    // The job's name: leader (3), administrator (2), member (anything else).
    static std::string GetGuildPlayerJob(std::int32_t job);
    // The changed benefits between t_union rows level - 1 and level, one line each.
    static std::string LvChangeInfo(std::int32_t level);

    // ---- buttons and steps ----
    void Close();
    // Sends the input's text and then empties the field. With an empty field no message goes out.
    void SendChat();
    void ShowExpression();
    // Opens the deck chooser at DeckList; the request is sent only when a deck is confirmed. No
    // list entry is made here: it appears when the server echoes the challenge and
    // OnChallengePosted runs, so a refused request leaves nothing to undo.
    void StartChallenge();
    void OpenNotice();
    // Closes the level panel and shows the rewards of the change, but only if at least one has a
    // number above zero. Gold 0 with Dust 100 gives a popup, Gold 0 alone gives none.
    void LvUpOk();
    void RefreshNotice(const std::string& text);
    void OnLvChange(const std::shared_ptr<ResGuildLevelChangeMessage>& msg);

    // ---- the chat list ----
    void AddChatLine(const std::shared_ptr<ClientChatInfo>& chat);
    // News is not trimmed: with 50 items in the list, one more record makes 51. The next trimming
    // item brings the size down again.
    void AddNewsLine(const std::shared_ptr<LampMessageInfo>& record);
    void AddNoticeLine(const std::string& message);
    // For the player's own challenge this also sets IsInFight and shows the countdown notice;
    // another member's challenge only gets an entry with a button to accept it.
    void OnChallengePosted(const std::shared_ptr<ClientChallengeInfo>& info);
    // The entry may already be gone because the list was cleared. The withdrawal line is added all
    // the same, and no other item may be removed in its place.
    void OnChallengeCancelled(const std::shared_ptr<ClientChallengeInfo>& info);
    void OnChallengeTimedOut(const std::shared_ptr<ClientChallengeInfo>& info);
    // Replaces the entry with a line naming both players. If the player is one of the two, the
    // screen also gives way to the pre-battle page.
    void OnChallengeAccepted(const std::shared_ptr<ClientChallengeInfo>& info);
    void OnChallengeOver(const std::shared_ptr<ResChallengeFightResultMessage>& result);
    // Merges stored chat and stored news by send time and keeps the newest entries, so 45 chats
    // with ids 1 to 45 show as 16 to 45. Within one second chat comes before news, and chats go by
    // id.
    void FillHistory();
    // Follows new lines only. A player who has scrolled back keeps that position until another
    // line arrives.
    void AutoScroll();
    // The live items of the list, oldest first.
    int ChatItemCount() const;
    // List items are direct children of this node. Chat lines, challenges and replays are named by
    // their id, so Find("500") reaches the item of challenge 500.
    engine::Transform* ChatContent() const { return UnionChatContent.TryGet(); }

    // ---- state (named as the game names it) ----
    bool IsInFight = false;
    Map<std::int64_t, engine::Ref<UIGuildFightInfo>> DicGuildFight;
    float m_chatHeight = 0;
    std::int32_t nowLvChange = 0;
    // Held from the level-change message until the player confirms the panel, because the rewards
    // are shown only at that click.
    std::vector<std::shared_ptr<Reward>> lvChangeReward;

    // Each entry gives the component type, the member's name and the node's path in the template,
    // so renaming a node there means changing its path here. UnionIcon and UnionIconBtn share one
    // path because that object carries both an image and a button.
    SCREEN_PARTS(
        // Player card.
        (engine::Text, RoleName, "LabourUnionMask/Left/RoleBg/RoleInfoBg/RoleName")
        (engine::Image, RoleFlag, "LabourUnionMask/Left/RoleBg/RoleInfoBg/RoleFlag")
        (engine::Image, RoleHead, "LabourUnionMask/Left/RoleBg/RoleInfoBg/RoleHead")
        (engine::Text, RolePost, "LabourUnionMask/Left/RoleBg/RoleInfoBg/RolePost")
        (engine::Button, RoleContBtn, "LabourUnionMask/Left/RoleBg/RoleInfoBg/RoleContBtn")
        (engine::Text, HonorValue, "LabourUnionMask/Left/RoleBg/RoleHonor/HonorValue")
        (engine::Button, RoleHonorBtn, "LabourUnionMask/Left/RoleBg/RoleHonor/RoleHonorBtn")
        (engine::Text, ContributionValue,
         "LabourUnionMask/Left/RoleBg/Rolecontribution/contributionBg/ContributionValue")
        (engine::Slider, RoleSlider, "LabourUnionMask/Left/RoleBg/Rolecontribution/contributionBg/RoleSlider")
        // Guild card.
        (engine::Text, UnionName, "LabourUnionMask/Left/LabourUnionInfo/UnionTitle/UnionName")
        (engine::Image, UnionIcon, "LabourUnionMask/Left/LabourUnionInfo/LabourUnionBg/UnionIcon")
        (engine::Button, UnionIconBtn, "LabourUnionMask/Left/LabourUnionInfo/LabourUnionBg/UnionIcon")
        (engine::Image, UnionIconBg, "LabourUnionMask/Left/LabourUnionInfo/LabourUnionBg/UnionIconBg")
        (engine::Image, LabourUnionLvBg,
         "LabourUnionMask/Left/LabourUnionInfo/LabourUnionBg/UnionIconBg/LabourUnionLvBg")
        (engine::Text, LabourUnionLv, "LabourUnionMask/Left/LabourUnionInfo/LabourUnionBg/LabourUnionLv")
        (engine::Slider, UnionSlider, "LabourUnionMask/Left/LabourUnionInfo/UnionSlider")
        (engine::Text, LabourUnionLvText, "LabourUnionMask/Left/LabourUnionInfo/UnionSlider/LabourUnionLvText")
        (engine::Text, UnionHonorValue, "LabourUnionMask/Left/LabourUnionInfo/UnionHonor/UnionHonorValue")
        (engine::Button, GuildHonorBtn, "LabourUnionMask/Left/LabourUnionInfo/UnionHonor/GuildHonorBtn")
        (engine::Button, GuildContriBtn, "LabourUnionMask/Left/LabourUnionInfo/GuildContriBtn")
        // The help button under the function buttons.
        (engine::Button, UnionHelp, "LabourUnionMask/Left/UnionHelp")
        // Centre.
        (engine::SceneObject, LabourUnionMask, "LabourUnionMask")
        (engine::Button, BackBtn, "LabourUnionMask/Center/BackBtn")
        (engine::Button, UnionMember, "LabourUnionMask/Center/UnionMember")
        (engine::Text, UnionMemberText, "LabourUnionMask/Center/UnionMember/UnionMemberText")
        (engine::SceneObject, JoinTip, "LabourUnionMask/Center/UnionMember/JoinTip")
        (engine::Button, UnionNoticeBtn, "LabourUnionMask/Center/UnionNoticeBg")
        (engine::Text, UnionNoticeText, "LabourUnionMask/Center/UnionNoticeBg/UnionNoticeText")
        (engine::Image, NoticeIcon, "LabourUnionMask/Center/UnionNoticeBg/NoticeIcon")
        (engine::TextInput, SendText, "LabourUnionMask/Center/UnionInputField/SendText")
        (engine::Button, UnionChat, "LabourUnionMask/Center/UnionChat")
        (engine::Button, UnionExpression, "LabourUnionMask/Center/UnionExpression")
        (engine::Button, UnionFight, "LabourUnionMask/Center/UnionFight")
        (engine::SceneObject, ExpressionTran, "LabourUnionMask/Center/ExpressionTran")
        (engine::SceneObject, DeckList, "LabourUnionMask/Center/DeckList")
        (engine::SceneObject, UiFighDeckTran, "LabourUnionMask/Center/UiFighDeckTran")
        (engine::SceneObject, JobChangeTip, "LabourUnionMask/Center/JobChangeTip")
        (engine::Text, JobChangeText, "LabourUnionMask/Center/JobChangeTip/JobChangeText")
        (engine::Button, JobChangeCloseBtn, "LabourUnionMask/Center/JobChangeTip/JobChangeCloseBtn")
        (engine::SceneObject, MemberInfoFace, "LabourUnionMask/MemberInfoFace")
        (engine::SceneObject, WeekTaskFace, "LabourUnionMask/WeekTaskFace")
        (engine::SceneObject, UnionLvUpBG, "LabourUnionMask/UnionLvUpBG")
        (engine::Text, LvChangeContent,
         "LabourUnionMask/UnionLvUpBG/UnionLvUpBg2/frame/Scroll View/Viewport/Content/LvChangeContent")
        (engine::Button, LvUpOkBtn, "LabourUnionMask/UnionLvUpBG/UnionLvUpBg2/frame/LvUpOkBtn")
        // The holders of the panels made at initialisation.
        (engine::SceneObject, UnionContributionPanel, "LabourUnionMask/Center/UnionContributionPanel")
        (engine::SceneObject, UnionHelpPanel, "LabourUnionMask/Center/UnionHelpPanel")
        (engine::SceneObject, UnionNoticePanel, "LabourUnionMask/Center/UnionNoticePanel")
        (engine::SceneObject, GuildHonorPanel, "LabourUnionMask/GuildHonorPanel")
        (engine::SceneObject, RoleHonorPanel, "LabourUnionMask/RoleHonorPanel")
        (engine::SceneObject, GuildHonorDetailPanel, "LabourUnionMask/GuildHonorDetailPanel")
        (engine::SceneObject, RoleDevotePanel, "LabourUnionMask/Center/RoleDevotePanel")
        // The chat list's content, a UI rect.
        (engine::UiRect, UnionChatContent,
         "LabourUnionMask/Center/UnionChatMask/UnionChatGrid/UnionChatScrollView/UnionChatVieport/UnionChatContent"))
    // Function buttons: task, honour, shop.
    struct FunctionButton {
        // The function buttons have the same parts under differently named nodes, such as
        // UnionShopBtn/UnionShopLock and UnionHonorBtn/UnionHonorLock. Grouping them lets
        // ApplyButtonLook treat any of them alike.
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::SceneObject> lock;
        engine::Ref<engine::SceneObject> tip;
    };
    FunctionButton TaskButton;
    FunctionButton HonorButton;
    // Keeps the locked look whatever the guild's state, and has no click listener.
    FunctionButton ShopButton;
    // Panels made at initialisation, and the sub-forms made on first use.
    engine::Ref<UIGuildContributionPanel> contributionPanel;
    engine::Ref<UIGuildHelpPanel> helpPanel;
    engine::Ref<UIUnionNoticePanel> noticePanel;
    engine::Ref<UIFightNoticeItem> fightNotice;
    engine::Ref<UIGuildHonorPanel> guildHonorPanel;
    engine::Ref<UIPlayerHonorPanel> playerHonorPanel;
    engine::Ref<UIHonorDetailsPanel> honorDetailsPanel;
    engine::Ref<UIRoleDevotePanel> roleDevotePanel;
    // Held by shared_ptr, so this form shares in keeping it alive; the Ref handles around it can
    // read empty once their object is destroyed.
    std::shared_ptr<UIGuildMemberForm> guildMemberForm;
    engine::Ref<UIGuildWeekTaskForm> guildWeekTaskForm;
    engine::Ref<engine::SceneObject> expressionForm;

private:
    static LabourUnionSystem* System();
    void BindButtons();
    void CreatePanels();
    void RegisterEvents();
    void UnregisterEvents();
    void RefreshPlayerCard();
    // The two amounts are separate because the text and the bar need not show the same number. A
    // daily cap of 0 must not be divided by: the bar is then full for an amount above zero and
    // empty for zero.
    void RefreshContribution(std::int32_t shown, std::int32_t filled);
    void RefreshLevelProgress(std::int32_t level, std::int32_t contribute);
    // Shows progress within one level: contribution minus the previous level's threshold, over the
    // distance between the two thresholds. With thresholds 1000 and 2000, a contribution of 1500
    // at level 2 reads 500/1000. Level 1 counts from 0, and an empty span gives a full bar.
    // previousLevel is separate because the guild record can lag behind a level change.
    void RefreshLevelProgress(std::int32_t level, std::int32_t previousLevel, std::int32_t contribute);
    void RefreshMemberCount(const std::shared_ptr<GuildInfo>& info);
    void ApplyButtonLook(const FunctionButton& button, bool locked);
    void OpenMemberForm();
    void OpenWeekTask();
    void OnMembersCount();
    void OnHonorList(const std::shared_ptr<ResGuildHonourRewardsMessage>& msg);
    void CloseFightNotice();
    // An id without a live entry removes nothing, which is what makes late cancel and time-out
    // events harmless to the other items.
    void RemoveChallengeItem(std::int64_t challengeId);
    // A new item from `templateName` at the end of the list; none when the template is missing.
    engine::SceneObject* AddItem(const std::string& templateName);
    void TrimOldest();
    std::shared_ptr<engine::Template> ItemTemplate(const std::string& templateName);

    Map<std::string, std::shared_ptr<engine::Template>> itemTemplates_;
    guildforms::FormEvents handlers_;
};

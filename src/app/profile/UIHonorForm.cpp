/*
 * Shows the honour page of the local player or of another player on one shared set of controls.
 * RefreshSelf fills it from the player data and the hooks, RefreshOther from a server reply, and
 * both pass through the same helpers for counts, records, guild and stars. Because the controls
 * are shared, each path also has to reset the buttons and tips that the other one shows. The
 * refreshes arrive as events and end by activating the mask, which is what opens the page. guildID
 * and playerID keep the ids that the later guild and invite requests are about.
 */
#include "app/profile/UIHonorForm.h"

#include <algorithm>
#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuildHooks.h"
#include "app/hooks/SdkHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/hooks/SocialHooks.h"
#include "app/lobby/GameMain.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/FLogger.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "net/hooks/MessageBoxHook.h"
#include "net/Networker.h"
#include "protocol/guild/GuildMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/framework/UIManager.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/ChildComponent.h"
#include "ui/tool/ScreenClicks.h"
#include "ui/tool/TemplateParts.h"
#include "ui/tool/UITool.h"

namespace honorformdetail {

// A null object is skipped, so callers can pass the result of a lookup unchecked.
void Scale(engine::SceneObject* object, float scale) {
    if (object) object->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}
// Hides a part by scaling it to zero, which leaves its object active. Showing it sets the scale to
// 1, whatever it was before.
template <class C>
void Shown(const engine::Ref<C>& part, bool shown) {
    if (C* c = part.TryGet()) Scale(c->Owner(), shown ? 1.0f : 0.0f);
}
void Shown(const engine::Ref<engine::SceneObject>& part, bool shown) { Scale(part.TryGet(), shown ? 1.0f : 0.0f); }

using uiparts::SetText;
using uiparts::SetSprite;

void SetNumber(const engine::Ref<engine::Text>& text, std::int32_t value) { SetText(text, std::to_string(value)); }

// "UI/Head/" and the avatar's picture; none for an avatar without a row.
std::shared_ptr<engine::Sprite> HeadSprite(std::int32_t headId) {
    // Either the table or the row may be missing; both cases give a null sprite.
    const auto& table = SrcFactory::t_headContainer;
    auto row = table ? table->GetBean(headId) : nullptr;
    return row ? CustomResources::GetSpriteByName("UI/Head/" + row->CardId()) : nullptr;
}

// Only x changes between layouts: callers pass -337 or -222, and the height stays at 70.
void PlaceHead(const engine::Ref<engine::Image>& head, float x) {
    if (engine::Image* image = head.TryGet()) image->Owner()->GetTransform()->SetLocalPosition(engine::Vector3(x, 70, 0));
}

void OkBox(const std::string& text) {
    auto boxes = Hook<MessageBoxHook>::Require("UIHonorForm");
    if (!boxes) return;
    boxes->ShowMessage("brul_提示", text, false, static_cast<std::int32_t>(MessageBoxButtonChoice::Ok), {}, {}, "", "");
}

// The button loses its earlier actions and shows the box of `key` with `number` when clicked.
void BindBox(const engine::Ref<engine::Button>& button, const char* key, std::int32_t number) {
    engine::Button* b = button.TryGet();
    if (!b) return;
    // Each refresh binds the buttons again. Without this, one click would open a box for every
    // earlier refresh, with its old number.
    b->onClick.RemoveAllListeners();
    // The lambda keeps the pointer and not a copy of the text, so `key` must outlive the button;
    // BindCounts passes string literals, which do.
    b->onClick.AddListener([key, number] { OkBox(LanguageTool::GetTextByKey(key, number)); }).Release();
}

// The message id comes from the type, so a message cannot be sent under another one's id.
template <class M>
void Send(const M& message) {
    Networker::Instance().SendMessage(message, M::ID);
}

}  // namespace honorformdetail

using namespace honorformdetail;

void UIHonorForm::RegisterTypes() {
    SCREEN_TYPE(UIHonorForm);
}

void UIHonorForm::OnCreated() {
    engine::Ref<UIHonorForm> self(this);
    if (engine::SceneObject* mask = maskTrans.TryGet()) {
        if (auto* canvas = mask->GetComponent<engine::Canvas>()) canvas->worldCamera = UIManager::Instance().UICamera();
        UIManagement* back = UIManagementOf(mask);
        uiment = back;
        // The mask's UIManagement and the close button both lead to Close, so the two ways out
        // behave alike.
        back->SetOpenAction(Callback<>(self, &UIHonorForm::Close));
    }
    CallOnClick(closeBtn, self, &UIHonorForm::Close);
    CallOnClick(guildBtn, self, &UIHonorForm::OnClickItem);
    CallOnClick(inviteGuildBtn, self, &UIHonorForm::OnClickInviteBtn);
    // Listening lasts from creation to OnDestroyed and not just while the page is visible: Close
    // only deactivates the mask, and a later refresh event has to reach the form to open it again.
    Listen(true);
}

void UIHonorForm::OnStarted() {
    engine::Ref<UIHonorForm> self(this);
    CallOnClick(ShareFbBtn, self, &UIHonorForm::ShareFB);
    // The object itself is deactivated here. RefreshSelf later calls Shown on the same button, but
    // that changes only the scale and does not bring it back.
    if (engine::Button* qq = ShareQQTextBtn.TryGet()) qq->Owner()->SetActive(false);
}

// One list serves both directions, so whatever is registered is also removed. An event added here
// needs no second entry elsewhere.
void UIHonorForm::Listen(bool on) {
    const engine::Ref<UIHonorForm> self(this);
    ListenEvents(on, {
        {UIEventDefine::UIHonorRefresh, Callback<>(self, &UIHonorForm::RefreshSelf)},
        {UIEventDefine::UIGuildInfoRefresh,
         Callback<std::shared_ptr<GuildInfo>>(self, &UIHonorForm::OpenCreateGuildInfoForm)},
        {UIEventDefine::UILookOtherRefresh,
         Callback<std::shared_ptr<ResLookOtherMessage>>(self, &UIHonorForm::RefreshOther)},
    });
}

void UIHonorForm::OnDestroyed() {
    Listen(false);
}

// The label and the box behind its button get the same number: a gold ratio of 15 reads "+15%",
// and a click passes 15 to the box text. Binding again on each refresh keeps the two in step.
void UIHonorForm::BindCounts(std::int32_t gold, std::int32_t dust, std::int32_t cards, std::int32_t packs) {
    BindBox(goldBtn, "brul_金币收益加成提示", gold);
    SetText(goldText, "+" + std::to_string(gold) + "%");
    BindBox(dustBtn, "brul_粉尘收益加成提示", dust);
    SetText(dustText, "+" + std::to_string(dust) + "%");
    BindBox(cardBtn, "brul_当前卡牌数量提示", cards);
    SetText(cardText, LanguageTool::GetTextByKey("brul_{0}张", cards));
    BindBox(cardPackageBtn, "brul_当前卡包数量提示", packs);
    SetText(cardPackageText, LanguageTool::GetTextByKey("brul_{0}包", packs));
}

// Holds only the records that both paths read from a PlayerBriefInfo in the same way; those with a
// different source or format stay with the callers.
void UIHonorForm::FillRecords(const PlayerBriefInfo& brief) {
    SetNumber(simpleStarCount, brief.Xinghai1());
    SetNumber(commonStarCount, brief.Xinghai2());
    SetNumber(difficultyStarCount, brief.Xinghai3());
    SetNumber(starTotalDustCount, brief.XinghaiDust());
    SetNumber(treasuryDayGoldCount, brief.JinkuMaxGold());
    SetNumber(treasuryHistoryGoldCount, brief.JinkuGold());
    SetNumber(boxWinCount, brief.MoheNum());
    // The rate is stored in tenths of a percent and integer division drops the remainder: 655
    // becomes "65%".
    SetText(boxWinRate, std::to_string(brief.MoheMaxRate() / 10) + "%");
    SetNumber(boxTwelveCount, brief.MoheFinishNum());
}

void UIHonorForm::ShowGuild(std::int64_t id, std::int32_t icon, std::int32_t level, const std::string& name) {
    // Kept for OnClickItem, which asks the server for this guild's details.
    guildID = id;
    if (const auto& pics = SrcFactory::t_unionPicContainer) {
        if (auto pic = pics->GetBean(icon)) SetSprite(guildIcon, CustomResources::GetSpriteByName("UI/union/" + pic->Pic_1()));
    }
    std::int32_t shownLevel = level;
    std::shared_ptr<T_unionBean> row;
    if (const auto& levels = SrcFactory::t_unionContainer) {
        // The row count stands for the highest level, which relies on the rows being numbered from
        // 1 without gaps. With 10 rows, a guild of level 12 is shown as level 10.
        const auto count = static_cast<std::int32_t>(levels->RowCount());
        // A level past the table shows the last row's frames and level; an empty table has none.
        if (level > count && count > 0) shownLevel = count;
        row = levels->GetBean(shownLevel);
    }
    if (row) {
        SetSprite(guildIconFrame, CustomResources::GetSpriteByName("UI/union/" + row->Pic_1()));
        SetSprite(guildLvFrame, CustomResources::GetSpriteByName("UI/union/" + row->Pic_2()));
    }
    SetNumber(guildLv, shownLevel);
    SetText(guildName, name);
    Shown(guildBtn, true);
}

void UIHonorForm::RefreshSelf() {
    const auto& data = Player::PlayerData;
    // Without player data the method leaves before the mask is activated, so the page is not
    // opened by this call.
    if (!data) return;
    SetText(titleText, LanguageTool::GetTextByKey("brul_个人荣誉"));
    SetSprite(playerHead, HeadSprite(data->Head));
    SetText(playerName, Player::Name);
    const std::int32_t tier = Player::GetPlayerRankTier(data->PVP_DanIntegral);
    SetSprite(rankIcon, UITool::GetRankFrame(tier));
    RefreshStar(tier, selfStarPanel1.TryGet(), selfStarPanel2.TryGet(), selfStarPanel3.TryGet());
    Shown(addFriend, false);
    Shown(addFriendBigTip, false);
    BindCounts(Player::GoldIncomeRatio, Player::DustIncomeRatio, static_cast<std::int32_t>(data->HaveCardList.size()),
               AppHook<ShopHooks>::Current().PackNum());
    // The stored best may be behind the current tier, so the higher one counts: a current tier of
    // 8 and a stored best of 6 show 8.
    const std::int32_t best = std::max(tier, data->PVP_DanBest);
    SetSprite(rankHighIcon, UITool::GetRankFrame(best));
    RefreshStar(best, rankSrarPanel1.TryGet(), rankSrarPanel2.TryGet(), rankSrarPanel3.TryGet());
    SetNumber(warMapClearanceCount, Player::GetPVEPassCount(0, true));
    // The records come from playerHonor, which may be absent even when the player data is there;
    // the call then leaves those texts alone and the rest of the page is still filled.
    UpdateRefreshSelf();
    if (auto guild = AppHook<GuildHooks>::Current().myGuildInfo()) {
        const auto& brief = guild->GuildBriefInfo();
        // A guild can come without its brief record. The page then shows icon and level 0 with an
        // empty name, and guildID is still set for the details request.
        ShowGuild(guild->GuildId(), brief ? brief->Icon() : 0, brief ? brief->GuildLevel() : 0,
                  brief ? brief->GuildName() : std::string());
        PlaceHead(playerHead, -337);
    } else {
        // Without a guild the button is hidden and the head moves from x -337 to -222.
        PlaceHead(playerHead, -222);
        Shown(guildBtn, false);
    }
    // Inviting makes sense only for someone else, so the button that RefreshOther may have shown
    // is hidden again.
    Shown(inviteGuildBtn, false);
    Shown(ShareQQTextBtn, true);
    Shown(ShareFbBtn, true);
    Shown(inviteGuildTip, false);
    // Comes last, so the page appears with its controls already filled.
    if (engine::SceneObject* mask = maskTrans.TryGet()) mask->SetActive(true);
}

void UIHonorForm::UpdateRefreshSelf() {
    const auto& data = Player::PlayerData;
    if (!data || !data->playerHonor) return;
    const PlayerBriefInfo& honor = *data->playerHonor;
    SetNumber(rankWinCount, honor.JifenNum());
    // A best of 0 is shown as "9999"; any other value, such as 37, is shown as it is.
    SetText(weekBestCount, honor.ZhousaiBest() == 0 ? "9999" : std::to_string(honor.ZhousaiBest()));
    SetNumber(weekHundredCount, honor.ZhousaiNum());
    SetNumber(funWinCount, honor.Lilian());
    FillRecords(honor);
}

void UIHonorForm::RefreshOther(std::shared_ptr<ResLookOtherMessage> msg) {
    // Comes before the reply is checked, so that a failed or empty reply also ends the loading
    // display.
    if (auto tips = Hook<LoadingTipHook>::Get()) tips->EndLoading();
    SetText(titleText, LanguageTool::GetTextByKey("brul_玩家信息"));
    // The choice between a pointer and nullptr yields a temporary shared_ptr, and binding it to a
    // const reference keeps it alive until the method ends. The next line relies on the same rule.
    const auto& brief = msg ? msg->Brief() : nullptr;
    const auto& info = brief ? brief->ShowInfo() : nullptr;
    // The fields are read only when the result is 0 and both nested records are present; the code
    // below uses them without further checks.
    if (msg && msg->Result() == 0 && brief && info) {
        SetSprite(playerHead, HeadSprite(info->Head()));
        PlaceHead(playerHead, -337);
        SetText(playerName, info->Name());
        // Kept for OnClickInviteBtn, which invites this player.
        playerID = brief->PlayerId();
        SetSprite(rankIcon, UITool::GetRankFrame(info->DuanGrade()));
        RefreshStar(info->DuanGrade(), selfStarPanel1.TryGet(), selfStarPanel2.TryGet(), selfStarPanel3.TryGet());
        SocialHooks& social = AppHook<SocialHooks>::Current();
        if (social.FindFriend(brief->PlayerId())) {
            Shown(addFriend, false);
            Shown(addFriendBigTip, true);
        } else {
            if (engine::Button* add = addFriend.TryGet()) {
                // The button is reused for each player looked at. Leaving the old listeners would
                // make one click send requests for the earlier players as well.
                add->onClick.RemoveAllListeners();
                engine::Ref<UIHonorForm> self(this);
                const std::int64_t id = brief->PlayerId();
                // The id is copied, so the action does not depend on the message staying alive.
                // The form is held as a Ref and looked up on click, so nothing happens once it is
                // gone.
                add->onClick.AddListener([self, id] {
                    if (UIHonorForm* form = self.TryGet()) form->OnAddFriend(id);
                }).Release();
            }
            Shown(addFriend, true);
            Shown(addFriendBigTip, false);
        }
        BindCounts(brief->GoldPer(), brief->DustPer(), brief->CardsNum(), brief->CardPackageNum());
        // A best tier of 0 takes the frame of tier 1; RefreshStar treats 0 the same way, so frame
        // and stars agree.
        SetSprite(rankHighIcon, UITool::GetRankFrame(brief->JifenMax() < 1 ? 1 : brief->JifenMax()));
        RefreshStar(brief->JifenMax(), rankSrarPanel1.TryGet(), rankSrarPanel2.TryGet(), rankSrarPanel3.TryGet());
        SetNumber(rankWinCount, brief->JifenNum());
        SetNumber(weekBestCount, brief->ZhousaiBest());
        SetNumber(weekHundredCount, brief->ZhousaiNum());
        SetNumber(warMapClearanceCount, brief->Battle());
        FillRecords(*brief);
        // A guild id of 0 means that the player has no guild.
        if (info->GuildId() != 0) {
            ShowGuild(info->GuildId(), info->GuildIcon(), info->GuildLevel(), info->GuildName());
            Shown(inviteGuildBtn, false);
        } else {
            // An invitation needs a player without a guild on one side and a local player with one
            // on the other.
            Shown(inviteGuildBtn, AppHook<GuildHooks>::Current().myGuildInfo() != nullptr);
            Shown(guildBtn, false);
        }
    }
    // OnClickInviteBtn may have shown this tip for the player seen before, so each refresh takes
    // it away.
    Shown(inviteGuildTip, false);
    Shown(ShareQQTextBtn, false);
    Shown(ShareFbBtn, false);
    if (engine::SceneObject* mask = maskTrans.TryGet()) mask->SetActive(true);
}

void UIHonorForm::RefreshStar(std::int32_t tier, engine::SceneObject* panel1, engine::SceneObject* panel2,
                              engine::SceneObject* panel3) {
    const auto& table = SrcFactory::t_arenaRankContainer;
    // Tier 0 is read as tier 1, so a player without a tier gets the row of the lowest one.
    auto row = table ? table->GetBean(tier == 0 ? 1 : tier) : nullptr;
    if (!row) {
        // A tier the table does not know: no stars rather than another tier's.
        for (auto* panel : {panel1, panel2, panel3}) Scale(panel, 0);
        return;
    }
    engine::SceneObject* used = nullptr;
    // The highest star count of the tier picks the panel, since each panel is laid out for one
    // count. The panel numbers do not follow the counts: four stars use panel3 and five use
    // panel2.
    switch (row->Star_max()) {
        case 0:
            for (auto* panel : {panel1, panel2, panel3}) Scale(panel, 0);
            return;
        case 3: used = panel1; break;
        case 4: used = panel3; break;
        case 5: used = panel2; break;
        default: return;
    }
    // Sets all three, so a panel left from an earlier tier disappears when another one is used.
    for (auto* panel : {panel1, panel2, panel3}) Scale(panel, panel == used ? 0.5f : 0.0f);
    if (!used) return;
    // Stars are found by name, "star1" upwards, and a missing one is skipped. With Star_max 5 and
    // Star 2, star1 and star2 get scale 0.4 and star3 to star5 get 0.
    for (std::int32_t i = 1; i <= row->Star_max(); ++i) {
        if (engine::SceneObject* star = uiparts::ChildObject(used, "star" + std::to_string(i))) {
            Scale(star, i <= row->Star() ? 0.4f : 0.0f);
        }
    }
}

void UIHonorForm::OnAddFriend(std::int64_t playerId) {
    AppHook<SocialHooks>::Current().AddFriendByAccount(playerId);
    // The button gives way to the tip at once, without waiting for an answer, so the request
    // cannot be sent twice by clicking again.
    Shown(addFriend, false);
    Shown(addFriendBigTip, true);
}

void UIHonorForm::OnClickItem() {
    ReqGuildDetailInfoMessage request;
    request.GuildId(guildID);
    Send(request);
    // Notes that the honour page asked for the details. OpenCreateGuildInfoForm checks this mark
    // when the guild data arrives.
    AppHook<GuildHooks>::Current().guildTran(GuildHooks::Honor);
}

void UIHonorForm::OpenCreateGuildInfoForm(std::shared_ptr<GuildInfo> info) {
    GuildHooks& guilds = AppHook<GuildHooks>::Current();
    // The guild refresh event does not say who asked for it, so without this check the page would
    // open the guild form for requests made elsewhere.
    if (guilds.guildTran() != GuildHooks::Honor) return;
    engine::SceneObject* content = guildInfoContent.TryGet();
    guilds.ShowGuildInfoForm(content ? content->GetTransform() : nullptr, std::move(info));
}

void UIHonorForm::OnClickInviteBtn() {
    ReqInviteMessage request;
    // Set by the last successful RefreshOther, the only path that shows the invite button.
    request.PlayerId(playerID);
    Send(request);
    Shown(inviteGuildTip, true);
    // Hiding the button straight away allows one invitation per refresh.
    Shown(inviteGuildBtn, false);
}

void UIHonorForm::Close() {
    // Only the mask is switched off; the form and its subscriptions stay, ready for the next
    // refresh. The lobby is looked up separately because it may not exist at this moment.
    if (engine::SceneObject* mask = maskTrans.TryGet()) mask->SetActive(false);
    if (GameMain* lobby = GameMain::Instance.TryGet()) lobby->ShowMainUIAnima(true);
}

void UIHonorForm::ShareFB() { AppHook<SdkHooks>::Current().ShareFB(); }

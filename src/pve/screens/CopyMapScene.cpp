/*
 * Runs the dungeon map: its page of stage nodes, the remaining tries, the introduction bubble and
 * the purchase of more tries. RefreshMap is the entry point; it stores the map id and the portal's
 * stage id, which the later event handlers compare against to ignore news about other dungeons.
 * All redrawing of the tries ends in RreshLife, which reads the failures from the player's stage
 * record. A purchase goes from OpenBuyPanel through SureBuy to a server request, and its outcome
 * comes back as an event.
 */
#include "pve/screens/CopyMapScene.h"

#include <cstdlib>
#include <utility>

#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/ShopHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "app/player/SaveRecords.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/Networker.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/pve/PveRecords.h"
#include "pve/PVESystem.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "pve/screens/WarMapItem.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace copymapdetail {

UIManagement* Entry(engine::SceneObject* o) {
    if (o == nullptr) return nullptr;
    return UIManagementOf(o);
}

// Without a PvE system both this and Limit give 0. Bought is then not below Limit, so the buy
// button stays hidden and the panel answers with the limit text.
std::int32_t Bought() {
    const PVESystem* pve = CurrentPveSystem();
    return pve != nullptr ? pve->ChallengeTimesBuyTimes() : 0;
}
std::int32_t Limit() {
    const PVESystem* pve = CurrentPveSystem();
    return pve != nullptr ? pve->ResBuyChallengeMaxTimes() : 0;
}

// The tries' handlers, registered as the scene is made and unregistered as it goes.
void Listen(CopyMapScene* scene, bool on) {
    // One list of handlers serves both registering and unregistering, so an event added here is
    // also removed when the scene goes.
    const engine::Ref<CopyMapScene> self(scene);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIPVEDungeonLife_Refresh, Callback<std::int32_t>(self, &CopyMapScene::RreshLife));
        handle(UIEventDefine::UIPVEFailTime_Refresh,
               Callback<std::shared_ptr<DungeonFailInfo>>(self, &CopyMapScene::RefreshDungeonLife));
        handle(UIEventDefine::BuyChallengeTimesResult, Callback<std::string>(self, &CopyMapScene::RrefreshLife));
    });
}

}  // namespace copymapdetail

using namespace copymapdetail;

// The key joins player and map, for example 10001campaignmap201, so each player on a device sees
// each dungeon's introduction once for himself. Without player data the id counts as 0.
std::string CopyMapScene::ChatKey(std::int32_t mapId) {
    const std::int64_t playerId = Player::PlayerData ? Player::PlayerData->PlayerId : 0;
    return std::to_string(playerId) + "campaignmap" + std::to_string(mapId);
}

// The parts are bound first because every later step uses them. The bubble text's position is
// taken before anything can scroll it, since ReplayChat returns the text to it.
void CopyMapScene::OnCreated() {
    s_instance = engine::Ref<CopyMapScene>(this);
    engine::SceneObject* root = Owner();
    FindParts(root);
    mLife.clear();
    if (engine::SceneObject* lives = ObjectAt(root, "Lives").TryGet()) {
        for (engine::Transform* child : lives->GetTransform()->Children()) {
            // A case-sensitive prefix test: it takes children whose name starts with "life" and
            // passes over LifeTipBtn and BuyLifeBtn, which hang under the same parent. The order
            // of the children becomes the order of the tries.
            if (child->Owner()->Name().rfind("life", 0) != 0) continue;
            if (auto* image = child->Owner()->GetComponent<engine::Image>()) mLife.emplace_back(image);
        }
    }
    // 1. The back-key entries of the scene, the bubble and the purchase panel.
    UIManagement* own = Entry(root);
    // The results are dropped; the calls are made so that the bubble and the panel have their
    // entries from the start.
    Entry(mChatObj.TryGet());
    Entry(_BuyLifeObject.TryGet());
    // 2-3. The page template, the bubble text's home position.
    auto pageTemplate = CustomResources::GetTemplateByName(WarMapItem::kTemplate);
    if (engine::UiRect* rect = RectOf(ObjectOf(mChatText))) textpos = rect->AnchoredPosition();
    Show(mChatObj, false);
    // 4. The tries' events.
    const engine::Ref<CopyMapScene> self(this);
    Listen(this, true);
    registered_ = true;
    // 5. The page of stage nodes.
    if (pageTemplate) {
        // Without the bound parent the page goes under the scene's root.
        engine::SceneObject* parent = CopyMapTran ? CopyMapTran.TryGet() : root;
        if (engine::SceneObject* page = UITool::CreateObject(pageTemplate, parent->GetTransform()))
            mItem = engine::Ref<WarMapItem>(page->GetComponent<WarMapItem>());
    }
    // 6. The price list.
    if (PVESystem* pve = CurrentPveSystem()) pve->PveTimes();
    // 7-8. The panel's buttons and the scene's back action.
    if (engine::Button* ok = ButtonOK.TryGet()) Own(ok->onClick.AddListener(Callback<>(self, &CopyMapScene::SureBuy)));
    if (engine::Button* cancel = ButtonCancel.TryGet())
        Own(cancel->onClick.AddListener(Callback<>(self, &CopyMapScene::CancelBuy)));
    // The scene's own controls: the introduction's replay and close, the tries' explanation and purchase.
    const std::pair<const char*, void (CopyMapScene::*)()> controls[] = {
        {"mChatObj/mReplayBtn", &CopyMapScene::ReplayChat},
        {"mChatObj/closeBtn", &CopyMapScene::CloseChat},
        {"Lives/LifeTipBtn", &CopyMapScene::LifeTipBtn},
        {"Lives/BuyLifeBtn", &CopyMapScene::BuyLifeBtn},
    };
    for (const auto& [path, action] : controls) {
        // A control that the template lacks is skipped, so the rest of the screen still works.
        if (engine::Button* b = ChildOf<engine::Button>(root, path).TryGet()) Own(b->onClick.AddListener(Callback<>(self, action)));
    }
    if (own != nullptr) own->callback = Callback<>([] { AppHook<PveHooks>::Current().WorldMapHostBackHome(); });
}

void CopyMapScene::OnDestroyed() {
    // The instance is cleared only when it still points here, so a scene that has meanwhile taken
    // its place stays registered.
    if (s_instance.TryGet() == this) s_instance = {};
    // Asking for the manager's existence first avoids reaching for it after it has been torn down.
    if (!registered_ || !EventManager::HasInstance()) return;
    Listen(this, false);
}

// The bubble is hidden in both directions. Call this before RefreshMap, which may open the
// introduction; the other order would hide it again at once.
void CopyMapScene::ShowCopyMap(bool IsShow) {
    Show(mChatObj, false);
    Owner()->SetActive(IsShow);
    Show(Title_bg, IsShow);
}

void CopyMapScene::RefreshMap(const T_campaignmapBean& cfg, const std::string& battleID) {
    // Both ids must be stored before the tries are drawn, because RreshLife returns at once for a
    // map id other than the stored one.
    mCampaignmapId = cfg.Id();
    BattleID = battleID;
    if (WarMapItem* page = mItem.TryGet()) {
        page->Refresh(SplitStageIds(cfg.MapList()), 0);
        RreshLife(mCampaignmapId);
    }
    if (mCampaignmapId == 0) {
        Show(mChatObj, false);
        return;
    }
    // A seen introduction is stored as the map's own id. The default 0 cannot pass for a seen one,
    // because map id 0 has already returned above.
    const std::int32_t stored = engine::Prefs::GetInt(ChatKey(mCampaignmapId), 0);
    // The campaign is the number before the underscore: "1_4" gives "1". Without an underscore the
    // whole string is taken.
    const std::size_t cut = battleID.find('_');
    const std::string head = battleID.substr(0, cut);
    char* end = nullptr;
    const long campaign = std::strtol(head.c_str(), &end, 10);
    // The whole head must be digits that strtol can use up; for an empty or mixed one such as "1a"
    // the earlier campaign stays. This runs before ReplayChat, which picks the speaker by it.
    if (!head.empty() && end != nullptr && *end == '\0') CampID = static_cast<std::int32_t>(campaign);
    if (stored == mCampaignmapId) {
        Show(mChatObj, false);
    } else {
        ReplayChat();
    }
}

// Draws the title, the tries and the buy button for the current map; another map's id or an absent
// page row changes nothing.
void CopyMapScene::RreshLife(std::int32_t mapId) {
    if (mapId != mCampaignmapId) return;
    const auto page = PageRow(mapId);
    if (!page) return;
    SetText(Title_Name, LanguageTool::GetTextByKey("brul_" + page->DungeonMapName()));
    mPve_ID = page->RelationBarrier();
    const auto record = Player::GetStageRecord(page->RelationBattle(), mPve_ID);
    // A portal the player has no record of has no failures yet.
    const std::int32_t f = record ? record->Failures : 0;
    const std::int32_t c = page->ChallengeTimes();
    for (std::size_t i = 0; i < mLife.size(); ++i) {
        // The first c - f pictures are lit and the rest grey. With three tries and one failure,
        // indexes 0 and 1 are lit and 2 is grey; once f reaches c all are grey. A null material
        // gives the picture its normal look back.
        if (engine::Image* image = mLife[i].TryGet())
            image->SetMaterial(f < c && static_cast<std::int32_t>(i) < c - f ? nullptr : UITool::DisColor());
    }
    // More tries are offered only when none are left and the purchase limit is not reached.
    Show(_mBuyLifeBtn, f >= c && Bought() < Limit());
}

// The info only selects the portal. The count is read from the player's stage record, which
// therefore has to hold the new value when this runs.
void CopyMapScene::RefreshDungeonLife(std::shared_ptr<DungeonFailInfo> info) {
    if (info && info->PortalId() == mPve_ID) RreshLife(mCampaignmapId);
}

// The event carries a portal's stage id, so the dungeon map is found through the stage row's
// transfer id; RreshLife then checks that map once more.
void CopyMapScene::RrefreshLife(std::string stageId) {
    if (stageId != BattleID) return;
    const auto row = SrcFactory::t_pveContainer ? SrcFactory::t_pveContainer->GetBean(stageId) : nullptr;
    if (row) RreshLife(row->Transfer_id());
}

// Fills and opens the bubble, both for the first visit and for the replay button. An absent
// campaign row leaves the speaker as it was, and an absent page row leaves the bubble as it was.
void CopyMapScene::ReplayChat() {
    if (engine::UiRect* rect = RectOf(ObjectOf(mChatText))) rect->SetAnchoredPosition(textpos);
    const auto campaign = CampaignRow(CampID);
    if (campaign) {
        // Campaign 1 is introduced by a model figure, the others by a flat picture.
        if (campaign->Id() == 1) {
            Show(RoleModelRoot, true);
            Show(Chat_Icon, false);
            // The figure is made once and kept, so a replay does not stack a second one on the
            // root.
            if (!RoleOBJ) {
                auto figure = CustomResources::GetTemplateByName("Model/UI/ui_xsyd/ui_xsyd");
                if (figure && RoleModelRoot)
                    RoleOBJ = engine::Ref<engine::SceneObject>(UITool::CreateObject(figure, RoleModelRoot->GetTransform()));
            }
        } else {
            Show(RoleModelRoot, false);
            // The reference is emptied along with the figure, so that a return to campaign 1
            // builds a new one.
            if (engine::SceneObject* figure = RoleOBJ.TryGet()) engine::SceneObject::Destroy(figure);
            RoleOBJ = {};
            Show(Chat_Icon, true);
            SetSprite(Chat_Icon, "UI/campaign/" + campaign->Lock_pic(), false);
        }
    }
    if (const auto page = PageRow(mCampaignmapId)) {
        SetText(mChatText, LanguageTool::GetTextByKey("brul_" + page->Explain()));
        Show(mChatObj, true);
    }
    // The back key closes the bubble through CloseChat, so leaving that way also marks the
    // introduction as seen.
    if (UIManagement* entry = Entry(mChatObj.TryGet())) entry->callback = Callback<>(engine::Ref<CopyMapScene>(this), &CopyMapScene::CloseChat);
}

// Closing is what marks the introduction as seen. When ShowCopyMap merely hides the bubble, the
// mark is not written and the next RefreshMap opens it again.
void CopyMapScene::CloseChat() {
    // The store makes every write durable; no flush is needed here.
    engine::Prefs::SetInt(ChatKey(mCampaignmapId), mCampaignmapId);
    Show(mChatObj, false);
}

void CopyMapScene::LifeTipBtn() {
    MessageBox::ShowMessage("brul_提示", "brul_副本挑战次数说明", false, MessageBoxButtonChoice::Ok);
}

// The price is looked up by the number of purchases already made, so after two purchases it is the
// entry with key 2. On false the cost is left untouched, so callers must check the result first.
bool CopyMapScene::NextCost(std::int32_t& cost) const {
    PVESystem* pve = CurrentPveSystem();
    PveChallengeItem item;
    if (pve == nullptr || !pve->DicChallengeItem().TryGetValue(pve->ChallengeTimesBuyTimes(), item)) return false;
    cost = item.num;
    return true;
}

void CopyMapScene::OpenBuyPanel(const char* limitText, const char* panelText) {
    std::int32_t cost = 0;
    // A price table shorter than the daily limit ends the purchases where it ends.
    if (Bought() >= Limit() || !NextCost(cost)) {
        MessageBox::ShowMessage("brul_提示", limitText, false, MessageBoxButtonChoice::Ok);
        return;
    }
    // The text gets the price and the purchases left: with a limit of 5 and 2 made, it says 3.
    SetText(_DesLifeObject, LanguageTool::GetTextByKey(panelText, cost, Limit() - Bought()));
    Show(_BuyLifeObject, true);
    if (UIManagement* entry = Entry(_BuyLifeObject.TryGet()))
        entry->callback = Callback<>(engine::Ref<CopyMapScene>(this), &CopyMapScene::CancelBuy);
}

void CopyMapScene::BuyLifeBtn() { OpenBuyPanel("brul_副本购买挑战次数用尽提示", "brul_副本购买挑战次数提示"); }

// Follows the same path as the scene's own button, with texts worded for a purchase made from a
// stage.
void CopyMapScene::BuyLifeFromBattle() {
    OpenBuyPanel("brul_副本关卡购买挑战次数用尽提示", "brul_副本关卡购买挑战次数提示");
}

// The panel closes whatever the outcome, and the price is read anew because the purchase count may
// have changed while the panel was open.
void CopyMapScene::SureBuy() {
    Show(_BuyLifeObject, false);
    std::int32_t cost = 0;
    if (!NextCost(cost)) {
        MessageBox::ShowMessage("brul_提示", "brul_副本购买挑战次数用尽提示", false, MessageBoxButtonChoice::Ok);
        return;
    }
    const std::int32_t diamonds = Player::PlayerData ? Player::PlayerData->Diamonds : 0;
    // Having exactly the price is enough; without player data the balance counts as 0.
    if (diamonds >= cost) {
        ReqBuyChallengeTimeMessage request;
        request.TranspointId(BattleID);
        // This is the number of purchases already made, not the number wanted. No diamonds are
        // taken here and the tries are not redrawn; that waits for the result event.
        request.BuyTimes(Bought());
        Networker::Instance().SendMessage(request, request.GetId());
        return;
    }
    MessageBox::ShowMessage("brul_提示", LanguageTool::GetTextByKey("brul_活力购买前往充值提示", cost), true,
                            MessageBoxButtonChoice::OkAndCancel,
                            Callback<>(engine::Ref<CopyMapScene>(this), &CopyMapScene::ShowDiamond));
}

void CopyMapScene::CancelBuy() { Show(_BuyLifeObject, false); }

void CopyMapScene::ShowDiamond() {
    // The stage description is closed before the shop opens, so it does not stay open behind it.
    if (WarMap* map = WarMap::Instance()) map->CloseBattleDesc();
    EnterShopFrom(Owner(), ShopHooks::DiamondShop, "CopyMapScene: no lobby for the diamond shop");
}

void CopyMapScene::UnEnoughDiamond() {
    // The purchase panel is hidden only if the shop really opened; otherwise it stays as it was.
    if (EnterShopFrom(Owner(), ShopHooks::BlessShop, "CopyMapScene: no lobby for the shop")) Show(_BuyLifeObject, false);
}

void CopyMapScene::RegisterTypes() {
    SCREEN_TYPE(CopyMapScene)
        SCREEN_METHODS(CopyMapScene, ReplayChat, CloseChat, LifeTipBtn, BuyLifeBtn, SureBuy, CancelBuy, ShowDiamond,
            UnEnoughDiamond);
}

}  // namespace pveview

/*
 * Draws one stage of the campaign map from its t_pve row, the player's record and its open state,
 * and answers clicks on it. Stages of type 3 are portals to a dungeon: they show an effect, a row
 * of remaining tries and the dungeon's name where other stages show a boss picture, a reward and a
 * win count. Creation binds the parts and effects that a refresh draws with; the refresh stores
 * the id, state and record on which later events and clicks rely. Events about dungeon tries
 * redraw only the tries. A small icon that opens a card's detail page is here too.
 */
#include "pve/screens/BattleItem.h"

#include <algorithm>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/SaveRecords.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/templates/TemplateTypes.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "foundation/EventListen.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/pve/PveRecords.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/UnlockFade.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace battleitemdetail {

// A `picture` cell names a card picture when it reads as a number of at least 1.
bool IsPictureNumber(const std::string& text) {
    // The empty test matters because all_of accepts an empty text and stoi would then throw. Nine
    // digits at most keep the value within an int. "12" passes, while "0", "-3" and "boss1" do
    // not.
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(text) >= 1;
}

// A template already set on the node wins; the catalogue is asked only for a missing one.
std::shared_ptr<engine::Template> EffectOr(const std::shared_ptr<engine::Template>& given, const char* name) {
    return given ? given : CustomResources::GetTemplateByName(name);
}

// The node's handlers of the dungeon tries, registered as it is made and unregistered as it goes.
void Listen(BattleItem* node, bool on) {
    // Registering and unregistering go through this one list, so an event added here is covered in
    // both directions.
    const engine::Ref<BattleItem> self(node);
    ListenEvents(on, [&self](const auto& handle) {
        handle(UIEventDefine::UIPVEFailTime_Refresh, Callback<std::shared_ptr<DungeonFailInfo>>(self, &BattleItem::RefreshDungeonLife));
        handle(UIEventDefine::BuyChallengeTimesResult, Callback<std::string>(self, &BattleItem::RrefreshLife));
    });
}

}  // namespace battleitemdetail

using namespace battleitemdetail;

// Must run before Refresh can draw anything, as the parts, the life images, the material and the
// three effect templates are set here.
void BattleItem::OnCreated() {
    engine::SceneObject* root = Owner();
    FindParts(root);
    // The order of the children is the order of the tries: RefreshLife compares an image's index
    // with the number of tries left. Children without an image take no index.
    LifeImage.clear();
    if (engine::SceneObject* lives = LifeObj.TryGet()) {
        for (engine::Transform* child : lives->GetTransform()->Children()) {
            if (auto* image = child->Owner()->GetComponent<engine::Image>()) LifeImage.emplace_back(image);
        }
    }
    if (!DisColor) DisColor = UITool::DisColor();
    ChuanSongMen = EffectOr(ChuanSongMen, "Effect/chuansongmen");
    LockChuanSongMen = EffectOr(LockChuanSongMen, "Effect/chuansongmen_locked");
    TongGuan = EffectOr(TongGuan, "Effect/chuansongmen_MisCo");
    if (auto* button = root->GetComponent<engine::Button>()) {
        Own(button->onClick.AddListener(Callback<>(engine::Ref<BattleItem>(this), &BattleItem::OnClick)));
    }
    Listen(this, true);
    // Tells OnDestroyed that there is something to unregister.
    registered_ = true;
}

void BattleItem::OnDestroyed() {
    // A node that never registered, or one that outlives the event manager, has nothing to take
    // back.
    if (!registered_ || !EventManager::HasInstance()) return;
    Listen(this, false);
}

void BattleItem::OnStarted() {
    // The campaign map object ("goWarMap") is the view's own.
    if (WarMap* map = WarMap::Instance()) {
        goWarMap = engine::Ref<engine::SceneObject>(map->Owner());
        warMap = engine::Ref<WarMap>(map);
    }
    // Tests for the prefix, underscore included: "1_5" matches, "11_5" does not. The id comes from
    // Refresh, so a node not refreshed by now starts no routine.
    if (m_battleID.rfind("1_", 0) == 0) StartRoutine(initItem());
}

// Hands the node's position to the map for the tutorial. It is read after the one-second wait, so
// the map gets the place the node has by then and not the one it was created at.
engine::Routine BattleItem::initItem() {
    co_await engine::Seconds{1.0f};
    const engine::Vector3 p = Owner()->GetTransform()->Position();
    if (WarMap* map = WarMap::Instance()) {
        map->InitGuideBattleItemPos(m_battleID, {p.x, p.y});
    } else {
        FLogger::LogWarning("BattleItem: no campaign map for the tutorial position of " + m_battleID);
    }
}

// Makes the effect only while the slot is empty; with a filled slot it just sets the scale, even
// if another effect is passed. To change the effect, call DestroySlot first. Without a template or
// a boss image the slot stays empty.
void BattleItem::PortalEffect(engine::Ref<engine::SceneObject>& slot, const std::shared_ptr<engine::Template>& effect,
                              float scale) {
    if (!slot) {
        engine::SceneObject* parent = ObjectOf(imageBoss);
        if (effect && parent != nullptr) slot = engine::Ref<engine::SceneObject>(UITool::CreateObject(effect, parent->GetTransform()));
    }
    if (engine::SceneObject* o = slot.TryGet()) o->GetTransform()->SetLocalScale({scale, scale, scale});
}

namespace battleitemdetail {
// Emptying the slot as well as destroying the object lets the next PortalEffect on it make a new
// one.
void DestroySlot(engine::Ref<engine::SceneObject>& slot) {
    if (engine::SceneObject* o = slot.TryGet()) engine::SceneObject::Destroy(o);
    slot = {};
}
}  // namespace battleitemdetail

// Draws in layers: first what the stage type decides, then a common reset of tints and material,
// then what the state changes, and last the text. The reset must come before the state, since a
// node can be refreshed many times and would otherwise keep marks of its former state.
void BattleItem::Refresh(const std::string& battleID, std::shared_ptr<PlayerStageRecord> record, BattleType state) {
    m_battleID = battleID;
    mBattleType = state;
    Show(ClearedMark, false);
    const std::shared_ptr<T_pveBean> row = StageRow(battleID);
    StageRecord = std::move(record);
    // The id, state and record are already stored at this point, so with no current map the node
    // knows its stage but is not redrawn.
    if (Player::curMapID == 0) return;
    if (!row) {
        FLogger::LogError(" mapId  " + battleID + " has no t_pve row");
        return;
    }
    const std::int32_t kind = row->Type();
    Show(imageProgressBG, true);
    switch (kind) {
        case 0:
            SetSprite(imageProgressBG, "UI/warmap_imgbattle");
            SetAnchored(CompletionCount, {-17, 0});
            break;
        case 1:
            SetSprite(imageProgressBG, "UI/warmap_imgMiddle");
            SetAnchored(CompletionCount, {5, 0});
            break;
        case 2:
            SetSprite(imageProgressBG, "UI/warmap_imgBoss");
            SetAnchored(CompletionCount, {12, 0});
            break;
        case 3:
            SetSprite(imageProgressBG, "UI/warmap_imgbattle");
            // Set after the sprite, so that this size is the one that stays. The portal's plate
            // carries the dungeon's name instead of a short count, and so has its own size and
            // place.
            SetSize(imageProgressBG, {160, 40});
            SetAnchored(imageProgressBG, {0, 62});
            SetAnchored(LifeObj, {-122, -95});
            if (engine::Text* t = CompletionCount.TryGet()) t->alignment = engine::TextAnchor::MiddleCenter;
            SetAnchored(CompletionCount, {2, 0});
            SetSize(CompletionCount, {90, 32});
            break;
        default:
            break;
    }
    SetSprite(imageIcon, "Islands/" + row->Icon());
    if (kind == 3) {
        SetSprite(imageBoss, "UI/campaign/csmtex02");
        Show(ResImage, false);
    } else {
        // A cell that names no card leaves the boss image's sprite and the frame's size as they
        // were.
        if (IsPictureNumber(row->Picture())) {
            SetSprite(imageBoss, row->Picture());
            if (engine::SceneObject* res = ObjectOf(ResImage); res != nullptr && res->GetTransform()->Parent() != nullptr) {
                const engine::UiRect* boss = RectOf(ObjectOf(imageBoss));
                // Measured after the new sprite is set; the reward icon's parent is the frame that
                // takes the boss picture's size.
                if (engine::UiRect* parent = res->GetTransform()->Parent()->AsUiRect(); parent != nullptr && boss != nullptr)
                    parent->SetSizeDelta(boss->SizeDelta());
            }
        }
        if (!row->Reward_icon().empty()) {
            Show(ResImage, true);
            SetSprite(ResImage, "UI/campaign/" + row->Reward_icon());
        } else {
            Show(ResImage, false);
        }
    }
    // Read before the icon is made clear white below. The boss picture takes over the icon's red,
    // green and blue at full alpha, and keeps them unless the state sets another tint.
    const engine::Color iconColor = imageIcon ? imageIcon->GetColor() : engine::Color::white;
    Tint(imageBoss, {iconColor.r, iconColor.g, iconColor.b, 1});
    Tint(imageProgressBG, kPlate);
    Tint(imageIcon, {1, 1, 1, 0});
    if (engine::Image* boss = imageBoss.TryGet()) {
        // Takes off the DisColor material that an earlier unopened state may have put on.
        boss->SetMaterial(nullptr);
        boss->Owner()->SetActive(true);
    }
    Tint(ResImage, engine::Color::white);
    if (kind == 3) {
        Show(LifeObj, state != BattleType::BattleUnOpen);
        // Called for a locked portal too, although its tries are hidden: this is also where
        // CampaignmapID is set, which OnClick passes on.
        RefreshLife(*row);
    } else {
        Show(LifeObj, false);
    }
    // A portal has one effect slot for open and one for locked. Each state fills one and destroys
    // the other, so that the two effects do not show together.
    switch (state) {
        case BattleType::BattleEnd:
            if (kind == 3) {
                PortalEffect(ChuanSongMenClone, ChuanSongMen, 1.0f);
                DestroySlot(LockChuanSongMenClone);
                Tint(imageBoss, kDarkClear);
            } else {
                // A finished stage hides its reward by alpha and its plate as a whole, and shows
                // the flag instead.
                Tint(ResImage, {1, 1, 1, 0});
                Show(imageProgressBG, false);
                Show(imageFlag, true);
                Tint(imageBoss, kDarkClear);
            }
            break;
        case BattleType::BattleOPen:
            Show(imageProgressBG, true);
            Show(imageFlag, false);
            if (kind == 3) {
                PortalEffect(ChuanSongMenClone, ChuanSongMen, 1.2f);
                DestroySlot(LockChuanSongMenClone);
                if (TongGuanChuang(battleID)) {
                    // The open effect was made just above, and PortalEffect would keep it, so the
                    // slot is emptied before the cleared effect goes into the same slot. The tries
                    // are hidden, as a cleared dungeon shows its mark instead.
                    DestroySlot(ChuanSongMenClone);
                    PortalEffect(ChuanSongMenClone, TongGuan, 1.2f);
                    Show(ClearedMark, true);
                    Show(LifeObj, false);
                }
                Tint(imageBoss, kDarkClear);
            } else {
                if (!row->Picture().empty() && row->Picture() != "0") Tint(imageBoss, engine::Color::white);
                Tint(imageProgressBG, engine::Color::white);
                Tint(CompletionCount, engine::Color::white);
            }
            break;
        case BattleType::BattleUnOpen:
            if (kind == 3) {
                PortalEffect(LockChuanSongMenClone, LockChuanSongMen, 1.2f);
                DestroySlot(ChuanSongMenClone);
                Tint(CompletionCount, engine::Color::white);
                Tint(imageBoss, kDarkClear);
            } else {
                Show(imageFlag, false);
                // The unopened look comes from the material, not from a tint; the next Refresh
                // removes it again.
                if (engine::Image* boss = imageBoss.TryGet()) boss->SetMaterial(DisColor);
                Tint(imageProgressBG, engine::Color::white);
                Tint(CompletionCount, engine::Color::white);
            }
            break;
    }
    if (kind == 3) {
        // The text is looked up by the dungeon's map name; a portal whose page is not found shows
        // an empty text.
        const auto dungeon = PageRow(row->Transfer_id());
        SetText(CompletionCount, dungeon ? LanguageTool::GetTextByKey("brul_" + dungeon->DungeonMapName()) : std::string());
    } else {
        // Wins beyond the needed number are not shown: 5 wins where 3 are needed read "3/3".
        // Without a record the text is "0/3".
        const std::int32_t wins = StageRecord ? std::min(StageRecord->Wins, row->Clearance()) : 0;
        SetText(CompletionCount, std::to_string(wins) + "/" + std::to_string(row->Clearance()));
    }
    if (engine::SceneObject* boss = ObjectOf(imageBoss)) boss->GetTransform()->SetLocalScale({1, 1, 1});
}

// Finds the dungeon page that names this stage as its RelationBarrier. The loop does not stop at a
// match, so the last such page counts. With no page, the images and CampaignmapID stay unchanged.
void BattleItem::RefreshLife(const T_pveBean& row) {
    std::shared_ptr<T_campaignmapBean> page;
    if (SrcFactory::t_campaignmapContainer) {
        for (const auto& candidate : SrcFactory::t_campaignmapContainer->GetList()) {
            if (candidate && candidate->RelationBarrier() == row.Id()) page = candidate;
        }
    }
    if (!page) {
        FLogger::Log("T_pveBean 关联副本不存在" + row.Id());
        return;
    }
    CampaignmapID = page->Id();
    const std::int32_t n = page->ChallengeTimes();
    const std::int32_t f = StageRecord ? StageRecord->Failures : 0;
    for (std::size_t i = 0; i < LifeImage.size(); ++i) {
        engine::Image* image = LifeImage[i].TryGet();
        if (image == nullptr) continue;
        // With 3 tries and 1 failure, images 0 and 1 look normal and image 2 takes the DisColor
        // material. Once failures reach the number of tries, no image is normal; images beyond the
        // number of tries are not normal either.
        const bool normal = f < n && static_cast<std::int32_t>(i) < n - f;
        image->SetMaterial(normal ? nullptr : UITool::DisColor());
    }
}

// The event reaches every listening node, so each one compares the id and redraws only for its own
// stage.
void BattleItem::RrefreshLife(std::string stageId) {
    if (stageId != m_battleID) return;
    if (const auto row = StageRow(m_battleID)) RefreshLife(*row);
}

void BattleItem::RefreshDungeonLife(std::shared_ptr<DungeonFailInfo> info) {
    if (!info || info->PortalId() != m_battleID) return;
    // Stored before the redraw, because RefreshLife reads the failures from the record. The record
    // is shared, so its other holders see the new number too.
    if (StageRecord) StageRecord->Failures = info->FailTimes();
    if (const auto row = StageRow(m_battleID)) RefreshLife(*row);
}

// True when each stage in the dungeon's list has at least 2 wins: wins of 2, 3 and 1 give false. A
// stage without a record counts as not won. A missing stage row or dungeon page gives true, as
// does an empty list.
bool BattleItem::TongGuanChuang(const std::string& stageId) {
    const auto row = StageRow(stageId);
    if (!row) return true;
    const auto dungeon = PageRow(row->Transfer_id());
    if (!dungeon) return true;
    for (const std::string& id : SplitStageIds(dungeon->MapList())) {
        // Records are looked up under the portal row's Front_id together with the dungeon stage's
        // own id.
        const auto record = Player::GetStageRecord(row->Front_id(), id);
        if (!record || record->Wins < 2) return false;
    }
    return true;
}

// Sends an open or finished portal to its dungeon and another such stage to its description; an
// unopened one of either kind gets a message with the unlock condition. The state tested is the
// one from the last Refresh.
void BattleItem::OnClick() {
    if (!goWarMap) {
        goWarMap = engine::Ref<engine::SceneObject>(engine::SceneObject::Find("ScenePVE/Canvas/goWarMap"));
        return;
    }
    if (!warMap) {
        warMap = engine::Ref<WarMap>(goWarMap->GetComponent<WarMap>());
        return;
    }
    const auto row = StageRow(m_battleID);
    if (mBattleType != BattleType::BattleUnOpen) {
        if (row && row->Type() == 3) {
            // CampaignmapID was found by RefreshLife during the last refresh, so the page need not
            // be searched again.
            AppHook<LobbyNeighbours>::Current().RefreshCopyMap(CampaignmapID, m_battleID);
        } else {
            warMap->ShowBattleDesc(m_battleID);
        }
        return;
    }
    // With 5 wins needed and 3 reached, the text is given 5 and "3/5". A missing row counts as 0
    // needed.
    const std::int32_t need = row ? row->Pve_num() : 0;
    const std::string text = UITool::AddLineBreaks(LanguageTool::GetTextByKey(
        "brul_新战役关卡解锁条件", need, std::to_string(CampaignIslandWins) + "/" + std::to_string(need)));
    MessageBox::ShowMessage("brul_解锁条件", text, true, MessageBoxButtonChoice::Ok);
    // The window is asked for after ShowMessage and may be empty; then the message keeps its own
    // alignment.
    if (MessageBoxWin* box = MessageBox::winBox.TryGet()) {
        if (engine::Text* message = box->message.TryGet()) message->alignment = engine::TextAnchor::MiddleCenter;
    }
}

void BattleItem::PlayUnlockEffect(float delay) { pveviewtools::PlayUnlockFade(*this, delay); }

// The icon's picture and button both sit on the node's own object, so there are no child parts to
// find.
void BossIcon::OnCreated() {
    imageIcon = engine::Ref<engine::Image>(Owner()->GetComponent<engine::Image>());
    if (auto* button = Owner()->GetComponent<engine::Button>()) {
        Own(button->onClick.AddListener(Callback<>(engine::Ref<BossIcon>(this), &BossIcon::IconOnClick)));
    }
}

// The card's number is also the sprite's name. It is kept for the click, which opens that card.
void BossIcon::Refresh(std::int32_t cardId) {
    card_id = cardId;
    SetSprite(imageIcon, std::to_string(cardId));
}

void BossIcon::IconOnClick() {
    // Set before the page opens and also when there turns out to be no lobby, in which case the
    // click ends with a warning.
    if (GameCenter::gameMainSystem) GameCenter::gameMainSystem->PreCardPage = PreCardDetailPage::None;
    LobbyView* lobby = LobbyView::Current();
    if (lobby == nullptr) {
        FLogger::LogWarning("BossIcon: no lobby for the card detail of " + std::to_string(card_id));
        return;
    }
    lobby->ShowCardDetail(card_id, Owner()->GetTransform()->Position());
}

void BattleItem::RegisterTypes() {
    SCREEN_TYPE(BattleItem) SCREEN_METHODS(BattleItem, OnClick);
}

void BossIcon::RegisterTypes() { SCREEN_TYPE(BossIcon) SCREEN_METHODS(BossIcon, IconOnClick); }

}  // namespace pveview

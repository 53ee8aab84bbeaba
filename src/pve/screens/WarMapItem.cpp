/*
 * Builds the visible page of a campaign map from a list of stage ids. The first id leads through
 * its stage row to the page row, which supplies the background and the dot paths; each id then
 * gets a battle node, placed from its own stage row and given a state worked out from the player's
 * win records. WarMapItem::Refresh drives all of this and reuses nodes until the page row changes.
 * Templates are fetched in OnCreated or on first need, and objects held through Ref are checked
 * before use because they may be gone.
 */
#include "pve/screens/WarMapItem.h"

#include "app/player/Player.h"
#include "app/player/SaveRecords.h"
#include "config/ListCell.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/ViewTools.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

void WarMapPointsList::OnCreated() {
    FindParts(Owner());
    SetSprite(mImag, "UI/Common/camp_dian_samll");
    // The part serves as the pattern for the copies made in Refresh, so it is hidden here and each
    // copy is activated after it is created.
    Show(mImag, false);
}

// Adds one dot per point under this object and does not remove earlier ones, so a second call on
// the same group would draw its dots on top of the first set.
void WarMapPointsList::Refresh(const std::vector<CfgVector2>& points) {
    engine::Image* source = mImag.TryGet();
    if (source == nullptr) return;
    for (const CfgVector2& point : points) {
        engine::SceneObject* dot = UITool::CreateObject(source->Owner(), Owner()->GetTransform());
        if (dot == nullptr) continue;
        dot->SetActive(true);
        auto* image = dot->GetComponent<engine::Image>();
        if (image != nullptr) {
            image->SetNativeSize();
            image->SetColor(engine::Color::white);
        }
        dot->GetTransform()->SetLocalScale({1, 1, 1});
        if (engine::UiRect* rect = RectOf(dot)) rect->SetAnchoredPosition({point.Point_X, point.Point_Y});
    }
}

void WarMapItem::OnCreated() {
    FindParts(Owner());
    mWarMapPointsTemplate = CustomResources::GetTemplateByName(WarMapPointsList::kTemplate);
}


// Brings the page in line with the stored list, so a call with no list and a subMapID of 0 redraws
// the same page with current records. Nothing is drawn until a first list has arrived. An empty
// list removes the nodes and hides the background.
void WarMapItem::Refresh(const std::optional<std::vector<std::string>>& battleList, std::int32_t subMapID) {
    if (subMapID != 0) m_subMapID = subMapID;
    if (battleList) m_battleIDList = battleList;
    if (!m_battleIDList) return;
    const std::vector<std::string>& ids = *m_battleIDList;
    bool hasBackground = false;
    if (!ids.empty()) {
        // A first stage or page the tables lack leaves the page without a background; its nodes are
        // still built.
        const auto first = StageRow(ids.front());
        const auto page = first ? PageRow(first->CampId()) : nullptr;
        if (page) {
            SetSprite(ImageBG_2, "UI/Textures/" + page->BackgroundResource(), false);
            hasBackground = ImageBG_2 && ImageBG_2->sprite != nullptr;
            // Dots belong to the page row, so they are rebuilt only when the row changes. The
            // clear also empties listBattleItems, which makes the loop below create fresh nodes
            // for the new page.
            if (page->Id() != campaignMapID) {
                ClearWarMapPointsList();
                InstancePoints(page->Id());
            }
            campaignMapID = page->Id();
        } else {
            FLogger::LogWarning("WarMapItem: no page row for the first stage " + ids.front());
        }
    }
    if (!TemplateBattleItem) TemplateBattleItem = CustomResources::GetTemplateByName(BattleItem::kTemplate);
    engine::Transform* parent = battleNode ? battleNode->GetTransform() : Owner()->GetTransform();
    while (listBattleItems.size() < ids.size() && TemplateBattleItem) {
        engine::SceneObject* node = UITool::CreateObject(TemplateBattleItem, parent);
        BattleItem* item = node != nullptr ? node->GetComponent<BattleItem>() : nullptr;
        // Without this break a template lacking a BattleItem would loop forever, as the list would
        // never grow.
        if (item == nullptr) break;
        listBattleItems.emplace_back(item);
    }
    // Surplus nodes are dropped from the end: going from 8 ids to 5 destroys the last 3, and the
    // first 5 are refilled with the new ids below.
    while (listBattleItems.size() > ids.size()) {
        if (BattleItem* item = listBattleItems.back().TryGet()) engine::SceneObject::Destroy(item->Owner());
        listBattleItems.pop_back();
    }
    for (std::size_t i = 0; i < ids.size() && i < listBattleItems.size(); ++i) {
        BattleItem* item = listBattleItems[i].TryGet();
        if (item == nullptr) continue;
        const std::string& id = ids[i];
        item->Refresh(id, Player::GetStageRecord(Player::curMapID, id), UnLockBattleItem(id));
        engine::SceneObject* node = item->Owner();
        node->SetName(id);
        node->GetTransform()->SetParent(parent, false);
        if (const auto row = StageRow(id)) {
            // Table positions are shifted into the parent's coordinates: Pos_x 700 and Pos_y -100
            // give the anchored position (84, 225).
            if (engine::UiRect* rect = RectOf(node))
                rect->SetAnchoredPosition({static_cast<float>(row->Pos_x() - 616), static_cast<float>(row->Pos_y() + 325)});
            // The locked panel has one text, filled from the first stage. Its campaign number is
            // the part of the id before the underscore, so "3_5" gives 3 and an id without one
            // gives 0.
            if (i == 0) {
                const std::size_t cut = id.find('_');
                const std::int32_t campaign = cut == std::string::npos ? 0 : std::atoi(id.substr(0, cut).c_str());
                SetText(ChildOf<engine::Text>(m_lockedPanel.TryGet(), "text"),
                        LanguageTool::GetTextByKey("brul_解除云雾条件", row->Pve_num(),
                                                   Player::GetPVEPassCount(campaign, false), row->Pve_num()));
            }
        }
        node->GetTransform()->SetLocalScale({1, 1, 1});
    }
    unlockMap(false);
    Show(ImageBG_2, hasBackground);
}

// Tests run from strongest to weakest: two wins end the stage, one win or an Unlock value of 1
// opens it, and otherwise one win on any related stage opens it. An id without a row stays closed.
BattleType WarMapItem::UnLockBattleItem(const std::string& stageId) {
    const auto row = StageRow(stageId);
    if (!row) {
        FLogger::LogError(" mapId  " + stageId + "BattleUnOpen");
        return BattleType::BattleUnOpen;
    }
    const auto record = Player::GetStageRecord(Player::curMapID, stageId);
    if (record && record->Wins >= 2) return BattleType::BattleEnd;
    if ((record && record->Wins == 1) || row->Unlock() == 1) return BattleType::BattleOPen;
    for (const std::string& relation : SplitStageIds(row->RelationMapList())) {
        // Related stages are looked up under the row's Front_id, not the current map, so a stage
        // can depend on wins made in another map.
        const auto related = Player::GetStageRecord(row->Front_id(), relation);
        if (related && related->Wins >= 1) return BattleType::BattleOPen;
    }
    return BattleType::BattleUnOpen;
}

void WarMapItem::unlockMap(bool isLocked) {
    for (const auto& ref : listBattleItems) {
        if (BattleItem* item = ref.TryGet()) item->Owner()->SetActive(!isLocked);
    }
    Show(m_lockedPanel, false);
}

bool WarMapItem::isLockMap() const { return Shown(m_lockedPanel); }

// Destroys the battle nodes as well as the dot groups, so a caller must build both again
// afterwards. The objects are destroyed before the lists are cleared, since the lists hold the
// references used to reach them.
void WarMapItem::ClearWarMapPointsList() {
    for (const auto& ref : m_Points) {
        if (WarMapPointsList* group = ref.TryGet()) engine::SceneObject::Destroy(group->Owner());
    }
    for (const auto& ref : listBattleItems) {
        if (BattleItem* item = ref.TryGet()) engine::SceneObject::Destroy(item->Owner());
    }
    m_Points.clear();
    listBattleItems.clear();
}

// Appends one group per path node to m_Points without clearing it; Refresh calls
// ClearWarMapPointsList first so that the old page's groups do not stay on screen.
void WarMapItem::InstancePoints(std::int32_t pageId) {
    const auto page = PageRow(pageId);
    if (!page || !mWarMapPointsTemplate) return;
    engine::Transform* parent = MapNodeList ? MapNodeList->GetTransform() : Owner()->GetTransform();
    const auto& nodes = page->PathNodeList();
    const auto& points = page->PathPointList();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        engine::SceneObject* o = UITool::CreateObject(mWarMapPointsTemplate, parent);
        WarMapPointsList* group = o != nullptr ? o->GetComponent<WarMapPointsList>() : nullptr;
        if (group == nullptr) continue;
        o->GetTransform()->SetLocalPosition({0, 0, 0});
        o->GetTransform()->SetLocalScale({1, 1, 1});
        o->SetName(nodes[i]);
        // A path node without its point list draws no dots.
        if (i < points.size()) group->Refresh(points[i]);
        m_Points.emplace_back(group);
    }
}

void WarMapItem::PlayUnlockEffect(float delay) {
    for (const auto& ref : listBattleItems) {
        if (BattleItem* item = ref.TryGet()) item->PlayUnlockEffect(delay);
    }
}

void WarMapItem::RegisterTypes() { SCREEN_TYPE(WarMapItem); }

void WarMapPointsList::RegisterTypes() { SCREEN_TYPE(WarMapPointsList); }

}  // namespace pveview

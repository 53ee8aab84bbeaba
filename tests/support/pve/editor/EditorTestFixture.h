/*
 * Builds a small editor scene from engine objects and gives tests the means to fill it and empty
 * it again. SetUp hangs a page under the scene, puts the curve builder and the island list on that
 * page, and points the editor at it through StagePage. Islands enter through IslandAt, which
 * records them in the list's AllIslands, and ClearPage takes them out between cases. Stage and map
 * tables are handed back to the test instead of being kept in the fixture.
 */
#pragma once

// Shared by the campaign-map editor's tests: the editor scene as a designer opens it (the editor, its map
// page with the page component and the path widget, the waypoint root and the segment node), tables loaded
// through their own readers, and islands placed at chosen positions.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "pve/editor/CurveBuilder.h"
#include "pve/editor/EditBattle.h"
#include "pve/editor/MapItem.h"
#include "support/pve/PveTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace editortest {

// The text of `relation` goes into the row unchanged, so a test writes links in the column's own
// format. Icon and scaling have no field here because StageTable gives each row the same ones.
struct StageSpec {
    std::string id;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string relation = "";
};

class EditorTest : public pvetest::PveTest {
protected:
    void SetUp() override {
        // The base kit comes first: it installs the PvE layer and its systems before any editor
        // object exists.
        PveTest::SetUp();
        engine::SceneObject* scene = engine::SceneObject::CreateUi("EditorScene");
        page = engine::SceneObject::CreateUi("StagePage");
        page->GetTransform()->SetParent(scene->GetTransform(), false);
        // The page width comes from MapList's own constant, so positions in tests stay in step
        // with the page the list works with.
        if (engine::UiRect* rect = page->GetTransform()->AsUiRect()) rect->SetSizeDelta({MapList::kPageWidth, 750});
        curves = page->AddComponent<CurveBuilder>();
        list = page->AddComponent<MapList>();
        list->curveBuilder = engine::Ref<CurveBuilder>(curves);
        engine::SceneObject* background = engine::SceneObject::CreateUi("Background");
        background->GetTransform()->SetParent(page->GetTransform(), false);
        list->CampaignBackground = engine::Ref<engine::Image>(background->AddComponent<engine::Image>());
        engine::SceneObject* root = engine::SceneObject::Create("WaypointRoot");
        root->GetTransform()->SetParent(page->GetTransform(), false);
        curves->WaypointRoot = engine::Ref<engine::SceneObject>(root);
        engine::SceneObject* model = engine::SceneObject::Create("WaypointSegmentNode");
        model->GetTransform()->SetParent(scene->GetTransform(), false);
        // The node the curve builder refers to as its segment model is kept inactive and sits
        // under the scene, outside the page.
        model->SetActive(false);
        curves->WaypointSegmentNode = engine::Ref<engine::SceneObject>(model);
        editor = scene->AddComponent<EditBattle>();
        editor->StagePage = engine::Ref<engine::SceneObject>(page);
    }

    // t_pve rows of the given ids, positions and links, read through the table's reader.
    std::shared_ptr<T_pveContainer> StageTable(const std::vector<StageSpec>& specs) {
        // The rows load into a local pointer, not SrcFactory's field as in the base fixture's
        // function of the same name, which this one hides. A test must use the returned table.
        std::shared_ptr<T_pveContainer> table;
        return LoadRows<T_pveBean>(table, specs, [](T_pveBean& row, const StageSpec& s) {
            row.SetId(s.id);
            row.SetPos_x(s.x);
            row.SetPos_y(s.y);
            row.SetRelation_id(s.relation);
            row.SetIcon("isle");
            row.SetScaling(100);
        });
    }

    std::shared_ptr<T_campaignmapContainer> MapTable(const std::vector<T_campaignmapBean>& rows) {
        std::shared_ptr<T_campaignmapContainer> table;
        LoadTable(table, rows);
        return table;
    }

    // An island of the page at a chosen position, as the editor places one.
    MapItem* IslandAt(const std::string& id, float x, float y) {
        engine::SceneObject* island = UITool::CreateObject(CustomResources::GetTemplateByName(EditBattle::kIslandTemplate),
                                                           page->GetTransform());
        EXPECT_NE(island, nullptr);
        island->SetName(id);
        // The position is the anchored one, relative to the island's anchors on the page, not a
        // world position.
        island->GetTransform()->AsUiRect()->SetAnchoredPosition({x, y});
        MapItem* item = island->GetComponent<MapItem>();
        // The id is held in two places, on the item and in its stage data, and both are set so
        // that they agree.
        item->m_battleID = id;
        item->Stage.Id = id;
        list->AllIslands.emplace_back(item);
        return item;
    }

    // An empty page for the next case of a table.
    void ClearPage() {
        // The curve builder clears its own nodes first, while the islands and key points still
        // exist.
        curves->AllClearNodes();
        for (auto* islands : {&list->AllIslands, &list->LinkHelperIslands}) {
            for (const auto& i : *islands) {
                // A reference whose object is already gone gives null and is skipped; the lists
                // are emptied only after the loop over them has ended.
                if (MapItem* item = i.TryGet()) engine::SceneObject::DestroyImmediate(item->Owner());
            }
            islands->clear();
        }
        for (const auto& k : curves->PathKeyPoints) {
            if (engine::SceneObject* o = k.TryGet()) engine::SceneObject::DestroyImmediate(o);
        }
        curves->PathKeyPoints.clear();
    }

    static std::vector<std::string> Links(const MapItem* item) { return item->Stage.LinkedStageIds; }
    // Reads the position relative to the object's parent and drops z, so points can be compared in
    // the page's plane.
    static engine::Vector2 At(const engine::Ref<engine::SceneObject>& o) {
        const engine::Vector3 p = o->GetTransform()->LocalPosition();
        return {p.x, p.y};
    }

    engine::SceneObject* page = nullptr;
    CurveBuilder* curves = nullptr;
    MapList* list = nullptr;
    EditBattle* editor = nullptr;
};

}  // namespace editortest

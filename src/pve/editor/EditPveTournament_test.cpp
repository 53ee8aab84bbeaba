// The star-sea stage editor over real markers: gathering the scene's markers into the current library
// (the very records, not equal ones), drawing the library back as named markers, and redrawing after a
// stage was removed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/StarSeaExpedition.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Image.h"
#include "pve/editor/EditPveTournament.h"
#include "pve/screens/PveTournament.h"
#include "support/pve/PveTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace EditPveTournament_test {

using pveview::PveTourItemInfo;

class EditPveTournamentTest : public pvetest::PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        engine::SceneObject* scene = engine::SceneObject::CreateUi("StarSeaEditor");
        parent = engine::SceneObject::CreateUi("Markers");
        parent->GetTransform()->SetParent(scene->GetTransform(), false);
        editor = scene->AddComponent<EditPveTournament>();
        editor->parTrans = engine::Ref<engine::Transform>(parent->GetTransform());
    }

    static std::shared_ptr<EventSpecialStage> StageOf(std::int32_t id, std::string icon = "warmap_map0_boss") {
        auto s = std::make_shared<EventSpecialStage>();
        s->Id = id;
        s->IconName = std::move(icon);
        s->PosX = static_cast<float>(id * 10);
        s->PosY = -5;
        return s;
    }

    // A marker the designer placed or copied in the scene.
    static PveTourItemInfo* Placed(std::shared_ptr<EventSpecialStage> stage) {
        engine::SceneObject* o = UITool::CreateObject(CustomResources::GetTemplateByName(EditPveTournament::kMarkerTemplate));
        auto* marker = o->GetComponent<PveTourItemInfo>();
        marker->Stage = std::move(stage);
        return marker;
    }

    static std::vector<PveTourItemInfo*> Markers() { return engine::SceneObject::FindComponents<PveTourItemInfo>(); }

    engine::SceneObject* parent = nullptr;
    EditPveTournament* editor = nullptr;
};

TEST_F(EditPveTournamentTest, RefreshTakesInTheScenesMarkersAndDrawsTheLibrary) {
    EditPveTournament::State& state = EditPveTournament::Current();
    // Without libraries nothing happens.
    Placed(StageOf(1));
    editor->Refresh();
    EXPECT_EQ(Markers().size(), 1u);

    state.EventStageLibraries = std::make_shared<std::map<std::int32_t, std::shared_ptr<EditPveTournament::Library>>>();
    state.LibraryIndex = 3;
    state.StageIndex = 1;
    auto second = StageOf(12, "");
    Placed(second);
    editor->Refresh();
    ASSERT_EQ(state.EventStageLibraries->count(3), 1u);
    ASSERT_EQ(state.CurrentLibrary->size(), 2u);
    EXPECT_EQ((*state.CurrentLibrary)[1], second);
    const auto markers = Markers();
    ASSERT_EQ(markers.size(), 2u);
    engine::SceneObject* selected = state.CurrentStageObj.TryGet();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Name(), "关卡库3_12");
    EXPECT_EQ(selected->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(selected->GetTransform()->LocalPosition().x, 120.0f);
    EXPECT_EQ(second->IconName, "warmap_map0_boss") << "an empty icon takes the default and keeps it";
    auto* icon = selected->GetComponent<PveTourItemInfo>()->imageIcon.TryGet();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite ? icon->sprite->Path() : "", "Sprites/warmap_map0_boss");

    // Markers drawn from the library add nothing; a copied marker adds its record.
    editor->Refresh();
    EXPECT_EQ(state.CurrentLibrary->size(), 2u);
    auto copy = std::make_shared<EventSpecialStage>(*second);
    Placed(copy);
    state.StageIndex = 7;  // beyond the end: the selected marker stays
    editor->Refresh();
    ASSERT_EQ(state.CurrentLibrary->size(), 3u);
    EXPECT_EQ((*state.CurrentLibrary)[2], copy);
    EXPECT_EQ(state.CurrentStageObj.TryGet(), nullptr) << "the old marker was destroyed with the redraw";
    EXPECT_EQ(Markers().size(), 3u);

    // The window removes a stage: the redraw does not gather.
    state.CurrentLibrary->erase(state.CurrentLibrary->begin());
    editor->RefreshAfterStageDeleted();
    EXPECT_EQ(state.CurrentLibrary->size(), 2u);
    EXPECT_EQ(Markers().size(), 2u);
    EXPECT_EQ(EditPveTournament::MarkerName(3, 12), "关卡库3_12");
}

}  // namespace EditPveTournament_test

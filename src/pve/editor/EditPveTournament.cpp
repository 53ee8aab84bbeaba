/*
 * Moves event stages between the editor's shared libraries and the marker objects in the scene.
 * Refresh collects the stage records held by the active markers into the selected library,
 * destroys those markers and draws the library anew. After a deletion the markers are only
 * destroyed and redrawn. Markers and libraries share the same stage records, so a change to a
 * record shows in both.
 */
#include "pve/editor/EditPveTournament.h"

#include <algorithm>

#include "config/StarSeaExpedition.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "pve/screens/PveTournament.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace editpvetournament_detail {

EditPveTournament::State& Storage() {
    static EditPveTournament::State state;
    return state;
}

// The markers of the scene's active objects.
std::vector<pveview::PveTourItemInfo*> Markers() { return engine::SceneObject::FindComponents<pveview::PveTourItemInfo>(); }

}  // namespace editpvetournament_detail

EditPveTournament::State& EditPveTournament::Current() { return editpvetournament_detail::Storage(); }
void EditPveTournament::Reset() { editpvetournament_detail::Storage() = State{}; }

// Library 2 and stage 5 give "关卡库2_5".
std::string EditPveTournament::MarkerName(std::int32_t library, std::int32_t stage) {
    return "关卡库" + std::to_string(library) + "_" + std::to_string(stage);
}

void EditPveTournament::Refresh() {
    State& state = Current();
    const std::vector<pveview::PveTourItemInfo*> markers = editpvetournament_detail::Markers();
    if (!state.EventStageLibraries) return;
    auto& slot = (*state.EventStageLibraries)[state.LibraryIndex];
    if (!slot) slot = std::make_shared<Library>();
    // The slot and CurrentLibrary share one library, so stages added below also appear in
    // EventStageLibraries. LibraryIndex decides which one receives them and must be set before the
    // call.
    state.CurrentLibrary = slot;
    for (pveview::PveTourItemInfo* marker : markers) {
        // The very record, not an equal one: a marker drawn from the library adds nothing.
        Library& library = *state.CurrentLibrary;
        if (marker->Stage && std::find(library.begin(), library.end(), marker->Stage) == library.end()) {
            library.push_back(marker->Stage);
        }
        engine::SceneObject::DestroyImmediate(marker->Owner());
    }
    Draw();
}

// Nothing is collected from the markers here: the one of the deleted stage still holds its record
// and would put it back into the library.
void EditPveTournament::RefreshAfterStageDeleted() {
    for (pveview::PveTourItemInfo* marker : editpvetournament_detail::Markers()) {
        engine::SceneObject::DestroyImmediate(marker->Owner());
    }
    Draw();
}

void EditPveTournament::Draw() {
    State& state = Current();
    if (!state.CurrentLibrary) return;
    const auto markerTemplate = CustomResources::GetTemplateByName(kMarkerTemplate);
    const Library& library = *state.CurrentLibrary;
    for (std::size_t i = 0; i < library.size(); ++i) {
        engine::SceneObject* made = markerTemplate ? UITool::CreateObject(markerTemplate) : nullptr;
        if (made == nullptr) continue;
        // The selected stage's object is a new one after each drawing, so the reference is renewed
        // here.
        if (static_cast<std::int32_t>(i) == state.StageIndex) state.CurrentStageObj = engine::Ref<engine::SceneObject>(made);
        auto* marker = made->GetComponent<pveview::PveTourItemInfo>();
        if (marker == nullptr) continue;
        // The parent is set before the local position and scale, which are relative to it.
        made->GetTransform()->SetParent(parTrans.TryGet(), false);
        marker->Stage = library[i];
        EventSpecialStage& stage = *marker->Stage;
        // Written to the shared record, so the library keeps the default icon name after drawing.
        if (stage.IconName.empty()) stage.IconName = kDefaultIcon;
        made->SetName(MarkerName(state.LibraryIndex, stage.Id));
        made->GetTransform()->SetLocalPosition({stage.PosX, stage.PosY, 0});
        made->GetTransform()->SetLocalScale({1, 1, 1});
        if (engine::Image* icon = marker->imageIcon.TryGet()) {
            icon->SetSprite(CustomResources::GetSpriteByName(stage.IconName));
            icon->SetNativeSize();
        }
    }
}

void EditPveTournament::RegisterTypes() {
    SCREEN_TYPE(EditPveTournament);
    // Lets the static state, and the libraries it holds, be dropped together with the other
    // registered statics.
    engine::StaticResets::Register("pve.starsea.editor", &EditPveTournament::Reset);
}

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

struct EventSpecialStage;
namespace pveview {
class PveTourItem;
}

// The star-sea stage editor: gathers the scene's stage markers into the library being edited and redraws
// that library as markers, one per stage in library order. A designers' tool: nothing in the game makes one.
class EditPveTournament : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "EditPveTournament";
    // The marker template, by its catalogue name under "Templates/".
    static constexpr const char* kMarkerTemplate = "PveTourItemInfo";
    static constexpr const char* kDefaultIcon = "warmap_map0_boss";

    using Library = std::vector<std::shared_ptr<EventSpecialStage>>;

    // The editor-wide state, reset with the layer's statics.
    struct State {
        bool bLoaded = false;
        std::shared_ptr<std::map<std::int32_t, std::shared_ptr<Library>>> EventStageLibraries;
        std::int32_t LibraryIndex = 0;
        std::shared_ptr<Library> CurrentLibrary = std::make_shared<Library>();
        std::int32_t StageIndex = 0;
        engine::Ref<engine::SceneObject> CurrentStageObj;
        std::int32_t FixedStageIndex = 0;
        std::string CurrentLibraryStages;
    };
    static State& Current();
    static void Reset();

    engine::Ref<engine::Image> MapBackground;
    std::vector<engine::Ref<pveview::PveTourItem>> FixedStages;
    std::vector<std::int32_t> IslandLibraryTable;
    engine::Ref<engine::Transform> parTrans;
    engine::Ref<engine::Transform> MapTransform;
    engine::Ref<engine::SceneObject> templatePveTourItem;

    // Takes the scene's markers into the current library, then redraws it.
    void Refresh();
    // Redraws the library after a stage was removed from it, without gathering.
    void RefreshAfterStageDeleted();

    static std::string MarkerName(std::int32_t library, std::int32_t stage);
    static void RegisterTypes();

private:
    void Draw();
};

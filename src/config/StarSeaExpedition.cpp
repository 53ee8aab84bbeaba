#include "config/StarSeaExpedition.h"

#include "foundation/FLogger.h"

void StarSeaExpedition::InitStageDictionary() {
    StagesById.clear();
    for (const auto& library : StageLibraries) {
        if (!library) continue;
        for (const auto& stage : library->value) {
            if (!stage) continue;
            // A repeated id would end the whole game data load; the first stage stays and the load goes on.
            if (!StagesById.emplace(stage->Id, stage).second) {
                FLogger::LogError("ID=" + std::to_string(stage->Id) + "编号重复");
            }
        }
    }
}

const std::vector<std::shared_ptr<EventSpecialStage>>* StarSeaExpedition::GetStageLibrary(std::int32_t key) const {
    for (const auto& library : StageLibraries) {
        if (library && library->key == key) return &library->value;
    }
    return nullptr;
}

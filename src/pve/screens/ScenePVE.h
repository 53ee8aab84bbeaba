#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "ui/tool/ChildComponent.h"

class NewWorldMap;

namespace pveview {

// The PvE scene's controller: moves the player between the lobby, the world map and one campaign's map.
// One instance, on the root of the PvE scene; the campaign map and its host are reached through their own
// instances. Main thread only.
class ScenePVE : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "ScenePVE";

    static ScenePVE* Instance() { return s_instance.TryGet(); }
    static inline engine::Ref<ScenePVE> s_instance;
    static void RegisterTypes();

    // The preference keys of the signed-in account: the campaign last opened (twice, as the game keeps it)
    // and the first-visit flag of a campaign.
    static std::string WarIndexKey();
    static std::string MapIndexKey();
    static std::string FirstVisitKey(std::int32_t campaign);

    // ---- scene references ----
    // The PvE canvas ("Canvas"), the world map's scene object ("worldmap", made by the world map) and the
    // world map component on the scene root.
    SCREEN_PARTS(
        (engine::SceneObject, CanvasPVE, "Canvas")
        (engine::SceneObject, worldMapScene, "worldmap"))
    engine::Ref<NewWorldMap> worldMap;

    void OnCreated() override;
    // The scene waits hidden until the lobby shows the world map or a campaign opens.
    void OnStarted() override;
    void OnDestroyed() override;

    void ShowWarMap(std::int32_t id, std::int32_t kind);
    void Show(bool isCopyMap);
    void BackHome();
    void ShowWorldMap();
    // Kept as the game has them: the achievement dot and the stage result event change nothing here.
    void ShowOrHideAchievement(bool) {}
    void OnPveStageBattleResult(std::int32_t) {}

private:
    void ShowWorldMapScene(bool show);
    // The world map stores itself in the lobby, which shows and hides the scene through it.
    void AttachToLobby();
    bool registered_ = false;
    bool requested_ = false;
};

}  // namespace pveview

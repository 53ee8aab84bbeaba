#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "ui/tool/ChildComponent.h"

namespace pveview {

class WarMap;
class CopyMapScene;

// The campaign map host on the lobby's map canvas: switches between the campaign map's page area
// (NormalMap) and the dungeon map (DungeonMap), and walks back from a dungeon map to its campaign map,
// from a campaign map to the world map and from there to the lobby. The two views live in the PvE scene
// and are found through their instances when used, whichever of the two objects woke first. Main thread
// only.
class UIWorldMapScene : public engine::Script {
public:
    static constexpr std::string_view kFormName = "UIWorldMapScene";
    static constexpr std::string_view kTypeName = "UIWorldMapScene";
    static constexpr const char* kTemplate = "Templates/MapCanvas";
    static constexpr const char* kFadeMask = "UI/PVE/FadeMask";
    // The fade mask animator's one bool parameter.
    static constexpr const char* kFadeParameter = "isFade";

    static UIWorldMapScene* Instance() { return s_instance.TryGet(); }
    static inline engine::Ref<UIWorldMapScene> s_instance;
    static void RegisterTypes();

    // ---- references ----
    SCREEN_PARTS(
        (engine::SceneObject, CloseBtn, "CloseBtn")
        (engine::SceneObject, bg, "bg"))
    engine::Ref<engine::SceneObject> fadeMask;
    engine::Ref<engine::Animator> anim;
    // The campaign map view, its page area and the dungeon view; empty while the PvE scene is not loaded.
    static WarMap* m_WarMap();
    static engine::SceneObject* NormalMap();
    static CopyMapScene* m_CopyMapScene();
    static engine::SceneObject* DungeonMap();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void EndCallback();
    void IsShowCloseBtn(bool isShow);
    void RefreshCopyMap(std::int32_t mapID, const std::string& battleID);
    void BackHome();
    // Plays the fade mask over the host; it is destroyed a second later.
    void PlayFadeMask();

private:
    // The campaign map view's window-stack entry, added once the view exists.
    void BindWarMap();
    bool shownOnce_ = false;
    bool warMapBound_ = false;
};

}  // namespace pveview

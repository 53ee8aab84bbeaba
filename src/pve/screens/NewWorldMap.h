#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/lobby/NewWorldMap.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "pve/screens/WorldMapState.h"

namespace pveview {

class WorldMapProgress;

// The world map: a 3D scene of the eight campaign lands under an orthographic camera that scrolls
// sideways within the scene's width, with a progress widget over each land. A press and release on the
// same open land enters its campaign; a drag scrolls. Built hidden with the PvE scene and kept by the
// lobby, which shows it. Main thread only.
class NewWorldMap : public ::NewWorldMap {
public:
    static constexpr const char* kSceneTemplate = "Model/Worldmap/worldmap";
    static constexpr const char* kCanvasTemplate = "UI/PVE/WorldMapCanvas";
    static constexpr const char* kProgressTemplate = "UI/PVE/MapProgressUI";
    static constexpr std::int32_t kLandCount = 8;
    // The tutorial step from which the map may scroll while the tutorial runs.
    static constexpr std::int32_t kScrollGuideId = 28;

    // How a land looks in each state: its colliders, its materials' "_gray", its particles and its
    // animators. A finished land has no row: it keeps the look it had.
    struct LandLook {
        WorldMapState state;
        bool colliders;
        float gray;
        bool particlesPlaying;
        bool animators;
    };
    static constexpr std::array<LandLook, 4> kLandLooks{{
        {WorldMapState::WorldMapLocked, false, 1.0f, false, false},
        {WorldMapState::WorldMapUnBuy, false, 0.0f, false, true},
        {WorldMapState::WorldMapUnlock, true, 0.0f, true, true},
        {WorldMapState::WorldMapBuyde, true, 0.0f, true, true},
    }};
    static const LandLook* LandLookOf(WorldMapState state);

    static NewWorldMap* Instance() { return s_instance.TryGet(); }
    static inline engine::Ref<NewWorldMap> s_instance;
    static void RegisterTypes();

    // ---- scene references ----
    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> m_transform;
    engine::Ref<engine::SceneObject> m_worldMapScene;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::PointerRelay> et;
    // Land number to its widget, 1 to 8.
    std::map<std::int32_t, engine::Ref<WorldMapProgress>> m_worldMapProgress;

    // ---- drag state ----
    bool m_isDraging = false;
    engine::Vector2 m_startPositon;
    engine::Vector3 m_cameraPos;
    bool m_isable = false;
    std::int32_t m_buttonDownMapID = 0;
    float BattelScene_With = 34;
    float BattelScene_Height = 9;

    void OnCreated() override;
    void OnEnabled() override { m_isable = true; }
    void OnDisabled() override { m_isable = false; }
    void OnFrame(float delta) override;
    void OnDestroyed() override;

    void Refresh();
    void ShowSceneCamera(bool show);
    void ResetCameraPos();
    void AwakeCameraPos();
    // The camera's local x range: half the view width from each side, shifted as the scene is laid out.
    float MinCameraX() const;
    float MaxCameraX() const;

    // Pointer-event drags of the same kind as the frame step; nothing registers them.
    void OnBeginDrag(engine::PointerData& data);
    void OnDrag(engine::PointerData& data);
    void OnEndDrag(engine::PointerData& data);

    // The land's widget, or none.
    WorldMapProgress* Progress(std::int32_t land) const;
    // The land object "land_" + n of the scene, or none.
    engine::SceneObject* Land(std::int32_t land) const;
    // The screen point of "land_1" through the map's camera; none without them.
    std::optional<engine::Vector3> Land1ScreenPoint() const;

    // ---- campaign counts ----
    static std::int32_t getMaxFightCount(std::int32_t id);
    static std::vector<std::vector<std::string>> getMapBattleList(std::int32_t id);
    static std::vector<std::int32_t> StringToList(const std::string& text);
    static std::int32_t getUnlockMapCount(std::int32_t) { return 1; }
    // The number after the first "_" of a land object's name; none when the tail is not a decimal number.
    static std::optional<std::int32_t> LandNumber(std::string_view name);

private:
    void Press(engine::Vector2 point);
    void Release(engine::Vector2 point);
    void DragTo(engine::Vector2 point);
    std::optional<std::int32_t> LandUnder(engine::Vector2 point, engine::SceneObject** hit = nullptr) const;
};

}  // namespace pveview

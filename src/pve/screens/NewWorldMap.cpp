/*
 * Builds the world map from templates, gives each land the look of its state, and turns pointer
 * input into scrolling or entering a land. OnCreated must set m_isable before its Refresh, which
 * otherwise returns at once. Input comes from the polling in OnFrame and from the drag handlers;
 * both feed Press, DragTo and Release, which share the pressed land's id, the drag flag, the start
 * point and the camera position at the press. A land is entered when press and release hit the
 * same one and no scroll cleared the id in between.
 */
#include "pve/screens/NewWorldMap.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/player/Player.h"
#include "app/player/PlayerDataInfo.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/PointerData.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/UiInput.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/App.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Canvas.h"
#include "foundation/FLogger.h"
#include "pve/screens/WorldMapProgress.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace pveview {

namespace newworldmapdetail {

TutorialHooks& MapTutorial() { return AppHook<TutorialHooks>::Current(); }
// isGuide is asked only once a tutorial form exists.
bool MapGuiding() { return MapTutorial().HasTutorialForm() && MapTutorial().isGuide(); }

// Every renderer under `root`'s materials take `value` for `property`.
void SetMaterialFloat(engine::SceneObject* root, const char* property, float value) {
    if (root == nullptr) return;
    for (engine::Renderer* r : root->GetComponentsInChildren<engine::Renderer>(true)) {
        for (const auto& m : r->materials()) {
            if (m) m->SetFloat(property, value);
        }
    }
}

// The pointer of this frame as the platform reports it: the first touch on phones, the first mouse
// button elsewhere.
struct PointerFrame {
    bool down = false;
    bool up = false;
    engine::Vector2 position;
};

PointerFrame ReadPointer() {
    PointerFrame f;
    if (engine::App::IsMobile()) {
        // Without a touch the frame reports neither down nor up. Further fingers are ignored, as
        // only touch 0 is read.
        if (engine::Input::TouchCount() < 1) return f;
        const engine::Touch t = engine::Input::GetTouch(0);
        f.position = t.position;
        f.down = t.phase == engine::TouchPhase::Began;
        // A cancelled touch counts as up, so a gesture the system interrupts still reaches Release
        // and ends the drag.
        f.up = t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled;
    } else {
        const engine::Vector3 m = engine::Input::MousePosition();
        f.position = {m.x, m.y};
        f.down = engine::Input::MouseButtonDown(0);
        f.up = engine::Input::MouseButtonUp(0);
    }
    return f;
}

}  // namespace newworldmapdetail

using namespace newworldmapdetail;

// Null means that the state has no row in the table, which Refresh takes as "leave the land as it
// is".
const NewWorldMap::LandLook* NewWorldMap::LandLookOf(WorldMapState state) {
    for (const LandLook& look : kLandLooks) {
        if (look.state == state) return &look;
    }
    return nullptr;
}

// Reads the number after the first underscore: "land_3" gives 3. The whole tail has to be a
// number, so "land_", "land_3b" and "land_1_2" give none. The part before the underscore is not
// checked.
std::optional<std::int32_t> NewWorldMap::LandNumber(std::string_view name) {
    const auto bar = name.find('_');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view tail = name.substr(bar + 1);
    std::int32_t n = 0;
    const auto [end, ec] = std::from_chars(tail.data(), tail.data() + tail.size(), n);
    if (ec != std::errc() || end != tail.data() + tail.size() || tail.empty()) return std::nullopt;
    return n;
}

void NewWorldMap::OnCreated() {
    s_instance = engine::Ref<NewWorldMap>(this);
    m_transform = engine::Ref<engine::Transform>(Owner()->GetTransform());
    // Bound before the canvas is built, because the canvas takes it as its worldCamera.
    if (engine::Transform* cam = Owner()->GetTransform()->Find("Camera"))
        m_camera = engine::Ref<engine::Camera>(cam->Owner()->GetComponent<engine::Camera>());

    // The two instances carry fixed names so that "worldmap/WorldMapCanvas/mapNode" + n resolves.
    if (engine::SceneObject* scene =
            UITool::CreateObject(CustomResources::GetTemplateByName(kSceneTemplate), Owner()->GetTransform())) {
        scene->SetName("worldmap");
        engine::Transform* t = scene->GetTransform();
        m_worldMapScene = engine::Ref<engine::SceneObject>(scene);
        if (engine::SceneObject* canvas = UITool::CreateObject(CustomResources::GetTemplateByName(kCanvasTemplate), t)) {
            canvas->SetName("WorldMapCanvas");
            // One canvas unit becomes 0.01 world units. DragTo reads this scale back to turn
            // pointer distance into camera distance, so changing it also changes the scrolling
            // speed.
            canvas->GetTransform()->SetLocalScale({0.01f, 0.01f, 1});
            m_canvas = engine::Ref<engine::Canvas>(canvas->GetComponent<engine::Canvas>());
            if (engine::Canvas* c = m_canvas.TryGet()) c->worldCamera = m_camera;
            engine::PointerRelay* relay = canvas->GetComponent<engine::PointerRelay>();
            if (relay == nullptr) relay = canvas->AddComponent<engine::PointerRelay>();
            et = engine::Ref<engine::PointerRelay>(relay);
        }
    } else {
        FLogger::LogWarning("NewWorldMap: no world map scene");
    }

    // Each land is set up on its own: a missing place or widget leaves just that land out of
    // m_worldMapProgress. Refresh then skips it and Release cannot enter it.
    for (std::int32_t n = 1; n <= kLandCount; ++n) {
        engine::Transform* node = Owner()->GetTransform()->Find("worldmap/WorldMapCanvas/mapNode" + std::to_string(n));
        if (node == nullptr) {
            FLogger::LogWarning("NewWorldMap: no widget place for land " + std::to_string(n));
            continue;
        }
        engine::SceneObject* widget = UITool::CreateObject(CustomResources::GetTemplateByName(kProgressTemplate), node);
        WorldMapProgress* progress = widget != nullptr ? widget->GetComponent<WorldMapProgress>() : nullptr;
        if (progress == nullptr) {
            // A widget without the progress component is removed, so that no unmanaged copy stays
            // on the node.
            if (widget != nullptr) engine::SceneObject::Destroy(widget);
            continue;
        }
        m_worldMapProgress[n] = engine::Ref<WorldMapProgress>(progress);
    }

    AwakeCameraPos();
    m_isable = true;
    Refresh();

    // The guide gets a screen position, which depends on where the camera stands, so this follows
    // AwakeCameraPos and Refresh. Scrolling later does not update the point from here.
    if (MapGuiding()) {
        if (auto point = Land1ScreenPoint())
            MapTutorial().AddPosPoint(GuideValue(PointType::PveFirstIsland), {*point});
    }
    FLogger::Log("newworldmap");
    // The scene controller on the same root hides it once it starts (the root is the world map's object).
    if (LobbyView* lobby = LobbyView::Current()) lobby->m_worldMap = engine::Ref<::NewWorldMap>(this);
}

void NewWorldMap::OnDestroyed() {
    // Cleared only while it still refers to this object, so that destroying an old map does not
    // unregister a newer one.
    if (s_instance.TryGet() == this) s_instance = {};
}

WorldMapProgress* NewWorldMap::Progress(std::int32_t land) const {
    const auto it = m_worldMapProgress.find(land);
    return it != m_worldMapProgress.end() ? it->second.TryGet() : nullptr;
}

// Lands are found under the scene by the same "land_" names from which LandNumber reads the number
// back after a raycast.
engine::SceneObject* NewWorldMap::Land(std::int32_t land) const {
    engine::SceneObject* scene = m_worldMapScene.TryGet();
    engine::Transform* t = scene != nullptr ? scene->GetTransform()->Find("land_" + std::to_string(land)) : nullptr;
    return t != nullptr ? t->Owner() : nullptr;
}

std::optional<engine::Vector3> NewWorldMap::Land1ScreenPoint() const {
    engine::SceneObject* land = Land(1);
    engine::Camera* camera = m_camera.TryGet();
    if (land == nullptr || camera == nullptr) return std::nullopt;
    return camera->WorldToScreenPoint(land->GetTransform()->Position());
}

void NewWorldMap::Refresh() {
    if (!m_isable) return;
    for (const auto& [n, ref] : m_worldMapProgress) {
        WorldMapProgress* progress = ref.TryGet();
        if (progress == nullptr) continue;
        // The widget refreshes first, since the look below is chosen from its warStatus.
        progress->Refresh(n);
        engine::SceneObject* land = Land(n);
        if (land == nullptr) continue;
        const LandLook* look = LandLookOf(progress->warStatus);
        // A finished land keeps the look the land had.
        if (look == nullptr) continue;
        // LandUnder finds lands through their colliders, so a look that turns them off also keeps
        // the land from being pressed or entered.
        for (engine::Collider* c : land->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(look->colliders);
        SetMaterialFloat(land, "_gray", look->gray);
        for (engine::Particles* p : land->GetComponentsInChildren<engine::Particles>(true)) {
            if (look->particlesPlaying) {
                p->Play();
            } else {
                p->Pause();
            }
        }
        for (engine::Animator* a : land->GetComponentsInChildren<engine::Animator>(true)) a->SetEnabled(look->animators);
    }
    ResetCameraPos();
}

void NewWorldMap::ShowSceneCamera(bool show) {
    if (engine::Camera* camera = m_camera.TryGet()) {
        const float s = show ? 1.0f : 0.0f;
        // Showing and hiding works through the scale alone, so the camera's position, and with it
        // the scroll, is kept.
        camera->Owner()->GetTransform()->SetLocalScale({s, s, s});
    }
}

float NewWorldMap::MinCameraX() const {
    // Half the width of a view 9 units high. At 1920 by 1080 this is 16 / 9 * 9 * 0.5 = 8, so the
    // left limit is 8.7. The casts matter: integer division would make the ratio 1.
    const float h = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) * 9.0f * 0.5f;
    return h + 0.7f;
}

float NewWorldMap::MaxCameraX() const {
    const float h = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) * 9.0f * 0.5f;
    // The right limit uses the same half width and offset, so the camera can travel
    // BattelScene_With - 2h. The std::clamp in DragTo requires this limit not to be below
    // MinCameraX, which holds while the scene is at least as wide as the view.
    return BattelScene_With - h + 0.7f;
}

void NewWorldMap::AwakeCameraPos() {
    engine::Camera* camera = m_camera.TryGet();
    if (camera == nullptr) return;
    engine::Transform* t = camera->Owner()->GetTransform();
    engine::Vector3 p = t->LocalPosition();
    p.x = MinCameraX();
    t->SetLocalPosition(p);
}

void NewWorldMap::ResetCameraPos() {
    engine::Camera* camera = m_camera.TryGet();
    if (camera == nullptr) return;
    engine::Transform* t = camera->Owner()->GetTransform();
    // Keeps the position from before the limits are applied; Press reads it again before a drag
    // builds on it.
    m_cameraPos = t->LocalPosition();
    engine::Vector3 p = m_cameraPos;
    if (p.x < MinCameraX()) p.x = MinCameraX();
    if (p.x > MaxCameraX()) p.x = MaxCameraX();
    t->SetLocalPosition(p);
}

// hitObject is set for whatever collider was hit, even when its name yields no land number, and is
// left untouched when nothing was hit. Callers should start it at null, as Press does to tell the
// two cases apart.
std::optional<std::int32_t> NewWorldMap::LandUnder(engine::Vector2 point, engine::SceneObject** hitObject) const {
    engine::Camera* camera = m_camera.TryGet();
    if (camera == nullptr) return std::nullopt;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(point));
    engine::Collider* collider = hit ? hit->collider.TryGet() : nullptr;
    if (collider == nullptr) return std::nullopt;
    if (hitObject != nullptr) *hitObject = collider->Owner();
    return LandNumber(collider->Owner()->Name());
}

void NewWorldMap::Press(engine::Vector2 point) {
    engine::SceneObject* hit = nullptr;
    if (const auto land = LandUnder(point, &hit)) {
        SetMaterialFloat(hit, "_selected", 0.5f);
        m_buttonDownMapID = *land;
    } else if (hit != nullptr) {
        // A collider whose name is not a land's is pressed but enters nothing.
        SetMaterialFloat(hit, "_selected", 0.5f);
        m_buttonDownMapID = 0;
    }
    // Set even when nothing was hit, so the map can also be scrolled from an empty spot.
    m_isDraging = true;
    m_startPositon = point;
    if (engine::Camera* camera = m_camera.TryGet()) m_cameraPos = camera->Owner()->GetTransform()->LocalPosition();
}

void NewWorldMap::Release(engine::Vector2 point) {
    // Every land is reset, not just the pressed one, because DragTo may already have cleared the
    // pressed id.
    for (std::int32_t n = 1; n <= kLandCount; ++n) SetMaterialFloat(Land(n), "_selected", 0);
    const auto land = LandUnder(point);
    // Copied so that the shared state is cleared before onEnterMap runs; whatever entering sets
    // off finds no press or drag pending.
    const std::int32_t pressed = m_buttonDownMapID;
    m_buttonDownMapID = 0;
    m_isDraging = false;
    // Pressing land 2 and releasing over land 3 enters neither. An id of 0 stands for no press, or
    // for one turned into a scroll.
    if (land && pressed != 0 && *land == pressed) {
        if (WorldMapProgress* progress = Progress(*land)) progress->onEnterMap();
    }
}

void NewWorldMap::DragTo(engine::Vector2 point) {
    if (!m_isDraging) return;
    // Early tutorial steps block scrolling. Returning here also leaves the pressed id alone, so a
    // tap with a slightly moving finger still enters the land.
    if (MapGuiding() && Player::PlayerData && Player::PlayerData->GuideId < kScrollGuideId) return;
    engine::Camera* camera = m_camera.TryGet();
    engine::Canvas* canvas = m_canvas.TryGet();
    if (camera == nullptr) return;
    const float scale = canvas != nullptr ? canvas->Owner()->GetTransform()->LocalScale().x : 1.0f;
    // Moving the pointer left moves the camera right: from x 500 to 300 at scale 0.01, d is 2.
    const float d = (m_startPositon.x - point.x) * scale;
    engine::Vector3 p = m_cameraPos;
    // Measured from the camera position at the press, not from the current one, so repeated calls
    // with one point give one result and no distance adds up between frames.
    p.x = std::clamp(m_cameraPos.x + d, MinCameraX(), MaxCameraX());
    camera->Owner()->GetTransform()->SetLocalPosition(p);
    // At scale 0.01 this is a move of more than about 10 pixels, from which the gesture counts as
    // a scroll and enters no land. d is taken before the limits, so pushing against the map's edge
    // cancels the tap too.
    if (d > 0.1f || d < -0.1f) m_buttonDownMapID = 0;
}

void NewWorldMap::OnFrame(float) {
    if (!m_isable) return;
    if (engine::Input::TouchCount() > 0) {
        engine::UiInput* ui = engine::UiInput::Current();
        // A touch that lies on the UI is left to it, so tapping a button above the map does not
        // press the land behind it.
        if (ui != nullptr && ui->IsPointerOverUi(engine::Input::GetTouch(0).fingerId)) return;
    }
    const PointerFrame f = ReadPointer();
    // At most one action runs per frame; the frame of the release does not scroll first.
    if (f.down) {
        Press(f.position);
    } else if (f.up) {
        Release(f.position);
    } else if (m_isDraging) {
        DragTo(f.position);
    }
}

void NewWorldMap::OnBeginDrag(engine::PointerData& data) { Press(data.position); }
void NewWorldMap::OnDrag(engine::PointerData& data) { DragTo(data.position); }
// A gesture may be released both here and in OnFrame. With no new press in between, the second
// Release finds the pressed id at 0 and enters nothing.
void NewWorldMap::OnEndDrag(engine::PointerData& data) { Release(data.position); }

std::vector<std::vector<std::string>> NewWorldMap::getMapBattleList(std::int32_t id) {
    std::vector<std::vector<std::string>> out;
    if (!SrcFactory::t_campaignmapContainer) return out;
    for (const auto& page : SrcFactory::t_campaignmapContainer->GetList()) {
        // One entry per page in table order, with dungeon pages left out.
        if (page && page->RelationBattle() == id && page->IsDungeon() == 0) out.push_back(page->MapList());
    }
    return out;
}

std::int32_t NewWorldMap::getMaxFightCount(std::int32_t id) {
    std::int32_t total = 0;
    if (!SrcFactory::t_campaignmapContainer || !SrcFactory::t_pveContainer) return total;
    for (const auto& page : SrcFactory::t_campaignmapContainer->GetList()) {
        if (!page || page->RelationBattle() != id) continue;
        for (const std::string& stage : page->MapList()) {
            const auto row = SrcFactory::t_pveContainer->GetBean(stage);
            // Dungeon pages are not excluded here, unlike in getMapBattleList; what is left out is
            // each stage with a transfer id. Clearances of 3 and 3 beside such a stage total 6. A
            // stage without a row adds nothing.
            if (row && row->Transfer_id() == 0) total += row->Clearance();
        }
    }
    return total;
}

std::vector<std::int32_t> NewWorldMap::StringToList(const std::string& text) {
    std::vector<std::int32_t> out;
    if (text.empty()) return out;
    const nlohmann::json doc = engine::safejson::Read(text, "NewWorldMap list");
    if (!doc.is_array()) {
        FLogger::LogWarning("NewWorldMap: not a list of numbers: " + text);
        return out;
    }
    for (const auto& v : doc) {
        // Entries of other kinds are dropped without a warning: [1, 2.5, "3", 4] gives 1 and 4.
        if (v.is_number_integer()) out.push_back(v.get<std::int32_t>());
    }
    return out;
}

void NewWorldMap::RegisterTypes() {
    auto& types = engine::TypeRegistry::Current();
    // The lands' colliders, renderers, particles and animators, when no earlier layer registered them.
    if (!types.Find<engine::Camera>()) engine::RegisterRenderTypes();
    // Animator stands for its whole group, as Camera and BoxCollider do for theirs: finding it
    // means the group needs no second registration.
    if (!types.Find<engine::Animator>()) engine::RegisterAnimationTypes();
    if (!types.Find<engine::BoxCollider>()) engine::RegisterPhysicsTypes();
    SCREEN_TYPE(NewWorldMap);
}

}  // namespace pveview

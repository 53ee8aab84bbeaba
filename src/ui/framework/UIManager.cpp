/*
 * Keeps one entry per form code and builds the UI root that layered forms hang under. An entry
 * holds either a plain form, owned through its shared pointer, or a handle to a component.
 * Initialising makes the root if there is none, finds its layers, camera and input object by child
 * name, and then empties the registry. Each update ticks the plain forms from a copy of the list.
 * Closing destroys the scene objects and drops the entries without calling a form's own hooks.
 */
#include "ui/framework/UIManager.h"

#include <fmt/format.h>

#include "engine/console/Console.h"
#include "engine/input/UiInput.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/templates/Instantiate.h"
#include "ui/hooks/AssetLoader.h"

namespace {

// The UI camera draws layer 1 and the UI layer 5.
constexpr std::int32_t kUiCameraFirstMask = 1 << 1;
constexpr std::int32_t kUiLayerMask = 1 << 5;

engine::Transform* ChildNamed(engine::Transform* parent, const char* name) {
    return parent ? parent->Find(name) : nullptr;
}

}  // namespace

engine::Camera* UIManager::UICamera() const { return uiCamera_.TryGet(); }

engine::UiInput* UIManager::EventSystem() const { return eventSystem_.TryGet(); }

engine::Transform* UIManager::LevelRoot(UILevelDefine level) const {
    switch (level) {
        case UILevelDefine::KNone: {
            engine::SceneObject* root = UIRoot();
            return root ? root->GetTransform() : nullptr;
        }
        case UILevelDefine::KLower: return m_levelRootLower.TryGet();
        case UILevelDefine::KUp: return m_levelRootUp.TryGet();
        case UILevelDefine::KMid: break;
    }
    // Reached by KMid and by a value without a name, such as 7, because the switch has no default
    // case.
    return m_levelRootMid.TryGet();
}

std::shared_ptr<UIBase> UIManager::GetBase(std::int32_t code) const {
    if (mAllUI.Count() == 0) return nullptr;
    Entry entry;
    if (!mAllUI.TryGetValue(code, entry)) return nullptr;
    return entry.form;
}

engine::SceneObject* UIManager::InstantiateTemplate(const std::string& path) {
    // A failed load passes on as null, which the overload below answers with null.
    return InstantiateTemplate(AssetLoader::Load<engine::Template>(path, ResourceLoadFlag::Reference));
}

engine::SceneObject* UIManager::InstantiateTemplate(const std::shared_ptr<engine::Template>& asset) {
    if (!asset) return nullptr;
    return engine::Instantiate(std::shared_ptr<const engine::Template>(asset));
}

void UIManager::LoadTemplateAsync(const std::string& path,
                                  std::function<void(std::shared_ptr<engine::Template>)> done) {
    AssetLoader::LoadAsync<engine::Template>(
        path,
        [done = std::move(done)](bool ok, std::shared_ptr<engine::Template> asset) {
            // Also runs after a failure, with null, so that the asynchronous open of a plain form
            // can unregister the form it was holding a place for.
            done(ok ? std::move(asset) : nullptr);
        },
        ResourceLoadFlag::Reference);
}

void UIManager::Place(engine::SceneObject* instance, engine::Transform* parent) {
    engine::Transform* t = instance->GetTransform();
    // Keeping the world position makes the engine recompute the local values, so scale and
    // position are set afterwards; set earlier, they would be overwritten here.
    t->SetParent(parent, true);
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void UIManager::RegisterComponent(std::int32_t code, engine::Component* component) {
    // The null form marks this as a component entry, which the per-frame tick passes over.
    mAllUI.SetItem(code, Entry{nullptr, engine::Ref<engine::Component>(component)});
}

void UIManager::RegisterForm(std::int32_t code, const std::shared_ptr<UIBase>& form) {
    mAllUI.SetItem(code, Entry{form, {}});
}

void UIManager::DropForm(std::int32_t code, const UIBase* form) {
    Entry entry;
    // The pointer comparison protects a newer form: if this one was closed and another opened
    // under the same code, the newer entry stays.
    if (mAllUI.TryGetValue(code, entry) && entry.form.get() == form) mAllUI.Remove(code);
}

void UIManager::CloseCode(std::int32_t code, bool plain) {
    Entry entry;
    if (mAllUI.TryGetValue(code, entry)) {
        if (plain) {
            if (entry.form) {
                if (engine::SceneObject* entity = entry.form->CurrentEntity()) engine::SceneObject::Destroy(entity);
            }
        } else if (engine::Component* component = entry.component.TryGet()) {
            engine::SceneObject::Destroy(component->Owner());
        }
    }
    // The entry goes in every case; holding the form until here keeps it alive through its destroy.
    mAllUI.Remove(code);
}

void UIManager::CloseAll() {
    // The copies share ownership of the plain forms, so each form outlives the destroy calls, and
    // the map is not being walked while they run.
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(mAllUI.Count()));
    mAllUI.Begin();
    while (mAllUI.Next()) entries.push_back(mAllUI.Value());
    for (const Entry& entry : entries) {
        if (entry.form) {
            if (engine::SceneObject* entity = entry.form->CurrentEntity()) engine::SceneObject::Destroy(entity);
        } else if (engine::Component* component = entry.component.TryGet()) {
            engine::SceneObject::Destroy(component->Owner());
        }
    }
    // Cleared while the copies still own the forms. Any last reference therefore goes when the
    // function returns and the map is already empty.
    mAllUI.Clear();
}

void UIManager::OnInitialize() {
    if (!UIRoot()) {
        engine::SceneObject* root = InstantiateTemplate(kUIRootPath);
        if (root == nullptr) {
            engine::Console::Error(fmt::format("UI root template missing: {}", kUIRootPath));
        } else {
            root->SetName("[UIRoot]");
            root->KeepAcrossLoads();
            engine::Transform* t = root->GetTransform();
            t->SetLocalPosition(engine::Vector3(0, 0, 0));
            t->SetLocalRotation(engine::Quaternion::identity);
            t->SetLocalScale(engine::Vector3(1, 1, 1));
            uiRoot_ = root;
            m_levelRootLower = ChildNamed(t, "CanvasLower");
            m_levelRootMid = ChildNamed(t, "CanvasMid");
            m_levelRootUp = ChildNamed(t, "CanvasUp");
            if (engine::Transform* cameraNode = ChildNamed(t, "Camera")) {
                if (auto* camera = cameraNode->Owner()->GetComponent<engine::Camera>()) {
                    uiCamera_ = camera;
                    uiCameraObject_ = camera->Owner();
                    camera->cullingMask = kUiCameraFirstMask;
                    // The mask ends as 2 | 32 = 34, which is layers 1 and 5 only, whatever the
                    // template had set.
                    camera->cullingMask |= kUiLayerMask;
                }
            }
            if (engine::Transform* eventNode = ChildNamed(t, "EventSystem")) {
                eventSystem_ = eventNode->Owner()->GetComponent<engine::UiInput>();
                // The login state turns input on once the title scene has loaded.
                eventNode->Owner()->SetActive(false);
            }
        }
    }
    // Runs whether or not a root had to be made, so the registry is empty after each initialise.
    CloseAll();
}

void UIManager::OnUninitialize() { CloseAll(); }

void UIManager::OnUpdate(float deltaTime) {
    // A snapshot in slot order: a form's tick may open or close forms. Its storage is taken from the member
    // for the frame (a nested call finds it empty and uses its own) and handed back afterwards.
    std::vector<std::pair<std::int32_t, std::shared_ptr<UIBase>>> forms;
    forms.swap(updateScratch_);
    // The cursor belongs to the map, so this walk has to finish before a form ticks; a tick that
    // called CloseAll would restart it.
    mAllUI.Begin();
    while (mAllUI.Next()) {
        const Entry& entry = mAllUI.Value();
        // The copied pointer keeps a form alive through its own tick, even when that tick closes
        // it.
        if (entry.form) forms.emplace_back(mAllUI.Key(), entry.form);
    }
    for (auto& [code, form] : forms) {
        // Looked up again just before the tick. If form A closes form B, B is skipped although it
        // is in the snapshot, and so is a form replaced under the same code. A form opened during
        // this pass first ticks in the next update.
        if (GetBase(code) == form) form->Update(deltaTime);
    }
    // Releases the forms but keeps the capacity, so the stored buffer does not hold a closed form
    // alive.
    forms.clear();
    // After a nested call the member may already have storage again, and the larger buffer wins:
    // with room for 8 here and 4 there, this one is handed back.
    if (forms.capacity() > updateScratch_.capacity()) updateScratch_.swap(forms);
}

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/templates/Template.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"
#include "foundation/Singleton.h"
#include "hashmap/Map.h"
#include "ui/framework/FormCode.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UILevelDefine.h"

template <class T>
concept PlainForm = std::is_base_of_v<UIBase, T> && NamedForm<T> && std::is_default_constructible_v<T>;
template <class T>
concept ComponentForm = std::is_base_of_v<engine::Component, T> && NamedForm<T>;

// The registry of open forms and the owner of the UI root ("[UIRoot]": the three canvas layers, the UI
// camera and the UI event system). One form per form code is open at a time. Plain forms (UIBase) are
// owned here; component forms are held by handle, so one whose object was destroyed elsewhere reads as
// none. Main thread only; asynchronous opens complete on the main thread.
class UIManager : public Singleton<UIManager> {
public:
    // Success flag and the form's object.
    using OpenCallback = Callback<bool, engine::SceneObject*>;

    struct Entry {
        std::shared_ptr<UIBase> form;
        engine::Ref<engine::Component> component;
    };

    static constexpr const char* kUIRootPath = "Default/UIRoot";

    engine::SceneObject* UIRoot() const { return uiRoot_.TryGet(); }
    void SetUIRoot(engine::SceneObject* root) { uiRoot_ = root; }
    engine::Camera* UICamera() const;
    engine::SceneObject* UICameraObject() const { return uiCameraObject_.TryGet(); }
    engine::UiInput* EventSystem() const;
    // The parent of a layer: the UI root for KNone, the canvas of KLower and KUp, "CanvasMid" otherwise.
    engine::Transform* LevelRoot(UILevelDefine level) const;

    // A plain form: shown again when open, else made, registered and initialised from its template (left
    // in the template's active state). None when the template cannot be loaded or instantiated; nothing
    // stays registered then, so the next open tries again.
    template <PlainForm T>
    std::shared_ptr<T> Open(UILevelDefine level = UILevelDefine::KMid);

    // A component form from the template at `path`: returned unchanged when open (neither activated nor
    // moved); none when the template is missing or lacks the component (the instance then stays in the
    // scene, unregistered).
    template <ComponentForm T>
    T* Open(UILevelDefine level, const std::string& path) {
        return OpenComponent<T>(path, LevelRoot(level));
    }
    // The same under `root` instead of a layer.
    template <ComponentForm T>
    T* Open(const std::string& path, engine::Transform* root) {
        return OpenComponent<T>(path, root);
    }

    // A plain form, loaded asynchronously. Already open: callback(true, entity), then Show. Otherwise it is
    // registered at once; when its template arrives the instance is placed, callback(true, instance) runs
    // and only then Init. A failed load calls nothing back and unregisters the form.
    template <PlainForm T>
    void OpenAsync(UILevelDefine level, OpenCallback callback = nullptr);
    // A component form, loaded asynchronously; nothing is registered until the instance exists, and an open
    // form makes the call do nothing (no callback).
    template <ComponentForm T>
    void OpenAsync(UILevelDefine level, const std::string& path, OpenCallback callback = nullptr);

    // The open component form of class T; none for a plain form's code or a destroyed component.
    template <ComponentForm T>
    T* Get() const {
        Entry entry;
        if (!mAllUI.TryGetValue(FormCodeOf<T>(), entry)) return nullptr;
        return dynamic_cast<T*>(entry.component.TryGet());
    }
    // The open plain form under `code`; none for a component form's code.
    std::shared_ptr<UIBase> GetBase(std::int32_t code) const;

    // Destroys the component form's object (at the end of the frame) and drops its entry.
    template <ComponentForm T>
    void Close() {
        CloseCode(FormCodeOf<T>(), false);
    }
    // Destroys the plain form's entity (at the end of the frame) and drops it; OnHide and OnDestroy do not
    // run.
    template <PlainForm T>
    void CloseWindow() {
        CloseCode(FormCodeOf<T>(), true);
    }
    void CloseAll();

    std::int32_t Count() const { return mAllUI.Count(); }
    bool IsRegistered(std::int32_t code) const { return mAllUI.ContainsKey(code); }

protected:
    void OnInitialize() override;
    void OnUninitialize() override;
    void OnUpdate(float deltaTime) override;

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    template <ComponentForm T>
    T* OpenComponent(const std::string& path, engine::Transform* parent);

    // The instance of the template at `path`, at the scene root; null when it cannot be made.
    static engine::SceneObject* InstantiateTemplate(const std::string& path);
    static engine::SceneObject* InstantiateTemplate(const std::shared_ptr<engine::Template>& asset);
    static void LoadTemplateAsync(const std::string& path,
                                  std::function<void(std::shared_ptr<engine::Template>)> done);
    // Under `parent` keeping the world position, then local scale one and local position zero.
    static void Place(engine::SceneObject* instance, engine::Transform* parent);
    void RegisterComponent(std::int32_t code, engine::Component* component);
    void RegisterForm(std::int32_t code, const std::shared_ptr<UIBase>& form);
    // Drops the entry under `code` when it still holds `form`.
    void DropForm(std::int32_t code, const UIBase* form);
    void CloseCode(std::int32_t code, bool plain);

    engine::Ref<engine::SceneObject> uiRoot_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::SceneObject> uiCameraObject_;
    engine::Ref<engine::Transform> m_levelRootLower;
    engine::Ref<engine::Transform> m_levelRootMid;
    engine::Ref<engine::Transform> m_levelRootUp;
    engine::Ref<engine::UiInput> eventSystem_;
    Map<std::int32_t, Entry> mAllUI;
    // The per-frame snapshot's storage, kept so that a frame allocates nothing once it has grown.
    std::vector<std::pair<std::int32_t, std::shared_ptr<UIBase>>> updateScratch_;
};

template <PlainForm T>
std::shared_ptr<T> UIManager::Open(UILevelDefine level) {
    const std::int32_t code = FormCodeOf<T>();
    if (auto open = std::dynamic_pointer_cast<T>(GetBase(code))) {
        open->Show(true);
        return open;
    }
    auto form = std::make_shared<T>();
    RegisterForm(code, form);
    engine::SceneObject* instance = InstantiateTemplate(form->TemplateName());
    if (instance == nullptr) {
        DropForm(code, form.get());
        return nullptr;
    }
    form->Init(instance);
    form->SetParent(LevelRoot(level));
    return form;
}

template <ComponentForm T>
T* UIManager::OpenComponent(const std::string& path, engine::Transform* parent) {
    if (T* open = Get<T>()) return open;
    engine::SceneObject* instance = InstantiateTemplate(path);
    if (instance == nullptr) return nullptr;
    Place(instance, parent);
    T* component = instance->GetComponent<T>();
    if (component != nullptr) RegisterComponent(FormCodeOf<T>(), component);
    return component;
}

template <PlainForm T>
void UIManager::OpenAsync(UILevelDefine level, OpenCallback callback) {
    const std::int32_t code = FormCodeOf<T>();
    if (auto open = std::dynamic_pointer_cast<T>(GetBase(code))) {
        if (callback) callback(true, open->CurrentEntity());
        open->Show(true);
        return;
    }
    auto form = std::make_shared<T>();
    RegisterForm(code, form);
    std::weak_ptr<T> weak = form;
    LoadTemplateAsync(form->TemplateName(), [weak, code, level, callback](std::shared_ptr<engine::Template> asset) {
        // The registry may have dropped or replaced the form while its template was loading.
        std::shared_ptr<T> pending = weak.lock();
        if (!pending || !UIManager::HasInstance()) return;
        UIManager& manager = UIManager::Instance();
        if (manager.GetBase(code) != pending) return;
        engine::SceneObject* instance = asset ? InstantiateTemplate(asset) : nullptr;
        if (instance == nullptr) {
            manager.DropForm(code, pending.get());
            return;
        }
        Place(instance, manager.LevelRoot(level));
        if (callback) callback(true, instance);
        pending->Init(instance);
    });
}

template <ComponentForm T>
void UIManager::OpenAsync(UILevelDefine level, const std::string& path, OpenCallback callback) {
    if (Get<T>() != nullptr) return;
    const std::int32_t code = FormCodeOf<T>();
    LoadTemplateAsync(path, [code, level, callback](std::shared_ptr<engine::Template> asset) {
        if (!asset || !UIManager::HasInstance()) return;
        engine::SceneObject* instance = InstantiateTemplate(asset);
        if (instance == nullptr) return;
        UIManager& manager = UIManager::Instance();
        Place(instance, manager.LevelRoot(level));
        if (T* component = instance->GetComponent<T>()) manager.RegisterComponent(code, component);
        if (callback) callback(true, instance);
    });
}

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace Common {
class DataTableEx;
class BinaryWriter;
}  // namespace Common

namespace Common {

class BaseComponentBinder;

// Marks a function bound natively; carries nothing.
struct NativeFunctionWrapperAttribute {};

// The base of a binder: a component on a template that stands for the component instance it holds.
// Only the base exists; the hooks do nothing here.
class BaseComponentBinder : public engine::Script {
public:
    using InitHook = std::function<engine::Component*(BaseComponentBinder*)>;

    std::string m_classOverride;
    std::string m_assetPath;
    std::shared_ptr<engine::TextBlob> m_userData;
    static inline int DisableCreationHook = 0;

    engine::Component* instance() const { return m_instance.TryGet(); }
    // Destroys the held instance first: deferred while playing, at once otherwise.
    void set_instance(engine::Component* value);

    // For a binder, its instance; absent for anything else.
    static const std::function<engine::Component*(const engine::Object*)>& GetInstanceFunc();

    virtual InitHook GetInitHook() { return nullptr; }
    virtual std::any GetSimpleInternalData() { return {}; }
    virtual void SetSimpleInternalData(const std::any&) {}
    virtual void SerializeToTable(Common::DataTableEx&) {}
    virtual int SerializeToBin(Common::BinaryWriter&) { return 0; }
    virtual bool IsTemplateRootScript() { return false; }

private:
    engine::Ref<engine::Component> m_instance;
};

class ComponentBinderRoot : public engine::Script {
public:
    // Absent in the base.
    virtual std::vector<BaseComponentBinder*>* GetBinders() { return nullptr; }
};

// The key-value pairs of a keyed collection as an array, for inspection.
template <class T, class U>
class CollectionDebuggerView {
public:
    template <class Collection>
    explicit CollectionDebuggerView(const Collection& col)
        : c([&col] {
              std::vector<std::pair<T, U>> out;
              for (const auto& [key, value] : col) out.emplace_back(key, value);
              return out;
          }) {}

    // A new array in the collection's own order.
    std::vector<std::pair<T, U>> Items() const { return c(); }

private:
    std::function<std::vector<std::pair<T, U>>()> c;
};

}  // namespace Common

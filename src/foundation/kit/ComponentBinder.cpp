/*
 * Replaces a binder's held component and offers a shared function that finds it from any engine
 * object.
 */
#include "foundation/kit/ComponentBinder.h"

#include "foundation/kit/EngineUtils.h"

namespace Common {

void BaseComponentBinder::set_instance(engine::Component* value) {
    if (m_instance) EngineUtils::DestroyObject(m_instance);
    m_instance = value;
}

const std::function<engine::Component*(const engine::Object*)>& BaseComponentBinder::GetInstanceFunc() {
    static const std::function<engine::Component*(const engine::Object*)> func = [](const engine::Object* o) {
        // The cast gives null for a null or non-binder object, so both answer nullptr, as does a
        // dead binder.
        const auto* binder = dynamic_cast<const BaseComponentBinder*>(o);
        return binder && binder->IsAlive() ? binder->instance() : nullptr;
    };
    return func;
}

}  // namespace Common

/*
 * Answers a component's queries through its owner and reports changes of its enabled flag, first
 * to its own hook and then to the world.
 */
#include "engine/objects/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/World.h"

namespace engine {

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    // The function returns a reference, so the ownerless case needs a string that outlives the
    // call.
    static const std::string none;
    return owner_ ? owner_->Name() : none;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored either way, but a dead or dying component gets no hook call.
    if (!IsAlive() || destroying_) return;
    EnabledChanged(enabled);
    if (auto* w = detail::CurrentWorldOrNull()) w->ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && !destroying_ && enabled_ && created_ && owner_ && owner_->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    if (auto* w = detail::CurrentWorldOrNull()) {
        if (const TypeInfo* info = w->types->Find(std::type_index(typeid(*this)))) return info->simpleName;
    }
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(*this).name());
}

}  // namespace engine

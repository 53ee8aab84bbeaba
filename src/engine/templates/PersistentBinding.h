#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/ReflectValue.h"
#include "engine/templates/TemplateValue.h"

namespace engine {

// One binding of a template event, as written: target path, component type, method and argument.
struct BindingDesc {
    std::string target;
    std::string component;
    std::string method;
    // bool, int, float, string or a PathRef; monostate for none.
    std::variant<std::monostate, bool, std::int32_t, float, std::string, PathRef> arg;
    bool dynamic = false;
    bool operator==(const BindingDesc&) const = default;
};

// What a persistent listener was built from, kept on the signal so a copy of the object can wire its own
// listener to its own targets.
struct PersistentBinding {
    BindingDesc desc;
    RefBase target;     // the component whose method is called
    ReflectValue arg;   // resolved: a Ref argument points at the live object
    std::function<void(Object&, const ReflectValue&)> call;
};

}  // namespace engine

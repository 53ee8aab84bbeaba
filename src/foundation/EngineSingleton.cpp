/*
 * Gives a type's short name, from the type registry when there is one and it knows the type, else
 * cut from the demangled C++ name.
 */
#include "foundation/EngineSingleton.h"

#include "engine/runtime/TypeOf.h"

namespace foundationdetail {

std::string SimpleTypeName(const std::type_info& type) {
    if (engine::TypeRegistry* registry = engine::TypeRegistry::CurrentOrNull()) {
        if (const engine::TypeInfo* info = registry->Find(std::type_index(type))) return info->simpleName;
    }
    std::string name = engine::detail::DemangledName(type.name());
    // The last part outside template arguments: "ns.Outer.Name<ns.Arg>" gives "Name<ns.Arg>".
    const std::size_t open = name.find('<');
    // Searching backwards from the '<' keeps dots inside template arguments out of it.
    const std::size_t dot = name.rfind('.', open == std::string::npos ? std::string::npos : open);
    if (dot != std::string::npos) name.erase(0, dot + 1);
    return name;
}

}  // namespace foundationdetail

#include "foundation/kit/TypeExtensions.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/runtime/TypeOf.h"
#include "engine/runtime/TypeRegistry.h"

namespace typeextensionsdetail {

struct Generic {
    std::string definition;
    std::vector<std::type_index> arguments;
};

std::map<std::type_index, Generic>& Table() {
    static std::map<std::type_index, Generic> table;
    return table;
}

std::string SimpleName(std::type_index t) {
    if (engine::TypeRegistry* registry = engine::TypeRegistry::CurrentOrNull()) {
        if (const engine::TypeInfo* info = registry->Find(t)) return info->simpleName;
    }
    const std::string full = engine::detail::DemangledName(t.name());
    // The simple name drops namespaces and the arity marker.
    std::string name = full.substr(full.rfind('.') == std::string::npos ? 0 : full.rfind('.') + 1);
    return name.substr(0, name.find('`'));
}

}  // namespace typeextensionsdetail

void TypeExtensions::RegisterGeneric(std::type_index type, std::string definitionName,
                                     std::vector<std::type_index> arguments) {
    typeextensionsdetail::Table().insert_or_assign(type, typeextensionsdetail::Generic{std::move(definitionName),
                                                                                       std::move(arguments)});
}

std::string TypeExtensions::ToGenericTypeString(std::type_index t) {
    const auto& table = typeextensionsdetail::Table();
    const auto it = table.find(t);
    if (it == table.end()) return typeextensionsdetail::SimpleName(t);
    const typeextensionsdetail::Generic& g = it->second;
    std::string out = g.definition.substr(0, g.definition.find('`')) + "<";
    for (std::size_t i = 0; i < g.arguments.size(); ++i) {
        if (i > 0) out += ",";
        out += ToGenericTypeString(g.arguments[i]);
    }
    return out + ">";
}

void TypeExtensions::ResetStatics() { typeextensionsdetail::Table().clear(); }

#include "engine/runtime/TypeOf.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/DictionaryEntry.h"
#include "engine/runtime/EnumValue.h"

namespace engine::detail {

namespace {

struct BuiltIns {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> types;

    template <class T>
    void Add(const char* name, TypeKind kind) {
        auto info = std::make_unique<TypeInfo>();
        info->simpleName = name;
        info->fullName = name;
        info->kind = kind;
        info->type = typeid(T);
        types.emplace(std::type_index(typeid(T)), std::move(info));
    }

    BuiltIns() {
        Add<bool>("bool", TypeKind::Primitive);
        Add<char>("char", TypeKind::Primitive);
        Add<char16_t>("char16", TypeKind::Primitive);
        Add<signed char>("int8", TypeKind::Primitive);
        Add<unsigned char>("uint8", TypeKind::Primitive);
        Add<short>("int16", TypeKind::Primitive);
        Add<unsigned short>("uint16", TypeKind::Primitive);
        Add<int>("int32", TypeKind::Primitive);
        Add<unsigned int>("uint32", TypeKind::Primitive);
        Add<long>(sizeof(long) == 8 ? "int64" : "int32", TypeKind::Primitive);
        Add<unsigned long>(sizeof(long) == 8 ? "uint64" : "uint32", TypeKind::Primitive);
        Add<long long>("int64", TypeKind::Primitive);
        Add<unsigned long long>("uint64", TypeKind::Primitive);
        Add<float>("float", TypeKind::Primitive);
        Add<double>("double", TypeKind::Primitive);
        // Text is a reference kind in the untyped model.
        Add<std::string>("string", TypeKind::Reference);
        Add<Boxed>("object", TypeKind::Untyped);
        Add<EnumValue>("engine.EnumValue", TypeKind::Reference);
        Add<DictionaryEntry>("engine.DictionaryEntry", TypeKind::Value);
    }
};

const BuiltIns& TheBuiltIns() {
    static const BuiltIns builtIns;
    return builtIns;
}

struct Made {
    std::mutex mutex;
    std::map<std::pair<std::type_index, TypeKind>, std::unique_ptr<TypeInfo>> types;
};

Made& TheMade() {
    static Made* made = new Made();  // never destroyed: entries are handed out for the process
    return *made;
}

}  // namespace

std::string DemangledName(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? std::string(raw.get()) : std::string(mangled);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

const TypeInfo& ResolveType(std::type_index type, TypeKind kind) {
    if (TypeRegistry* registry = TypeRegistry::CurrentOrNull()) {
        if (const TypeInfo* info = registry->Find(type)) return *info;
    }
    const auto& builtIns = TheBuiltIns().types;
    if (auto it = builtIns.find(type); it != builtIns.end()) return *it->second;
    Made& made = TheMade();
    std::lock_guard<std::mutex> lock(made.mutex);
    auto& slot = made.types[{type, kind}];
    if (!slot) {
        slot = std::make_unique<TypeInfo>();
        slot->fullName = DemangledName(type.name());
        // The simple name is the last component outside any template arguments.
        int depth = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i < slot->fullName.size(); ++i) {
            const char c = slot->fullName[i];
            if (c == '<')
                ++depth;
            else if (c == '>')
                --depth;
            else if (c == '.' && depth == 0)
                start = i + 1;
        }
        slot->simpleName = slot->fullName.substr(start);
        slot->kind = kind;
        slot->type = type;
    }
    return *slot;
}

}  // namespace engine::detail

#include "engine/runtime/TypeRegistry.h"

#include "engine/runtime/FindByName.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {

template <class T>
const T* FindIn(const TypeInfo* type, const std::vector<T> TypeInfo::*list, const std::string& name) {
    for (const TypeInfo* t = type; t; t = t->base) {
        if (const T* item = FindByName(t->*list, name)) return item;
    }
    return nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& name) const { return FindIn(this, &TypeInfo::fields, name); }

const MethodInfo* TypeInfo::FindMethod(const std::string& name) const {
    return FindIn(this, &TypeInfo::methods, name);
}

const RoutineInfo* TypeInfo::FindRoutine(const std::string& name) const {
    return FindIn(this, &TypeInfo::routines, name);
}

TypeInfo& TypeRegistry::Entry(std::type_index type, const std::string& simpleName, const std::string& fullName) {
    if (auto it = byType_.find(type); it != byType_.end()) return *it->second;
    for (const auto& name : {simpleName, fullName}) {
        if (byName_.count(name)) throw InvalidOperationError("type name \"" + name + "\" is registered twice");
    }
    auto info = std::make_unique<TypeInfo>();
    info->simpleName = simpleName;
    info->fullName = fullName;
    info->type = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byType_[type] = raw;
    byName_[simpleName] = raw;
    byName_[fullName] = raw;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

bool TypeRegistry::IsA(const TypeInfo* type, const TypeInfo* base) {
    if (!type || !base) return false;
    for (const TypeInfo* t = type; t; t = t->base) {
        if (t == base) return true;
        for (const TypeInfo* i : t->interfaces) {
            if (IsA(i, base)) return true;
        }
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) out.push_back(t.get());
    return out;
}

TypeRegistry& TypeRegistry::Current() { return *detail::CurrentWorld().types; }

TypeRegistry* TypeRegistry::CurrentOrNull() {
    detail::World* world = detail::CurrentWorldOrNull();
    return world ? world->types.get() : nullptr;
}

const std::string* TypeInfo::EnumMemberName(std::int64_t value) const {
    for (const auto& m : enumMembers) {
        if (m.value == value) return &m.name;
    }
    return nullptr;
}

namespace {

// Entries of one C++ type can come from the registry of a runtime or from the process-wide table, so
// types compare by their C++ identity, not by entry address.
bool IsOrDerives(const TypeInfo* type, const TypeInfo& target, int depth = 0) {
    if (!type || depth > 64) return false;
    if (type == &target || type->type == target.type) return true;
    if (IsOrDerives(type->base, target, depth + 1)) return true;
    for (const TypeInfo* i : type->interfaces) {
        if (IsOrDerives(i, target, depth + 1)) return true;
    }
    return false;
}

}  // namespace

bool TypeInfo::CanHold(const TypeInfo& dst, const TypeInfo& src) {
    if (&dst == &src || dst.type == src.type) return true;
    if (dst.kind == TypeKind::Untyped) return true;
    if (dst.IsValueType() || src.IsValueType()) return false;
    // A type seen before its registration may be a process-wide entry without bases: ask the registry.
    const TypeInfo* from = &src;
    if (from->base == nullptr && from->interfaces.empty()) {
        if (TypeRegistry* registry = TypeRegistry::CurrentOrNull()) {
            if (const TypeInfo* registered = registry->Find(src.type)) from = registered;
        }
    }
    return IsOrDerives(from, dst);
}

}  // namespace engine

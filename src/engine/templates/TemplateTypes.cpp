/*
 * Looks up what templates may set on a type. Specs are kept per C++ type, and a lookup by name
 * collects the specs of a component type and its bases, then searches them nearest first. Here
 * only Spec creates an entry; the finders return pointers into the tables, or null.
 */
#include "engine/templates/TemplateTypes.h"

#include "engine/runtime/FindByName.h"
#include "engine/runtime/Runtime.h"

namespace engine {

const FieldSpec* RecordSpec::FindField(const std::string& n) const { return FindByName(fields, n); }

const std::string* EnumSpec::NameOf(std::int64_t value) const {
    // The first match wins: with members {"A", 0} and {"B", 0}, 0 gives "A", while ValueOf gives 0
    // for both names.
    for (const auto& [n, v] : members) {
        if (v == value) return &n;
    }
    return nullptr;
}

const std::int64_t* EnumSpec::ValueOf(const std::string& n) const {
    for (const auto& m : members) {
        if (m.first == n) return &m.second;
    }
    return nullptr;
}

TemplateTypes& TemplateTypes::Current() {
    return Runtime::Require("template types need a current runtime").Extension<TemplateTypes>();
}

TypeSpec& TemplateTypes::Spec(std::type_index type) {
    // Creates the entry on first use; registering a type again continues the same spec.
    auto [it, added] = types_.try_emplace(type);
    if (added) it->second.type = type;
    return it->second;
}

const TypeSpec* TemplateTypes::Find(std::type_index type) const {
    auto it = types_.find(type);
    return it == types_.end() ? nullptr : &it->second;
}

const RecordSpec* TemplateTypes::FindRecord(std::type_index type) const {
    auto it = records_.find(type);
    return it == records_.end() ? nullptr : &it->second;
}

const EnumSpec* TemplateTypes::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<const TypeSpec*> TemplateTypes::Chain(const TypeInfo* type) {
    std::vector<const TypeSpec*> out;
    TemplateTypes& self = Current();
    for (const TypeInfo* t = type; t; t = t->base) {
        // A base without a spec is skipped and does not end the walk. A null type gives an empty
        // chain.
        if (const TypeSpec* s = self.Find(t->type)) out.push_back(s);
    }
    return out;
}

namespace {

// The first entry called `name` in the list of the type or its nearest base that has one.
template <class Entry>
const Entry* FindNamed(const std::vector<const TypeSpec*>& chain, std::vector<Entry> TypeSpec::*list,
                       const std::string& name, const TypeSpec** owner) {
    for (const TypeSpec* s : chain) {
        if (const Entry* entry = FindByName(s->*list, name)) {
            // Written only on a hit. Callers need the owner to convert an object to the pointer
            // its entry expects.
            if (owner) *owner = s;
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

const FieldSpec* TemplateTypes::FindField(const TypeInfo* type, const std::string& name, const TypeSpec** owner) {
    return FindNamed(Chain(type), &TypeSpec::fields, name, owner);
}

const EventSpec* TemplateTypes::FindEvent(const TypeInfo* type, const std::string& name, const TypeSpec** owner) {
    return FindNamed(Chain(type), &TypeSpec::events, name, owner);
}

}  // namespace engine

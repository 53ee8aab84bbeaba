#include "engine/templates/TemplateTypes.h"

#include "engine/runtime/Runtime.h"

namespace engine {

const FieldSpec* RecordSpec::FindField(const std::string& n) const {
    for (const auto& f : fields) {
        if (f.name == n) return &f;
    }
    return nullptr;
}

const std::string* EnumSpec::NameOf(std::int64_t value) const {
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
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw InvalidOperationError("template types need a current runtime");
    return runtime->Extension<TemplateTypes>();
}

TypeSpec& TemplateTypes::Spec(std::type_index type) {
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
        if (const TypeSpec* s = self.Find(t->type)) out.push_back(s);
    }
    return out;
}

const FieldSpec* TemplateTypes::FindField(const TypeInfo* type, const std::string& name, const TypeSpec** owner) {
    for (const TypeSpec* s : Chain(type)) {
        for (const auto& f : s->fields) {
            if (f.name == name) {
                if (owner) *owner = s;
                return &f;
            }
        }
    }
    return nullptr;
}

const EventSpec* TemplateTypes::FindEvent(const TypeInfo* type, const std::string& name, const TypeSpec** owner) {
    for (const TypeSpec* s : Chain(type)) {
        for (const auto& e : s->events) {
            if (e.name == name) {
                if (owner) *owner = s;
                return &e;
            }
        }
    }
    return nullptr;
}

}  // namespace engine

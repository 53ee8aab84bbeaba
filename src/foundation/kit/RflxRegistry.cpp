/*
 * Builds the tables of static members and functions that lookups by name read. A module hands out
 * a builder bound to one type entry, and the chained builder calls append to that entry. Lookups
 * are linear scans in registration order, and nothing here removes an entry.
 */
#include "foundation/kit/RflxRegistry.h"

#include "engine/runtime/Runtime.h"

namespace Common {

RflxTypeBuilder& RflxTypeBuilder::Field(const std::string& name, std::function<engine::Boxed()> get,
                                        std::function<void(const engine::Boxed&)> set) {
    type_.members.push_back({name, false, false, false, std::move(get), std::move(set)});
    return *this;
}

RflxTypeBuilder& RflxTypeBuilder::ReadOnlyField(const std::string& name, std::function<engine::Boxed()> get) {
    // The setter stays empty here and for constants, so code that assigns through a member must
    // test it first: calling an empty std::function throws.
    type_.members.push_back({name, false, false, true, std::move(get), {}});
    return *this;
}

RflxTypeBuilder& RflxTypeBuilder::ConstField(const std::string& name, std::function<engine::Boxed()> get) {
    type_.members.push_back({name, false, true, false, std::move(get), {}});
    return *this;
}

RflxTypeBuilder& RflxTypeBuilder::Property(const std::string& name, std::function<engine::Boxed()> get,
                                           std::function<void(const engine::Boxed&)> set) {
    // Must be taken before the push_back below, which moves the setter away.
    const bool readOnly = !set;
    type_.members.push_back({name, true, false, readOnly, std::move(get), std::move(set)});
    return *this;
}

RflxTypeBuilder& RflxTypeBuilder::Function(const std::string& name,
                                           std::function<engine::Boxed(std::span<const engine::Boxed>)> call) {
    type_.functions.push_back({name, std::move(call)});
    return *this;
}

RflxType& RflxModule::Add(const engine::TypeInfo* type, const std::string& fullName) {
    // Entries match by type pointer alone, so adding a known type under another name returns the
    // first entry with its first name.
    for (auto& known : types_) {
        if (known->type == type) return *known;
    }
    auto entry = std::make_unique<RflxType>();
    entry->type = type;
    entry->fullName = fullName;
    // Entries live behind unique_ptr, so the references held by builders stay valid when the
    // vector reallocates.
    types_.push_back(std::move(entry));
    return *types_.back();
}

RflxRegistry* RflxRegistry::Current() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime ? &runtime->Extension<RflxRegistry>() : nullptr;
}

RflxModule& RflxRegistry::Module(const std::string& name) {
    for (auto& module : modules_) {
        if (module->Name() == name) return *module;
    }
    modules_.push_back(std::make_unique<RflxModule>(name));
    return *modules_.back();
}

const RflxType* RflxRegistry::Find(const engine::TypeInfo* type) const {
    if (!type) return nullptr;
    // A type registered in two modules yields the entry of the module created first.
    for (const auto& module : modules_) {
        for (const auto& entry : module->Types()) {
            if (entry->type == type) return entry.get();
        }
    }
    return nullptr;
}

}  // namespace Common

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/TypeRegistry.h"

namespace Common {

// What the kit's lookups by name (Common::Utils::FindType, RflxGetValue, RflxSetValue, RflxStaticCall) can
// reach: the types each module registered, by full name, with their static fields, properties and
// functions. Types also go into the runtime's engine::TypeRegistry; nothing unregistered is reachable, and
// text from a server, table, file or console reaches these lookups only through a caller that checks it.
// One registry per runtime; main thread.
struct RflxStaticMember {
    std::string name;
    bool isProperty = false;
    bool isConstant = false;
    bool isReadOnly = false;
    std::function<engine::Boxed()> get;
    // Empty for a read-only property.
    std::function<void(const engine::Boxed&)> set;
};

struct RflxStaticFunction {
    std::string name;
    std::function<engine::Boxed(std::span<const engine::Boxed>)> call;
};

struct RflxType {
    const engine::TypeInfo* type = nullptr;
    std::string fullName;
    std::vector<RflxStaticMember> members;
    std::vector<RflxStaticFunction> functions;
};

class RflxTypeBuilder {
public:
    explicit RflxTypeBuilder(RflxType& type) : type_(type) {}
    RflxTypeBuilder& Field(const std::string& name, std::function<engine::Boxed()> get,
                           std::function<void(const engine::Boxed&)> set);
    RflxTypeBuilder& ReadOnlyField(const std::string& name, std::function<engine::Boxed()> get);
    RflxTypeBuilder& ConstField(const std::string& name, std::function<engine::Boxed()> get);
    // A property without a setter is read-only.
    RflxTypeBuilder& Property(const std::string& name, std::function<engine::Boxed()> get,
                              std::function<void(const engine::Boxed&)> set = {});
    RflxTypeBuilder& Function(const std::string& name,
                              std::function<engine::Boxed(std::span<const engine::Boxed>)> call);
    const RflxType& Type() const { return type_; }

private:
    RflxType& type_;
};

class RflxModule {
public:
    explicit RflxModule(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    // Registers T under its full (namespace-qualified, "."-separated) name, here and in the runtime's
    // engine::TypeRegistry; a second call for the same type returns the same entry.
    template <class T>
    RflxTypeBuilder Type(const std::string& fullName) {
        return RflxTypeBuilder(Add(RegisterEngineType<T>(fullName), fullName));
    }
    const std::vector<std::unique_ptr<RflxType>>& Types() const { return types_; }

private:
    template <class T>
    static const engine::TypeInfo* RegisterEngineType(const std::string& fullName) {
        auto& registry = engine::TypeRegistry::Current();
        if (const engine::TypeInfo* known = registry.Find<T>()) return known;
        const auto dot = fullName.rfind('.');
        std::string simple = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
        // The simple names share one index with every other type; a taken one falls back to the full name.
        if (registry.Find(simple)) simple = fullName;
        return &registry.Register<T>(simple, fullName).Kind(engine::TypeKind::Static).Info();
    }
    RflxType& Add(const engine::TypeInfo* type, const std::string& fullName);

    std::string name_;
    std::vector<std::unique_ptr<RflxType>> types_;
};

class RflxRegistry {
public:
    // The current runtime's registry; null when no runtime is current.
    static RflxRegistry* Current();

    // The module of that name, made (after the others, in registration order) when missing.
    RflxModule& Module(const std::string& name);
    const std::vector<std::unique_ptr<RflxModule>>& Modules() const { return modules_; }
    // The registered entry of a type, searching the modules in order; null when none registered it.
    const RflxType* Find(const engine::TypeInfo* type) const;

private:
    std::vector<std::unique_ptr<RflxModule>> modules_;
};

}  // namespace Common

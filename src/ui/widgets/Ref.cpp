/*
 * Finds the name of the object's concrete class and puts it in front of each message before
 * passing it to the logger for its level.
 */
#include "ui/widgets/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/runtime/TypeRegistry.h"
#include "foundation/FLogger.h"

std::string Ref::ClassName() const {
    const std::type_index type(typeid(*this));
    if (const engine::TypeRegistry* types = engine::TypeRegistry::CurrentOrNull()) {
        if (const engine::TypeInfo* info = types->Find(type)) return info->simpleName;
    }
    // Not registered: the demangled name without its namespaces.
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Cuts after the last "::", so "ui::Shop" becomes "Shop".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Ref::Write(Level level, const std::string& text) const {
    // The finished message goes in as an argument, so braces inside it are not read as
    // placeholders.
    const engine::Boxed args[] = {engine::Boxed(ClassName()), engine::Boxed(text)};
    switch (level) {
        case Level::Info: FLogger::Log(Format("对象 [ {0} ] : {1}", args)); break;
        case Level::Warning: FLogger::LogWarning(Format("对象 [ {0} ] 警告 : {1}", args)); break;
        case Level::Error: FLogger::LogError(Format("对象 [ {0} ] 引发错误 : {1}", args)); break;
    }
}

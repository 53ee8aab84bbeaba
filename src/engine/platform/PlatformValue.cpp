#include "engine/platform/PlatformValue.h"

#include <fmt/format.h>

namespace engine {

const char* ToString(PlatformResultType type) {
    switch (type) {
        case PlatformResultType::Void: return "void";
        case PlatformResultType::Int: return "int";
        case PlatformResultType::Float: return "float";
        case PlatformResultType::String: return "string";
        case PlatformResultType::Object: return "object";
    }
    return "unknown";
}

const char* ToString(PlatformCallKind kind) {
    switch (kind) {
        case PlatformCallKind::CallStatic: return "CallStatic";
        case PlatformCallKind::Call: return "Call";
        case PlatformCallKind::GetStatic: return "GetStatic";
        case PlatformCallKind::CurrentActivity: return "CurrentActivity";
    }
    return "Unknown";
}

namespace {

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string Describe(const PlatformValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}f", f); }
        std::string operator()(const std::string& s) const { return Quote(s); }
        std::string operator()(const PlatformObject& o) const {
            return o.IsNull() ? "object#null" : fmt::format("object#{}({})", o.id, o.className);
        }
        std::string operator()(const std::vector<std::string>& a) const {
            std::string out = "[";
            for (std::size_t i = 0; i < a.size(); ++i) out += (i ? ", " : "") + Quote(a[i]);
            return out + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

std::string Describe(const PlatformArgs& args) {
    if (!args) return "(none)";
    std::string out = "(";
    for (std::size_t i = 0; i < args->size(); ++i) out += (i ? ", " : "") + Describe((*args)[i]);
    return out + ")";
}

std::string Describe(const PlatformCall& call) {
    std::string where = call.kind == PlatformCallKind::Call ? Describe(PlatformValue(call.target)) : call.className;
    std::string out = fmt::format("{} {}.{}", ToString(call.kind), where, call.member);
    if (call.kind == PlatformCallKind::CallStatic || call.kind == PlatformCallKind::Call) out += Describe(call.args);
    return out + " -> " + ToString(call.result);
}

}  // namespace engine

#include "engine/platform/ScriptedPlatformHost.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/console/Console.h"
#include "engine/json/BoundedJson.h"
#include "engine/platform/PlatformAnswers.h"
#include "engine/runtime/MainThread.h"

namespace engine {

namespace {

using ScriptJson = nlohmann::json;

// A script is a small hand-written file; anything larger is a mistake.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
// A day of game time; longer delays are typos.
constexpr double kMaxDelay = 86400;

bool ResultFromJson(const ScriptJson& v, PlatformValue& out) {
    if (v.is_null()) out = std::monostate{};
    else if (v.is_boolean()) out = v.get<bool>();
    else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::int32_t>::max()) return false;
        out = static_cast<std::int32_t>(i);
    } else if (v.is_number()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
    } else if (v.is_string()) out = v.get<std::string>();
    else return false;
    return true;
}

}  // namespace

ScriptedPlatformHost::ScriptedPlatformHost() = default;

void ScriptedPlatformHost::On(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    if (handler) handlers_[{className, method}] = std::move(handler);
    else handlers_.erase({className, method});
}

void ScriptedPlatformHost::SetStatic(const std::string& className, const std::string& field, PlatformValue value) {
    std::lock_guard lock(mutex_);
    statics_[{className, field}] = std::move(value);
}

PlatformObject ScriptedPlatformHost::NewObject(const std::string& className) {
    std::lock_guard lock(mutex_);
    return {nextId_++, className};
}

void ScriptedPlatformHost::SetActivityClass(const std::string& className) {
    std::lock_guard lock(mutex_);
    activityClass_ = className;
    activity_ = {};
}

PlatformObject ScriptedPlatformHost::CurrentActivity() {
    std::lock_guard lock(mutex_);
    PlatformCall call;
    call.kind = PlatformCallKind::CurrentActivity;
    call.className = activityClass_;
    call.args = std::nullopt;
    call.result = PlatformResultType::Object;
    calls_.push_back(call);
    if (activity_.IsNull()) activity_ = {nextId_++, activityClass_};
    return activity_;
}

std::vector<PlatformCall> ScriptedPlatformHost::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<PlatformCall> ScriptedPlatformHost::CallsTo(const std::string& className,
                                                        const std::string& member) const {
    std::lock_guard lock(mutex_);
    std::vector<PlatformCall> out;
    for (const auto& c : calls_) {
        if (c.className == className && c.member == member) out.push_back(c);
    }
    return out;
}

void ScriptedPlatformHost::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void ScriptedPlatformHost::Answer(double delaySeconds, const std::string& receiver, const std::string& method,
                                  const std::string& text) {
    if (MainThread::IsCurrent()) {
        PlatformAnswers::Current().Schedule(delaySeconds, receiver, method, text);
        return;
    }
    // The delay counts from the frame the main thread takes the answer in.
    MainThread::Post([delaySeconds, receiver, method, text] {
        PlatformAnswers::Current().Schedule(delaySeconds, receiver, method, text);
    });
}

PlatformValue ScriptedPlatformHost::InvokeStatic(const std::string& className, const std::string& method,
                                                 const PlatformArgs& args, PlatformResultType result) {
    PlatformCall call;
    call.kind = PlatformCallKind::CallStatic;
    call.className = className;
    call.member = method;
    call.args = args;
    call.result = result;
    return Dispatch(std::move(call));
}

PlatformValue ScriptedPlatformHost::Invoke(const PlatformObject& target, const std::string& method,
                                           const PlatformArgs& args, PlatformResultType result) {
    PlatformCall call;
    call.kind = PlatformCallKind::Call;
    call.className = target.className;
    call.target = target;
    call.member = method;
    call.args = args;
    call.result = result;
    if (target.IsNull()) {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        throw PlatformError("call of " + method + " on a null platform object");
    }
    return Dispatch(std::move(call));
}

PlatformValue ScriptedPlatformHost::ReadStatic(const std::string& className, const std::string& field,
                                               PlatformResultType result) {
    PlatformCall call;
    call.kind = PlatformCallKind::GetStatic;
    call.className = className;
    call.member = field;
    call.args = std::nullopt;
    call.result = result;
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        auto it = statics_.find({className, field});
        if (it != statics_.end()) return it->second;
        auto h = handlers_.find({className, field});
        if (h == handlers_.end()) throw PlatformError("no platform field " + className + "." + field);
        handler = h->second;
    }
    return handler(call);
}

PlatformValue ScriptedPlatformHost::Dispatch(PlatformCall call) {
    Handler handler;
    std::vector<ScriptEntry> entries;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(call);
        const Key key{call.className, call.member};
        if (auto h = handlers_.find(key); h != handlers_.end()) {
            handler = h->second;
        } else if (auto s = script_.find(key); s != script_.end()) {
            entries = s->second;
        } else {
            throw PlatformError("no platform method " + call.className + "." + call.member);
        }
    }
    // Handlers run unlocked: they may record more calls or answer.
    if (handler) return handler(call);
    const std::string* first = nullptr;
    if (call.args && !call.args->empty()) first = std::get_if<std::string>(&call.args->front());
    PlatformValue result;
    bool matched = false;
    for (const auto& e : entries) {
        if (e.hasWhen && (!first || *first != e.when)) continue;
        if (!matched) result = e.result;
        matched = true;
        if (!e.receiver.empty()) Answer(e.delay, e.receiver, e.receiverMethod, Substitute(e.answer));
    }
    return result;
}

std::string ScriptedPlatformHost::Substitute(const std::string& text) const {
    std::lock_guard lock(mutex_);
    if (variables_.empty() || text.find("${") == std::string::npos) return text;
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto open = text.find("${", i);
        if (open == std::string::npos) break;
        const auto close = text.find('}', open + 2);
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        auto it = variables_.find(text.substr(open + 2, close - open - 2));
        if (it != variables_.end()) out += it->second;
        else out.append(text, open, close - open + 1);  // unknown names stay as written
        i = close + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

void ScriptedPlatformHost::SetVariable(const std::string& name, const std::string& value) {
    std::lock_guard lock(mutex_);
    variables_[name] = value;
}

std::size_t ScriptedPlatformHost::ScriptEntryCount() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [key, list] : script_) n += list.size();
    return n;
}

std::size_t ScriptedPlatformHost::LoadScript(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) throw Error("platform script " + path + " cannot be read: " + ec.message());
    if (size > kMaxScriptBytes) throw Error("platform script " + path + " is larger than 4 MiB");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("platform script " + path + " cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return LoadScriptText(text.str(), path);
}

std::size_t ScriptedPlatformHost::LoadScriptText(const std::string& json, const std::string& origin) {
    ScriptJson doc;
    try {
        doc = safejson::Parse<ScriptJson>(json, "platform script " + origin);
    } catch (const safejson::JsonRefused& e) {
        throw Error(e.what());
    }
    if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        throw Error("platform script " + origin + " needs an object with an \"entries\" array");
    }
    std::vector<std::pair<Key, ScriptEntry>> taken;
    std::size_t index = 0;
    for (const auto& item : doc["entries"]) {
        const std::string where = origin + " entry " + std::to_string(index++);
        auto text = [&](const char* name, bool required, std::string& out) {
            if (!item.contains(name)) return !required;
            if (!item[name].is_string()) return false;
            out = item[name].get<std::string>();
            return !required || !out.empty();
        };
        if (!item.is_object()) {
            Console::Warning("platform script: " + where + " is not an object; skipped");
            continue;
        }
        std::string cls, method;
        ScriptEntry e;
        if (!text("class", true, cls) || !text("method", true, method)) {
            Console::Warning("platform script: " + where + " needs a \"class\" and a \"method\"; skipped");
            continue;
        }
        if (!text("when", false, e.when)) {
            Console::Warning("platform script: " + where + " has a \"when\" that is not a text; skipped");
            continue;
        }
        e.hasWhen = item.contains("when");
        if (item.contains("delay")) {
            const auto& d = item["delay"];
            if (!d.is_number() || !std::isfinite(d.get<double>()) || d.get<double>() < 0 ||
                d.get<double>() > kMaxDelay) {
                Console::Warning("platform script: " + where + " has a delay outside 0 to 86400 s; skipped");
                continue;
            }
            e.delay = d.get<double>();
        }
        if (item.contains("answer")) {
            const auto& a = item["answer"];
            e.answer = a.is_string() ? a.get<std::string>() : safejson::Text(a);
            if (!text("receiver", true, e.receiver) || !text("receiverMethod", true, e.receiverMethod)) {
                Console::Warning("platform script: " + where +
                                 " answers but lacks a \"receiver\" or \"receiverMethod\"; skipped");
                continue;
            }
        }
        if (item.contains("result") && !ResultFromJson(item["result"], e.result)) {
            Console::Warning("platform script: " + where + " has a result that is not null, a flag, a number "
                                                           "or a text; skipped");
            continue;
        }
        taken.emplace_back(Key{cls, method}, std::move(e));
    }
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : taken) script_[key].push_back(std::move(entry));
    return taken.size();
}

}  // namespace engine

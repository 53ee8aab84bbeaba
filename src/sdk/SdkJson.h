#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/BoundedJson.h"

// The platform's JSON did not map onto a record. The message names the member, never a value, since the
// answers may carry tokens.
class SdkJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One strict mapper for every record the platform sends: exact member names, every member a string (or,
// for a map member, an object of strings); an unknown member or a wrong type fails the whole text;
// absent members stay empty. Records list their members once in Fields(v).
namespace sdkjsondetail {

struct Reader {
    const nlohmann::json& object;

    void String(const char* name, std::string& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_string()) throw SdkJsonError(std::string("member \"") + name + "\" is not a string");
        out = it->get<std::string>();
    }
    void StringMap(const char* name, std::map<std::string, std::string>& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_object()) throw SdkJsonError(std::string("member \"") + name + "\" is not an object");
        std::map<std::string, std::string> read;
        for (auto m = it->begin(); m != it->end(); ++m) {
            if (!m->is_string()) throw SdkJsonError(std::string("member \"") + name + "\" holds a non-string");
            read[m.key()] = m->get<std::string>();
        }
        out = std::move(read);
    }
};

struct NameMatch {
    const std::string& key;
    bool found = false;
    void String(const char* name, std::string&) { found = found || key == name; }
    void StringMap(const char* name, std::map<std::string, std::string>&) { found = found || key == name; }
};

inline nlohmann::json Parse(std::string_view text) {
    try {
        return engine::safejson::Parse(text, "the answer");
    } catch (const engine::safejson::JsonRefused& e) {
        if (e.reason() == engine::safejson::JsonRefused::Reason::Syntax) throw SdkJsonError("the answer is not JSON");
        throw SdkJsonError(e.what());
    }
}

}  // namespace sdkjsondetail

template <class T>
T SdkRecordFromJsonValue(const nlohmann::json& object) {
    if (!object.is_object()) throw SdkJsonError("not a JSON object");
    T probe;
    for (auto it = object.begin(); it != object.end(); ++it) {
        sdkjsondetail::NameMatch match{it.key()};
        probe.Fields(match);
        if (!match.found) throw SdkJsonError("unknown member \"" + it.key() + "\"");
    }
    T record;
    sdkjsondetail::Reader reader{object};
    record.Fields(reader);
    return record;
}

template <class T>
T SdkRecordFromJson(std::string_view text) {
    return SdkRecordFromJsonValue<T>(sdkjsondetail::Parse(text));
}

// A JSON array of records, in order; one bad element fails the whole list. The JSON null reads as empty.
template <class T>
std::vector<T> SdkRecordsFromJson(std::string_view text) {
    const nlohmann::json doc = sdkjsondetail::Parse(text);
    std::vector<T> out;
    if (doc.is_null()) return out;
    if (!doc.is_array()) throw SdkJsonError("not a JSON array");
    out.reserve(doc.size());
    for (const auto& element : doc) out.push_back(SdkRecordFromJsonValue<T>(element));
    return out;
}

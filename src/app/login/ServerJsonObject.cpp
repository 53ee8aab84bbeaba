/*
 * Turns the server list's JSON text into records and refuses whatever does not fit. The text is
 * parsed first, then each object is read through the record's own Fields visitor, and the number
 * of members read is compared with the object's size. Refusals by the parser and by the mapping
 * both leave as ServerJsonError.
 */
#include "app/login/ServerJsonObject.h"
#include "engine/json/BoundedJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace {

// Reads the members named by the record's field list; counts them so a member the record does not have
// is found without a second list of names.
class StrictReader {
public:
    explicit StrictReader(const nlohmann::json& object, std::string where) : object_(object), where_(std::move(where)) {}

    void String(const char* name, std::string& field) {
        const auto it = object_.find(name);
        if (it == object_.end()) return;  // absent: stays empty
        if (!it->is_string()) throw ServerJsonError(where_ + "member \"" + name + "\" is not a string");
        field = it->get<std::string>();
        ++matched_;
    }

    // Must run after Fields has gone through this reader, since matched_ is filled there. With
    // {"ip":"a","extra":"x"} one member matched out of two, so the loop runs and names "extra".
    // The probe only lends Fields something to refer to.
    void CheckNoOthers(ServerJsonObject& probe) {
        if (matched_ == object_.size()) return;
        // Name the first unknown member; never quote a value.
        for (const auto& [key, value] : object_.items()) {
            NameCheck check{key};
            probe.Fields(check);
            if (!check.known) throw ServerJsonError(where_ + "unknown member \"" + key + "\"");
        }
    }

private:
    // Offers the same String call as the reader, so Fields can drive it, but compares names only
    // and leaves the field alone.
    struct NameCheck {
        const std::string& key;
        bool known = false;
        void String(const char* name, std::string&) { known = known || key == name; }
    };

    // Held by reference: the parsed JSON has to outlive the reader.
    const nlohmann::json& object_;
    std::string where_;
    std::size_t matched_ = 0;
};

ServerJsonObject FromObject(const nlohmann::json& object, const std::string& where) {
    if (!object.is_object()) throw ServerJsonError(where + "a server is not a JSON object");
    ServerJsonObject server;
    StrictReader reader(object, where);
    server.Fields(reader);
    ServerJsonObject probe;
    reader.CheckNoOthers(probe);
    return server;
}

nlohmann::json Parse(std::string_view json) {
    try {
        return engine::safejson::Parse(json, "the server list");
    } catch (const engine::safejson::JsonRefused& e) {
        if (e.reason() == engine::safejson::JsonRefused::Reason::Syntax) {
            throw ServerJsonError("the server list is not valid JSON");
        }
        throw ServerJsonError(e.what());
    }
}

}  // namespace

ServerJsonObject ServerJsonObjectFromJson(std::string_view json) { return FromObject(Parse(json), ""); }

std::vector<ServerJsonObject> ServerJsonObjectsFromJson(std::string_view json) {
    const nlohmann::json parsed = Parse(json);
    if (!parsed.is_array()) throw ServerJsonError("the server list is not a JSON array");
    std::vector<ServerJsonObject> list;
    list.reserve(parsed.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        // The index counts from 0, so a fault in the second element is reported as "server 1:
        // ...".
        list.push_back(FromObject(parsed[i], "server " + std::to_string(i) + ": "));
    }
    return list;
}

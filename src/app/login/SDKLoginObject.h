#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/BoundedJson.h"

// The platform's sign-in answer (login and account switch). Every member is text, as the SDK sends it.
// `token` and the device ids are secrets: nothing prints this record.
struct SDKLoginObject {
    std::string Login;
    std::string UserID;
    std::string token;
    std::string PlatformParams;
    std::string AndroidID;
    std::string SystemVersion;
    std::string PhoneModel;
    std::string Country;
    std::string PhoneLanguage;
    std::string PlatformID;
    std::string AdvertisingId;
    std::string IMEI;
    std::string MacAddr;

    template <class V>
    void Fields(V& v) {
        v.String("Login", Login);
        v.String("UserID", UserID);
        v.String("token", token);
        v.String("PlatformParams", PlatformParams);
        v.String("AndroidID", AndroidID);
        v.String("SystemVersion", SystemVersion);
        v.String("PhoneModel", PhoneModel);
        v.String("Country", Country);
        v.String("PhoneLanguage", PhoneLanguage);
        v.String("PlatformID", PlatformID);
        v.String("AdvertisingId", AdvertisingId);
        v.String("IMEI", IMEI);
        v.String("MacAddr", MacAddr);
    }

    friend bool operator==(const SDKLoginObject&, const SDKLoginObject&) = default;
};

// The sign-in JSON did not map onto the record. The message names the member, never a value.
class SDKLoginJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace sdklogindetail {

// Takes one member by exact name; counts the members it took so the caller can tell unknown ones.
struct Reader {
    const nlohmann::json& object;
    std::size_t taken = 0;

    void String(const char* name, std::string& out) {
        auto it = object.find(name);
        if (it == object.end()) return;
        if (!it->is_string()) throw SDKLoginJsonError(std::string("member \"") + name + "\" is not a string");
        out = it->get<std::string>();
        ++taken;
    }
};

// Lists the member names, for the unknown-member check.
struct Names {
    bool Has(const std::string& key) const {
        bool found = false;
        SDKLoginObject probe;
        struct Match {
            const std::string& key;
            bool& found;
            void String(const char* name, std::string&) {
                if (key == name) found = true;
            }
        } match{key, found};
        probe.Fields(match);
        return found;
    }
};

}  // namespace sdklogindetail

// Reads the SDK's sign-in JSON: exact member names, every member a string, an unknown member or a wrong
// type fails the whole text; absent members stay empty. The JSON null reads as nothing.
inline std::optional<SDKLoginObject> SDKLoginObjectFromJson(std::string_view json) {
    nlohmann::json doc;
    try {
        doc = engine::safejson::Parse(json, "the sign-in answer");
    } catch (const engine::safejson::JsonRefused& e) {
        if (e.reason() == engine::safejson::JsonRefused::Reason::Syntax) {
            throw SDKLoginJsonError("the sign-in answer is not JSON");
        }
        throw SDKLoginJsonError(e.what());
    }
    if (doc.is_null()) return std::nullopt;
    if (!doc.is_object()) throw SDKLoginJsonError("the sign-in answer is not a JSON object");
    sdklogindetail::Names names;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (!names.Has(it.key())) throw SDKLoginJsonError("unknown member \"" + it.key() + "\"");
    }
    SDKLoginObject info;
    sdklogindetail::Reader reader{doc};
    info.Fields(reader);
    return info;
}

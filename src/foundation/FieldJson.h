/*
 * Turns records into JSON and back with two field visitors. The writer fills one JSON object per
 * record and the reader looks each field up by name in such an object; both call their own Record
 * again for nested records. The reader carries a path along so that an error names the exact
 * place, and it checks type and range before it stores a value.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Errors.h"
#include "foundation/Fields.h"

// JSON form of a record for fixtures and the local game server's scripts: field names as keys, nested
// records as objects, null for none, lists and bytes as arrays, enums as their integer. Secret fields are
// written only when the caller asks for fixture output (JsonSecrets::Include); the JSON form is never a
// log line. Reading leaves fields whose key is absent as they are and refuses values of the wrong type or
// range with engine::FormatError naming the field.
enum class JsonSecrets { Omit, Include };

class JsonFieldWriter : public FieldVisitor<JsonFieldWriter> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }

    JsonFieldWriter(nlohmann::json& object, JsonSecrets secrets) : object_(object), secrets_(secrets) {}

    template <class T>
    static nlohmann::json Record(T& record, JsonSecrets secrets) {
        // Starts as an explicit object, so a record with no written fields gives {} and not null,
        // which the reader would take for a none record.
        nlohmann::json object = nlohmann::json::object();
        JsonFieldWriter w(object, secrets);
        VisitFields(record, w);
        return object;
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        // The key is left out altogether, so reading such JSON back leaves the secret field as it
        // was.
        if (info.secret && secrets_ == JsonSecrets::Omit) return;
        object_[std::string(info.name)] = Value<K>(value);
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        if (info.secret && secrets_ == JsonSecrets::Omit) return;
        nlohmann::json array = nlohmann::json::array();
        for (T& e : list) array.push_back(Value<E>(e));
        object_[std::string(info.name)] = std::move(array);
    }

private:
    template <FieldKind K, class T>
    nlohmann::json Value(T& v) {
        if constexpr (K == FieldKind::Bean) {
            // The choice about secrets is handed down, so it holds for nested records and for
            // records inside lists too.
            return v ? Record(*v, secrets_) : nlohmann::json(nullptr);
        } else if constexpr (K == FieldKind::Enum) {
            return nlohmann::json(static_cast<std::int32_t>(v));
        } else if constexpr (K == FieldKind::Bytes) {
            nlohmann::json array = nlohmann::json::array();
            for (std::uint8_t b : v) array.push_back(b);
            return array;
        } else {
            return nlohmann::json(v);
        }
    }

    nlohmann::json& object_;
    JsonSecrets secrets_;
};

class JsonFieldReader : public FieldVisitor<JsonFieldReader> {
public:
    static constexpr bool Accepts(FieldKind) { return true; }

    explicit JsonFieldReader(const nlohmann::json& object) : object_(object) {}

    template <class T>
    static void Record(const nlohmann::json& object, T& record, const std::string& path) {
        // At the top level the path is empty, so the message then names the field ''.
        if (!object.is_object()) throw engine::FormatError("JSON field '" + path + "': expected an object");
        JsonFieldReader r(object);
        r.path_ = path;
        VisitFields(record, r);
    }

    template <FieldKind K, class T>
    void Field(const FieldInfo& info, T& value) {
        const auto it = object_.find(std::string(info.name));
        // Only an absent key is skipped. A key that holds null is still read, and only a nested
        // record accepts null.
        if (it == object_.end()) return;
        Read<K>(*it, value, Path(info));
    }

    template <FieldKind E, class T>
    void ListField(const FieldInfo& info, std::vector<T>& list) {
        const auto it = object_.find(std::string(info.name));
        if (it == object_.end()) return;
        const std::string path = Path(info);
        if (!it->is_array()) Fail(path, "expected an array");
        // Elements are read into a separate list that replaces the old one at the end, so a bad
        // element leaves this field unchanged and old elements are never merged with new ones.
        std::vector<T> read(it->size());
        for (std::size_t i = 0; i < read.size(); ++i) {
            Read<E>((*it)[i], read[i], path + "[" + std::to_string(i) + "]");
        }
        list = std::move(read);
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw engine::FormatError("JSON field '" + path + "': " + what);
    }

    std::string Path(const FieldInfo& info) const {
        // Inside the second record of a list, path_ is "cards[1]" and the field id becomes
        // "cards[1].id".
        return path_.empty() ? std::string(info.name) : path_ + "." + std::string(info.name);
    }

    template <class I>
    static I Integer(const nlohmann::json& j, const std::string& path) {
        // Unsigned is asked first because is_number_integer is also true for unsigned values, and
        // one above the signed 64-bit maximum would not survive being read as signed. For
        // std::uint8_t, 255 passes and 256 is refused. A number stored as floating point, even
        // 1.0, matches neither test and is refused.
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) Fail(path, "out of range");
            return static_cast<I>(u);
        }
        if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<I>) {
                if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                    s > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                    Fail(path, "out of range");
                }
            } else {
                // The sign is tested before the cast: as std::uint64_t, -1 becomes
                // 18446744073709551615, which is not above that type's maximum and would pass.
                if (s < 0 || static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
                    Fail(path, "out of range");
                }
            }
            return static_cast<I>(s);
        }
        Fail(path, "expected an integer");
    }

    template <FieldKind K, class T>
    static void Read(const nlohmann::json& j, T& v, const std::string& path) {
        if constexpr (K == FieldKind::Bean) {
            if (j.is_null()) {
                v = nullptr;
            } else {
                // A new record is filled and then put in place of the old one. Keys absent from a
                // nested object therefore leave that record's defaults, not the values the
                // previous nested record had.
                auto made = std::make_shared<typename fieldsdetail::IsShared<T>::element>();
                Record(j, *made, path);
                v = std::move(made);
            }
        } else if constexpr (K == FieldKind::Enum) {
            // Any integer in the 32-bit range is taken, whether or not the enum names it.
            v = static_cast<T>(Integer<std::int32_t>(j, path));
        } else if constexpr (K == FieldKind::Bytes) {
            if (!j.is_array()) Fail(path, "expected an array of bytes");
            T bytes;
            bytes.reserve(j.size());
            for (std::size_t i = 0; i < j.size(); ++i) {
                // Each byte is range-checked with its index in the path, and v is replaced only
                // after the last one has been read.
                bytes.push_back(Integer<std::uint8_t>(j[i], path + "[" + std::to_string(i) + "]"));
            }
            v = std::move(bytes);
        } else if constexpr (K == FieldKind::String) {
            if (!j.is_string()) Fail(path, "expected a text");
            v = j.get<std::string>();
        } else if constexpr (K == FieldKind::Bool) {
            if (!j.is_boolean()) Fail(path, "expected true or false");
            v = j.get<bool>();
        } else if constexpr (K == FieldKind::Float || K == FieldKind::Double) {
            // Integers count as numbers here, so 1 is accepted for a floating field.
            if (!j.is_number()) Fail(path, "expected a number");
            v = j.get<T>();
        } else {
            v = Integer<T>(j, path);
        }
    }

    // A reference, so the JSON object must outlive the reader.
    const nlohmann::json& object_;
    std::string path_;
};

template <class T>
nlohmann::json ToJson(const T& record, JsonSecrets secrets = JsonSecrets::Omit) {
    // The cast is for the visitor's mutable parameters; the writer only reads the fields.
    return JsonFieldWriter::Record(const_cast<T&>(record), secrets);
}

template <class T>
void FromJson(const nlohmann::json& object, T& record) {
    // Fields are stored as they are visited, so when one throws, those read before it keep their
    // new values.
    JsonFieldReader::Record(object, record, "");
}

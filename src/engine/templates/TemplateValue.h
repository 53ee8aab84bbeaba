#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Curve.h"

namespace engine {

// {"ref": path, "component": type}: an object (or one of its components) of the template, by a path
// relative to its root.
struct PathRef {
    std::string path;
    std::string component;  // empty for the object itself
    bool operator==(const PathRef&) const = default;
};

// {"sprite"|"material"|"template"|"clip"|"texture"|"asset": path}.
struct AssetPath {
    std::string key;
    std::string path;
    bool operator==(const AssetPath&) const = default;
};

struct EnumChoice {
    std::string name;
    std::int64_t value = 0;
    bool operator==(const EnumChoice&) const = default;
};

struct CurveValue {
    std::vector<Keyframe> keys;
    CurveWrap pre = CurveWrap::Clamp;
    CurveWrap post = CurveWrap::Clamp;
    bool operator==(const CurveValue& o) const;
};

struct FieldValue;

struct ValueRecord {
    std::vector<std::string> names;
    std::vector<FieldValue> values;
    bool operator==(const ValueRecord& o) const;
};

// A field value as a template describes it (paths) or as a live object holds it (handles and assets).
struct FieldValue {
    using Data = std::variant<std::monostate, bool, std::int32_t, float, std::string, Vector2, Vector3, Vector4,
                              Color, EnumChoice, PathRef, RefBase, AssetPath, std::shared_ptr<Asset>, CurveValue,
                              std::vector<FieldValue>, ValueRecord>;
    Data data;

    FieldValue() = default;
    template <class T>
        requires std::is_constructible_v<Data, T&&> && (!std::is_same_v<std::remove_cvref_t<T>, FieldValue>)
    FieldValue(T&& value) : data(std::forward<T>(value)) {}  // NOLINT(google-explicit-constructor)

    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
    bool operator==(const FieldValue& o) const { return data == o.data; }
};

using ValueList = std::vector<FieldValue>;

}  // namespace engine

/*
 * Turns a template tree into JSON values and then into text. ToText calls ToJson, which puts the
 * root's NodeJson result under a small format header; NodeJson recurses through the children and
 * passes field values to ValueJson and event bindings to BindingJson. No state is kept between
 * calls. Keys come out in the order they are assigned here, so moving an assignment changes the
 * saved bytes.
 */
#include "engine/templates/TemplateWriter.h"

#include "engine/objects/Layers.h"

namespace engine {

namespace {

using datafile::FloatJson;
using datafile::VectorJson;

// The return after the switch covers a value outside the enum, which is then written as the
// default wrap.
const char* WrapName(CurveWrap w) {
    switch (w) {
        case CurveWrap::Clamp: return "Clamp";
        case CurveWrap::Loop: return "Loop";
        case CurveWrap::PingPong: return "PingPong";
    }
    return "Clamp";
}

// The branch is chosen at compile time for the alternative held, and lists and records recurse. An
// enum is written by name alone: EnumChoice{"MiddleCenter", 1} becomes "MiddleCenter", so its
// number has to be found again from the name on reading.
Json ValueJson(const FieldValue& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>) return Json(nullptr);
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                               std::is_same_v<T, std::string>)
                return Json(x);
            else if constexpr (std::is_same_v<T, float>) return FloatJson(x);
            else if constexpr (std::is_same_v<T, Vector2>) return VectorJson({x.x, x.y});
            else if constexpr (std::is_same_v<T, Vector3>) return VectorJson({x.x, x.y, x.z});
            else if constexpr (std::is_same_v<T, Vector4>) return VectorJson({x.x, x.y, x.z, x.w});
            else if constexpr (std::is_same_v<T, Color>) return datafile::ColorJson(x);
            else if constexpr (std::is_same_v<T, EnumChoice>) return Json(x.name);
            else if constexpr (std::is_same_v<T, PathRef>) {
                Json j = Json::object();
                j["ref"] = x.path;
                // An absent key stands for the object itself, so an empty string is not written.
                if (!x.component.empty()) j["component"] = x.component;
                return j;
            } else if constexpr (std::is_same_v<T, AssetPath>) {
                Json j = Json::object();
                // The kind of asset is the key itself, so a sprite gives {"sprite": path} with no
                // separate type entry.
                j[x.key] = x.path;
                return j;
            } else if constexpr (std::is_same_v<T, CurveValue>) {
                Json j = Json::object();
                Json keys = Json::array();
                // A keyframe is a row of four numbers told apart by position, so this order must
                // match the one used on reading.
                for (const auto& k : x.keys) keys.push_back(VectorJson({k.time, k.value, k.inTangent, k.outTangent}));
                j["curve"] = keys;
                if (x.pre != CurveWrap::Clamp) j["pre"] = WrapName(x.pre);
                if (x.post != CurveWrap::Clamp) j["post"] = WrapName(x.post);
                return j;
            } else if constexpr (std::is_same_v<T, ValueList>) {
                Json j = Json::array();
                for (const auto& item : x) j.push_back(ValueJson(item));
                return j;
            } else if constexpr (std::is_same_v<T, ValueRecord>) {
                Json j = Json::object();
                // names and values run in parallel, so values needs an entry for each name; a
                // repeated name would keep the last value.
                for (std::size_t i = 0; i < x.names.size(); ++i) j[x.names[i]] = ValueJson(x.values[i]);
                return j;
            } else {
                // Live handles and loaded assets have no text form; a template never holds them.
                return Json(nullptr);
            }
        },
        v.data);
}

// The argument is an object with one key naming its type: the int 3 becomes {"int": 3}, which
// keeps it apart from a float 3. An alternative without a branch here writes no arg key.
Json BindingJson(const BindingDesc& b) {
    Json j = Json::object();
    j["target"] = b.target;
    j["component"] = b.component;
    j["method"] = b.method;
    std::visit(
        [&](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<T, bool>) j["arg"] = {{"bool", a}};
            else if constexpr (std::is_same_v<T, std::int32_t>) j["arg"] = {{"int", a}};
            else if constexpr (std::is_same_v<T, float>) j["arg"] = {{"float", FloatJson(a)}};
            else if constexpr (std::is_same_v<T, std::string>) j["arg"] = {{"string", a}};
            else if constexpr (std::is_same_v<T, PathRef>) j["arg"] = {{"ref", a.path}};
        },
        b.arg);
    if (b.dynamic) j["dynamic"] = true;
    return j;
}

}  // namespace

Json TemplateWriter::NodeJson(const TemplateNode& n) {
    Json j = Json::object();
    j["name"] = n.name;
    // active is an optional, so an explicit true is written too; testing the value instead would
    // lose it.
    if (n.active) j["active"] = *n.active;
    if (n.tag != "Untagged") j["tag"] = n.tag;
    if (n.layer != 0) {
        std::string name = Layers::LayerToName(n.layer);
        // A layer without a name falls back to its number.
        if (name.empty()) j["layer"] = n.layer;
        else j["layer"] = name;
    }
    if (!n.instance.empty()) j["instance"] = n.instance;
    // A transform that is present but all default is written as {}, so its presence is not lost.
    if (n.transform) {
        Json t = Json::object();
        const auto& tr = *n.transform;
        if (tr.position != Vector3::zero) t["position"] = VectorJson({tr.position.x, tr.position.y, tr.position.z});
        if (tr.euler) t["euler"] = VectorJson({tr.euler->x, tr.euler->y, tr.euler->z});
        if (tr.quat) t["quat"] = VectorJson({tr.quat->x, tr.quat->y, tr.quat->z, tr.quat->w});
        if (tr.scale != Vector3::one) t["scale"] = VectorJson({tr.scale.x, tr.scale.y, tr.scale.z});
        j["transform"] = t;
    }
    if (n.rect) {
        // A default-built TemplateRect supplies the values to compare with, so changing its
        // defaults changes which keys are saved.
        const TemplateRect defaults;
        Json r = Json::object();
        auto put = [&](const char* key, Vector2 v, Vector2 d) {
            if (v != d) r[key] = VectorJson({v.x, v.y});
        };
        put("anchorMin", n.rect->anchorMin, defaults.anchorMin);
        put("anchorMax", n.rect->anchorMax, defaults.anchorMax);
        put("pivot", n.rect->pivot, defaults.pivot);
        put("anchoredPosition", n.rect->anchoredPosition, defaults.anchoredPosition);
        put("sizeDelta", n.rect->sizeDelta, defaults.sizeDelta);
        j["rect"] = r;
    }
    if (!n.components.empty()) {
        Json list = Json::array();
        for (const auto& c : n.components) {
            Json cj = Json::object();
            cj["type"] = c.type;
            if (!c.enabled) cj["enabled"] = false;
            if (c.optional) cj["optional"] = true;
            if (!c.fields.empty()) {
                Json f = Json::object();
                // fields is walked in stored order, which fixes the order of its keys in the text.
                for (const auto& [name, value] : c.fields) f[name] = ValueJson(value);
                cj["fields"] = f;
            }
            if (!c.events.empty()) {
                Json e = Json::object();
                for (const auto& [name, bindings] : c.events) {
                    Json b = Json::array();
                    for (const auto& binding : bindings) b.push_back(BindingJson(binding));
                    e[name] = b;
                }
                cj["events"] = e;
            }
            list.push_back(cj);
        }
        j["components"] = list;
    }
    if (!n.children.empty()) {
        Json list = Json::array();
        for (const auto& c : n.children) list.push_back(NodeJson(c));
        j["children"] = list;
    }
    return j;
}

Json TemplateWriter::ToJson(const Template& t) {
    Json doc = Json::object();
    doc["format"] = "engine-template";
    // The reader reports version 2 as unknown, so a new number here needs support there first.
    doc["version"] = 1;
    doc["root"] = NodeJson(t.root);
    return doc;
}

std::string TemplateWriter::ToText(const Template& t) { return ToJson(t).dump(2) + "\n"; }

}  // namespace engine

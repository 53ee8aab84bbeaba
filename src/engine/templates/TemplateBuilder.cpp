/*
 * Collects a template description as one JSON document, which Build passes to TemplateReader;
 * values are checked there, not when they are set. NodeRef and ComponentRef hold the builder's
 * address and a JSON pointer string, and look their place up again on each call. They therefore
 * stay usable when an array grows and moves its elements, but the builder must outlive them and
 * stay where it is. Root comes first, since the other nodes hang below it.
 */
#include "engine/templates/TemplateBuilder.h"

#include "engine/runtime/PathParts.h"
#include "engine/templates/TemplateReader.h"

namespace engine {

TemplateBuilder::TemplateBuilder(std::string path) : path_(std::move(path)) {
    doc_ = Json::object();
    doc_["format"] = "engine-template";
    doc_["version"] = 1;
}

TemplateBuilder::NodeRef TemplateBuilder::Root(const std::string& name) {
    // A second call replaces the whole tree; refs taken before it would then address the new one
    // by their old pointers.
    doc_["root"] = Json::object();
    doc_["root"]["name"] = name;
    return NodeRef(this, "/root");
}

// The document is only read, so the builder can be extended and built again afterwards.
std::shared_ptr<Template> TemplateBuilder::Build() const { return TemplateReader::FromJson(doc_, path_); }

// ---- nodes ----

Json& TemplateBuilder::NodeRef::Self() const { return b_->At(pointer_); }

// Setting a key again overwrites it, so the last call wins.
TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Put(const char* key, Json value) {
    Self()[key] = std::move(value);
    return *this;
}

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::PutTransform(const char* key, Vector3 value) {
    Json& self = Self();
    // The object is made on first use, so position, euler and scale calls add up in any order and
    // unset keys stay absent.
    if (!self.contains("transform")) self["transform"] = Json::object();
    self["transform"][key] = datafile::VectorJson({value.x, value.y, value.z});
    return *this;
}

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Rect(StretchRect) {
    TemplateRect r;
    // Anchors on opposite corners of the parent with no extra size make the rect follow the
    // parent's size.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return Rect(r);
}

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Rect(const TemplateRect& rect) {
    // Only values that differ from a new rect are written. Stretch, for instance, writes
    // anchorMin, anchorMax and sizeDelta, but no pivot or anchoredPosition. A rect with all
    // defaults still writes an empty "rect" object, and that key is what marks the node as having
    // one.
    const TemplateRect d;
    Json r = Json::object();
    auto put = [&](const char* key, Vector2 v, Vector2 def) {
        if (v != def) r[key] = datafile::VectorJson({v.x, v.y});
    };
    put("anchorMin", rect.anchorMin, d.anchorMin);
    put("anchorMax", rect.anchorMax, d.anchorMax);
    put("pivot", rect.pivot, d.pivot);
    put("anchoredPosition", rect.anchoredPosition, d.anchoredPosition);
    put("sizeDelta", rect.sizeDelta, d.sizeDelta);
    return Put("rect", std::move(r));
}

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Active(bool active) { return Put("active", active); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Tag(const std::string& tag) { return Put("tag", tag); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Layer(int layer) { return Put("layer", layer); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Layer(const std::string& layerName) {
    return Put("layer", layerName);
}

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Position(Vector3 p) { return PutTransform("position", p); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Euler(Vector3 e) { return PutTransform("euler", e); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Scale(Vector3 s) { return PutTransform("scale", s); }

TemplateBuilder::NodeRef& TemplateBuilder::NodeRef::Instance(const std::string& templatePath) {
    return Put("instance", templatePath);
}

// Walks the path one name at a time, reusing or making a node at each step, and extends the
// pointer by child index. On a childless root, Child("Bg/Title") makes both nodes and ends at
// "/root/children/0/children/0". An empty tail of new nodes is fine: they hold just a name and
// perhaps a rect.
TemplateBuilder::NodeRef TemplateBuilder::NodeRef::Child(const std::string& path) {
    std::string pointer = pointer_;
    ForEachPathPart(path, [this, &pointer](std::string_view name) {
        const std::string part(name);
        Json& node = b_->At(pointer);
        // A new child takes its rect from its direct parent, so the rect spreads down a newly made
        // path. Nodes that already exist are left as they are.
        const bool ui = node.contains("rect");
        if (!node.contains("children")) node["children"] = Json::array();
        Json& children = node["children"];
        // The size stands for "not found", and it is also the index the new child gets from
        // push_back.
        std::size_t index = children.size();
        for (std::size_t i = 0; i < children.size(); ++i) {
            // The first match wins, as in TemplateNode::Child, so the builder and later lookups
            // agree on duplicate names.
            if (children[i]["name"] == part) {
                index = i;
                break;
            }
        }
        if (index == children.size()) {
            Json child = Json::object();
            child["name"] = part;
            if (ui) child["rect"] = Json::object();
            children.push_back(child);
        }
        pointer += "/children/" + std::to_string(index);
        return true;
    });
    return NodeRef(b_, pointer);
}

TemplateBuilder::ComponentRef TemplateBuilder::NodeRef::Add(const std::string& type) {
    Json& self = Self();
    if (!self.contains("components")) self["components"] = Json::array();
    Json c = Json::object();
    c["type"] = type;
    self["components"].push_back(c);
    // Always appends, so adding the same type twice gives two components; the ref addresses the
    // last entry, "/components/0" for the first one added.
    return ComponentRef(b_, pointer_ + "/components/" + std::to_string(self["components"].size() - 1));
}

// ---- components ----

Json& TemplateBuilder::ComponentRef::Self() const { return b_->At(pointer_); }

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Enabled(bool enabled) {
    Self()["enabled"] = enabled;
    return *this;
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Optional() {
    Self()["optional"] = true;
    return *this;
}

// The typed setters, Ref and Asset all end here; writing a field again replaces its value.
TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Raw(const std::string& field, Json value) {
    Json& self = Self();
    if (!self.contains("fields")) self["fields"] = Json::object();
    self["fields"][field] = std::move(value);
    return *this;
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Ref(const std::string& field, const std::string& path,
                                                                  const std::string& component) {
    Json r = Json::object();
    r["ref"] = path;
    // Without a component the key is left out altogether, not written as an empty string.
    if (!component.empty()) r["component"] = component;
    return Raw(field, r);
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Asset(const std::string& field, const std::string& key,
                                                                    const std::string& path) {
    Json a = Json::object();
    a[key] = path;
    return Raw(field, a);
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::Bind(const std::string& event, Json binding) {
    Json& self = Self();
    if (!self.contains("events")) self["events"] = Json::object();
    // Bindings append where fields overwrite: two calls for one event keep both, in call order.
    if (!self["events"].contains(event)) self["events"][event] = Json::array();
    self["events"][event].push_back(std::move(binding));
    return *this;
}

namespace {
Json BindingJson(const std::string& target, const std::string& component, const std::string& method) {
    Json b = Json::object();
    b["target"] = target;
    b["component"] = component;
    b["method"] = method;
    return b;
}
}  // namespace

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::OnEvent(const std::string& event,
                                                                      const std::string& target,
                                                                      const std::string& component,
                                                                      const std::string& method) {
    return Bind(event, BindingJson(target, component, method));
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::OnEvent(const std::string& event,
                                                                      const std::string& target,
                                                                      const std::string& component,
                                                                      const std::string& method, Json arg) {
    Json b = BindingJson(target, component, method);
    // The argument arrives already wrapped with its type, such as {"int": 3}, and is stored
    // unchanged.
    b["arg"] = std::move(arg);
    return Bind(event, b);
}

TemplateBuilder::ComponentRef& TemplateBuilder::ComponentRef::OnEventDynamic(const std::string& event,
                                                                             const std::string& target,
                                                                             const std::string& component,
                                                                             const std::string& method) {
    Json b = BindingJson(target, component, method);
    b["dynamic"] = true;
    return Bind(event, b);
}

namespace test {

std::shared_ptr<Template> TemplateFromPaths(const std::string& name, std::initializer_list<std::string> paths) {
    TemplateBuilder b(name);
    auto slash = name.rfind('/');
    // The name's last part becomes the root's name: "Templates/UI/Form" gives "Form", while the
    // template keeps the full path. The rect has to be set before any Child call, because new
    // children copy its presence from their parent.
    auto root = b.Root(slash == std::string::npos ? name : name.substr(slash + 1)).Rect(Stretch);
    // Paths with a common start share nodes: "Bg" followed by "Bg/Title" makes a single "Bg".
    for (const auto& p : paths) root.Child(p);
    return b.Build();
}

}  // namespace test

}  // namespace engine

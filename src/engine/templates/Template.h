#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/PersistentBinding.h"
#include "engine/templates/TemplateValue.h"

namespace engine {

class Template;

struct TemplateTransform {
    Vector3 position;
    std::optional<Vector3> euler;
    std::optional<Quaternion> quat;
    Vector3 scale{1, 1, 1};
    bool operator==(const TemplateTransform&) const = default;
};

// Defaults are those of a new UI rect.
struct TemplateRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};
    bool operator==(const TemplateRect&) const = default;
};

// A rect filling its parent.
inline constexpr struct StretchRect {
} Stretch;

struct TemplateComponent {
    std::string type;
    bool enabled = true;
    // In file order.
    std::vector<std::pair<std::string, FieldValue>> fields;
    std::vector<std::pair<std::string, std::vector<BindingDesc>>> events;
    // Marked "optional" in the file: read strictly where the type is registered, left out where it is not.
    bool optional = false;
    bool operator==(const TemplateComponent&) const = default;
};

// One described object. For an `instance` node the other template's root is built here, and what this
// node states (name, active, transform, rect) overrides it; absent keys keep the instanced values.
struct TemplateNode {
    std::string name;
    std::optional<bool> active;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<TemplateTransform> transform;
    std::optional<TemplateRect> rect;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::string instance;
    std::shared_ptr<const Template> instanceOf;
    // The types of the optional components left out because they are not registered in this runtime.
    std::vector<std::string> skippedOptional;

    bool operator==(const TemplateNode& o) const;
    // The first child of that name, looking into an instanced template's root for instance nodes.
    const TemplateNode* Child(const std::string& name) const;
    // "." is this node; each step takes the first child of that name. Null when a step is missing.
    const TemplateNode* Resolve(const std::string& path) const;
    // The components as built: an instance node has its template root's components.
    const std::vector<TemplateComponent>& BuiltComponents() const;
};

// A described tree of objects, loaded from "*.template.json" or built in code. Instantiate makes live
// copies of it.
class Template : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Template;
    explicit Template(std::string path = "") : Asset(std::move(path)) {}
    AssetKind Kind() const override { return kKind; }

    TemplateNode root;

    bool operator==(const Template& o) const { return root == o.root; }
};

}  // namespace engine

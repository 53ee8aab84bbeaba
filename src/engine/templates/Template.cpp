/*
 * Compares template nodes and looks them up by name or path, seeing through instance nodes to the
 * template they stand for.
 */
#include "engine/templates/Template.h"

#include "engine/runtime/PathParts.h"

namespace engine {

bool TemplateNode::operator==(const TemplateNode& o) const {
    return name == o.name && active == o.active && tag == o.tag && layer == o.layer && transform == o.transform &&
           rect == o.rect && components == o.components && children == o.children && instance == o.instance &&
           skippedOptional == o.skippedOptional;
}

const TemplateNode* TemplateNode::Child(const std::string& childName) const {
    // An instance node with children of its own is searched there first, then in the instanced
    // root, so its own child wins over one of the same name.
    const std::vector<TemplateNode>& list = instanceOf && children.empty() ? instanceOf->root.children : children;
    for (const auto& c : list) {
        if (c.name == childName) return &c;
    }
    if (instanceOf && !children.empty()) {
        for (const auto& c : instanceOf->root.children) {
            if (c.name == childName) return &c;
        }
    }
    return nullptr;
}

const TemplateNode* TemplateNode::Resolve(const std::string& path) const {
    if (path == "." || path.empty()) return this;
    const TemplateNode* at = this;
    ForEachPathPart(path, [&at](std::string_view part) {
        at = at->Child(std::string(part));
        // Returning false at a missing step ends the walk before the null pointer is used for the
        // next part.
        return at != nullptr;
    });
    return at;
}

const std::vector<TemplateComponent>& TemplateNode::BuiltComponents() const {
    // Recurses because the instanced root may itself be an instance node.
    return instanceOf ? instanceOf->root.BuiltComponents() : components;
}

}  // namespace engine

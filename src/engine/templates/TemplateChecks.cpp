/*
 * Checks templates against the current type registry and reports each problem as a line of text,
 * so an empty list means none was found. One walk looks for unknown types and missing child paths,
 * the other lists optional components that were left out on reading. CheckFolder loads the
 * templates below a folder through the current AssetCatalog and puts the logical path before each
 * line.
 */
#include "engine/templates/TemplateChecks.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateTypes.h"

namespace engine {

namespace {

void Walk(const TemplateNode& node, const std::string& path, std::vector<std::string>& out) {
    const TypeRegistry& types = TypeRegistry::Current();
    for (const auto& c : node.BuiltComponents()) {
        const TypeInfo* type = types.Find(c.type);
        if (!type) {
            out.push_back(path + ": unknown type " + c.type);
            continue;
        }
        // Every spec in the chain brings its own child paths, and each is resolved from the node
        // that holds the component, not from the template's root.
        for (const TypeSpec* typeSpec : TemplateTypes::Chain(type)) {
            for (const auto& child : typeSpec->childPaths) {
                if (!node.Resolve(child)) out.push_back(path + ": " + c.type + " needs " + child);
            }
        }
    }
    // Follows TemplateNode::BuiltComponents in seeing through instances: without children of its
    // own, an instance node is walked through its template's.
    const auto& children = node.instanceOf && node.children.empty() ? node.instanceOf->root.children : node.children;
    for (const auto& child : children) Walk(child, path + "/" + child.name, out);
}

void WalkSkipped(const TemplateNode& node, const std::string& path, std::vector<std::string>& out) {
    for (const auto& type : node.skippedOptional) out.push_back(path + ": optional " + type + " is not registered");
    for (const auto& child : node.children) WalkSkipped(child, path + "/" + child.name, out);
}

}  // namespace

std::vector<std::string> TemplateChecks::SkippedOptionals(const Template& t) {
    std::vector<std::string> out;
    WalkSkipped(t.root, t.root.name, out);
    return out;
}

std::vector<std::string> TemplateChecks::MissingChildPaths(const Template& t) {
    std::vector<std::string> out;
    Walk(t.root, t.root.name, out);
    return out;
}

std::vector<std::string> TemplateChecks::CheckFolder(const std::string& resourcesFolder, bool requireOptionals) {
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    const std::string suffix = ".template.json";
    AssetCatalog& catalog = AssetCatalog::Current();
    const std::string previous = catalog.Folder();
    // Logical paths are loaded through the catalog, so it has to point at this folder during the
    // walk; the previous folder is put back at the end.
    catalog.SetFolder(resourcesFolder);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(resourcesFolder, ec); !ec && it != fs::end(it); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        // The generic form uses forward slashes on every platform, so "UI/Form.template.json"
        // becomes the logical path "UI/Form".
        std::string rel = fs::relative(it->path(), resourcesFolder).generic_string();
        if (rel.size() <= suffix.size() || rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string logical = rel.substr(0, rel.size() - suffix.size());
        try {
            auto t = std::static_pointer_cast<Template>(catalog.LoadOrThrow(logical, AssetKind::Template));
            if (!t) {
                out.push_back(logical + ": not found");
                continue;
            }
            for (auto& problem : MissingChildPaths(*t)) out.push_back(logical + ": " + problem);
            if (requireOptionals) {
                for (auto& problem : SkippedOptionals(*t)) out.push_back(logical + ": " + problem);
            }
        } catch (const std::exception& e) {
            // A template that fails to load becomes one line and the walk goes on to the next
            // file.
            out.push_back(logical + ": " + e.what());
        }
    }
    // An iteration error ends the loop through its condition, so it is reported here; a folder
    // that doesn't exist gives just this line.
    if (ec) out.push_back(resourcesFolder + ": " + ec.message());
    catalog.SetFolder(previous);
    return out;
}

}  // namespace engine

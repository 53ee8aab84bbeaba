#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/DataFile.h"
#include "engine/templates/Template.h"

namespace engine {

// Reads "engine-template" documents strictly: an unknown type, field, method, enum name or path, a value
// of the wrong kind or an unknown version is a DataFormatError naming the file, the node path and the
// field. The lenient cases:
// - a missing sprite or material: the value is null, with a warning;
// - a component marked `"optional": true` whose type is not registered in the reading runtime: it is left
//   out unread, with no error or warning, and its type is noted in the node's `skippedOptional`. Where the
//   type is registered, the component is read as strictly as any other. A shared template that the
//   libraries below a component's own library instantiate too carries that component so (the shared card
//   face, "UI/CardManager/UICardCommonForm"). Nothing else may name such a component (no ref "component"
//   and no binding target), since it is absent where the type is.
class TemplateReader {
public:
    // `path` is the logical path; errors name the file "<path>.template.json".
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& path);
    static std::shared_ptr<Template> FromJson(const Json& doc, const std::string& path);
    static std::shared_ptr<Template> ReadFile(const std::filesystem::path& file, const std::string& path);

    // One node tree, checked with `node` as the root for refs and binding targets (scene files).
    // `file` names the source in errors.
    static TemplateNode ReadRootNode(const Json& node, const std::string& file);
};

}  // namespace engine

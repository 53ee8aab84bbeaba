#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

namespace Quorvan::Update {

// Raised by GetRootNodeFromString for text that does not parse.
class XmlParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads and saves the version files as element trees. No state beyond a test seam.
class UpdateXmlUtils {
public:
    static constexpr const char* CN_XML_HEAD = "<?xml version=\"{0}\" encoding=\"{1}\"?>";

    // None for an empty path or a missing file (nothing logged). A byte-order mark selects the encoding,
    // UTF-8 otherwise; a parse failure is logged and the tree as far as it got is returned.
    static std::shared_ptr<pugi::xml_document> LoadXmlEx(const std::string& filepath);
    // Throws XmlParseError. The root element is the document's element.
    static std::shared_ptr<pugi::xml_document> GetRootNodeFromString(const std::string& text);
    // The declaration and CR LF, then the tree, to a temporary file beside the target, flushed, then renamed
    // over it: the old file stays whole until the new one is complete. False for an empty path or no root.
    static bool SaveXml(const std::string& filepath, const pugi::xml_node& root);

    // Called with the temporary file's path just before it replaces the target; returning false fails the
    // save there. For tests that show a failed save keeps the old file.
    using BeforeReplace = std::function<bool(const std::string& tempPath)>;
    static void SetBeforeReplace(BeforeReplace hook);
    static void ResetStatics();
};

}  // namespace Quorvan::Update

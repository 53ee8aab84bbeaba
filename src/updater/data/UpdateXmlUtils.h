#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <type_traits>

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
    // As LoadXmlEx, but a file that does not parse whole (cut short, damaged) gives none, with the reason
    // logged: a file from a server is used whole or not at all.
    static std::shared_ptr<pugi::xml_document> LoadXmlWhole(const std::string& filepath);
    // Throws XmlParseError. The root element is the document's element.
    static std::shared_ptr<pugi::xml_document> GetRootNodeFromString(const std::string& text);
    // Throws XmlParseError, as GetRootNodeFromString does, for the whole file read as text.
    static std::shared_ptr<pugi::xml_document> GetRootNodeFromFile(const std::string& fullPath);
    // Replace the file with the declaration of `version` and `encoding`, a line break, the XML text and a
    // line break, through the same complete-then-rename step as SaveXml.
    static bool WriteElementToFile(const pugi::xml_node& element, const std::string& fileName,
                                   const std::string& version, const std::string& encoding);
    static bool WriteXmlStringToFile(const std::string& xmlString, const std::string& fileName,
                                     const std::string& version, const std::string& encoding);

    // Attribute `name` of `attrs` converted to the type of `value`; a missing or empty attribute, or one that
    // does not convert, leaves `value` as it was. True when `value` was set.
    template <class T>
    static bool TryParseValue(const pugi::xml_node& attrs, const char* name, T& value) {
        const pugi::xml_attribute attribute = attrs.attribute(name);
        const std::string text = attribute ? attribute.value() : "";
        if (text.empty()) return false;
        if constexpr (std::is_same_v<T, std::string>) {
            value = text;
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (text == "true" || text == "True") {
                value = true;
            } else if (text == "false" || text == "False") {
                value = false;
            } else {
                return false;
            }
            return true;
        } else {
            T parsed{};
            std::istringstream stream(text);
            stream >> parsed;
            if (stream.fail() || !(stream >> std::ws).eof()) return false;
            value = parsed;
            return true;
        }
    }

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

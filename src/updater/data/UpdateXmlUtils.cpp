/*
 * Loads and saves XML files through pugixml. The loaders differ in what damaged text gives the
 * caller: a partial tree, nothing, or an XmlParseError. The writers first build the complete text
 * in memory and then all go through ReplaceWhole, where a registered hook can still stop the
 * replacement. That hook is the only state kept between calls.
 */
#include "updater/data/UpdateXmlUtils.h"
#include "updater/UpdaterServices.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "foundation/GuardedSlot.h"
#include "updater/data/WholeFile.h"
#include "updater/flow/UpdateLog.h"

namespace Quorvan::Update {
namespace {

// Created on first use, so it is ready even when called while other statics are still being
// initialised.
GuardedSlot<UpdateXmlUtils::BeforeReplace>& XmlHook() {
    static GuardedSlot<UpdateXmlUtils::BeforeReplace> hook;
    return hook;
}

}  // namespace

std::shared_ptr<pugi::xml_document> UpdateXmlUtils::LoadXmlEx(const std::string& filepath) {
    std::error_code ec;
    // With the error code overload, a path that cannot be examined counts as a missing file
    // instead of throwing.
    if (filepath.empty() || !std::filesystem::is_regular_file(filepath, ec)) return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_file(filepath.c_str(), pugi::parse_default, pugi::encoding_auto);
    // The document is returned after a failure too, so a non-null result does not prove that the
    // file parsed. Callers that need this use LoadXmlWhole.
    if (!result) UpdateLog::ERROR_LOG(std::string("LoadXmlEx ") + filepath + ": " + result.description());
    return doc;
}

std::shared_ptr<pugi::xml_document> UpdateXmlUtils::LoadXmlWhole(const std::string& filepath) {
    std::error_code ec;
    if (filepath.empty() || !std::filesystem::is_regular_file(filepath, ec)) return nullptr;
    auto doc = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = doc->load_file(filepath.c_str(), pugi::parse_default, pugi::encoding_auto);
    if (!result) {
        UpdateLog::ERROR_LOG(std::string("LoadXmlWhole ") + filepath + ": " + result.description() + " at byte " +
                             std::to_string(result.offset));
        return nullptr;
    }
    return doc;
}

std::shared_ptr<pugi::xml_document> UpdateXmlUtils::GetRootNodeFromString(const std::string& text) {
    auto doc = std::make_shared<pugi::xml_document>();
    // The parser works on its own copy, so `text` need not outlive the document. The explicit size
    // means that a zero byte does not end the text early.
    const pugi::xml_parse_result result = doc->load_buffer(text.data(), text.size(), pugi::parse_default,
                                                           pugi::encoding_auto);
    if (!result || !doc->document_element()) {
        throw XmlParseError(std::string("XML parse failure: ") + (result ? "no root element" : result.description()));
    }
    return doc;
}

namespace {

// Replaces `filepath` whole with `bytes`; the save seam sees the written temporary file before the rename.
bool ReplaceWhole(const std::string& filepath, const std::string& bytes) {
    return ReplaceFileWhole(filepath, bytes, [](const std::string& temp) {
        // Works on a local copy of the hook. Without a hook the replacement goes ahead; a hook
        // that returns false makes the whole save return false.
        const UpdateXmlUtils::BeforeReplace hook = XmlHook().Get();
        return !hook || hook(temp);
    });
}

std::string XmlDeclarationLine(const std::string& version, const std::string& encoding) {
    return "<?xml version=\"" + version + "\" encoding=\"" + encoding + "\"?>";
}

}  // namespace

bool UpdateXmlUtils::SaveXml(const std::string& filepath, const pugi::xml_node& root) {
    if (filepath.empty() || !root) return false;
    std::ostringstream text;
    text << XmlDeclarationLine("1.0", "utf-8") << "\r\n";
    // The declaration is already in the text, so pugixml is told not to add its own; a second one
    // would make the file malformed.
    root.print(text, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return ReplaceWhole(filepath, text.str());
}

std::shared_ptr<pugi::xml_document> UpdateXmlUtils::GetRootNodeFromFile(const std::string& fullPath) {
    // Binary mode hands the bytes to the parser unchanged, including a byte-order mark and the
    // line ends.
    std::ifstream in(fullPath, std::ios::binary);
    // An unreadable file raises the same type as bad XML, so one handler covers both.
    if (!in) throw XmlParseError("cannot read " + fullPath);
    return GetRootNodeFromString(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

bool UpdateXmlUtils::WriteElementToFile(const pugi::xml_node& element, const std::string& fileName,
                                        const std::string& version, const std::string& encoding) {
    if (fileName.empty() || !element) return false;
    std::ostringstream text;
    element.print(text, "  ", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return WriteXmlStringToFile(text.str(), fileName, version, encoding);
}

bool UpdateXmlUtils::WriteXmlStringToFile(const std::string& xmlString, const std::string& fileName,
                                          const std::string& version, const std::string& encoding) {
    if (fileName.empty()) return false;
    return ReplaceWhole(fileName, XmlDeclarationLine(version, encoding) + "\n" + xmlString + "\n");
}

void UpdateXmlUtils::SetBeforeReplace(BeforeReplace hook) {
    RegisterUpdaterStatics();
    XmlHook().Set(std::move(hook));
}

// An empty hook lets later saves through unasked.
void UpdateXmlUtils::ResetStatics() { SetBeforeReplace(nullptr); }

}  // namespace Quorvan::Update
